/*
 * Checks how many results a boat discards and which ones they are. The count comes from the number
 * of races held against the regatta's thresholds or the class's own list, and is read with
 * DiscardCount. The choice is made on a filled grid, either by DiscardRow for one boat with a
 * given count or by CalcDiscards for a whole run. Both leave their result as brackets around race
 * cells, which the tests read back. A class is therefore made first, then boats and options are
 * set, and the discarding comes last.
 */
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/result_codes.h"
#include "scoring/scoring_options.h"
#include "platform/grid_table.h"
#include "scoring/discards.h"
#include "series_fixture.h"

namespace {

class DiscardsTest : public SeriesFormTest {
 protected:
  // Item i, from 0, is the race count from which i + 1 results are discarded, and 0 leaves that
  // step out. The highest step reached wins: {3, 0, 4} with four races gives 3, {0, 6} with six
  // gives 2.
  void Thresholds(const std::vector<int>& values) {
    SetDiscardThresholds(values);
  }
  // The races (from 0) whose place cell of the boat is bracketed.
  std::vector<int> Bracketed(const std::string& sail) {
    std::vector<int> races;
    // Races are `perRace` columns apart, two in a sport class and three in a cruising one, so race
    // * perRace lands on the place cell in both.
    const RaceColumnSpan columns = doc.RaceColumns();
    for (int race = 0; race < columns.count; ++race)
      if (IsDiscarded(RaceCell(sail, race * columns.perRace))) races.push_back(race);
    return races;
  }
  // Takes the count from the caller instead of the thresholds, so a test can ask for more discards
  // than there are results. The other rules come from inputs read at the time of the call, so
  // options have to be set before it.
  void Discard(const std::string& sail, int count) {
    const TRunInputs read = RunInputs();
    DiscardRow(read.Options, *grid(), ClassRaceGroups(read, *grid()), RowOf(sail), count);
  }
};

TEST_F(DiscardsTest, CountFollowsTheRacesSailedAndTheThresholds) {
  const struct {
    const char* what;
    int kind;
    std::vector<int> thresholds;
    // A sport class's own list replaces the thresholds entirely: "4,8" with three races gives 0
    // where {1, 2} would give 2. An empty item keeps its position, so ",3" gives two discards at
    // three races, and a list of plain text gives none instead of falling back to the thresholds.
    const char* classList;
    int races;
    int expected;
  } cases[] = {
      {"5 and 9: four races", REGATTA_KIND_SPORT, {5, 9}, "", 4, 0},
      {"5 and 9: five races", REGATTA_KIND_SPORT, {5, 9}, "", 5, 1},
      {"5 and 9: eight races", REGATTA_KIND_SPORT, {5, 9}, "", 8, 1},
      {"5 and 9: nine races", REGATTA_KIND_SPORT, {5, 9}, "", 9, 2},
      {"0 and 6: five races", REGATTA_KIND_SPORT, {0, 6}, "", 5, 0},
      {"0 and 6: six races give two at once", REGATTA_KIND_SPORT, {0, 6}, "", 6, 2},
      {"a gap does not stop the search", REGATTA_KIND_SPORT, {3, 0, 4}, "", 4, 3},
      {"class list 4,8: three races", REGATTA_KIND_SPORT, {1, 2}, "4,8", 3, 0},
      {"class list 4,8: four races", REGATTA_KIND_SPORT, {1, 2}, "4,8", 4, 1},
      {"class list 4,8: eight races", REGATTA_KIND_SPORT, {1, 2}, "4,8", 8, 2},
      {"class list with an empty item", REGATTA_KIND_SPORT, {1}, ",3", 3, 2},
      {"class list of text counts nothing", REGATTA_KIND_SPORT, {1}, "abc", 3, 0},
      {"a cruising class has no list of its own", REGATTA_KIND_OFFSHORE, {2}, "9", 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MakeClass(c.kind, c.races);
    Thresholds(c.thresholds);
    SetClassDiscards(c.classList);
    EXPECT_EQ(DiscardCount(form), c.expected);
  }
}

TEST_F(DiscardsTest, QualifyingResultsCountOnlyWhenAsked) {
  const struct {
    bool qualifyingTakePart, qualifyingCount;
    int expected;
  } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 1}};
  // Four ordinary races miss the threshold of 5 and the qualifying column K_1 makes the fifth.
  // Either option alone is enough to count it.
  for (const auto& c : cases) {
    MakeClass(REGATTA_KIND_SPORT, 5, {"R_", "R_", "R_", "R_", "K_1"});
    Boat("1", {"1", "1", "1", "1", "1", "1", "1", "1", "3", "3"});
    Bind();
    Thresholds({5});
    SetQualifyingTakePart(c.qualifyingTakePart);
    SetQualifyingCounted(c.qualifyingCount);
    EXPECT_EQ(DiscardCount(form), c.expected) << c.qualifyingTakePart << c.qualifyingCount;
  }
}

