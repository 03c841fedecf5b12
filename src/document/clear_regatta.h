#pragma once
// Resetting the parameter controls of a new or cleared regatta.
#include <string>

class TComponent;

// Resets the controls under a container, recursively through panels, page
// controls, group boxes and tab sheets: edits emptied, date-time pickers set
// to now, up-downs to their minimum, radio buttons and check boxes
// unticked, radio groups to item 0, memos emptied. Other controls keep
// their state (the caller sets the ones it needs).
void ClearControls(TComponent& container);
