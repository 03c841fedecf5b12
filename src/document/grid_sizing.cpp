#include "document/grid_sizing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/grid_table.h"

void AutoSizeGrid(TAdvStringGrid& grid, bool columns, bool rows, int count) {
  if (count > 0) columns = rows = true;
  if (!columns && !rows) return;
  // Each cell measured once, row by row, for its column and its row alike:
  // the sizes are those of sizing each column and then each row, as every
  // column's width is the widest of all its cells (hidden rows too) and
  // every row's height the tallest of all its cells.
  const int cols = grid.ColCount();
  const int rowCount = grid.RowCount();
  std::vector<int> widths(static_cast<std::size_t>(std::max(cols, 0)), TAdvStringGrid::TextWidth(""));
  std::vector<int> heights(static_cast<std::size_t>(std::max(rowCount, 0)), TAdvStringGrid::TextHeight(""));
  for (int r = 0; r < rowCount; ++r) {
    for (int c = 0; c < cols; ++c) {
      int width, height;
      TAdvStringGrid::TextExtent(grid.CellView(c, r), width, height);
      widths[static_cast<std::size_t>(c)] = std::max(widths[static_cast<std::size_t>(c)], width);
      heights[static_cast<std::size_t>(r)] = std::max(heights[static_cast<std::size_t>(r)], height);
    }
  }
  if (columns)
    for (int c = 0; c < cols; ++c)
      if (!grid.IsHiddenColumn(c)) grid.SetColWidths(c, widths[static_cast<std::size_t>(c)]);
  if (rows)
    for (int r = 0; r < rowCount; ++r)
      if (!grid.IsHiddenRow(r)) grid.SetRowHeights(r, heights[static_cast<std::size_t>(r)]);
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
