// Series totals and final places of a cruising group.
#include "core/class_columns.h"
#include "core/rating_terms.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "cruising_fixture.h"
#include "platform/grid_table.h"

namespace {

// Works on one group: a test calls Group, changes options if it needs to, fills rows with Entry
// and then calls Totals. The readers look a yacht up by sail number because Totals sorts the grid,
// so the row a yacht was entered in may hold another one afterwards.
class CruisingTotalsTest : public CruisingTest {
 protected:
  int races = 0;

  // A group with `count` race column groups.
  void Group(const std::string& system, int count, const std::string& method = CALCTYPE_TOD) {
    MakeGroup(method, system);
    options().OffshorePointsDigits = -2;
    options().EtDigits = -4;
    options().CtShownDigits = -4;
    for (int i = 0; i < count; ++i) doc.AddRaceGroup("R_" + std::to_string(i + 1));
    Rebind();
    races = count;
  }
  // A yacht with its race results: place, points, ET/CT per race.
  struct Race {
    std::string place, points, etct;
  };
  // `n` is a position counted from 0 below the fixed rows, not an identity, so entries are filled
  // in before Totals moves the rows. Race i takes three neighbouring cells from FirstRaceCol + i *
  // ColsPerRace on: place, points, then the times.
  void Entry(int n, const std::string& sail, const std::vector<Race>& results) {
    SetEntry(grid, n, "RUS", sail, "Y" + sail);
    const int row = grid->FixedRows() + n;
    for (size_t i = 0; i < results.size(); ++i) {
      const int c = inputs.FirstRaceCol + static_cast<int>(i) * inputs.ColsPerRace;
      grid->SetCells(c, row, results[i].place);
      grid->SetCells(c + 1, row, results[i].points);
      grid->SetCells(c + 2, row, results[i].etct);
    }
  }
  // Each call makes a new run over the same grid, and the totals, places and row order land in
  // that grid. A second call therefore starts from what the first one wrote.
  void Totals() {
    TScoringRun run = Run();
    CalcCruisingTotals(run);
  }
  std::string Total(const std::string& sail) { return grid->Cells(COL_POINTS, RowOf(sail)); }
  std::string Final(const std::string& sail) { return grid->Cells(COL_PLACE, RowOf(sail)); }
  std::string Times(const std::string& sail) { return grid->Cells(COL_SUMCTET, RowOf(sail)); }
  // Reads the rows as they stand from top to bottom, which after Totals is the ranking order.
  std::vector<std::string> Order() {
    std::vector<std::string> sails;
    for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r) sails.push_back(grid->Cells(COL_SAIL, r));
    return sails;
  }
};

std::string T(const std::string& et, const std::string& ct) { return CellOf({et, ct}); }

TEST_F(CruisingTotalsTest, SumsOfPointsAndTimes) {
  Group("2", 2);
  Entry(0, "1", {{"1", "1", T("2", "1,5")}, {"2", "2", T("3", "2,5")}});
  // A discarded race counts neither its points nor its times.
  Entry(1, "2", {{"2", "2", T("2", "1,6")}, {"(4)", "(4)", T("4", "3")}});
  // No CT in one counted race: no time sum, the points still add up.
  Entry(2, "3", {{"3", "3", T("2", "1,7")}, {"1", "1", T("3", "0")}});
  Totals();
  EXPECT_EQ(Total("1"), "3");
  // Times are summed separately: 2 + 3 = 5 for ET and 1,5 + 2,5 = 4 for CT.
  EXPECT_EQ(Times("1"), T("5", "4"));
  EXPECT_EQ(Total("2"), "2");
  EXPECT_EQ(Times("2"), T("2", "1,6"));
  EXPECT_EQ(Total("3"), "4");
  // A CT of "0" counts as missing and voids the whole cell, ET included, while the points still
  // give 3 + 1 = 4.
  EXPECT_EQ(Times("3"), "----");
  // Under system "2" fewer points are better, so the totals 2, 3 and 4 put sail 2 on top although
  // it was entered second.
  EXPECT_EQ(Order(), (std::vector<std::string>{"2", "1", "3"}));
  EXPECT_EQ(Final("2"), "1");
  EXPECT_EQ(Final("3"), "3");
}

