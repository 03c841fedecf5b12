#pragma once
// The cruising participant commands: a yacht added through the yacht dialog
// into every group ticked there, and a yacht edited in all its groups.
class TMainForm;

// One pass of adding a yacht; false when the user cancelled.
bool AddOneYacht(TMainForm& form);
// Edits the yacht under the cursor of the current class grid: updated in
// the groups it stays in, entered in the groups newly ticked, taken out of
// the groups unticked.
void YachtEditExecute(TMainForm& form);
