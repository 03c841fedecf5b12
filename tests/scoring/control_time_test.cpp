// The control time of a cruising race: the limit text and the DNF of the
// yachts beyond it.
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "cruising_fixture.h"
#include "platform/grid_table.h"
#include "scoring/control_time.h"

namespace {

class ControlTimeTest : public CruisingTest {
 protected:
  // The footer line of the race, or an empty text when there is no such row. The negative row is
  // caught here so that it is not used as a grid index, and a test looking for a text then simply
  // fails.
  std::string Footer() {
    const int row = inputs.FindFooterRow("Гонка 1");
    return row < 0 ? std::string() : grid->Cells(COL_YACHT, row);
  }
};

TEST_F(ControlTimeTest, LimitTextReadings) {
  MakeGroup(CALCTYPE_CTET);
  TRaceStageParams params;
  params.StartHour = "10";
  params.StartMinute = "00";
  params.StartSecond = "00";
  const struct { const char* text; bool percentage; const char* label; float limitEt; } cases[] = {
      {"", true, "КВ 130%", 0},
      {"  ", true, "КВ 130%", 0},
      {"150", true, "КВ 150", 0},
      {"90%", true, "КВ 90%", 0},
      {"01.06.2026 16:30:00", false, "КВ 01.06.2026 16:30:00", 6.5f},
      // As the race dialog stores it: the hours in brackets are no part of the end.
      {"01.06.2026 16:30:00 (6,5000)", false, "КВ 01.06.2026 16:30:00", 6.5f},
  };
  // The race starts on 01.06.2026 at 10:00:00, so an end at 16:30:00 the same day is a limit of
  // 6.5 hours. A blank, a bare number and a number with a percent sign all count as percentages:
  // they leave LimitET at 0, and the label repeats the text as typed, with 130% standing in for a
  // blank.
  for (const auto& c : cases) {
    const TControlTime limit = ReadTimeLimit(c.text, "01.06.2026", params);
    EXPECT_EQ(limit.Percentage, c.percentage) << c.text;
    EXPECT_EQ(FirstLine(limit.ControlTimeLabel), c.label) << c.text;
    EXPECT_FLOAT_EQ(limit.LimitET, c.limitEt) << c.text;
    if (!c.percentage) {
      // A limit given as a moment adds a second line to the label with the hours it allows,
      // written with a decimal comma.
      EXPECT_EQ(ExtractField(limit.ControlTimeLabel, WRAPDELIMITER, 2), "ЕТкв=6,5") << c.text;
    }
  }
  // A limit ending at midnight is written without a time of day: the
  // bracketed hours must not be read as one.
  EXPECT_FLOAT_EQ(ReadTimeLimit("02.06.2026 (14,0000)", "01.06.2026", params).LimitET, 14.0f);
}

TEST_F(ControlTimeTest, ReferenceAndLimitByTheOptions) {
  // TOD over 10 miles: Alfa ET 2 CT 2, Bravo ET 2.4 CT 1.8, Charlie ET 2.5 CT 2.5.
  const struct { const char* name; bool bestCt, bestEt; std::vector<std::string> dnf; const char* kind; } cases[] = {
      {"first finisher's CT", false, false, {"3"}, "превышено контрольное СТ=2,2"},
      {"best CT", true, false, {"1", "3"}, "превышено контрольное СТ=1,98"},
      {"best ET wins over best CT", true, true, {"2", "3"}, "превышено контрольное EТ=2,2"},
  };
  // The limit is 110 % of a reference picked by the options. Bravo's allowance is 216 s/mile over
  // 10 miles, 0.6 h, so its CT is 1.8. The first finisher is Alfa with CT 2, limit 2.2; the best
  // CT is Bravo's 1.8, limit 1.98, which Alfa's 2 exceeds; the best ET is 2, limit 2.2, compared
  // with elapsed times, so Bravo's 2.4 is out although its CT is the lowest.
  for (const auto& c : cases) {
    MakeGroup(CALCTYPE_TOD);
    options().LimitFromBestCt = c.bestCt;
    options().LimitFromBestEt = c.bestEt;
    options().CtDigits = -4;
    options().EtDigits = -4;
    AddRace(Record("3", "10", "1", "110%"));
    Yacht(0, "1", "Alfa", "2", "", "0");
    Yacht(1, "2", "Bravo", "2,4", "", "216");
    Yacht(2, "3", "Charlie", "2,5", "", "0");
    Stage(Stats(3));
    for (const char* sail : {"1", "2", "3"}) {
      const bool dnf = std::find(c.dnf.begin(), c.dnf.end(), sail) != c.dnf.end();
      EXPECT_EQ(Place(sail) == "dnf" || Place(sail) == "DNF", dnf) << c.name << " yacht " << sail << " " << Place(sail);
      // Without KeepTimesOverLimit the times of a yacht beyond the limit are replaced by dashes.
      if (dnf) {
        EXPECT_EQ(EtCt(sail), "----") << c.name;
      }
    }
    EXPECT_NE(Footer().find(c.kind), std::string::npos) << c.name << ": " << Cp1251ToUtf8(Footer());
    EXPECT_NE(Footer().find("время яхты ЕТ="), std::string::npos) << c.name;
  }
}

// The reference is 10, so the limit is 13. A yacht exactly on it keeps its place, and 13.01 is
// already beyond.
TEST_F(ControlTimeTest, BlankLimitIs130PercentOfTheReference) {
  MakeGroup(CALCTYPE_CTET);
  AddRace(Record("3", "10", "1", ""));
  Yacht(0, "1", "Alfa", "10");
  Yacht(1, "2", "Bravo", "13");
  Yacht(2, "3", "Charlie", "13,01");
  Stage(Stats(3));
  EXPECT_NE(grid->Cells(col, ROW_RACENAME).find("КВ 130%"), std::string::npos);
  EXPECT_EQ(Place("2"), "2");
  EXPECT_TRUE(IsResultCodeDNF(Place("3")));
}

// The limit is 12, and three yachts sail 15. Bravo is spared by its protest line and Charlie by
// the typed points, so Delta alone becomes DNF.
TEST_F(ControlTimeTest, ProtestLinesTypedPointsAndShownTimesAreKept) {
  MakeGroup(CALCTYPE_CTET);
  options().KeepTimesOverLimit = true;
  AddRace(Record("4", "10", "1", "120%"), ProtestLine("2", "RDG"));
  Yacht(0, "1", "Alfa", "10");
  Yacht(1, "2", "Bravo", "15");
  Yacht(2, "3", "Charlie", "15");
  Yacht(3, "4", "Delta", "15");
  // The points cell stands one column to the right of the place; it has to be filled before the
  // stage runs.
  grid->SetCells(col + 1, RowOf("3"), "7!");
  Stage(Stats(4));
  EXPECT_FALSE(IsResultCodeDNF(Place("2")));
  EXPECT_EQ(Points("3"), "7!");
  EXPECT_TRUE(IsResultCodeDNF(Place("4")));
  // The DNF yacht keeps its times, and its line names none.
  EXPECT_EQ(ExtractField(EtCt("4"), WRAPDELIMITER, 1), "15,0000");
  EXPECT_EQ(Footer().find("время яхты"), std::string::npos);
}

// The limit would be 11 and Bravo sails 15, yet it keeps second place because the option switches
// the limit off for a combined group.
TEST_F(ControlTimeTest, CombinedGroupWithoutControlTime) {
  MakeGroup(CALCTYPE_CTET, "2", COMMONCALC_GROUP);
  options().NoCombinedTimeLimit = true;
  AddRace(Record("2", "10", "1", "110%"));
  Yacht(0, "1", "Alfa", "10");
  Yacht(1, "2", "Bravo", "15");
  Stage(Stats(2));
  EXPECT_EQ(Place("2"), "2");
}

TEST_F(ControlTimeTest, CombinedRpoGroupHasOneLimitPerMainGroup) {
  doc.NewRegatta(REGATTA_KIND_OFFSHORE);
  const std::string cert = "6;6.5;7;7.5;7.5;8;8.5;9";
  const std::vector<std::pair<std::string, std::vector<std::string>>> groups = {
      {"А", {"1", "2"}}, {"Б", {"3", "4"}}, {"Сводная", {"1", "2", "3", "4"}}};
  // The combined group comes last, so grid is left pointing at it, and its rows 0 to 3 hold sails
  // 1 to 4. The code below relies on both when it fills in times and certificates.
  for (const auto& [name, sails] : groups) {
    grid = doc.AddClass(name, GroupParams(CALCTYPE_RPO, name == "Сводная" ? COMMONCALC_GROUP : NORMAL_GROUP), "", "2");
    for (size_t n = 0; n < sails.size(); ++n) SetEntry(grid, static_cast<int>(n), "RUS", sails[n], "Y" + sails[n]);
  }
  doc.IndexParticipants();
  RaceGroupParams r = Record("4", "12", "1", "120%", "40%");
  r.wind = "10";
  TAdvStringGrid* races = doc.Races();
  raceRow = races->FixedRows();
  if (races->RowCount() <= raceRow) races->SetRowCount(raceRow + 1);
  races->SetCells(COL_RACENAME, raceRow, "Гонка 1");
  races->SetCells(COL_RACEDATE, raceRow, "01.06.2026");
  races->SetCells(COL_CLASSES, raceRow,
                  ComposeRaceClassesCell({{"А", r.Line()}, {"Б", r.Line()}, {"Сводная", r.Line()}}, false));
  doc.AddRaceGroup("R_1");
  // The inputs are taken after binding, and the race column is read from them, so this order must
  // stay.
  ASSERT_TRUE(doc.Bind());
  inputs = doc.Inputs();
  options().EtDigits = 4;
  options().RpoDigits = 3;
  col = inputs.FirstRaceCol;
  grid->SetCells(col, ROW_RACENAME, "Гонка 1");
  const char* ets[] = {"2", "2,5", "3", "3,5"};
  for (int n = 0; n < 4; ++n) {
    const int row = grid->FixedRows() + n;
    grid->SetCells(col + 2, row, ets[n]);
    SetGridCell(grid, COL_KOF, row, cert);
  }
  Stage(Stats(4));
  // А: 120 % of 2 is 2.4, so 2.5 is beyond; Б is measured from its own 3.
  EXPECT_TRUE(IsResultCodeDNF(Place("2"))) << Place("2");
  // The limit of Б is 120 % of 3, that is 3.6, so 3.5 is within it. One limit of 2.4 for the whole
  // combined group would have made both yachts of Б DNF.
  EXPECT_FALSE(IsResultCodeDNF(Place("3"))) << Place("3");
  EXPECT_FALSE(IsResultCodeDNF(Place("4"))) << Place("4");
  EXPECT_FALSE(IsResultCodeDNF(Place("1"))) << Place("1");
}

}  // namespace
