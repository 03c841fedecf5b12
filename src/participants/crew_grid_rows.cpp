/*
 * Edits a crew grid around its current row and leaves the current row on the line that was
 * inserted, copied or, after a deletion, took its place. The key handler sets a key it used to 0
 * so that it goes no further.
 */
#include "participants/crew_grid_rows.h"

#include <algorithm>

#include "platform/grid_table.h"
#include "platform/key_codes.h"

void InsertCrewRow(TAdvStringGrid& grid) {
  // A current row inside the headers is moved to the first data row.
  const int row = std::max(grid.Row(), grid.FixedRows());
  grid.InsertRows(row, 1);
  grid.SetRow(row);
}

void CopyCrewRow(TAdvStringGrid& grid) {
  const int row = grid.Row();
  if (row < grid.FixedRows()) return;
  grid.InsertRows(row + 1, 1);
  for (int c = 0; c < grid.ColCount(); ++c) grid.SetCells(c, row + 1, grid.Cells(c, row));
  grid.SetRow(row + 1);
}

void DeleteCrewRow(TAdvStringGrid& grid) {
  const int row = grid.Row();
  if (row < grid.FixedRows()) return;
  for (int c = 0; c < grid.ColCount(); ++c) grid.SetCells(c, row, "");
  if (grid.RowCount() - grid.FixedRows() > 1) grid.RemoveRows(row, 1);
  // Deleting row 3 of a grid with RowCount 4 leaves RowCount 3, so the current row becomes 2.
  grid.SetRow(std::min(row, grid.RowCount() - 1));
}

bool CrewGridKey(TAdvStringGrid& grid, int& key, int shift) {
  const bool ctrl = (shift & ssCtrl) != 0;
  if (key == kKeyEscape) {
    key = 0;
  } else if (key == kKeyDown && grid.Row() == grid.RowCount() - 1) {
    grid.SetRowCount(grid.RowCount() + 1);
    grid.SetRow(grid.RowCount() - 1);
    key = 0;
  } else if (key == kKeyInsert && ctrl) {
    InsertCrewRow(grid);
    key = 0;
  } else if (key == kKeyDelete && ctrl) {
    DeleteCrewRow(grid);
    key = 0;
    return true;
  }
  return false;
}
