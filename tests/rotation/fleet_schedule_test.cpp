// The fleet race schedule: how many starts it proposes, when it refuses,
// and the tables the circle and pair methods lay out.
#include "rotation/fleet_schedule.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using Strings = std::vector<std::string>;

// The starts of a table as "A-B" texts, in row order.
Strings Starts(const TScheduleRows& table, int perStart = 2, int colsPerFleet = 1) {
  // Row 0 of a table is its header, so starts are read from row 1. With rotation a boat column
  // follows each fleet, and colsPerFleet = 2 steps over it.
  Strings starts;
  for (size_t r = 1; r < table.size(); ++r) {
    std::string start;
    for (int k = 0; k < perStart; ++k)
      start += (k ? "-" : "") + table[r][static_cast<size_t>(FIRST_FLEET_COL + k * colsPerFleet)];
    starts.push_back(start);
  }
  return starts;
}

Strings Column(const TScheduleRows& table, size_t col) {
  Strings cells;
  for (size_t r = 1; r < table.size(); ++r) cells.push_back(table[r][col]);
  return cells;
}

TScheduleInput Input(const Strings& fleets, int groupRaces, int perStart = 2) {
  TScheduleInput input;
  input.fleets = fleets;
  input.perStart = perStart;
  // The start count comes from the function under test, so an error in ProposedStartCount also
  // shows up in the table tests.
  input.starts = ProposedStartCount(static_cast<int>(fleets.size()), perStart, groupRaces);
  input.startPrefix = "старт_";
  return input;
}

// How often each unordered pair met.
std::map<std::string, int> Meetings(const Strings& starts) {
  std::map<std::string, int> met;
  for (const std::string& start : starts) {
    std::string a = start.substr(0, start.find('-')), b = start.substr(start.find('-') + 1);
    // Sorting the two names counts "D-C" and "C-D" under the same key "CD". This works for starts
    // of two fleets.
    if (b < a) std::swap(a, b);
    ++met[a + b];
  }
  return met;
}

TEST(FleetSchedule, StartCountAndOddCheck) {
  // A count is refused when the places do not divide into full starts: 5 fleets in 9 group races
  // need 45 places, odd for starts of two. The proposal is then 20, the same as for 8 group races.
  const struct {
    int fleets, perStart, groups, starts;
    bool refused;
  } cases[] = {
      {4, 2, 9, 18, false}, {5, 2, 8, 20, false}, {5, 2, 9, 20, true}, {5, 5, 9, 9, false},
      {6, 2, 5, 15, false}, {3, 2, 2, 3, false},  {3, 3, 7, 7, false}, {1, 1, 4, 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.fleets) + " fleets, " + std::to_string(c.groups) + " group races");
    EXPECT_EQ(ProposedStartCount(c.fleets, c.perStart, c.groups), c.starts);
    EXPECT_EQ(GroupRaceCountRefused(c.fleets, c.perStart, c.groups), c.refused);
  }
}

TEST(FleetSchedule, FourFleetsRepeatTheirCycleOfSixStarts) {
  const TScheduleRows table = GenerateFleetSchedule(Input({"A", "B", "C", "D"}, 9));
  // 9 * 4 / 2 = 18 starts and the header.
  ASSERT_EQ(table.size(), 19u);
  const Strings cycle = {"A-B", "D-C", "B-D", "A-C", "A-D", "C-B"};
  const Strings starts = Starts(table);
  // Six starts cover the six possible pairs in three group races; start 7 is A-B again.
  for (size_t i = 0; i < starts.size(); ++i) EXPECT_EQ(starts[i], cycle[i % 6]) << "start " << i + 1;
  const Strings groups = Column(table, 0), labels = Column(table, 1);
  for (size_t i = 0; i < groups.size(); ++i) {
    EXPECT_EQ(groups[i], std::to_string(i / 2 + 1));
    EXPECT_EQ(labels[i], "старт_" + std::to_string(i + 1));
  }
}

TEST(FleetSchedule, FiveFleetsShareAStartBetweenTwoGroupRaces) {
  const TScheduleRows table = GenerateFleetSchedule(Input({"A", "B", "C", "D", "E"}, 8));
  ASSERT_EQ(table.size(), 21u);
  const Strings first = {"A-B", "C-D", "E-A", "B-C", "D-E", "A-C", "B-D", "E-B", "A-D", "C-E"};
  const Strings starts = Starts(table);
  // Two group races take five starts. In the third, E-A, E completes group race 1 and A opens
  // group race 2, hence the label "1-2". The ten starts listed cover four group races and then
  // repeat.
  for (size_t i = 0; i < starts.size(); ++i) EXPECT_EQ(starts[i], first[i % 10]) << "start " << i + 1;
  EXPECT_EQ(Column(table, 0), (Strings{"1", "1", "1-2", "2", "2", "3", "3", "3-4", "4", "4", "5", "5", "5-6", "6", "6",
                                       "7", "7", "7-8", "8", "8"}));
  // Five fleets form ten pairs, so 20 starts let each pair meet twice.
  for (const auto& [pair, count] : Meetings(starts)) EXPECT_EQ(count, 2) << pair;
}

