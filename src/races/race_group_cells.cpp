#include "races/race_group_cells.h"

#include "core/races_columns.h"
#include "document/main_form.h"
#include "platform/grid_table.h"

void MergeRaceGroupCells(TMainForm& form, bool merge) {
  if (!form.IsSport()) return;
  TAdvStringGrid* grid = form.RacesGrid;
  grid->SplitColumnCells(COL_RACEGROUP);
  if (merge) grid->MergeColumnCells(COL_RACEGROUP);
}
