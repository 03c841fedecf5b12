#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/cell_marks.h"
#include "document/grid_sizing.h"
#include "platform/grid_table.h"

namespace {

// Each column as wide as its widest cell and each row as tall as its tallest,
// measured one cell at a time: the sizes the whole-grid sizing must give.
void ExpectSizedCellByCell(const TAdvStringGrid& grid) {
  for (int c = 0; c < grid.ColCount(); ++c) {
    if (grid.IsHiddenColumn(c)) continue;
    int widest = TAdvStringGrid::TextWidth("");
    for (int r = 0; r < grid.RowCount(); ++r) widest = std::max(widest, TAdvStringGrid::TextWidth(grid.Cells(c, r)));
    EXPECT_EQ(grid.ColWidths(c), widest) << "column " << c;
  }
  for (int r = 0; r < grid.RowCount(); ++r) {
    if (grid.IsHiddenRow(r)) continue;
    int tallest = TAdvStringGrid::TextHeight("");
    for (int c = 0; c < grid.ColCount(); ++c)
      tallest = std::max(tallest, TAdvStringGrid::TextHeight(grid.Cells(c, r)));
    EXPECT_EQ(grid.RowHeights(r), tallest) << "row " << r;
  }
}

// Short texts of one length that measure differently (mark-up, entities,
// line breaks, an embedded zero byte) each keep their own size, however
// many other texts pass through the grid.
TEST(GridSizingTest, ShortTextsOfOneLengthKeepTheirOwnSizes) {
  const std::string wrap = WRAPDELIMITER;
  const std::vector<std::string> texts = {
      "",         "1",        "12",      "DNF",     "(12.0)",  "12345678", "1234567",  "a<br>b",   "<b>x</b>",
      "x&amp;y",  "a" + wrap + "b",      wrap + wrap + "c",    std::string("a\0b", 3), "123456789", "<BR><Br>",
      "abcdefgh", "a<br>" + wrap + "bc", "&&&&",    "<<<<",    "2.0" + wrap + "3.0",   "abcdefghijklmnop<br>q"};
  // Columns of the same texts shifted row by row, then thousands of
  // distinct short numbers, so texts of one length meet in every column and
  // the remembered measures are overwritten many times over.
  const int columns = 6, shifted = static_cast<int>(texts.size()), numbered = 3000;
  TAdvStringGrid grid("sizing", columns, shifted + numbered);
  for (int r = 0; r < shifted; ++r)
    for (int c = 0; c < columns; ++c)
      grid.SetCells(c, r, texts[static_cast<std::size_t>((r + c * 5) % shifted)]);
  for (int r = 0; r < numbered; ++r)
    for (int c = 0; c < columns; ++c) {
      std::string text = std::to_string(r * columns + c);
      if (c == 1) text += "<i>";
      if (c == 2) text = wrap + text;
      grid.SetCells(c, shifted + r, text);
    }
  grid.SetColWidths(4, 1);
  grid.SetRowHeights(3, 0);

  AutoSizeGrid(grid, true, true, 0);

  ExpectSizedCellByCell(grid);
  EXPECT_TRUE(grid.IsHiddenColumn(4));
  EXPECT_TRUE(grid.IsHiddenRow(3));
}

}  // namespace
