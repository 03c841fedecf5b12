// Filling the boat-rotation table from race 1, the duplicate check and the
// boats written for a participant.
#include "rotation/rotation_table.h"

#include <gtest/gtest.h>

#include <set>

#include "core/random_pick.h"

namespace {

using Strings = std::vector<std::string>;

TBoatTable FirstRace(const Strings& boats, int races) {
  TBoatTable table;
  for (const std::string& boat : boats) {
    Strings row(static_cast<size_t>(races));
    row[0] = boat;
    table.push_back(row);
  }
  return table;
}

TRotationFill Rules(TRotationRule odd, TRotationRule even, long long attempts = 100) {
  TRotationFill fill;
  fill.oddCircles = odd;
  fill.evenCircles = even;
  fill.attempts = attempts;
  return fill;
}

TEST(RotationTable, ShiftsUpThenDownCircleByCircle) {
  TBoatTable boats = FirstRace({"1", "2", "3", "4"}, 8);
  EXPECT_TRUE(FillRotationTable(boats, Rules(TRotationRule::ShiftUp, TRotationRule::ShiftDown)).complete);
  EXPECT_EQ(boats[0], (Strings{"1", "2", "3", "4", "1", "4", "3", "2"}));
  EXPECT_EQ(boats[1], (Strings{"2", "3", "4", "1", "2", "1", "4", "3"}));
  EXPECT_EQ(boats[2], (Strings{"3", "4", "1", "2", "3", "2", "1", "4"}));
  EXPECT_EQ(boats[3], (Strings{"4", "1", "2", "3", "4", "3", "2", "1"}));
  EXPECT_EQ(BoatSequence(boats[0]), "1,2,3,4,1,4,3,2");
}

TEST(RotationTable, AParticipantWithoutABoatMovesLikeOne) {
  TBoatTable boats = FirstRace({"1", " ", "3"}, 3);
  FillRotationTable(boats, Rules(TRotationRule::ShiftDown, TRotationRule::ShiftDown));
  EXPECT_EQ(boats[1], (Strings{NO_BOAT, "1", "3"}));
  EXPECT_EQ(boats[2], (Strings{"3", NO_BOAT, "1"}));
  // Two rows without a boat in one race are no duplicate.
  EXPECT_EQ(DuplicateBoatLines({{NO_BOAT}, {NO_BOAT}, {"2"}}), "");
}

TEST(RotationTable, DuplicatesAreListedRaceByRace) {
  const TBoatTable boats = {{"1", "2", "5"}, {"2", "1", " 5 "}, {"3", "3", "<b>"}, {"4", "3", "<b>"}};
  EXPECT_EQ(DuplicateBoatLines(boats),
            "Гонка 2 : повторяются номера  3, <br>Гонка 3 : повторяются номера  5,  &lt;b&gt;, <br>");
  EXPECT_EQ(DuplicateBoatLines({{"1", "2"}, {"2", "1"}}), "");
}

TEST(RotationTable, RandomRacesAreWholeAndRepeatNoBoatInACircle) {
  SeedRandomGenerator(7);
  const Strings first = {"11", "12", "13", "14", "15", "16"};
  TBoatTable boats = FirstRace(first, 12);
  const TRotationResult result = FillRotationTable(boats, Rules(TRotationRule::Random, TRotationRule::Random, 600));
  ASSERT_TRUE(result.complete);
  EXPECT_GT(result.attempts, 0);
  const std::set<std::string> all(first.begin(), first.end());
  for (size_t x = 0; x < 12; ++x) {
    std::set<std::string> race;
    for (const auto& row : boats) race.insert(row[x]);
    EXPECT_EQ(race, all) << "race " << x + 1;
  }
  for (const auto& row : boats)
    for (size_t circle = 0; circle < 2; ++circle) {
      const std::set<std::string> sailed(row.begin() + static_cast<long>(circle * 6),
                                         row.begin() + static_cast<long>(circle * 6 + 6));
      EXPECT_EQ(sailed.size(), 6u);
    }
}

TEST(RotationTable, ARandomRaceFailsWhenItsBudgetEnds) {
  TBoatTable boats = FirstRace({"1", "2", "3"}, 4);
  boats[1][3] = "old";
  // A budget of 1 makes no attempt at all; later races stay empty.
  const TRotationResult result = FillRotationTable(boats, Rules(TRotationRule::Random, TRotationRule::ShiftUp, 1));
  EXPECT_FALSE(result.complete);
  EXPECT_EQ(result.attempts, 0);
  for (const auto& row : boats) EXPECT_EQ(row[1] + row[2] + row[3], "");

  // Two rows without a boat can never both be served in a random race.
  TBoatTable stuck = FirstRace({"", "", "3"}, 2);
  EXPECT_FALSE(FillRotationTable(stuck, Rules(TRotationRule::Random, TRotationRule::Random, 1000)).complete);
}

TEST(RotationTable, ABreakLeavesAHopelessRaceAndGoesOn) {
  // Two rows without a boat: no attempt can complete a random race, and
  // only the break ends each one before its vast budget.
  TBoatTable boats = FirstRace({"", "", "3"}, 3);
  TRotationFill fill = Rules(TRotationRule::Random, TRotationRule::Random, 2000000000);
  int asked = 0;
  fill.breakRequested = [&asked] { return ++asked % 3 == 0; };
  EXPECT_TRUE(FillRotationTable(boats, fill).complete);
  EXPECT_EQ(asked, 6);
}

TEST(RotationTable, SequenceKeepsBlankRacesInPlace) {
  EXPECT_EQ(BoatSequence({" 7 ", "", "8"}), "7,,8");
  EXPECT_EQ(BoatSequence({}), "");
}

}  // namespace
