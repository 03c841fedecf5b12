// Sorting a class grid by a header click.
#include <map>

#include "class_grid_fixture.h"
#include "core/class_columns.h"
#include "core/rating_terms.h"
#include "platform/grid_table.h"
#include "scoring/run_stages.h"

namespace {

class GridSortTest : public ClassGridTest {
 protected:
  // The column's data cells, top to bottom.
  std::vector<std::string> Column(int col) {
    std::vector<std::string> cells;
    for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r) cells.push_back(grid->Cells(col, r));
    return cells;
  }
  void Fill(int col, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) Put(col, Row(static_cast<int>(i)), values[i]);
  }
  int Compare(int col, int row1, int row2) {
    int result = 99;
    ClassGridRawCompare(grid, col, row1, row2, result);
    return result;
  }
};

TEST_F(GridSortTest, RacePlaceColumnOrdersNumbersBlanksCodesThenPlaceholders) {
  MakeClass(REGATTA_KIND_SPORT, 6, {"R_1"});
  Fill(RaceCol(0), {"----", "DNF", "", "3", "(1)", ""});
  Fill(COL_FIO, {"a", "b", "c", "d", "e", "f"});
  TSortStyle style = ssAutomatic;
  std::string prefix, suffix;
  ClassGridGetSortFormat(grid, RaceCol(0), style, prefix, suffix);
  ASSERT_EQ(style, ssRaw);

  grid->ClickSort(RaceCol(0));
  EXPECT_EQ(Column(RaceCol(0)), (std::vector<std::string>{"(1)", "3", "", "", "DNF", "----"}));
  // Equal (blank) cells keep their order: the sort is stable.
  EXPECT_EQ(Column(COL_FIO), (std::vector<std::string>{"e", "d", "c", "f", "b", "a"}));
  EXPECT_EQ(Column(COL_NN), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_TRUE(IsChanged());

  grid->ClickSort(RaceCol(0));  // descending
  EXPECT_EQ(Column(RaceCol(0)), (std::vector<std::string>{"----", "DNF", "", "", "3", "(1)"}));
}

TEST_F(GridSortTest, ComparisonIsAStrictWeakOrdering) {
  MakeClass(REGATTA_KIND_SPORT, 7, {"R_1"});
  const int col = RaceCol(0, 1);
  Fill(col, {"", "", "5", "5!", "(5)", "----", "----"});
  EXPECT_EQ(Compare(col, Row(0), Row(1)), 0);   // two blanks
  EXPECT_EQ(Compare(col, Row(5), Row(6)), 0);   // two placeholders
  EXPECT_EQ(Compare(col, Row(2), Row(4)), 0);   // discard marks removed first
  EXPECT_EQ(Compare(col, Row(2), Row(3)), -1);  // the hand-fixed writing after
  EXPECT_EQ(Compare(col, Row(3), Row(2)), 1);
  EXPECT_EQ(Compare(col, Row(0), Row(2)), 1);   // blank after numbers
  EXPECT_EQ(Compare(col, Row(5), Row(0)), 1);   // placeholder after everything
  // Antisymmetric and transitive over every pair and triple.
  for (int a = 0; a < 7; ++a)
    for (int b = 0; b < 7; ++b) {
      EXPECT_EQ(Compare(col, Row(a), Row(b)), -Compare(col, Row(b), Row(a)));
      for (int c = 0; c < 7; ++c)
        if (Compare(col, Row(a), Row(b)) < 0 && Compare(col, Row(b), Row(c)) < 0) {
          EXPECT_LT(Compare(col, Row(a), Row(c)), 0);
        }
    }
}

TEST_F(GridSortTest, CruisingEtCtSortsByCorrectedTime) {
  MakeClass(REGATTA_KIND_OFFSHORE, 2, {"R_1"}, GroupParams(CALCTYPE_TOD));
  Fill(RaceCol(0, 2), {CellOf({"1.0", "3.0"}), CellOf({"2.0", "2.5"})});
  EXPECT_EQ(Compare(RaceCol(0, 2), Row(0), Row(1)), 1);
}

TEST_F(GridSortTest, RanksAndBirthYears) {
  MakeClass(REGATTA_KIND_SPORT, 3, {});
  const int rank = grid->ColCount() + COL_RZR;
  Fill(rank, {"МС", "нет такого", "КМС"});
  EXPECT_EQ(Compare(rank, Row(1), Row(0)), -1);  // unknown ranks first
  EXPECT_NE(Compare(rank, Row(0), Row(2)), 0);
  const int born = grid->ColCount() + COL_BD;
  Fill(born, {"01.01.1990", "01.01.1985", "01.01.1990"});
  EXPECT_EQ(Compare(born, Row(0), Row(1)), 1);
  EXPECT_EQ(Compare(born, Row(0), Row(2)), 0);
}

TEST_F(GridSortTest, SortingByRunningNumbersRemembersNoColumn) {
  MakeClass(REGATTA_KIND_SPORT, 2, {});
  grid->ClickSort(COL_NN);
  EXPECT_EQ(grid->SortSettings.Column, -1);
}

// A total typed by hand that starts as a number ("1l0", "1 снят") sorts with
// the class grid's own order among the numbers, yet gets no place: it takes
// no place number from the boats after it, on the first run as on the next.
TEST_F(GridSortTest, ATypedTotalStartingAsANumberTakesNoPlaceNumberInARun) {
  for (const std::string typed : {"1l0", "1 снят"}) {
    SCOPED_TRACE(typed);
    MakeClass(REGATTA_KIND_SPORT, 4, {"R_1"});
    const std::vector<std::string> race{"2", "1", "3", "4"};
    Fill(RaceCol(0), race);
    Fill(RaceCol(0, 1), race);
    Put(COL_POINTS, Row(0), typed);  // sail 1, the row above sail 2's total 1
    for (int pass = 0; pass < 2; ++pass) {
      TScoringRun run{ReadRunInputs(form), *grid, -2, {}, false};
      CalcSportTotals(run);
      std::map<std::string, std::string> places;
      for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r)
        places[grid->Cells(COL_SAIL, r)] = grid->Cells(COL_PLACE, r);
      EXPECT_EQ(places, (std::map<std::string, std::string>{{"1", "-"}, {"2", "1"}, {"3", "2"}, {"4", "3"}}))
          << "pass " << pass + 1;
    }
  }
}

}  // namespace
