// A grid keeps each column's widest and tallest text between sizings, and a
// sizing reads only the columns whose texts changed since. Whatever was
// changed, and however, the sizes must be those of sizing the grid afresh.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "document/grid_sizing.h"
#include "generated_regatta.h"
#include "platform/grid_table.h"

namespace {

// The sizes `grid` has against those a grid never sized before gets from
// the same cells, column widths and row heights (hidden ones too).
void ExpectSizedAfresh(TAdvStringGrid& grid, const std::string& trace) {
  SCOPED_TRACE(trace);
  TAdvStringGrid fresh("fresh", grid.ColCount(), grid.RowCount());
  for (int r = 0; r < grid.RowCount(); ++r) {
    fresh.SetRowHeights(r, grid.RowHeights(r));
    for (int c = 0; c < grid.ColCount(); ++c) fresh.SetCells(c, r, grid.CellView(c, r));
  }
  for (int c = 0; c < grid.ColCount(); ++c) fresh.SetColWidths(c, grid.ColWidths(c));
  AutoSizeGrid(grid, true, true, 0);
  AutoSizeGrid(fresh, true, true, 0);
  for (int c = 0; c < grid.ColCount(); ++c) EXPECT_EQ(grid.ColWidths(c), fresh.ColWidths(c)) << "column " << c;
  for (int r = 0; r < grid.RowCount(); ++r) EXPECT_EQ(grid.RowHeights(r), fresh.RowHeights(r)) << "row " << r;
}

// Texts that measure apart: short and long, wider and narrower, one line
// and several (line breaks and the mark-up that breaks lines).
std::string DrawnText(SeededDraws& draw) {
  const std::string wrap = WRAPDELIMITER;
  static const std::vector<std::string> texts = {
      "",          "1",           "12",          "DNF",        "(12.0)",          "Иванов Иван",
      "Санкт-Петербург и Ленинградская область", "a" + wrap + "b", "x<br>y<br>z", "длинная" + wrap + "строка",
      "<b>жирный</b>", "12345678901234567890"};
  return texts[static_cast<size_t>(draw.Below(static_cast<int>(texts.size())))];
}

// Every call that changes a grid's texts, or the rows and columns that
// hold them, applied in random order between sizings.
TEST(KeptColumnExtentsTest, EveryKindOfChangeIsSizedAsAfresh) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SeededDraws draw(seed);
    TAdvStringGrid grid("grid", 3 + draw.Below(6), 3 + draw.Below(12));
    grid.SetFixedRows(1);
    for (int r = 0; r < grid.RowCount(); ++r)
      for (int c = 0; c < grid.ColCount(); ++c) grid.SetCells(c, r, DrawnText(draw));
    auto col = [&] { return draw.Below(grid.ColCount()); };
    auto row = [&] { return draw.Below(grid.RowCount()); };
    auto rowCells = [&] {
      CellRow cells;
      for (int c = 0; c < grid.ColCount(); ++c) cells.emplace_back(DrawnText(draw));
      return cells;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"SetCells", [&] { grid.SetCells(col(), row(), DrawnText(draw)); }},
        {"TakeCell",
         [&] {
           CompactText text(DrawnText(draw));
           grid.TakeCell(col(), row(), text);
         }},
        {"SwapRowCells",
         [&] {
           CellRow cells = rowCells();
           grid.SwapRowCells(row(), cells);
         }},
        {"InsertRowCells",
         [&] {
           CellRow cells = rowCells();
           grid.InsertRowCells(row(), cells);
         }},
        {"InsertRows", [&] { grid.InsertRows(row(), 1 + draw.Below(2)); }},
        {"RemoveRows", [&] { grid.RemoveRows(row(), 1); }},
        {"SetRowCount", [&] { grid.SetRowCount(2 + draw.Below(14)); }},
        {"SetColCount", [&] { grid.SetColCount(2 + draw.Below(8)); }},
        {"InsertCols", [&] { grid.InsertCols(col(), 1); }},
        {"RemoveCols", [&] { grid.RemoveCols(col(), 1); }},
        {"MoveCol", [&] { grid.MoveCol(col(), col()); }},
        {"MoveRow", [&] { grid.MoveRow(row(), row()); }},
        {"SortByColumn", [&] { grid.SortByColumn(col(), draw.OneIn(2)); }},
        {"ClearRows", [&] { grid.ClearRows(row(), 1); }},
        {"ClearCols", [&] { grid.ClearCols(col(), 1); }},
        {"AutoNumberCol", [&] { grid.AutoNumberCol(col()); }},
        {"hide a column", [&] { grid.SetColWidths(col(), draw.Below(2)); }},
        {"hide a row", [&] { grid.SetRowHeights(row(), 0); }},
    };
    ExpectSizedAfresh(grid, "seed " + std::to_string(seed) + " at the start");
    for (int step = 0; step < 60; ++step) {
      const auto& [name, change] = changes[static_cast<size_t>(draw.Below(static_cast<int>(changes.size())))];
      // Sometimes several changes come between two sizings.
      change();
      if (draw.OneIn(3)) continue;
      ExpectSizedAfresh(grid, "seed " + std::to_string(seed) + " step " + std::to_string(step) + " " + name);
    }
  }
}

// A sized column kept its width though a cell of it changed to a wider or
// a taller text: the sizing after the change reads it again.
TEST(KeptColumnExtentsTest, AWiderOrTallerTextIsSeenAfterASizing) {
  TAdvStringGrid grid("grid", 3, 4);
  grid.SetCells(1, 2, "Иванов");
  AutoSizeGrid(grid, true, true, 0);
  grid.SetCells(1, 3, "Иванов Иван Иванович");
  grid.SetCells(2, 1, "1" + WRAPDELIMITER + "2" + WRAPDELIMITER + "3");
  AutoSizeGrid(grid, true, true, 0);
  EXPECT_EQ(grid.ColWidths(1), TAdvStringGrid::TextWidth("Иванов Иван Иванович"));
  EXPECT_EQ(grid.RowHeights(1), TAdvStringGrid::TextHeight("1" + WRAPDELIMITER + "2" + WRAPDELIMITER + "3"));
  // And narrower and shorter again once those texts go.
  grid.SetCells(1, 3, "");
  grid.SetCells(2, 1, "");
  AutoSizeGrid(grid, true, true, 0);
  EXPECT_EQ(grid.ColWidths(1), TAdvStringGrid::TextWidth("Иванов"));
  EXPECT_EQ(grid.RowHeights(1), TAdvStringGrid::TextHeight(""));
}

// Class grids of generated regattas after runs, a reload of names between
// them and a second run: each sized as a grid sized afresh would be.
class KeptExtentsRegattaTest : public GeneratedRegattaTest {};

TEST_F(KeptExtentsRegattaTest, ClassGridsAfterRunsAreSizedAsAfresh) {
  for (uint64_t seed = 0; seed < 12; ++seed) {
    SeededSport(seed);
    RecalculateAll();
    for (const std::string& name : ClassNames()) {
      SelectClass(name, false);
      TAdvStringGrid& grid = *ShownClassGrid();
      // A long name and a name on two lines, typed between runs.
      grid.SetCells(COL_FIO, grid.FirstDataRow(), "Константинопольский Константин Константинович");
      grid.SetCells(COL_FIO, grid.LastDataRow(), "Иванов" + WRAPDELIMITER + "Петров");
    }
    RecalculateAll();
    for (const std::string& name : ClassNames()) {
      SelectClass(name, false);
      ExpectSizedAfresh(*ShownClassGrid(), "seed " + std::to_string(seed) + " class " + name);
    }
  }
}

}  // namespace
