#pragma once
// The class grid's error mark, worked out from the values rather than while
// painting, so that printing and previews find it set as well.
#include "document/race_column_span.h"

class TAdvStringGrid;
class TMainForm;

// Whether the grid's data rows show an error: a total at the no-value level,
// or a cell of a race that is not a qualifying one holding the bad-result
// marker.
bool ClassGridHasErrors(const TAdvStringGrid& grid, const RaceColumnSpan& races);

// Turns the current class grid's error mark on when its values show an
// error; never off (the results recalculation clears it before it starts).
// Run where the values change: after a load and after every command.
void NoteClassGridErrors(TMainForm& form);
