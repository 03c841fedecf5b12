#include "platform/grid_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cell_marks.h"
#include "platform/grid_fixture.h"
#include "platform/grid_table.h"

namespace {

const std::string P = PARDELIMITER;
const std::string F = FILEWRAPDELIMITER;
const std::string T = TEXTDELIMITER;

}  // namespace

TEST(GridText, WritesEveryRowAndColumnInPosition) {
  TAdvStringGrid grid("g", 3, 2);
  SetCellTexts(grid, {{0, 0, "a"}, {2, 0, "b"}, {0, 1, "c"}, {1, 1, "d"}});
  EXPECT_EQ(GridToText(&grid), "a" + P + P + "b" + F + "c" + P + "d" + P);

  TAdvStringGrid single("g", 1, 1);
  EXPECT_EQ(GridToText(&single), "");
  EXPECT_EQ(GridToText(nullptr), "");
}

TEST(GridText, ReadsBackEmptyRowsAndTrimmedCells) {
  TAdvStringGrid grid("g", 3, 2);
  grid.SetFixedRows(0);
  grid.SetFixedCols(0);
  grid.SetCells(0, 1, "  Яхта ");
  grid.SetCells(2, 1, "7");
  const std::string text = GridToText(&grid);
  EXPECT_EQ(text.substr(0, 3), P + P + F);

  TAdvStringGrid back("h", 7, 9);
  back.SetCells(5, 5, "old");
  GridFromText(text, &back);
  EXPECT_EQ(back.RowCount(), 2);
  EXPECT_EQ(back.ColCount(), 3);
  EXPECT_EQ(RowTexts(back, 0), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(RowTexts(back, 1), (std::vector<std::string>{"Яхта", "", "7"}));

  GridFromText("", &back);
  EXPECT_EQ(back.RowCount(), 1);
  EXPECT_EQ(back.ColCount(), 1);
  EXPECT_EQ(back.Cells(0, 0), "");
}

TEST(GridText, TheLastRowDecidesTheColumnCount) {
  TAdvStringGrid grid("g", 1, 1);
  GridFromText("a" + P + "b" + P + "c" + F + "d" + P + "e" + P + "f" + F + "g" + P + "h", &grid);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(RowTexts(grid, 1), (std::vector<std::string>{"d", "e"}));
}

TEST(GridText, FillGridCoversTheChosenArea) {
  struct Case {
    bool fixedCols, fixedRows;
    std::vector<std::string> column0, column1;
  };
  const std::vector<Case> cases{
      {true, true, {"x", "x", "x", "x"}, {"x", "x", "x", "x"}},
      {false, false, {"", "", "", ""}, {"", "x", "x", ""}},
      {true, false, {"", "x", "x", ""}, {"", "x", "x", ""}},
  };
  for (const Case& c : cases) {
    TAdvStringGrid grid("g", 2, 4);
    grid.SetFixedFooters(1);
    grid.AddButton(1, 1, 10, 10, "b");
    FillGrid(&grid, c.fixedCols, c.fixedRows, "x");
    std::vector<std::string> col0, col1;
    for (int r = 0; r < 4; ++r) col0.push_back(grid.Cells(0, r)), col1.push_back(grid.Cells(1, r));
    EXPECT_EQ(col0, c.column0);
    EXPECT_EQ(col1, c.column1);
    EXPECT_FALSE(grid.HasButton(1, 1));
  }
}

TEST(GridText, CrewTextToGrid) {
  TAdvStringGrid grid("g", 4, 2);  // one fixed row, one fixed column
  CrewTextToGrid("Иванов (Петров, Сидоров)", &grid, true, true, 0);
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(RowTexts(grid, 1), (std::vector<std::string>{"", "Иванов", "Петров", " Сидоров"}));

  CrewTextToGrid("A" + T + "B" + T + WRAPDELIMITER + "C" + T, &grid, false, false, 0);
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(RowTexts(grid, 1), (std::vector<std::string>{"", "A", "B", ""}));
  EXPECT_EQ(RowTexts(grid, 2), (std::vector<std::string>{"", "C", "", ""}));
  EXPECT_EQ(RowTexts(grid, 3), (std::vector<std::string>{"", "", "", ""}));
  CrewTextToGrid("A" + F + "C", &grid, false, true, 0);
  EXPECT_EQ(grid.RowCount(), 3);

  // An offset keeps the rows and the columns before it.
  grid.SetCells(1, 2, "keep");
  CrewTextToGrid("x" + T + "y", &grid, false, true, 1);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(RowTexts(grid, 1), (std::vector<std::string>{"", "A", "x", "y"}));
  EXPECT_EQ(RowTexts(grid, 2), (std::vector<std::string>{"", "keep", "", ""}));
}

TEST(GridText, GridToCrewText) {
  TAdvStringGrid grid("g", 4, 5);
  SetCellTexts(grid, {{1, 1, "A"}, {1, 3, "("}, {2, 3, ","}, {1, 4, " B "}, {3, 4, "C"}});
  EXPECT_EQ(GridToCrewText(&grid, ""), "A" + T + T + T + WRAPDELIMITER + "B " + T + T + "C" + T);
  EXPECT_EQ(GridToCrewText(&grid, "; "), "A" + T + T + T + "; " + "B " + T + T + "C" + T);
  EXPECT_EQ(GridToCrewText(&grid, F), GridToCrewText(&grid, "")) << "a control character is a blank separator";

  // Written and read back, the crew comes back in its cells.
  TAdvStringGrid back("h", 4, 2);
  CrewTextToGrid(GridToCrewText(&grid, ""), &back, false, true, 0);
  EXPECT_EQ(RowTexts(back, 2), (std::vector<std::string>{"", "B ", "", "C"}));
}

TEST(GridText, ZipDelimitedLists) {
  struct Case {
    std::string first, second, result;
  };
  const std::vector<Case> cases{
      {"a,b,c", "1,2", "a=1,b=2,c"},
      {"a", "1,2,3", "a=1,2,3"},
      {"a,b", "x", "a,b,x"},
      {"", "x", "x"},
      {" , a", "1,", "a=1"},
  };
  for (const Case& c : cases) EXPECT_EQ(ZipDelimitedLists(c.first, c.second, ",", "="), c.result) << c.first;
}
