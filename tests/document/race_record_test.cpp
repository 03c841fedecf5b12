/*
 * Checks how the cells of one race row are written, read back and turned into headers, flags and
 * buttons. Group records are composed into the participants cell, and the header tests then read
 * their lines from that same cell, so a change in the record's field order reaches both. The flag
 * tests look a race up by its name instead of its row. Most cells are plain text with separators,
 * and the cases dwell on whole-name matching, blank fields and positions that must agree between
 * two cells.
 */
#include "document/race_record.h"

#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "cell_lines.h"
#include "core/text.h"
#include "regatta_document.h"
#include "platform/grid_table.h"

namespace {

using RaceRecordTest = RacesDocumentTest;

// Fills every field that ExpectSameParams compares, so that a field lost or moved in the record
// shows up. The admitted count and the start second are left to the caller, since the tests vary
// them.
RaceGroupParams FullParams(const std::string& admitted, const std::string& second) {
  RaceGroupParams p;
  p.admitted = admitted;
  p.courseType = "Петля";
  p.distance = "12.5";
  p.distanceCoefficient = "1.1";
  p.startHour = "10";
  p.startMinute = "30";
  p.startSecond = second;
  p.timeLimit = "130%";
  p.formula = "RS-2000";
  p.wind = "12";
  p.rpoCourseType = "40";
  return p;
}

void ExpectSameParams(const RaceGroupParams& a, const RaceGroupParams& b) {
  EXPECT_EQ(a.admitted, b.admitted);
  EXPECT_EQ(a.courseType, b.courseType);
  EXPECT_EQ(a.distance, b.distance);
  EXPECT_EQ(a.distanceCoefficient, b.distanceCoefficient);
  EXPECT_EQ(a.startHour, b.startHour);
  EXPECT_EQ(a.startMinute, b.startMinute);
  EXPECT_EQ(a.startSecond, b.startSecond);
  EXPECT_EQ(a.timeLimit, b.timeLimit);
  EXPECT_EQ(a.formula, b.formula);
  EXPECT_EQ(a.wind, b.wind);
  EXPECT_EQ(a.rpoCourseType, b.rpoCourseType);
}

// --- the participants cell and its group records

TEST_F(RaceRecordTest, EveryGroupRacingGivesTheAllFormAndEachRecordReadsBack) {
  SetKind(REGATTA_KIND_OFFSHORE);
  const RaceGroupParams a = FullParams("7", "00"), b = FullParams("3", "15");
  // The cell has two parts, each opened by the double mark: the names, each ended by a semicolon,
  // then after a blank line the records. Names and records are matched by position, so both must
  // be written in the same order.
  const std::string cell = ComposeRaceClassesCell({{"ORC A", a.Line()}, {"Круиз", b.Line()}}, true);
  const std::string marks = PARDELIMITER + PARDELIMITER;
  EXPECT_EQ(cell, ALL_TEXT + WRAPDELIMITER + marks + "ORC A;" + WRAPDELIMITER + "Круиз;" + WRAPDELIMITER +
                      WRAPDELIMITER + marks + a.Line() + WRAPDELIMITER + b.Line() + WRAPDELIMITER);
  // Twelve fields, the start group (field 9) written empty.
  EXPECT_EQ(b.Line(), "3¶Петля¶12.5¶1.1¶10¶30¶15¶130%¶¶RS-2000¶12¶40¶");

  RaceGroupParams read;
  ASSERT_TRUE(GetRaceClassParams(cell, "ORC A", read));
  ExpectSameParams(read, a);
  ASSERT_TRUE(GetRaceClassParams(cell, "Круиз", read));
  ExpectSameParams(read, b);
  EXPECT_FALSE(GetRaceClassParams(cell, "ORC", read));  // whole names only

  SetRace(1, COL_CLASSES, cell);
  EXPECT_TRUE(IsClassInRace(RacesGrid(), "ORC A", 1));
  EXPECT_TRUE(IsClassInRace(RacesGrid(), "Круиз", 1));
  // Even with the "all" line on top, a cruising cell is searched by its listed names, so "ORC" is
  // not taken for "ORC A".
  EXPECT_FALSE(IsClassInRace(RacesGrid(), "ORC", 1));
}

TEST_F(RaceRecordTest, AGroupThatDoesNotRaceIsInNeitherList) {
  SetKind(REGATTA_KIND_OFFSHORE);
  const RaceGroupParams b = FullParams("3", "");
  const std::string cell = ComposeRaceClassesCell({{"Круиз", b.Line()}}, false);
  EXPECT_EQ(cell.find(ALL_TEXT), std::string::npos);

  // Filled beforehand, so that the failed look-up is seen to blank the old values and not merely
  // to leave them alone.
  RaceGroupParams read = FullParams("9", "9");
  EXPECT_FALSE(GetRaceClassParams(cell, "ORC A", read));
  ExpectSameParams(read, RaceGroupParams());  // every output emptied
  ASSERT_TRUE(GetRaceClassParams(cell, "Круиз", read));
  ExpectSameParams(read, b);

  SetRace(1, COL_CLASSES, cell);
  EXPECT_FALSE(IsClassInRace(RacesGrid(), "ORC A", 1));
  EXPECT_TRUE(IsClassInRace(RacesGrid(), "Круиз", 1));
}

TEST_F(RaceRecordTest, ShortRecordGivesOnlyAdmittedAndStart) {
  // Built by hand, since a composed record has twelve fields. With four, the places mean something
  // else: the second is the start hour, 11, where the full record has the course type. The fields
  // a short record lacks must read as empty.
  const std::string cell = "Круиз;" + WRAPDELIMITER + PARDELIMITER + PARDELIMITER + "5¶11¶20¶05" + WRAPDELIMITER;
  RaceGroupParams read;
  ASSERT_TRUE(GetRaceClassParams(cell, "Круиз", read));
  RaceGroupParams expected;
  expected.admitted = "5";
  expected.startHour = "11";
  expected.startMinute = "20";
  expected.startSecond = "05";
  ExpectSameParams(read, expected);
}

TEST_F(RaceRecordTest, SportClassesCell) {
  SetKind(REGATTA_KIND_SPORT, 2);
  // In a sport regatta the "all" text stands alone with no names after it, and then it admits
  // whatever class is asked about. A list of names is matched whole and with its case.
  SetRace(1, COL_CLASSES, ALL_TEXT);
  SetRace(2, COL_CLASSES, "Лазер;Оптимист");
  const struct {
    int row;
    const char* name;
    bool in;
  } cases[] = {{1, "Лазер", true},    {1, "Финн", true},  {2, "Лазер", true}, {2, "Оптимист", true},
               {2, "лазер", false},   {2, "Лаз", false},  {2, "Финн", false}};
  for (const auto& c : cases) EXPECT_EQ(IsClassInRace(RacesGrid(), c.name, c.row), c.in) << c.row << " " << c.name;
}

TEST_F(RaceRecordTest, FleetsOfAClassInARace) {
  SetKind(REGATTA_KIND_SPORT);
  SetRace(1, COL_CLASSES, "Лазер;Оптимист;Финн");
  // The fleets are matched to the classes by position between semicolons: Лазер is first and gets
  // "Жёлтый,Синий", Оптимист second and blank, Финн third. A class missing from the classes cell
  // has no position and gives an empty text.
  SetRace(1, COL_RACEFLEET, "Жёлтый,Синий;;Красный");
  EXPECT_EQ(GetRaceClassValue("Лазер", *RacesGrid(), 1), "Жёлтый,Синий");
  EXPECT_EQ(GetRaceClassValue("Оптимист", *RacesGrid(), 1), "");
  EXPECT_EQ(GetRaceClassValue("Финн", *RacesGrid(), 1), "Красный");
  EXPECT_EQ(GetRaceClassValue("Звёздный", *RacesGrid(), 1), "");
}

TEST_F(RaceRecordTest, LockFlagMustBeAWholeItem) {
  SetKind(REGATTA_KIND_SPORT);
  // The status is a comma-separated list, and one item must equal the mark exactly. The bare word
  // does not lock the race, neither alone nor after a comma and a blank.
  const std::pair<std::string, bool> cases[] = {
      {"", false},
      {MES_BLOCK_RACE, true},
      {"x," + MES_BLOCK_RACE + ",y", true},
      {"Заблокирована", false},
      {"x, Заблокирована", false},
  };
  for (const auto& [status, locked] : cases) {
    SetRace(1, COL_STATUS, status);
    EXPECT_EQ(IsRaceLocked(RacesGrid(), 1), locked) << status;
  }
}

// --- races looked up by name

TEST_F(RaceRecordTest, MedalFinalAndDiscardFlagsByName) {
  SetKind(REGATTA_KIND_SPORT, 4);
  const char* names[] = {"R1", "R2", "R3", "R1"};
  // The medal column has two uses: "Да" marks a medal race, while a number marks a final and gives
  // its first place, so R2 with "5" is a final and no medal race. A race that is no final gives 0.
  const char* medal[] = {"Да", "5", "", ""};
  const char* vibros[] = {"", "", "Да", "Да"};
  for (int i = 0; i < 4; ++i) {
    SetRace(i + 1, COL_RACENAME, names[i]);
    SetRace(i + 1, COL_MEDALRACE, medal[i]);
    SetRace(i + 1, COL_VIBROS, vibros[i]);
    SetRace(i + 1, COL_RACEFLEETVARIANT, std::string("V") + std::to_string(i + 1) + ",");
  }
  const struct {
    const char* name;
    bool isMedal, isFinal, doNotOut;
    int firstPlace;
    const char* variant;
  } cases[] = {
      {"R1", true, false, true, 0, "V1,"},  // the first row of the name wins
      {"R2", false, true, false, 5, "V2,"},
      {"R3", false, false, true, 0, "V3,"},
      {"R", false, false, false, 0, ""},
  };
  // Each form answers from its own races table, whichever form the
  // program made last.
  WithANewerFormAlive([&] {
    for (const auto& c : cases) {
      EXPECT_EQ(IsMedalRace(c.name), c.isMedal) << c.name;
      EXPECT_EQ(IsFinalRace(c.name), c.isFinal) << c.name;
      EXPECT_EQ(IsDoNotOutRace(c.name), c.doNotOut) << c.name;
      EXPECT_EQ(FinalRaceFirstPlace(c.name), c.firstPlace) << c.name;
      EXPECT_EQ(FleetVariant(c.name), c.variant) << c.name;
    }
  });
}

// --- race headers

TEST_F(RaceRecordTest, IdentifierOfAFleetSeriesPart) {
  SetKind(REGATTA_KIND_SPORT);
  SetRace(1, COL_RACENAME, "Старт 2" + WRAPDELIMITER + "вторая строка");
  SetRace(1, COL_RACEGROUP, "Г1-Г2");
  // The last argument picks a part of "Г1-Г2", counted from one, and 0 gives the whole text. The
  // flag before it puts the race name in place of the group, and a blank group falls back to the
  // name as well. Of a name with several lines the first is used.
  EXPECT_EQ(RaceHeaderText(form, 1, false, "", "", -1, "", false, 2), "Г2");
  EXPECT_EQ(RaceHeaderText(form, 1, false, "", "", -1, "", false, 0), "Г1-Г2");
  EXPECT_EQ(RaceHeaderText(form, 1, false, "", "", -1, "", true, 2), "Старт 2");
  SetRace(1, COL_RACEGROUP, "");
  EXPECT_EQ(RaceHeaderText(form, 1, false), "Старт 2");
  EXPECT_TRUE(presenter.plainMessages.empty());
}

TEST_F(RaceRecordTest, BlankRaceNameIsReportedAndTheHeaderStillBuilt) {
  SetKind(REGATTA_KIND_SPORT, 2);
  EXPECT_EQ(RaceHeaderText(form, 1, false), "");
  ASSERT_EQ(presenter.plainMessages.size(), 1u);
  EXPECT_NE(presenter.plainMessages[0].find("пустое название гонки"), std::string::npos);
  // Two races and the heading row make three.
  EXPECT_NE(presenter.plainMessages[0].find("Число строк в таблице гонок 3"), std::string::npos);
}

TEST_F(RaceRecordTest, CruisingHeaderShowsTheGroupsParameters) {
  SetKind(REGATTA_KIND_OFFSHORE);
  SetRace(1, COL_RACENAME, "Гонка 1");
  SetRace(1, COL_RACEDATE, "12.06.2024");
  const struct {
    // A start second of "00", "0" or blank is left off the time; "05" is printed.
    const char* second;
    const char* startLine;
  } seconds[] = {{"00", "Старт 12.06.2024 10:30"},
                 {"0", "Старт 12.06.2024 10:30"},
                 {"", "Старт 12.06.2024 10:30"},
                 {"05", "Старт 12.06.2024 10:30:05"}};
  for (const auto& s : seconds) {
    SetRace(1, COL_CLASSES, ComposeRaceClassesCell({{"Круиз", FullParams("7", s.second).Line()}}, false));
    EXPECT_EQ(RaceHeaderText(form, 1, true, "Круиз", "RS-2000", 7, "КВ 14:00"),
              Lines({"Гонка 1", "D=12.5 м.м., К.д.=1.1", s.startLine, "КВ 14:00", "Петля", "Допущено 7",
                     "Формула RS-2000", "Ветер 12"}))
        << s.second;
  }
  // Another method has no course line; no admitted count, no extra line.
  EXPECT_EQ(RaceHeaderText(form, 1, true, "Круиз", "TOD", -1, ""),
            Lines({"Гонка 1", "D=12.5 м.м., К.д.=1.1", "Старт 12.06.2024 10:30:05", "Формула RS-2000", "Ветер 12"}));
}

TEST_F(RaceRecordTest, CombinedRpoGroupTakesItsParametersFromEachYachtsGroup) {
  SetKind(REGATTA_KIND_OFFSHORE);
  // The group must be marked as a combined one, because the special header depends on the group's
  // kind as well as on the РПО method.
  SetClassKinds({"Сводная"}, {COMMONCALC_GROUP});
  SetRace(1, COL_RACENAME, "Гонка 1");
  SetRace(1, COL_CLASSES, ComposeRaceClassesCell({{"Сводная", FullParams("7", "").Line()}}, false));
  const std::vector<std::string> head = {"Гонка 1", "В сводной группе РПО", "параметры гонки берутся",
                                         "по основной группе яхты."};
  std::vector<std::string> expected = head;
  expected.insert(expected.end(), {"но если заданы явно, то параметры", "для этой сводной группы."});
  EXPECT_EQ(RaceHeaderText(form, 1, true, "Сводная", "РПО", 7, "КВ"), Lines(expected));

  // With these settings on, the same cell gives another ending: the group's own parameters are
  // said to be ignored, where before they took effect if given.
  SetCommonGroupHeader(true, true);
  expected = head;
  expected.insert(expected.end(), {"Все параметры гонки заданные", "для сводной группы игнорируются.",
                                   "Коэффициент дистанции = 1"});
  EXPECT_EQ(RaceHeaderText(form, 1, true, "Сводная", "РПО", 7, "КВ"), Lines(expected));

  // Another method shows the group's own parameters.
  EXPECT_EQ(FirstLine(ExtractField(RaceHeaderText(form, 1, true, "Сводная", "TOD"), WRAPDELIMITER, 2)),
            "D=12.5 м.м., К.д.=1.1");
}

TEST_F(RaceRecordTest, WeatherIsWrappedIntoTheHeaderWhenAsked) {
  SetKind(REGATTA_KIND_SPORT);
  SetRace(1, COL_RACENAME, "R1");
  // The empty item between two commas gives no line of its own. The blank before NW in the
  // expected text belongs to the joined line and is kept.
  SetRace(1, COL_WEATHER, "NW,5м/с,волн.1м.,,ясно,без осадков");
  EXPECT_EQ(RaceHeaderText(form, 1, true), "R1");
  SetWeatherInHeaders(true);
  // The first two parts share a line whatever its width; later parts start a
  // new line when the line would pass 5 characters.
  EXPECT_EQ(RaceHeaderText(form, 1, true), Lines({"R1", " NW 5м/с", "волн.1м.", "ясно", "без осадков"}));
  SetRace(1, COL_WEATHER, "");
  EXPECT_EQ(RaceHeaderText(form, 1, true), "R1");
}

TEST_F(RaceRecordTest, CupStageHeaderShowsTheClassMapping) {
  SetKind(REGATTA_KIND_KUBOK);
  SetRace(1, COL_RACENAME, "Этап 1");
  // Fields: class, use flag, stage class, condition, participants, rating, formula, source race.
  SetRace(1, COL_CLASSES, ComposeRaceClassesCell({{"Лазер", "Лазер¶1¶Laser¶юниоры¶24¶1.5¶¶Финал¶"}}, true));
  EXPECT_EQ(RaceHeaderText(form, 1, true, "Лазер"),
            Lines({"Этап 1", "участников 24", "рейтинг 1.5", "условие \"юниоры\"", "гонка \"Финал\""}));
  SetRace(1, COL_CLASSES, ComposeRaceClassesCell({{"Лазер", "Лазер¶1¶Laser¶¶¶1¶¶¶"}}, false));
  EXPECT_EQ(RaceHeaderText(form, 1, true, "Лазер"), Lines({"Этап 1", "рейтинг 1"}));
}

// Both forms of a stage's class cell give the same mapping; names are
// compared whole, so a class whose name begins another finds only its own.
TEST(StageClassParamsTest, BothCellFormsGiveTheSameMappingByWholeNames) {
  // One mapping is nearly bare and the other has a condition, formula and source race, so values
  // that slipped from one class to the other would show in the compared entries.
  StageClassParams a, ab;
  a.used = ab.used = "1";
  a.stageClass = "Лазер";
  a.coefficient = "2";
  ab.stageClass = "Laser Radial";
  ab.condition = "ж";
  ab.coefficient = "=points*2";
  ab.formula = "К*<полученное место>";
  ab.sourceRace = "Финал";
  for (bool everyClass : {true, false}) {
    const std::string cell = ComposeRaceClassesCell({{"A", a.Entry("A")}, {"A B", ab.Entry("A B")}}, everyClass);
    StageClassParams found;
    ASSERT_TRUE(GetStageClassParams(cell, "A B", found)) << everyClass;
    EXPECT_EQ(found.Entry("A B"), ab.Entry("A B"));
    ASSERT_TRUE(GetStageClassParams(cell, "A", found));
    EXPECT_EQ(found.Entry("A"), a.Entry("A"));
    // A value left from an earlier look-up must not survive a failed one. "B" ends the name "A B"
    // but is no class of its own, so the look-up fails and the result equals a fresh mapping.
    found.count = "stale";
    EXPECT_FALSE(GetStageClassParams(cell, "B", found));
    EXPECT_EQ(found.Entry("B"), StageClassParams().Entry("B"));
  }
  StageClassParams none;
  EXPECT_FALSE(GetStageClassParams("", "A", none));
}

// --- the state column

TEST_F(RaceRecordTest, StateButtonFollowsTheRaceState) {
  // The state given may be the mark itself or the stored digit: "1" becomes the active mark, "0"
  // and blank the inactive one, written after the race name. A row without a name is the one for
  // adding, so its cell is "?" and its caption depends on the regatta kind.
  const struct {
    int kind;
    const char* name;
    std::string state;
    std::string cell;
    const char* caption;
  } cases[] = {
      {REGATTA_KIND_SPORT, "R1", ACTIVE_RACE, "R1" + ACTIVE_RACE, " Исключить из результатов "},
      {REGATTA_KIND_SPORT, "R1", "1", "R1" + ACTIVE_RACE, " Исключить из результатов "},  // as stored
      {REGATTA_KIND_SPORT, "R1", REACTIVE_RACE, "R1" + REACTIVE_RACE, " Включить в результаты "},
      {REGATTA_KIND_SPORT, "R1", "0", "R1" + NOTACTIVE_RACE, " Включить в результаты "},
      {REGATTA_KIND_SPORT, "R1", "", "R1" + NOTACTIVE_RACE, " Включить в результаты "},  // temporary when saved
      {REGATTA_KIND_SPORT, "", "", "?", " Добавить гонку "},
      {REGATTA_KIND_KUBOK, "", "?", "?", " Добавить этап "},
  };
  for (const auto& c : cases) {
    SetKind(c.kind);
    SetRace(1, COL_RACENAME, c.name);
    SetRaceStateButton(RacesGrid(), IsKubok(), 1, c.state, true);
    EXPECT_EQ(Race(1, COL_RACEBUTTON), c.cell) << c.state;
    ASSERT_TRUE(RacesGrid()->HasButton(COL_RACEBUTTON, 1));
    EXPECT_EQ(RacesGrid()->ButtonText(COL_RACEBUTTON, 1), c.caption) << c.state;
    // The column must fit the exclude caption whatever caption the button has now, as the state of
    // a race can change later.
    EXPECT_GE(RacesGrid()->ColWidths(COL_RACEBUTTON), TAdvStringGrid::TextWidth(" Исключить из результатов "));
  }
  // Without create only the caption of the existing button changes.
  SetKind(REGATTA_KIND_SPORT);
  SetRace(1, COL_RACENAME, "R1");
  SetRaceStateButton(RacesGrid(), IsKubok(), 1, ACTIVE_RACE, false);
  EXPECT_EQ(RacesGrid()->ButtonText(COL_RACEBUTTON, 1), " Исключить из результатов ");
}

}  // namespace
