#pragma once
// Small cell operations shared by every subsystem: the column index counted
// from the right, a column's values, whether a class-grid row holds a
// participant, numbers stored with either decimal separator, and the
// guarded cell access itself (TMainForm::getgridcell / setgridcell are
// GetGridCell / SetGridCell: code that only needs cells takes the grid).
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid_table.h"

// `col` when it is 0 or more, else ColCount + col (-1 the last column). The
// result is not checked.
int ResolveColumnIndex(const TAdvStringGrid* grid, int col);

// Whether the column is the one a class-grid constant names, the constant
// counted from either end: col equals it or ColCount + it.
bool ColumnMatches(const TAdvStringGrid* grid, int col, int constant);

// Every cell access of the document. A negative column counts from the
// right end (-1 the last column). An access outside the grid is reported
// to the user and reads as empty / writes nothing; it never stops the
// operation that asked. SetGridCell returns the resolved column; with
// keepTyped a cell holding OWN_SMB (typed by the user) keeps its text.
std::string GetGridCell(const TAdvStringGrid* grid, int col, int row);
int SetGridCell(TAdvStringGrid* grid, int col, int row, const std::string& value, bool keepTyped = false);

// What GetGridCell reads, in place: for readers that go over
// many rows. A cell outside the grid is reported just the same and reads as
// empty. Valid only until the grid next changes.
std::string_view ResolvedGridCellView(const TAdvStringGrid* grid, int col, int row);
inline std::string_view GridCellView(const TAdvStringGrid* grid, int col, int row) {
  // The common case, a cell inside the grid by its own index, is read
  // straight from its row; the rest (columns counted from the right, the
  // races-table column a kind lacks, cells outside) is resolved out of line.
  if (grid && col >= 0) {
    const auto cells = grid->RowCells(row);
    if (static_cast<size_t>(col) < cells.size()) return cells[static_cast<size_t>(col)].View();
  }
  return ResolvedGridCellView(grid, col, row);
}

// Adds the trimmed texts of the column (resolved from the right when
// negative) from the first non-header row to the last row, footers included,
// blank texts too; with `unique` a text the list already holds (exact match)
// is not added again. The list is not cleared. Returns RowCount; ColCount
// when the column is outside the grid or there is no list (nothing added);
// 0 without a grid.
int CollectColumnValues(const TAdvStringGrid* grid, std::vector<std::string>* list, int col, bool unique);

// The trimmed text of column `col` (0 or more, not counted from the right)
// in the grid's current row, after collecting the column into the list; the
// empty text, nothing collected, when there is no grid or no such column.
std::string CurrentCellWithColumnValues(const TAdvStringGrid* grid, std::vector<std::string>* list, int col,
                                        bool unique);

// Whether that row of the class grid holds a participant: a yacht name in a
// cruising regatta, else any of country, sail, bow number and name.
bool RowHasEntry(const TAdvStringGrid& grid, int row, bool cruising);

// Every "." and then every "," replaced by the locale's decimal separator.
std::string NormalizeDecimalSeparator(const std::string& text);