TEST_F(CruisingTotalsTest, TiesByBestScoresThenTheLastRace) {
  // `a83` switches on the tie-break by the last race, `drob` the shared place text such as "1/2".
  // With both off, tied yachts get the same plain number.
  const struct {
    const char* name;
    bool a83, drob;
    std::vector<std::string> places;  // final places of sails 1, 2, 3
  } cases[] = {
      {"all equal", false, false, {"1", "1", "3"}},
      {"shared text", false, true, {"1/2", "1/2", "3"}},
      {"last race decides", true, false, {"2", "1", "3"}},
  };
  // The group is built again for every case, since Totals has already written places into the
  // previous one.
  for (const auto& c : cases) {
    Group("2", 2);
    options().CruisingLastRaceTies = c.a83;
    options().CruisingSharedTiedPlaces = c.drob;
    // 1 and 2 have 3 + 4 each; 2 was better in the last race.
    Entry(0, "1", {{"3", "3", T("2", "2")}, {"4", "4", T("2", "2")}});
    Entry(1, "2", {{"4", "4", T("2", "2")}, {"3", "3", T("2", "2")}});
    // With 5 + 5 = 10 this yacht is behind both tied ones, which shows that a tie for first uses
    // up two places and the next is 3.
    Entry(2, "3", {{"5", "5", T("2", "2")}, {"5", "5", T("2", "2")}});
    Totals();
    EXPECT_EQ(Final("1"), c.places[0]) << c.name;
    EXPECT_EQ(Final("2"), c.places[1]) << c.name;
    EXPECT_EQ(Final("3"), c.places[2]) << c.name;
  }
}

TEST_F(CruisingTotalsTest, MoreBestScoresRankAhead) {
  Group("2", 3);
  Entry(0, "1", {{"2", "2", T("2", "2")}, {"2", "2", T("2", "2")}, {"2", "2", T("2", "2")}});
  // Both total 6, but two scores of 1 beat none. The last race would favour sail 1 with 2 against
  // 4, so this also shows that the counts of best scores are compared first.
  Entry(1, "2", {{"1", "1", T("2", "2")}, {"1", "1", T("2", "2")}, {"4", "4", T("2", "2")}});
  Totals();
  EXPECT_EQ(Final("2"), "1");
  EXPECT_EQ(Final("1"), "2");
}

TEST_F(CruisingTotalsTest, PkgMorePointsAreBetter) {
  Group("1", 2);
  Entry(0, "1", {{"2", "9", T("2", "2")}, {"2", "9", T("2", "2")}});
  // Sails 2 and 3 both have one first and one third place, so counting places could not separate
  // them; the points 10,25 and 10 do.
  Entry(1, "2", {{"1", "10,25", T("2", "2")}, {"3", "7,75", T("2", "2")}});
  Entry(2, "3", {{"3", "8", T("2", "2")}, {"1", "10", T("2", "2")}});
  Entry(3, "4", {{"4", "7", T("2", "2")}, {"4", "7", T("2", "2")}});
  Totals();
  // 18 each: the highest race points decide, 10.25 before 10 before 9.
  EXPECT_EQ(Total("1"), "18");
  // Sail 4 has 7 + 7 = 14 and comes last, because under system "1" the higher total wins.
  EXPECT_EQ(Order(), (std::vector<std::string>{"2", "3", "1", "4"}));
  EXPECT_EQ(Final("2"), "1");
  EXPECT_EQ(Final("3"), "2");
  EXPECT_EQ(Final("1"), "3");
  EXPECT_EQ(Final("4"), "4");
}

TEST_F(CruisingTotalsTest, ACodeNeverRanksAheadOfAFinishInTheLastRace) {
  Group("2", 2);
  options().CruisingLastRaceTies = true;
  Entry(0, "1", {{"1", "1", T("2", "2")}, {"dnf", "3", "----"}});
  Entry(1, "2", {{"2", "2", T("2", "2")}, {"2", "2", T("2", "2")}});
  // Equal counts: 1 has {1, 3}, 2 has {2, 2}; 1 has more firsts.
  Totals();
  // Both total 4. The better count settles it before the last race is looked at, so the DNF there
  // does no harm even with the option on.
  EXPECT_EQ(Final("1"), "1");
  // Counts even: the last race decides, and DNF reads worse than place 2.
  Group("2", 2);
  options().CruisingLastRaceTies = true;
  // The dnf is given 2 points, as much as a second place, so totals and counts stay equal and the
  // place cell alone can decide.
  Entry(0, "1", {{"2", "2", T("2", "2")}, {"dnf", "2", "----"}});
  Entry(1, "2", {{"2", "2", T("2", "2")}, {"2", "2", T("2", "2")}});
  Totals();
  EXPECT_EQ(Final("2"), "1");
  EXPECT_EQ(Final("1"), "2");
}

