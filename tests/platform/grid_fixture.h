#pragma once
// Small helpers for tests that build and read grid tables.
#include <string>
#include <vector>

#include "platform/grid_table.h"

struct CellText {
  int col, row;
  std::string text;
};

inline void SetCellTexts(TAdvStringGrid& grid, const std::vector<CellText>& cells) {
  for (const CellText& cell : cells) grid.SetCells(cell.col, cell.row, cell.text);
}

// Cell (c, r) holds "c:r", to follow cells as they move.
inline void LabelCells(TAdvStringGrid& grid) {
  for (int r = 0; r < grid.RowCount(); ++r)
    for (int c = 0; c < grid.ColCount(); ++c) grid.SetCells(c, r, std::to_string(c) + ":" + std::to_string(r));
}

inline std::vector<std::string> ColumnTexts(const TAdvStringGrid& grid, int col) {
  std::vector<std::string> texts;
  for (int r = 0; r < grid.RowCount(); ++r) texts.push_back(grid.Cells(col, r));
  return texts;
}

inline std::vector<std::string> RowTexts(const TAdvStringGrid& grid, int row) {
  std::vector<std::string> texts;
  for (int c = 0; c < grid.ColCount(); ++c) texts.push_back(grid.Cells(c, row));
  return texts;
}

// A check control as the program writes it into a cell (a fleet, an extra
// scoring), on or off.
inline std::string CheckControl(const std::string& id, bool on) {
  std::string text = "<CONTROL CONTROLVALUE=\"";
  text += on ? "TRUE" : "FALSE";
  text += "\" TYPE=\"CHECK\" WIDTH=\"15\" ID=\"" + id + "\">" + id + "   </b>";
  return text;
}
