/*
 * Checks the tie-break rules on plain score lists, with no grid or regatta behind them.
 * RankTiedRows orders boats by their best scores and then the last race, ComparePairwise sets each
 * boat against the others, and TiedPlaceText and RacePointsValue turn places into cell text and
 * cell text into points. Results come back in the order of the input rows.
 */
#include <gtest/gtest.h>

#include "scoring/tie_breaks.h"

namespace {

// Gives the same scores twice: as the list counted for best scores, and race by race as optionals,
// where a race may also have no score.
std::vector<TTiedRow> RowsOf(const std::vector<std::vector<float>>& scores) {
  std::vector<TTiedRow> rows;
  for (const auto& s : scores) rows.push_back({s, {s.begin(), s.end()}});
  return rows;
}

TEST(TieBreaksTest, RanksByBestScoresThenTheLastRace) {
  TTieRules lowFirst;
  TTieRules noCounts;
  noCounts.BestScoreCounts = false;
  TTieRules highFirst;
  highFirst.HigherIsBetter = highFirst.LastRaceHigherIsBetter = true;
  const struct {
    const char* what;
    std::vector<std::vector<float>> scores;
    TTieRules rules;
    // Ranks start at 1 within the tie. In the last case the first row leads with two 1s and the
    // third, with none, goes last; the other two each hold 1, 2 and 3, so the last race (2 against
    // 3) puts the fourth row second.
    std::vector<int> expected;
  } cases[] = {
      {"more of the best score", {{1, 1, 8}, {1, 4, 5}}, lowFirst, {1, 2}},
      {"then of the next best", {{1, 3, 3}, {1, 2, 4}, {2, 2, 3}}, lowFirst, {2, 1, 3}},
      {"equal counts: the last race", {{1, 2}, {2, 1}}, lowFirst, {2, 1}},
      {"equal last race: the one before", {{1, 2, 7}, {2, 1, 7}}, lowFirst, {2, 1}},
      {"no counts: the last race at once", {{1, 1, 8}, {1, 4, 5}}, noCounts, {2, 1}},
      {"equal in the last race stay tied, the next rank skips", {{5, 3, 2}, {3, 5, 2}, {2, 3, 5}}, lowFirst,
       {1, 1, 3}},
      {"the same scores in every race", {{1, 2}, {1, 2}}, lowFirst, {1, 1}},
      {"more points better: most of the highest", {{5, 5, 1}, {5, 4, 2}}, highFirst, {1, 2}},
      {"more points better: the higher last race", {{1, 2}, {2, 1}}, highFirst, {1, 2}},
      {"fractions and zero", {{0, 2.5f, 2.5f}, {0, 2.25f, 2.75f}}, lowFirst, {2, 1}},
      {"a tie left below the first is counted again from the best score",
       {{1, 1, 4}, {1, 2, 3}, {2, 2, 2}, {1, 3, 2}}, lowFirst, {1, 3, 4, 2}},
  };
  for (const auto& c : cases) EXPECT_EQ(RankTiedRows(RowsOf(c.scores), c.rules), c.expected) << c.what;
}

TEST(TieBreaksTest, NoScoreInTheLastRaceIsItsWorst) {
  // The counted scores are equal, so only the last race can decide, and a missing score there
  // loses even to 30.
  std::vector<TTiedRow> rows = {{{1}, {1.0f, std::nullopt}}, {{1}, {1.0f, 30.0f}}};
  EXPECT_EQ(RankTiedRows(rows, {}), (std::vector<int>{2, 1}));
}

TEST(TieBreaksTest, PairwiseComparison) {
  using Races = std::vector<std::optional<float>>;
  // Each better in three races; the first better in the last race they differ.
  {
    const auto r = ComparePairwise({Races{1, 1, 5, 5, 5, 2, 4}, Races{2, 2, 1, 1, 1, 3, 4}});
    EXPECT_EQ(r[0].Losses, 0);
    EXPECT_EQ(r[0].Wins, 3);
    EXPECT_EQ(r[0].LastBetter, 1);
    EXPECT_EQ(r[1].Losses, 1);
    EXPECT_EQ(r[1].Wins, 3);
    EXPECT_EQ(r[1].LastBetter, 0);
  }
  // More wins decide before the last race; equal in every race: nobody loses.
  {
    // The first row wins two races to one against each of the others, so its 9 in the last race
    // does not matter.
    const auto r = ComparePairwise({Races{1, 1, 9}, Races{2, 2, 1}, Races{2, 2, 1}});
    EXPECT_EQ(r[0].Losses, 0);
    EXPECT_EQ(r[1].Losses, 1);
    EXPECT_EQ(r[2].Losses, 1);
    EXPECT_EQ(r[2].Wins, 0) << "its last comparison is with the row above";
  }
}

TEST(TieBreaksTest, PlaceTexts) {
  // Two boats tied from place 3 cover 3 to 3+2-1 = 4. Unshared, the rank within the tie gives the
  // place: the second of them gets 4.
  EXPECT_EQ(TiedPlaceText(3, 2, 1, true), "3/4");
  EXPECT_EQ(TiedPlaceText(3, 3, 3, true), "3/5");
  EXPECT_EQ(TiedPlaceText(3, 2, 2, false), "4");
  EXPECT_EQ(TiedPlaceText(3, 1, 1, true), "3");
}

TEST(TieBreaksTest, PointsCellValues) {
  const struct {
    const char* cell;
    float value;
  } cases[] = {{"4", 4}, {"(4,5)", 4.5f}, {"7!", 7}, {"----", 0}, {"", 0}, {"1e300", 99999999.0f}, {"-1e300", -99999999.0f}};
  // Brackets and a trailing mark are ignored and a comma is read as the decimal point. Values like
  // 1e300, beyond a float's range, are held at the limit.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(RacePointsValue(c.cell), c.value) << c.cell;
}

}  // namespace
