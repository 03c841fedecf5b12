/*
 * Scores small sport classes from race cells and checks the totals, the places and the order of
 * the rows. Class lays out the boats with linear points, the test may then change the scoring
 * options or write totals by hand, ScoreSport runs the scoring, and Total, Place and Order read
 * the result back. Class picks the points system itself, so it has to come before a test's own
 * options. Boats are looked up by sail, since scoring may move their rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/result_codes.h"
#include "platform/grid_table.h"
#include "series_fixture.h"

namespace {

class SportTotalsTest : public SeriesTest {
 protected:
  using Boats = std::vector<std::pair<std::string, std::vector<std::string>>>;
  // A sport class of `races` races scored linear, the boats with their race
  // cells (place and points of each race).
  void Class(int races, const Boats& boats, const std::string& extraScorings = {}) {
    MakeClass(REGATTA_KIND_SPORT, races, {}, extraScorings);
    options().SportSystem = TSportPointsSystem::Linear;
    for (const auto& [sail, cells] : boats) Boat(sail, cells);
  }
  // Keyed by sail, so comparing two results says nothing of the row order; a test that cares about
  // that checks Order() as well.
  std::map<std::string, std::string> Places() {
    std::map<std::string, std::string> places;
    for (const std::string& sail : Order()) places[sail] = Place(sail);
    return places;
  }
};

// Scores as race cells: the place is the points, one pair a race.
std::vector<std::string> Scores(const std::vector<std::string>& points) {
  // Scores({"1", "8"}) gives {"1", "1", "8", "8"}.
  std::vector<std::string> cells;
  for (const std::string& p : points) cells.push_back(p), cells.push_back(p);
  return cells;
}

TEST_F(SportTotalsTest, TotalsAndTieBreaksByBestScoresAndLastRace) {
  // A and B both total 10, with C on 3 and D on 6, so they tie for place 3. A's two firsts against
  // B's one win it on best scores, while by the last race alone B's 5 would beat A's 8.
  const Boats a81 = {{"A", Scores({"1", "1", "8"})},
                     {"B", Scores({"1", "4", "5"})},
                     {"C", Scores({"1", "1", "1"})},
                     {"D", Scores({"2", "2", "2"})}};
  // E adds up to 2+3+5 = 10 and joins the tie of A and B, so three boats share places 3 to 5,
  // written "3/5".
  Boats threeTied = a81;
  threeTied.push_back({"E", Scores({"2", "3", "5"})});
  // A and B hold the same scores 1, 2 and 7 and are equal in the last race, so the tie goes back
  // to the second race, where B's 1 beats A's 2.
  const Boats sameSets = {{"C", Scores({"1", "1", "1"})},
                          {"D", Scores({"2", "2", "2"})},
                          {"A", Scores({"1", "2", "7"})},
                          {"B", Scores({"2", "1", "7"})}};
  // All three total 10 from the scores 2, 3 and 5. The last race puts X and Y (2) before Z (5);
  // once it has split the tie, the earlier races in which X and Y differ are not used, so both get
  // 1 and Z gets 3.
  const Boats lastRaceShared = {{"X", Scores({"5", "3", "2"})},
                                {"Y", Scores({"3", "5", "2"})},
                                {"Z", Scores({"2", "3", "5"})}};
  const struct {
    const char* what;
    Boats boats;
    std::function<void(TScoringOptions&)> options;
    std::map<std::string, std::string> places;
  } cases[] = {
      {"more firsts win the tie at 3", a81, {}, {{"C", "1"}, {"D", "2"}, {"A", "3"}, {"B", "4"}}},
      {"shared places", a81, [](TScoringOptions& o) { o.SharedTiedPlaces = true; },
       {{"C", "1"}, {"D", "2"}, {"A", "3/4"}, {"B", "3/4"}}},
      {"three shared places", threeTied, [](TScoringOptions& o) { o.SharedTiedPlaces = true; },
       {{"C", "1"}, {"D", "2"}, {"A", "3/5"}, {"B", "3/5"}, {"E", "3/5"}}},
      {"equal sets: the last race that differs", sameSets, {},
       {{"C", "1"}, {"D", "2"}, {"B", "3"}, {"A", "4"}}},
      {"no best-score counts: the last race at once", a81,
       [](TScoringOptions& o) { o.NoBestScoreCounts = true; },
       {{"C", "1"}, {"D", "2"}, {"B", "3"}, {"A", "4"}}},
      {"tied in the last race stay tied, the next place skips", lastRaceShared, {},
       {{"X", "1"}, {"Y", "1"}, {"Z", "3"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Class(3, c.boats);
    // Calling an empty std::function throws std::bad_function_call, so the cases without options
    // skip it.
    if (c.options) c.options(options());
    ScoreSport();
    EXPECT_EQ(Places(), c.places);
  }
  // Reads the class of the last case, which is still in the grid: 5+3+2 with nothing discarded.
  EXPECT_EQ(Total("X"), "10");
}

TEST_F(SportTotalsTest, ProvisionalPlacesAndSortOrder) {
  Class(2, {{"A", Scores({"3", "3"})}, {"B", Scores({"1", "2"})}, {"C", Scores({"2", "1"})}, {"D", Scores({"4", "4"})}});
  // B (1+2) and C (2+1) tie on 3. With best scores left out, C's 1 in the last race beats B's 2,
  // so C is placed first while its row still stands below B's.
  options().NoBestScoreCounts = true;
  ScoreSport();
  // Ties change the places; the run sorts by them afterwards.
  EXPECT_EQ(Order(), (std::vector<std::string>{"B", "C", "A", "D"}));
  EXPECT_EQ(Places(), (std::map<std::string, std::string>{{"A", "3"}, {"B", "2"}, {"C", "1"}, {"D", "4"}}));
  EXPECT_EQ(Total("A"), "6");
}

TEST_F(SportTotalsTest, DiscardedResultsLeaveTheTotal) {
  Class(5, {{"A", Scores({"1", "2", "3", "4", "9"})}, {"B", Scores({"2", "2", "2", "2", "2"})}});
  // A adds up to 19 and drops the 9, leaving 10. B drops one of its 2s, leaving 8, and wins.
  options().DiscardCount = 1;  // a discard from the fifth race
  ScoreSport();
  EXPECT_EQ(Total("A"), "10");
  // Race cells count from 0, two a race, so 8 is the place cell of the fifth race; the dropped
  // score stays there in brackets.
  EXPECT_EQ(RaceCell("A", 8), "(9)");
  EXPECT_EQ(Place("A"), "2");
  EXPECT_EQ(Total("B"), "8");
}

TEST_F(SportTotalsTest, MedalRaceDecidesWhenPreferred) {
  // Both boats total 10. P wins on best scores with its two 1s; when the medal race is preferred,
  // the third race decides first, Q's 4 against P's 8.
  const Boats boats = {{"P", Scores({"1", "1", "8"})}, {"Q", Scores({"3", "3", "4"})}};
  for (bool preferred : {false, true}) {
    Class(3, boats);
    RaceRow("Г3", true, false);
    options().MedalRacePrefer = preferred;
    ScoreSport();
    EXPECT_EQ(Place("P"), preferred ? "2" : "1");
    EXPECT_EQ(Place("Q"), preferred ? "1" : "2");
  }
}

TEST_F(SportTotalsTest, LeftOutOfTheMedalRaceSortsBelowItsBoats) {
  // R's two scores add up to 2, better than P's 12. The message in the third race puts 100000 on
  // top, giving 100002, and that sorts R below P.
  Class(3, {{"R", {"1", "1", "1", "1", MES_MEDALRACE, ""}}, {"P", Scores({"5", "5", "2"})}});
  RaceRow("Г3", true, false);
  ScoreSport();
  EXPECT_EQ(Order(), (std::vector<std::string>{"P", "R"}));
  EXPECT_EQ(Total("R"), "100002");
  EXPECT_EQ(Place("R"), "2");
}

TEST_F(SportTotalsTest, LeftOutOfTheFinalSortsAboveItsBoats) {
  Class(2, {{"F", Scores({"5", "5"})}, {"O", {"1", "1", MES_FINALRACE, ""}}});
  ScoreSport();
  EXPECT_EQ(Order(), (std::vector<std::string>{"O", "F"}));
}

TEST_F(SportTotalsTest, PairwiseTiesOfTheBoatAgainstBoatSystems) {
  // A and B tie on 25, each better in three races; A better in the last
  // race in which they differ.
  const Boats boats = {{"1", Scores({"1", "1", "1", "1", "1", "1", "1"})},
                       {"2", Scores({"2", "2", "2", "2", "2", "2", "1"})},
                       {"3", Scores({"3", "3", "3", "3", "3", "2", "2"})},
                       {"A", Scores({"1", "1", "9", "9", "2", "1", "2"})},
                       {"B", Scores({"9", "9", "1", "1", "1", "2", "2"})}};
  for (bool shared : {false, true}) {
    Class(7, boats);
    options().DiscardCount = 0;
    options().SportSystem = TSportPointsSystem::Scira;
    options().PairwiseTies = true;
    options().SharedTiedPlaces = shared;
    ScoreSport();
    // Unshared, the place is followed by the races won against the tied boat and a 1 for the
    // better one in the last race that differs. A wins races 1, 2 and 6, B wins 3, 4 and 5, and
    // race 7 is equal, so race 6 decides. Shared places change only the text after the place.
    EXPECT_EQ(Place("A"), shared ? "4/2" : "4(3/1)");
    EXPECT_EQ(Place("B"), shared ? "5/2" : "5(3/0)");
  }
}

TEST_F(SportTotalsTest, TotalsTypedByHandOrAsTextKeepThem) {
  Class(2, {{"T", Scores({"1", "1"})}, {"S", Scores({"2", "2"})}, {"Q", Scores({"3", "3"})}}, "Юниоры");
  // The column after COL_PLACE is used below as the extra scoring's places, so the test stops here
  // if that scoring was not taken.
  ASSERT_EQ(inputs.CurDopNames.size(), 1u);
  grid()->SetCells(COL_PLACE + 1, RowOf("S"), "1");
  grid()->SetCells(COL_PLACE + 1, RowOf("Q"), "2");
  // T's race cells add up to 2 and would win; the typed 25 counts instead, so Q with 6 takes place
  // 1.
  grid()->SetCells(COL_POINTS, RowOf("T"), "25!");
  grid()->SetCells(COL_POINTS, RowOf("S"), ResultCodeTextDSQ(0));
  ScoreSport();
  EXPECT_EQ(Total("T"), "25!");
  EXPECT_EQ(Total("S"), ResultCodeTextDSQ(0));
  EXPECT_EQ(Place("S"), "-");
  EXPECT_EQ(Place("Q"), "1");
  EXPECT_EQ(Order().back(), "S");
  // Its extra-scoring place goes too; another boat's stays for the run to number.
  EXPECT_EQ(grid()->Cells(COL_PLACE + 1, RowOf("S")), "-");
  EXPECT_EQ(grid()->Cells(COL_PLACE + 1, RowOf("Q")), "2");
}

TEST_F(SportTotalsTest, BoatsThatNeverFinishedOrRacedGetNoPlace) {
  const std::string dnc = ResultCodeTextDNC(0), dns = ResultCodeTextDNS(0), ret = ResultCodeTextRET(0);
  // N and D both total 12, but N mixes DNC, DNS and RET while D has DNC only. The never-finished
  // rule therefore takes the place from both, the all-DNC rule from D alone; with no rule they
  // share place 2.
  const Boats boats = {{"F", {"1", "1", dnc, "4", "2", "2"}},
                       {"N", {dnc, "4", dns, "4", ret, "4"}},
                       {"D", {dnc, "4", dnc, "4", dnc, "4"}},
                       {"X", {"----", "", "----", "", "----", ""}}};
  const struct {
    const char* what;
    bool noFinish, allDnc;
    std::map<std::string, std::string> places;
  } cases[] = {
      {"no rule: only boats that never raced", false, false, {{"F", "1"}, {"N", "2"}, {"D", "2"}, {"X", "----"}}},
      {"never finished", true, false, {{"F", "1"}, {"N", "----"}, {"D", "----"}, {"X", "----"}}},
      {"all DNC", false, true, {{"F", "1"}, {"N", "2"}, {"D", "----"}, {"X", "----"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Class(3, boats);
    options().NoFinishNoPlace = c.noFinish;
    options().AllDncNoPlace = c.allDnc;
    ScoreSport();
    EXPECT_EQ(Places(), c.places);
    EXPECT_EQ(Total("X"), "----");
  }
}

TEST_F(SportTotalsTest, BoardClassLooksAtDiscardedScoresFirst) {
  // Tied on 6 with the same scores counted; U better in the last race, V's
  // discarded score better.
  const Boats boats = {{"U", Scores({"6", "1", "3", "2"})}, {"V", Scores({"5", "2", "1", "3"})}};
  for (bool board : {false, true}) {
    Class(4, boats);
    options().DiscardCount = 1;  // a discard from the fourth race
    inputs.CurDoska = board;
    ScoreSport();
    EXPECT_EQ(Place("U"), board ? "2" : "1");
    EXPECT_EQ(Place("V"), board ? "1" : "2");
  }
}

TEST_F(SportTotalsTest, OwnTableWithMorePointsBetter) {
  // A and B tie on 10. With more points better, B's 6s count as the best score, so B gets place 2
  // and A place 3.
  Class(2, {{"A", Scores({"5", "5"})}, {"B", Scores({"6", "4"})}, {"C", Scores({"6", "6"})}, {"D", Scores({"1", "1"})}});
  options().SportSystem = TSportPointsSystem::Own;
  options().HigherIsBetter = true;  // the own table with more points better
  grid()->SetCells(COL_POINTS, RowOf("D"), "снят");
  ScoreSport();
  // A stands above B although B is placed ahead, because the rows follow the totals and equal
  // totals keep the order they stood in.
  EXPECT_EQ(Order(), (std::vector<std::string>{"C", "A", "B", "D"}));
  EXPECT_EQ(Places(), (std::map<std::string, std::string>{{"A", "3"}, {"B", "2"}, {"C", "1"}, {"D", "-"}}));
}

TEST_F(SportTotalsTest, SecondRunChangesNothing) {
  Class(5, {{"A", Scores({"1", "2", "3", "4", "9"})},
            {"B", Scores({"2", "2", "2", "2", "2"})},
            {"C", {"3", "3", ResultCodeTextRDGA(0), "", "1", "1", "1", "1", "1", "1"}}});
  options().DiscardCount = 1;  // a discard from the fifth race
  ScoreSport();
  // Takes every column of the data rows, so the row order, places, totals and brackets all count
  // in the comparison.
  std::vector<std::string> first;
  for (int r = grid()->FirstDataRow(); r <= grid()->LastDataRow(); ++r)
    for (int c = 0; c < grid()->ColCount(); ++c) first.push_back(grid()->Cells(c, r));
  // The run unwraps the brackets before its stages.
  for (int r = grid()->FirstDataRow(); r <= grid()->LastDataRow(); ++r)
    for (int c = inputs.FirstRaceCol; c < inputs.LastRaceCol + inputs.ColsPerRace; ++c)
      grid()->SetCells(c, r, UnmarkDiscarded(grid()->Cells(c, r)));
  // A's fifth race reads 9 again instead of (9), so this run has to choose the same discards and
  // write their brackets anew.
  ScoreSport();
  std::vector<std::string> second;
  for (int r = grid()->FirstDataRow(); r <= grid()->LastDataRow(); ++r)
    for (int c = 0; c < grid()->ColCount(); ++c) second.push_back(grid()->Cells(c, r));
  EXPECT_EQ(first, second);
}

}  // namespace
