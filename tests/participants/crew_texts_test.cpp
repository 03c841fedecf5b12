// The crew cells made from a crew grid's columns and read back into one.
#include "participants/crew_texts.h"

#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "platform/grid_table.h"

namespace {

// Covers the conversion between a crew grid, one row per member, and cell texts, one line per
// member. This helper builds the expected texts; it adds a delimiter once the text is not empty,
// so a leading gap must be passed as a dash.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : WRAPDELIMITER) + line;
  return text;
}

TEST(CrewTexts, ACellHoldsOneLinePerMemberWithDashesForGaps) {
  struct Case {
    std::vector<std::string> cells;  // data rows of one column
    std::string text;
  };
  // A gap between or before members becomes a dash to hold its line, while trailing blanks are
  // dropped: A, blank, B, blank gives three lines.
  const std::vector<Case> cases = {
      {{"A", "", "B", ""}, Lines({"A", "-", "B"})},
      {{" Иванов ", "", "", ""}, "Иванов"},
      {{"", "Тренер"}, Lines({"-", "Тренер"})},
      {{"-", "B"}, Lines({"-", "B"})},
      {{" ", "\r"}, ""},
  };
  for (const Case& c : cases) {
    TAdvStringGrid grid("CrewGrid", 1, static_cast<int>(c.cells.size()) + 1);
    grid.SetFixedRows(1);
    for (size_t i = 0; i < c.cells.size(); ++i) grid.SetCells(0, static_cast<int>(i) + 1, c.cells[i]);
    EXPECT_EQ(CrewCellText(grid, 0), c.text) << c.cells.size();
  }
}

TEST(CrewTexts, EveryLineIsReadBackIntoTheGridHoweverMany) {
  TCrewTexts cells;
  std::vector<std::string> names;
  for (int i = 0; i < 60; ++i) names.push_back("Член " + std::to_string(i));
  cells[0] = Lines(names);
  cells[6] = Lines({"-", "Тренер"});
  TAdvStringGrid grid("CrewGrid", kCrewColumns, 4);
  grid.SetFixedRows(1);
  CrewCellsToGrid(cells, grid);
  // The grid starts with four rows and must grow to 60 members plus the header.
  ASSERT_EQ(grid.RowCount(), 61);
  EXPECT_EQ(grid.Cells(0, 60), "Член 59");
  EXPECT_EQ(grid.Cells(6, 1), "-");
  EXPECT_EQ(grid.Cells(6, 2), "Тренер");
  EXPECT_EQ(CrewCellText(grid, 0), cells[0]);
  EXPECT_EQ(CrewCellText(grid, 6), cells[6]);
}

// A row goes when it is blank in all columns. The second line is, so "B" moves up from row 3 to
// row 2, and the nine-row grid shrinks to its minimum of a header and three rows.
TEST(CrewTexts, BlankCrewRowsAreDroppedAndThreeRowsStay) {
  TCrewTexts cells;
  cells[0] = Lines({"A", " ", "B"});
  cells[1] = Lines({"2001", "", ""});
  TAdvStringGrid grid("CrewGrid", kCrewColumns, 9);
  grid.SetFixedRows(1);
  grid.SetCells(3, 7, "old");
  CrewCellsToGrid(cells, grid);
  ASSERT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Cells(0, 2), "B");
  EXPECT_EQ(grid.Cells(0, 3), "");

  CrewCellsToGrid(TCrewTexts{}, grid);
  EXPECT_EQ(grid.RowCount(), 4);
}

}  // namespace
