// Protocol processing of cruising races: elapsed times, protests with typed
// times, non-finishers, footer rows and combined groups.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "core/result_codes.h"
#include "core/time_text.h"
#include "document/participant_index.h"
#include "platform/grid_table.h"
#include "races_document.h"

namespace {

using Strings = std::vector<std::string>;

// The start carries a time but no date. Race dates the race 12 June 2026, so a finish on the 12th
// at 12:00 after Start("10") gives 2 hours.
RaceGroupParams Start(const std::string& hour, const std::string& minute = "00") {
  RaceGroupParams params;
  params.admitted = "5";
  params.startHour = hour;
  params.startMinute = minute;
  params.startSecond = "00";
  return params;
}

class CruisingProtocolTest : public RacesDocumentTest {
 protected:
  void SetUp() override {
    NewRegatta(REGATTA_KIND_OFFSHORE);
    // The tests compare cells as text, so the four decimals set here must match the four that H
    // writes.
    SetEtCtDigits(4, 4);
    SetAllInRace(false);
  }
  // Entries are written in the order of sails, so the results that Places reads back line up with
  // that list: index 3 is the fourth yacht.
  TAdvStringGrid* Group(const std::string& name, const std::vector<std::string>& sails,
                        const std::string& kind = NORMAL_GROUP) {
    TAdvStringGrid* grid = AddClass(name, GroupParams(CALCTYPE_TOD, kind));
    for (size_t n = 0; n < sails.size(); ++n)
      SetEntry(grid, static_cast<int>(n), "RUS", sails[n], "Яхта " + sails[n], "Шкипер " + sails[n]);
    IndexClasses();
    return grid;
  }
  // The order of the lists in p matters: a yacht in the first becomes DNS and in the second DNF,
  // the third holds finishes and the fourth protests.
  int Race(const std::vector<std::pair<std::string, RaceGroupParams>>& groups, const Protocols& p) {
    std::vector<std::pair<std::string, std::string>> records;
    for (const auto& [name, params] : groups) records.emplace_back(name, params.Line());
    const int row = AddRace("Гонка 1", ComposeRaceClassesCell(records, false), p, static_cast<int>(groups.size()));
    SetCell(RacesGrid(), COL_RACEDATE, row, "12.06.2026");
    return row;
  }
  static ProtocolRow Boat(const std::string& sail) { return {"RUS", sail}; }
  // An empty day blanks the month and year too. The hours and minutes are then the elapsed time
  // itself, not a clock time: 3:30 gives 3.5 hours whatever the start.
  static ProtocolRow Fin(const std::string& sail, const std::string& day, const std::string& h,
                         const std::string& m) {
    return {"RUS", sail, day, day.empty() ? "" : "06", day.empty() ? "" : "2026", h, m, "00", ""};
  }
  // Hours as the cells hold them (the decimal separator is the system's).
  static std::string H(double hours) { return FloatToStrDigits(4, hours); }
  // In an ordinary group the delimiter follows the elapsed time even when no corrected time comes
  // after it; the combined group's cells are compared with the bare H.
  static std::string Et(double hours) { return H(hours) + WRAPDELIMITER; }
};

// Yacht 5 has two finish lines: the last one counts.
TEST_F(CruisingProtocolTest, ElapsedTimesNonFinishersAndFooters) {
  TAdvStringGrid* grid = Group("Группа А", {"1", "2", "3", "4", "5"});
  const int race = Race({{"Группа А", Start("22")}},
                        {{Boat("3")}, {Boat("2")}, {Fin("5", "", "9", "00"), Fin("1", "13", "01", "30"), Fin("5", "", "3", "30")}, {}});
  // Yacht 1 starts at 22:00 on the 12th and finishes at 01:30 on the 13th, 3.5 hours across
  // midnight. Yacht 5 reaches the same figure from its undated 3:30, which replaces the 9:00
  // listed before it.
  Process("Группа А", race);
  EXPECT_EQ(Places(race, 2), (Strings{Et(3.5), RACE_NO_RESULT, RACE_NO_RESULT, RACE_NO_RESULT, Et(3.5)}));
  EXPECT_EQ(Places(race), (Strings{"", ResultCodeTextDNF(), ResultCodeTextDNS(), RACE_NO_RESULT, ""}));
  EXPECT_GE(FindFooterRow(RACE_CORRECTIONS_FOOTER), 0);
  EXPECT_GT(FindFooterRow("Гонка 1"), FindFooterRow(RACE_CORRECTIONS_FOOTER));

  // Yacht 4 is in none of the protocols: without this setting it has no result, with it the yacht
  // becomes DNC.
  SetAllInRace(true);
  Process("Группа А", race);
  EXPECT_EQ(Places(race)[3], ResultCodeTextDNC());

  // Processing the same race again must replace its own output, not add further footer rows or
  // change a cell.
  const auto before = Snapshot(grid);
  Process("Группа А", race);
  EXPECT_EQ(Snapshot(grid), before);
}

TEST_F(CruisingProtocolTest, ProtestsWithCodesAndTypedTimes) {
  Group("Группа А", {"1", "2", "3", "4"});
  const std::string p = PARDELIMITER;
  const int race = Race({{"Группа А", Start("10")}},
                        {{},
                         {},
                         {Fin("1", "12", "12", "00"), Fin("2", "12", "12", "00"), Fin("3", "12", "13", "00")},
                         {ProtocolRow{"RUS", "1", "dsq", "", "", "", "", ""},
                          ProtocolRow{"RUS", "2", "10%", "", "2,5", "", "", ""},
                          ProtocolRow{"RUS", "3", "", "", "2.5", "2.25", "Группа Б", ""},
                          // The earlier six-field layout counts in every group.
                          ProtocolRow{"RUS", "4", "", "2.5", "2.25", "ППС 44"}}});
  Process("Группа А", race);
  EXPECT_EQ(Places(race), (Strings{ResultCodeTextDSQ(), "", "", ""}));
  // A disqualified yacht loses its elapsed time. Yacht 3 keeps 13:00 less 10:00, as its typed
  // times name another group. Yacht 4 has no finish line, so its typed 2.5 and 2.25 fill the cell,
  // the latter marked with OWN_SMB.
  EXPECT_EQ(Places(race, 2), (Strings{RACE_NO_RESULT, Et(2), Et(3),
                                      Et(2.5) + H(2.25) + OWN_SMB}));
}

TEST_F(CruisingProtocolTest, CombinedGroupTakesTheStartOfTheYachtsOwnGroup) {
  Group("Группа А", {"1"});
  Group("Сводная", {"1", "9"}, COMMON_GROUP);
  const Protocols p{{}, {}, {Fin("1", "12", "12", "00"), Fin("9", "12", "12", "00")}, {}};
  const int race = Race({{"Группа А", Start("10")}, {"Сводная", Start("11")}}, p);
  Process("Сводная", race);
  // Both finish at 12:00. Yacht 1 is also in the first group and counts from 10:00, while yacht 9
  // is only in the combined group and counts from 11:00.
  EXPECT_EQ(Places(race, 2), (Strings{H(2), H(1)}));

  // Without a start of its own, the yacht of no other group gets no time,
  // and the scorer is told.
  SetCell(RacesGrid(), COL_CLASSES, race, ComposeRaceClassesCell({{"Группа А", Start("10").Line()}}, false));
  // Cleared so that the count below covers only the second processing.
  presenter.messages.clear();
  Process("Сводная", race);
  EXPECT_EQ(Places(race, 2), (Strings{H(2), RACE_NO_RESULT}));
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].text.find("Сводная"), std::string::npos);
}

// Entries made since the regatta was read are found in the participant
// index once a race is processed, whichever group it was processed for.
TEST_F(CruisingProtocolTest, ProcessingRebuildsTheParticipantIndex) {
  Group("Группа А", {"1"});
  TAdvStringGrid* combined = Group("Сводная", {"1"}, COMMON_GROUP);
  const int race = Race({{"Группа А", Start("10")}, {"Сводная", Start("10")}}, {{}, {}, {Fin("1", "", "2", "00")}, {}});
  auto indexed = [&] {
    Strings entries;
    for (const auto& entry : Participants().IndexAllEntries)
      entries.push_back(entry->ClassName + " " + entry->Sail);
    return entries;
  };
  Process("Сводная", race);
  EXPECT_EQ(indexed(), (Strings{"Группа А 1", "Сводная 1"}));

  Group("Группа Б", {"7"});
  // This entry is written after Group has done its indexing, so it can reach the index only
  // through the Process call that follows.
  SetEntry(combined, 1, "RUS", "7", "Яхта 7");
  Process("Сводная", race);
  EXPECT_EQ(indexed(), (Strings{"Группа А 1", "Сводная 1", "Сводная 7", "Группа Б 7"}));
}

}  // namespace