TEST(FleetSchedule, SixFleetsMeetOncePerCycleAndStartTheNextShuffled) {
  const TScheduleRows table = GenerateFleetSchedule(Input({"A", "B", "C", "D", "E", "F"}, 5));
  // Six fleets form 15 pairs, which fill five group races of three starts without a repeat.
  EXPECT_EQ(Starts(table), (Strings{"A-B", "F-C", "E-D", "F-E", "B-D", "A-C", "C-E", "A-D", "B-F", "A-E", "D-F",
                                    "C-B", "D-C", "E-B", "A-F"}));
  // A sixth group race opens a new cycle; every fleet still starts once in it.
  const TScheduleRows longer = GenerateFleetSchedule(Input({"A", "B", "C", "D", "E", "F"}, 6));
  const Strings starts = Starts(longer);
  std::set<std::string> sixth;
  // Indexes 15 to 17 are the starts of the sixth group race. Its pairs are not compared with a
  // fixed list, just the fleets taking part.
  for (size_t i = 15; i < 18; ++i) {
    sixth.insert(starts[i].substr(0, 1));
    sixth.insert(starts[i].substr(2, 1));
  }
  // Three starts have six places, so six different names mean that no fleet is missing or doubled.
  EXPECT_EQ(sixth.size(), 6u);
}

TEST(FleetSchedule, PrefixesLabelStartsAndGroupRaces) {
  TScheduleInput input = Input({"A", "B", "C"}, 2);
  // A prefix of nothing but spaces still gives a usable label, with "_" before the number.
  input.startPrefix = "  ";
  input.groupPrefix = "G";
  const TScheduleRows table = GenerateFleetSchedule(input);
  EXPECT_EQ(Column(table, 1), (Strings{"_1", "_2", "_3"}));
  // In a shared start the group prefix stands before both numbers.
  EXPECT_EQ(Column(table, 0), (Strings{"G1", "G1-G2", "G2"}));
}

TEST(FleetSchedule, RotationRepeatsEachFleetInItsBoatColumn) {
  TScheduleInput input = Input({"A", "B", "C", "D"}, 1);
  input.rotation = true;
  const TScheduleRows table = GenerateFleetSchedule(input);
  // Two label columns plus a fleet and a boat column for each of the two fleets.
  ASSERT_EQ(table[0].size(), 6u);
  for (size_t r = 1; r < table.size(); ++r) {
    EXPECT_EQ(table[r][2], table[r][3]);
    EXPECT_EQ(table[r][4], table[r][5]);
  }
  EXPECT_EQ(Starts(table, 2, 2), (Strings{"A-B", "D-C"}));
}

TEST(FleetSchedule, KeptRowsStandAndNewRowsFollow) {
  const TScheduleRows before = GenerateFleetSchedule(Input({"A", "B", "C", "D"}, 1));
  TScheduleRows edited = before;
  // C-D differs from the A-B the generator would put there, so the result shows whether the row
  // was kept.
  edited[1][2] = "C";
  edited[1][3] = "D";
  TScheduleInput input = Input({"A", "B", "C", "D"}, 2);
  // The input holds a pointer, so the edited table has to outlive the call.
  input.kept = &edited;
  const Strings starts = Starts(GenerateFleetSchedule(input));
  ASSERT_EQ(starts.size(), 4u);
  EXPECT_EQ(starts[0], "C-D");
  // The kept row stands even though it now repeats the pair of the edited first row.
  EXPECT_EQ(starts[1], "D-C");
}

TEST(FleetSchedule, EveryFleetInEveryStartWhenAStartTakesThemAll) {
  EXPECT_EQ(Starts(GenerateFleetSchedule(Input({"A"}, 3, 1)), 1), (Strings{"A", "A", "A"}));
  const TScheduleRows all = GenerateFleetSchedule(Input({"A", "B", "C"}, 2, 3));
  EXPECT_EQ(Starts(all, 3), (Strings{"A-B-C", "A-B-C"}));
  // When a start takes all fleets, each start is a group race of its own.
  EXPECT_EQ(Column(all, 0), (Strings{"1", "2"}));
  const TScheduleRows empty = GenerateFleetSchedule(Input({}, 3));
  // Without fleets the table still has a row under the header.
  EXPECT_EQ(empty.size(), 2u);
}

}  // namespace
