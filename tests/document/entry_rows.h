#pragma once
// Rows and cells a test writes into a class grid, with no form: an entry's
// participant cells, a cruising class's parameters, a multi-line cell.
#include <string>
#include <vector>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "platform/grid_table.h"

// Cruising class parameters: rating method, group kind, start group.
inline std::string GroupParams(const std::string& method, const std::string& kind = {},
                               const std::string& startGroup = {}) {
  return method + PARDELIMITER + kind + PARDELIMITER + startGroup;
}

// Fills data row `n` (0-based) of a class grid, growing it as needed.
inline void SetEntry(TAdvStringGrid* grid, int n, const std::string& country, const std::string& sail,
                     const std::string& bow = {}, const std::string& fio = {}) {
  const int row = grid->FixedRows() + n;
  if (grid->RowCount() - grid->FixedFooters() <= row) grid->InsertRows(grid->RowCount() - grid->FixedFooters(), 1);
  grid->SetCells(COL_COUNTRY, row, country);
  grid->SetCells(COL_SAIL, row, sail);
  grid->SetCells(COL_BOW, row, bow);
  grid->SetCells(COL_FIO, row, fio);
}

// Joins lines with the in-cell line break.
inline std::string CellOf(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? WRAPDELIMITER : std::string()) + lines[i];
  return text;
}
