/*
 * Splits the merged series cells of a sport races table and optionally merges them again.
 */
#include "races/race_group_cells.h"

#include "core/races_columns.h"
#include "platform/grid_table.h"

void MergeRaceGroupCells(TAdvStringGrid& races, bool sportRegatta, bool merge) {
  if (!sportRegatta) return;
  races.SplitColumnCells(COL_RACEGROUP);
  if (merge) races.MergeColumnCells(COL_RACEGROUP);
}
