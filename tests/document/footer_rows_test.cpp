// Footer rows of a cruising class grid.
#include "core/class_columns.h"
#include "core/rating_terms.h"
#include "regatta_document.h"
#include "platform/grid_table.h"

namespace {

class FooterRowsTest : public RegattaDocumentTest {
 protected:
  // Set anew for each test by SetUp; the footer helpers take no grid, so the checks rely on this
  // class being the current one.
  TAdvStringGrid* grid = nullptr;
  void SetUp() override {
    NewRegatta(REGATTA_KIND_OFFSHORE);
    grid = AddClass("Группа 1", GroupParams(CALCTYPE_TOD));
  }
};

TEST_F(FooterRowsTest, AppendsInsertsAndFindsNamedRows) {
  // Position -1 appends the row at the end.
  const int corrections = AddFooterRow("Коррективы", -1);
  EXPECT_EQ(corrections, grid->RowCount() - 1);
  EXPECT_EQ(grid->FixedFooters(), 1);
  // A footer row is two merged ranges, split at COL_YACHT: asking for a cell inside either one
  // returns the whole range.
  EXPECT_EQ(grid->FullCell(1, corrections), (TGridRect{0, corrections, COL_YACHT - 1, corrections}));
  EXPECT_EQ(grid->FullCell(COL_YACHT + 2, corrections),
            (TGridRect{COL_YACHT, corrections, grid->ColCount() - 1, corrections}));

  // Position 0 lands directly below the corrections row, not above it.
  const int race1 = AddFooterRow("Гонка 1", 0);
  EXPECT_EQ(race1, corrections + 1);
  EXPECT_EQ(grid->FixedFooters(), 2);
  // A name already present returns its existing row, so the footer count stays at 2.
  EXPECT_EQ(AddFooterRow("Гонка 1", 0), race1);
  EXPECT_EQ(grid->FixedFooters(), 2);

  // A position past the last footer row, here 5, puts the new row at the end.
  const int race2 = AddFooterRow("Гонка 2", 5);
  EXPECT_EQ(race2, grid->RowCount() - 1);
  EXPECT_EQ(FindFooterRow("Гонка 2"), race2);
  EXPECT_EQ(FindFooterRow("Гонка 3"), -1);
  // The data row stays a data row.
  EXPECT_EQ(grid->LastDataRow(), FIXED_HEADER_ROWS);
}

TEST_F(FooterRowsTest, ABlankFooterRowIsTakenOverAndNamed) {
  AddFooterRow("Коррективы", -1);
  const int blank = AddFooterRow("Временная", -1);
  // The row's name is its text in column 0, so clearing that cell makes the row blank while it
  // still counts as a footer.
  grid->SetCells(0, blank, "");

  const int taken = AddFooterRow("Гонка 1", 1);
  EXPECT_EQ(taken, blank);
  EXPECT_EQ(grid->FixedFooters(), 2);
  EXPECT_EQ(FindFooterRow("Гонка 1"), blank);
  EXPECT_EQ(AddFooterRow("Гонка 1", 1), blank);
  EXPECT_EQ(grid->FixedFooters(), 2);
}

TEST_F(FooterRowsTest, SeveralNamesGoInTogetherEachOnce) {
  const int corrections = AddFooterRow("Коррективы", -1);
  // The result has one index per requested name, in the order asked. Four names give four indexes
  // but add only two rows: "Коррективы" exists already and the second "Гонка 1" reuses the first,
  // so the footers grow from 1 to 3.
  const std::vector<int> rows = AddFooterRows({"Гонка 1", "Коррективы", "Гонка 2", "Гонка 1"});
  ASSERT_EQ(rows, (std::vector<int>{corrections + 1, corrections, corrections + 2, corrections + 1}));
  EXPECT_EQ(grid->FixedFooters(), 3);
  EXPECT_EQ(grid->RowCount() - 1, corrections + 2);
  EXPECT_EQ(FindFooterRow("Гонка 2"), corrections + 2);
  for (int row : {corrections + 1, corrections + 2}) {
    EXPECT_EQ(grid->FullCell(1, row), (TGridRect{0, row, COL_YACHT - 1, row}));
    EXPECT_EQ(grid->FullCell(COL_YACHT + 2, row), (TGridRect{COL_YACHT, row, grid->ColCount() - 1, row}));
  }
  EXPECT_EQ(grid->LastDataRow(), FIXED_HEADER_ROWS);
  EXPECT_EQ(AddFooterRows({}), std::vector<int>{});
}

TEST_F(FooterRowsTest, MergeGathersTheRightPartIntoTheYachtColumn) {
  const int row = AddFooterRow("Коррективы", -1);
  // Passing false splits the merged ranges, which lets the next step put text in a column right of
  // COL_YACHT. Passing true moves that text into COL_YACHT, empties its old cell and merges the
  // range through the last column again.
  MergeFooterRows(false);
  EXPECT_FALSE(grid->IsMergedCell(COL_YACHT, row));
  grid->SetCells(COL_YACHT + 3, row, "КВ 12:00");
  MergeFooterRows(true);
  EXPECT_EQ(grid->Cells(COL_YACHT, row), "КВ 12:00");
  EXPECT_EQ(grid->Cells(COL_YACHT + 3, row), "");
  EXPECT_TRUE(grid->IsMergedCell(grid->ColCount() - 1, row));
}

}  // namespace