TEST_F(DiscardsTest, CruisingGroupRewardingPointsMayHaveNone) {
  const struct {
    const char* system;
    bool noneForIt;
    int expected;
  } cases[] = {{"1", true, 0}, {"1", false, 1}, {"2", true, 1}};
  // Five races reach the threshold, so the 0 can come only from the option, and that works for
  // system "1" but leaves system "2" with its discard.
  for (const auto& c : cases) {
    MakeClass(REGATTA_KIND_OFFSHORE, 5);
    Thresholds({5});
    SetCruisingSystem(c.system);
    SetCruisingNoDiscards(c.noneForIt);
    EXPECT_EQ(DiscardCount(form), c.expected) << c.system << c.noneForIt;
  }
}

TEST_F(DiscardsTest, SportPicksTheWorstResultsItMay) {
  const std::string dne = ResultCodeTextDNE(0), dgm = ResultCodeTextDGM(0);
  // The mark sits in the place cell behind the delimiter and protects a sport result: with 9
  // points it is passed over for the 2.
  const std::string kept = "9" + WRAPDELIMITER + NOT_OFF_TEXT;
  const struct {
    const char* what;
    // Points decide and are compared as numbers with either decimal sign: of 2.5, 2.75, 2.25 and
    // 2,5 two picks take 2.75 and then the earlier 2.5.
    std::vector<std::string> cells;  // place and points of each of six races
    int count;
    // Lists all brackets in the row, also those there before. A result already in brackets is no
    // candidate and here uses up no discard: with (5) in race 0 and a count of 1, race 2 is picked
    // as well, giving {0, 2}.
    std::vector<int> expected;
  } cases[] = {
      {"the worst", {"1", "1", "5", "5", "2", "2", "3", "3", "1", "1", "2", "2"}, 1, {1}},
      {"two worst", {"1", "1", "5", "5", "2", "2", "3", "3", "1", "1", "2", "2"}, 2, {1, 3}},
      {"equal worst: the earlier", {"1", "1", "7", "7", "2", "2", "3", "3", "1", "1", "7", "7"}, 1, {1}},
      {"three equal worst, two picks: the earlier two",
       {"7", "7", "1", "1", "7", "7", "2", "2", "7", "7", "1", "1"}, 2, {0, 2}},
      {"fractions by value", {"1", "2.5", "1", "2.75", "1", "2.25", "1", "2,5", "", "", "", ""}, 2, {0, 1}},
      {"zero and a code's points", {"1", "0", "DNF", "7", "1", "0", "", "", "", "", "", ""}, 2, {0, 1}},
      {"DNE and DGM stay", {dne, "9", dgm, "9", "2", "2", "3", "3", "1", "1", "2", "2"}, 1, {3}},
      {"DNE and DGM among spaces stay", {" " + dne, "9", dgm + "  ", "9", "2", "2", "3", "3", "1", "1", "2", "2"}, 1, {3}},
      {"a result that may not be discarded stays", {kept, "9", "1", "1", "2", "2", "1", "1", "1", "1", "1", "1"}, 1,
       {2}},
      {"no race: no pick", {"", "", "", "", "", "", "", "", "", "", "", ""}, 1, {}},
      {"already bracketed points are no candidate",
       {"(5)", "(5)", "1", "1", "2", "2", "1", "1", "1", "1", "1", "1"}, 1, {0, 2}},
      {"fewer candidates than discards", {"1", "1", "2", "2", "", "", "", "", "", "", "", ""}, 3, {0, 1}},
      {"a score of 0 when nothing is worse", {"1", "0", "1", "0", "", "", "", "", "", "", "", ""}, 1, {0}},
      {"a negative score never", {"1", "-1", "1", "-2", "", "", "", "", "", "", "", ""}, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MakeClass(REGATTA_KIND_SPORT, 6);
    Boat("1", c.cells);
    Discard("1", c.count);
    EXPECT_EQ(Bracketed("1"), c.expected);
  }
}

TEST_F(DiscardsTest, RacesThatMayNotBeDiscardedStay) {
  MakeClass(REGATTA_KIND_SPORT, 4);
  RaceRow("Г2", true, false);   // a medal race
  RaceRow("Г3", false, true);   // "Да" in the no-discard column
  // Races are counted from 0 here, so Г2 and Г3 are races 1 and 2. Their 16 and 9 points are the
  // worst but protected, which leaves the 2 of race 3.
  Boat("1", {"1", "1", "8", "16", "9", "9", "2", "2"});
  Discard("1", 1);
  EXPECT_EQ(Bracketed("1"), std::vector<int>{3});
  // Both cells of the pick are bracketed.
  EXPECT_EQ(RaceCell("1", 6), "(2)");
  // Race 3 starts at cell 3 * 2 = 6, so 6 is its place and 7 its points.
  EXPECT_EQ(RaceCell("1", 7), "(2)");
}

TEST_F(DiscardsTest, BracketedQualifyingResultsUseUpDiscards) {
  MakeClass(REGATTA_KIND_SPORT, 5, {"K_1", "R_", "R_", "R_", "R_"});
  Boat("1", {"(9)", "(9)", "5", "5", "4", "4", "1", "1", "1", "1"});
  // With this option the bracketed 9 takes one of the two discards, so one pick is left: the 5 in
  // race 1 goes and the 4 stays.
  SetQualifyingCounted(true);
  Discard("1", 2);
  EXPECT_EQ(Bracketed("1"), (std::vector<int>{0, 1}));
}

// The same through a run, which takes the rule from its options: a
// bracketed qualifying result uses up one of the row's discards only with
// the option ticked.
TEST_F(DiscardsTest, ARunCountsBracketedQualifyingResultsByTheOption) {
  const struct {
    bool counted;
    std::vector<int> expected;
  } cases[] = {{true, {0, 1}}, {false, {0, 1, 2}}};
  for (const auto& c : cases) {
    MakeClass(REGATTA_KIND_SPORT, 5, {"K_1", "R_", "R_", "R_", "R_"});
    Boat("1", {"(9)", "(9)", "5", "5", "4", "4", "1", "1", "1", "1"});
    // These thresholds give 2 discards for five races as well as for four, so the count is the
    // same whether or not K_1 is counted.
    Thresholds({1, 2});
    SetQualifyingCounted(c.counted);
    TScoringRun run = Run();
    // Holds the count fixed, so that a different outcome below can come only from how the
    // bracketed result is charged: 2 - 1 leaves the 5, while 2 takes the 5 and the 4.
    ASSERT_EQ(run.Inputs.Options.DiscardCount, 2);
    CalcDiscards(run);
    EXPECT_EQ(Bracketed("1"), c.expected) << c.counted;
  }
}

TEST_F(DiscardsTest, DirectionFollowsTheSystem) {
  const struct {
    const char* what;
    int kind;
    const char* cruisingSystem;
    // `own` selects the own table of a sport regatta; a cruising group gets there through system
    // "5" with `own` false. `moreIsBetter` matters for own tables: it turns the worst result from
    // the highest points into the lowest.
    bool own, moreIsBetter;
    // Two cells per race for sport, three for cruising, whose times stay empty here. A cruising
    // points cell of "----" counts as worse than any number in its row, so it is taken before the
    // 5.
    std::vector<std::string> cells;
    std::vector<int> expected;
  } cases[] = {
      {"sport own table, more is better", REGATTA_KIND_SPORT, "", true, true, {"1", "9", "2", "3", "3", "5"}, {1}},
      {"sport own table, less is better", REGATTA_KIND_SPORT, "", true, false, {"1", "9", "2", "3", "3", "5"}, {0}},
      {"more is better, equal lowest: the earlier", REGATTA_KIND_SPORT, "", true, true,
       {"2", "3", "1", "3", "3", "5"}, {0}},
      {"cruising linear: highest", REGATTA_KIND_OFFSHORE, "2", false, false,
       {"1", "1", "", "4", "4", "", "2", "2", ""}, {1}},
      {"cruising rewarding points: lowest", REGATTA_KIND_OFFSHORE, "1", false, false,
       {"1", "5", "", "4", "2", "", "2", "3", ""}, {1}},
      {"cruising own, more is better: lowest", REGATTA_KIND_OFFSHORE, "5", false, true,
       {"1", "5", "", "4", "2", "", "2", "3", ""}, {1}},
      {"cruising own, less is better: highest", REGATTA_KIND_OFFSHORE, "5", false, false,
       {"1", "5", "", "4", "2", "", "2", "3", ""}, {0}},
      {"cruising: a ---- points cell is a candidate", REGATTA_KIND_OFFSHORE, "2", false, false,
       {"DNF", "----", "", "4", "5", "", "2", "3", ""}, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MakeClass(c.kind, 3);
    SetCruisingSystem(c.cruisingSystem);
    ScoreByOwnTable(c.own);
    Check(settings.OwnMaxMinSortOrder, c.moreIsBetter);
    Boat("1", c.cells);
    Discard("1", 1);
    EXPECT_EQ(Bracketed("1"), c.expected);
  }
}

TEST_F(DiscardsTest, CruisingBracketsTimesAndMarkedResultsToo) {
  MakeClass(REGATTA_KIND_OFFSHORE, 2);
  SetCruisingSystem("2");
  // The same mark that protects a sport result does not protect a cruising one: the 4 is
  // discarded, and the brackets go around the whole cell text, mark included.
  const std::string marked = "4" + WRAPDELIMITER + NOT_OFF_TEXT;
  const std::string times = "1.5" + WRAPDELIMITER + "1.4";
  Boat("1", {"1", "1", times, marked, "4", times});
  Discard("1", 1);
  EXPECT_EQ(RaceCell("1", 3), "(" + marked + ")");
  EXPECT_EQ(RaceCell("1", 4), "(4)");
  // Cells 3 to 5 are the second race, and its times are bracketed along with place and points.
  EXPECT_EQ(RaceCell("1", 5), "(" + times + ")");
}

TEST_F(DiscardsTest, StageBracketsEveryBoatNotEmptyRows) {
  MakeClass(REGATTA_KIND_SPORT, 5);
  Thresholds({5});
  Boat("1", {"1", "1", "2", "2", "3", "3", "4", "4", "5", "5"});
  // The scores run the other way round, so each boat has its worst result in a different race and
  // a pick carried over from one row to the next would show.
  Boat("2", {"5", "5", "4", "4", "3", "3", "2", "2", "1", "1"});
  // A row that holds no participant, with race cells all the same.
  SetEntry(grid(), 2, "", "", "", "");
  const int empty = grid()->FixedRows() + 2;
  // Ten cells are the five races of two columns. The 7s would qualify for a discard if the row
  // were taken for a boat, so they must come out without brackets.
  for (int c = 0; c < 10; ++c) grid()->SetCells(doc.RaceColumns().first + c, empty, "7");
  TScoringRun run = Run();
  CalcDiscards(run);
  EXPECT_EQ(Bracketed("1"), std::vector<int>{4});
  EXPECT_EQ(Bracketed("2"), std::vector<int>{0});
  for (int c = 0; c < 10; ++c) EXPECT_EQ(grid()->Cells(doc.RaceColumns().first + c, empty), "7");
}

}  // namespace
