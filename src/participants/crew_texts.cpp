/*
 * Converts between the multi-line crew cells of a participant and the rows of a crew grid, where
 * line k of each cell belongs to row k. Writing puts "-" for a gap so the lines below keep their
 * row, and reading drops only rows with no text in any column.
 */
#include "participants/crew_texts.h"

#include <algorithm>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/text.h"
#include "platform/grid_table.h"

std::array<int, kCrewColumns> CrewCellColumns() {
  return {COL_FIO, COL_BD, COL_SEX, COL_RZR, COL_ROLE, COL_ID, COL_COACH, COL_TOWN, COL_TEAM};
}

std::string CrewCellText(const TAdvStringGrid& grid, int col) {
  std::string text;
  // Walking upwards meets the trailing blanks while the text is still empty, so they add nothing.
  // The cells "Иванов", "", "Петров", "" give the lines "Иванов", "-" and "Петров".
  for (int row = grid.RowCount() - 1; row >= grid.FixedRows(); --row) {
    const std::string cell = grid.Cells(col, row);
    if (!IsBlank(text)) text = WRAPDELIMITER + text;
    if (IsBlank(text) || !IsBlank(cell))
      text = Trim(cell) + text;
    else
      text = "-" + text;
  }
  return text;
}

std::vector<TCrewTexts> CrewRowsFromCells(const TCrewTexts& cells) {
  std::array<std::vector<std::string_view>, kCrewColumns> lines;
  size_t count = 0;
  for (int c = 0; c < kCrewColumns; ++c) {
    if (!cells[c].empty()) lines[c] = SplitCharMode(cells[c], WRAPDELIMITER);
    count = std::max(count, lines[c].size());
  }
  std::vector<TCrewTexts> rows;
  for (size_t k = 0; k < count; ++k) {
    TCrewTexts row;
    bool blank = true;
    for (int c = 0; c < kCrewColumns; ++c) {
      if (k < lines[c].size()) row[c] = Trim(lines[c][k]);
      blank = blank && row[c].empty();
    }
    if (!blank) rows.push_back(std::move(row));
  }
  return rows;
}

void CrewCellsToGrid(const TCrewTexts& cells, TAdvStringGrid& grid) {
  const std::vector<TCrewTexts> rows = CrewRowsFromCells(cells);
  const int fixed = grid.FixedRows();
  grid.SetRowCount(fixed + std::max<int>(3, static_cast<int>(rows.size())));
  // The grid may still hold an earlier crew, so the data rows are emptied before filling.
  for (int r = fixed; r < grid.RowCount(); ++r)
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCells(c, r, "");
  for (size_t k = 0; k < rows.size(); ++k)
    for (int c = 0; c < kCrewColumns && c < grid.ColCount(); ++c)
      grid.SetCells(c, fixed + static_cast<int>(k), rows[k][c]);
}