TEST_F(CruisingTotalsTest, YachtsWithoutAPlace) {
  // `p1` is the place expected for the yacht with DNC in both races, `p2` for the one with no
  // results. DNC is also no finish, so either option takes the place away from sail 1.
  const struct { const char* name; bool noFinish, allDnc; const char* p1; const char* p2; } cases[] = {
      {"no option", false, false, "3", "----"},
      {"every race DNC", false, true, "----", "----"},
      {"no finish at all", true, false, "----", "----"},
  };
  for (const auto& c : cases) {
    Group("2", 2);
    options().CruisingNoFinishNoPlace = c.noFinish;
    options().CruisingAllDncNoPlace = c.allDnc;
    // 4 + 4 = 8 points put this yacht behind the totals 2 and 4 of the other two, hence place 3
    // when no option applies.
    Entry(0, "1", {{"dnc", "4", "----"}, {"dnc", "4", "----"}});
    // Never in any race: no place whatever the options.
    Entry(1, "2", {{"----", "----", "----"}, {"----", "----", "----"}});
    Entry(2, "3", {{"1", "1", T("2", "2")}, {"1", "1", T("2", "2")}});
    Entry(3, "4", {{"2", "2", T("2", "2")}, {"2", "2", T("2", "2")}});
    Totals();
    EXPECT_EQ(Final("1"), c.p1) << c.name;
    EXPECT_EQ(Final("2"), c.p2) << c.name;
    EXPECT_EQ(Total("2"), "----") << c.name;
    EXPECT_EQ(Final("3"), "1") << c.name;
  }
}

TEST_F(CruisingTotalsTest, RowsWithoutAYachtAndTypedTotals) {
  Group("2", 1);
  Entry(0, "1", {{"1", "1", T("2", "2")}});
  Entry(1, "2", {{"2", "2", T("2", "2")}});
  Entry(2, "3", {{"3", "3", T("2", "2")}});
  // The row keeps its sail number, so RowOf still finds it, but without a yacht name it is no
  // entry: its old place 9 has to be emptied, not kept or replaced by dashes.
  grid->SetCells(COL_YACHT, RowOf("3"), "");
  grid->SetCells(COL_PLACE, RowOf("3"), "9");
  grid->SetCells(COL_POINTS, RowOf("1"), "7!");        // typed number: recomputed
  grid->SetCells(COL_POINTS, RowOf("2"), "снят");      // a note stays
  Totals();
  EXPECT_EQ(Final("3"), "");
  EXPECT_EQ(Total("3"), "");
  EXPECT_EQ(Total("1"), "1");
  EXPECT_EQ(Total("2"), "снят");
  // A note in the total also takes the yacht out of the ranking, though its race gave it 2 points.
  EXPECT_EQ(Final("2"), "----");
}

TEST_F(CruisingTotalsTest, ASecondRunChangesNothing) {
  Group("2", 2);
  Entry(0, "1", {{"1", "1", T("2", "1,5")}, {"3", "3", T("3", "2,5")}});
  Entry(1, "2", {{"2", "2", T("2", "1,6")}, {"2", "2", T("4", "3")}});
  // Sails 1, 2 and 3 all total 4, and 1 and 3 also have the same scores, 1 and 3. Such ties would
  // reveal a sort that swaps equal rows on the second run.
  Entry(2, "3", {{"3", "3", T("2", "1,7")}, {"1", "1", T("3", "2")}});
  Entry(3, "4", {{"dnc", "5", "----"}, {"dnc", "5", "----"}});
  Totals();
  // The text of the whole grid is compared, so a change in a total, a place, a time sum or the row
  // order shows.
  const std::string first = grid->SaveToCSVText();
  Totals();
  EXPECT_EQ(grid->SaveToCSVText(), first);
}

TEST_F(CruisingTotalsTest, LastRaceRanksByCompetition) {
  Group("2", 2);
  options().CruisingLastRaceTies = true;
  // Equal totals and counts; in the last race two share a place ahead of
  // the third, who is then third, not second.
  Entry(0, "1", {{"2", "2", T("2", "2")}, {"1", "2", T("2", "2")}});
  // All three have 2 points in each race, so the last race is compared by its place cells, 1, 3
  // and 1, and not by points.
  Entry(1, "2", {{"2", "2", T("2", "2")}, {"3", "2", T("2", "2")}});
  Entry(2, "3", {{"2", "2", T("2", "2")}, {"1", "2", T("2", "2")}});
  Totals();
  EXPECT_EQ(Final("1"), "1");
  EXPECT_EQ(Final("3"), "1");
  EXPECT_EQ(Final("2"), "3");
}

}  // namespace
