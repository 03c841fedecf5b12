// Protocol processing of a class that sails in fleets: one pass per start,
// each filling the rows of its own fleets.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/result_codes.h"
#include "platform/grid_table.h"
#include "document/race_record.h"
#include "races/fleet_pass.h"
#include "races/protocol_fixture.h"
#include "races/race_processing_state.h"

namespace {

using Strings = std::vector<std::string>;

class FleetProtocolTest : public ProtocolTest {
 protected:
  void SetUp() override {
    NewRegatta(REGATTA_KIND_SPORT);
    const std::string br = FILEWRAPDELIMITER;
    // Each fleet is a name|colour item, and two empty items stand before the first one in the
    // list.
    grid = SportClass("Optimist", 4, br + br + "Синий|#0000ff" + br + "Жёлтый|#ffff00");
    // The class lists are made from the classes, so this has to follow SportClass; made earlier
    // they would lack the Optimist.
    IndexClasses();
    // The saved distribution "День1": blue, yellow, blue, yellow.
    TAdvStringGrid& store = *FleetsGrid();
    store.SetColCount(5);
    store.SetRowCount(5);
    // The header of column 4 carries the variant's name, which the races below refer to as
    // "День1,"; columns 0 to 2 name the boat by class, country and sail.
    store.SetCells(4, 0, "День1");
    for (int n = 0; n < 4; ++n) {
      store.SetCells(0, n + 1, "Optimist");
      store.SetCells(1, n + 1, "RUS");
      store.SetCells(2, n + 1, std::to_string(n + 1));
      // n = 0 and 2 put sails 1 and 3 in the blue fleet, n = 1 and 3 put sails 2 and 4 in the
      // yellow one.
      store.SetCells(4, n + 1, n % 2 ? "Жёлтый" : "Синий");
    }
  }
  // All four boats finish in sail order in each race made here, so places that differ between the
  // tests come from the fleets and the variant, not from the finish list. Returns the row in the
  // races table.
  int FleetRace(const std::string& name, const std::string& classes, const std::string& fleets,
                const std::string& variant) {
    std::vector<ProtocolRow> finish;
    for (const char* sail : {"1", "2", "3", "4"}) finish.push_back({"Optimist", "RUS", sail});
    const int row = AddRace(name, classes, {{}, {}, finish, {}});
    SetCell(RacesGrid(), COL_RACEFLEET, row, fleets);
    SetCell(RacesGrid(), COL_RACEFLEETVARIANT, row, variant);
    return row;
  }
  TAdvStringGrid* grid = nullptr;
};

TEST_F(FleetProtocolTest, EachStartFillsItsOwnFleet) {
  const int race = FleetRace("Гонка 1", "Optimist;Optimist", "Синий;Жёлтый", "День1,");
  Process("Optimist", race);
  // Each fleet is ranked on its own: sails 1 and 3 are first and second of the blue, sails 2 and 4
  // of the yellow, which reads 1, 1, 2, 2 down the rows.
  EXPECT_EQ(Places(race), (Strings{"1", "1", "2", "2"}));
  EXPECT_EQ(Cell(grid, COL_FLEET, grid->FixedRows() + 1), "Жёлтый");
  EXPECT_EQ(Cell(grid, COL_FLEET, ROW_RACENAME), "День1");
  EXPECT_EQ(Processing().RecalcRaceNumber, 1);
  EXPECT_TRUE(presenter.messages.empty());

  // Processing the same race a second time must leave each cell as it was, so a rerun neither adds
  // columns nor shifts results.
  const auto before = Snapshot(grid);
  Process("Optimist", race);
  EXPECT_EQ(Snapshot(grid), before);
}

TEST_F(FleetProtocolTest, AStartOfOneFleetLeavesTheOthersWithoutAResult) {
  const int race = FleetRace("Гонка 1", "Optimist", "Синий", "День1,");
  Process("Optimist", race);
  // Sails 2 and 4 are in the finish list too, but their yellow fleet has no start in this race, so
  // they get the DNC text while the blue boats take 1 and 2.
  EXPECT_EQ(Places(race), (Strings{"1", ResultCodeTextDNC(), "2", ResultCodeTextDNC()}));
}

TEST_F(FleetProtocolTest, ARaceNamingNoFleetOrNoVariantFillsEveryRow) {
  const int race = FleetRace("Гонка 1", "Optimist", "", "");
  Process("Optimist", race);
  // Stale results of an earlier processing are cleared too.
  grid->SetCells(GroupOf(race), grid->FixedRows() + 3, "9");
  // The fourth boat's planted "9" has to turn back into its place, 4.
  Process("Optimist", race);
  EXPECT_EQ(Places(race), (Strings{"1", "2", "3", "4"}));
  ASSERT_FALSE(presenter.messages.empty());
  EXPECT_NE(presenter.messages[0].text.find("Не задан вариант распределения по флотам."), std::string::npos);
}

// The first start counts for two races and the second for the first of them alone, so the yellow
// fleet has a start of its own in "Гонка 1" but none in "Гонка 2".
TEST_F(FleetProtocolTest, AStartCountingForSeveralRacesLeavesTheOtherStartsFleets) {
  const int both = FleetRace("Старт 1", "Optimist", "Синий", "День1,");
  SetCell(RacesGrid(), COL_RACEGROUP, both, "Гонка 1-Гонка 2");
  const int yellow = FleetRace("Старт 2", "Optimist", "Жёлтый", "День1,");
  SetCell(RacesGrid(), COL_RACEGROUP, yellow, "Гонка 1");

  // For part 1 the pass names no fleet of its own and lists those to keep off instead: yellow is
  // left to the other start.
  const FleetPass first = MakeFleetPass(RaceHeaderSourceOf(form), "Optimist", both, 1, "Синий");
  EXPECT_EQ(first.own, "");
  EXPECT_EQ(first.others, "Жёлтый,");
  EXPECT_TRUE(first.Concerns("Синий"));
  EXPECT_FALSE(first.Concerns("Жёлтый"));
  // In part 2 no other start claims the yellow boats, so the same blue start now concerns them as
  // well.
  const FleetPass second = MakeFleetPass(RaceHeaderSourceOf(form), "Optimist", both, 2, "Синий");
  EXPECT_TRUE(second.Concerns("Жёлтый"));

  const FleetPass plain = MakeFleetPass(RaceHeaderSourceOf(form), "Optimist", yellow, 1, "Жёлтый");
  EXPECT_EQ(plain.own, "Жёлтый");
  EXPECT_FALSE(plain.Concerns("Синий"));
  // Fleet names are compared as typed: with a small first letter it is another name.
  EXPECT_FALSE(plain.Concerns("жёлтый"));
}

TEST(FleetEntriesTest, ParallelListsOfClassesAndFleets) {
  const std::string p = PARDELIMITER;
  // The two lists are matched by position: Optimist stands first and third among the classes, so
  // it takes "A,B" and "C", and the empty item between them belongs to Laser.
  EXPECT_EQ(ClassFleetEntries("Optimist", "Optimist;Laser;Optimist", "A,B;;C"), (Strings{"A,B", "C"}));
  // A fleet list shorter than the class list still yields an entry, an empty one, because the
  // class does start; a class that is not listed yields no entry at all.
  EXPECT_EQ(ClassFleetEntries("Optimist", "Laser;Optimist", "A"), (Strings{""}));
  EXPECT_TRUE(ClassFleetEntries("Optimist", "Laser", "A").empty());
}

}  // namespace
