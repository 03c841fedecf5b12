#include "document/grid_sizing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/grid_table.h"

void AutoSizeGrid(TAdvStringGrid& grid, bool columns, bool rows, int count) {
  if (count > 0) columns = rows = true;
  if (columns)
    for (int c = 0; c < grid.ColCount(); ++c)
      if (!grid.IsHiddenColumn(c)) grid.AutoSizeCol(c);
  if (rows)
    for (int r = 0; r < grid.RowCount(); ++r)
      if (!grid.IsHiddenRow(r)) grid.AutoSizeRow(r);
}

void AutoSizeGridAsShown(TAdvStringGrid& grid) {
  const int rows = grid.RowCount();
  const int cols = grid.ColCount();
  std::vector<int> widths(static_cast<std::size_t>(cols), TAdvStringGrid::TextWidth(""));
  std::vector<int> heights(static_cast<std::size_t>(rows), TAdvStringGrid::TextHeight("0"));
  std::string shown;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      std::string_view text = grid.CellView(c, r);
      if (grid.OnGetDisplText) {
        shown.assign(text);
        grid.OnGetDisplText(&grid, c, r, shown);
        text = shown;
      }
      int width, height;
      TAdvStringGrid::TextExtent(text, width, height);
      widths[static_cast<std::size_t>(c)] = std::max(widths[static_cast<std::size_t>(c)], width);
      heights[static_cast<std::size_t>(r)] = std::max(heights[static_cast<std::size_t>(r)], height);
    }
  }
  for (int c = 0; c < cols; ++c)
    if (!grid.IsHiddenColumn(c)) grid.SetColWidths(c, widths[static_cast<std::size_t>(c)]);
  for (int r = 0; r < rows; ++r)
    if (!grid.IsHiddenRow(r)) grid.SetRowHeights(r, heights[static_cast<std::size_t>(r)]);
}
