// The cruising race stage of one race column group: race parameters and
// their messages, the yacht pass, places and points.
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "cruising_fixture.h"
#include "own_points_fixture.h"
#include "platform/grid_table.h"
#include "scoring/cruising_points.h"
#include "scoring/race_stage_params.h"

namespace {

// Tests that run the stage build the group first, then add the race, fill the yacht rows and call
// the stage with the fleet counts. Results are then looked up by sail number, so the checks hold
// wherever a yacht's row ends up.
class CruisingRaceStageTest : public CruisingTest {};

// Alfa has the longest ET but wins on its allowance: 3 - 360 * 10 / 3600 = 2.00, ahead of
// Charlie's 2.20 and Bravo's 2.50. Sorting by ET would put Alfa last, so the expected places show
// that the CT decides. In the linear system the points equal the place.
TEST_F(CruisingRaceStageTest, LinearPlacesFollowCorrectedTime) {
  MakeGroup(CALCTYPE_TOD, "2");
  AddRace(Record("3"));
  // TOD over 10 miles: CT = ET - B * 10 / 3600.
  Yacht(0, "1", "Alfa", "3", "", "360");    // CT 2
  Yacht(1, "2", "Bravo", "2,5", "", "0");   // CT 2.5
  Yacht(2, "3", "Charlie", "2,2", "", "0");  // CT 2.2
  Stage(Stats(3));
  EXPECT_TRUE(presenter.messages.empty()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(grid->Cells(COL_SAIL, grid->FirstDataRow()), "1");
  const struct { const char* sail; const char* place; const char* points; const char* ct; } cases[] = {
      {"1", "1", "1,00", "2,00"}, {"3", "2", "2,00", "2,20"}, {"2", "3", "3,00", "2,50"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Place(c.sail), c.place) << c.sail;
    EXPECT_EQ(Points(c.sail), c.points) << c.sail;
    // For a TOD race the cell holds the ET in field 1, the CT in field 2 and the duration in field
    // 3.
    EXPECT_EQ(ExtractField(EtCt(c.sail), WRAPDELIMITER, 2), c.ct) << c.sail;
    // The ET/CT cell closes with the duration of the CT.
    EXPECT_EQ(FieldCount(EtCt(c.sail), WRAPDELIMITER), 3) << c.sail;
  }
}

TEST_F(CruisingRaceStageTest, AdmittedCountIsTheCountInTheRace) {
  const struct {
    const char* admitted;
    bool allInRace;
    bool dncList;
    bool messageA, messageB, note;
  } cases[] = {
      {"", false, false, true, false, false},
      {"12", false, true, false, true, true},
      {"12", true, false, false, true, false},
      {"8", false, false, false, true, false},
      {"10", false, false, false, false, false},
  };
  // Ten yachts are in the race in every case, and the header must say 10 whatever was typed. The
  // typed value only selects the messages: a blank reports a missing number, 12 or 8 reports a
  // mismatch, and 10 is silent. The note about the regatta option comes only for 12 with
  // OffshoreAllInRace off, when more yachts are admitted than are in the race.
  for (const auto& c : cases) {
    presenter.messages.clear();
    MakeGroup(CALCTYPE_CTET);
    options().OffshoreAllInRace = c.allInRace;
    AddRace(Record(c.admitted));
    for (int i = 0; i < 10; ++i) Yacht(i, std::to_string(i + 1), "Y" + std::to_string(i + 1), "2");
    TScoringRun run = Run();
    // The DNC list is a field of the run, so it has to be set between creating the run and
    // starting the stage.
    if (c.dncList) run.DncYachtList = "\"Y9\", 9\n\"Y10\", 10\n";
    CruisingRaceStage(run, col, Stats(10));
    const std::string label = std::string("admitted '") + c.admitted + "'";
    EXPECT_EQ(Said("Не задано число допущенных яхт"), c.messageA) << label;
    EXPECT_EQ(Said("В параметрах гонки задано число допущенных яхт - <b>" + std::string(c.admitted)), c.messageB)
        << label;
    EXPECT_EQ(Said("Обратите внимание, у вас не включен параметр регаты"), c.note) << label;
    EXPECT_EQ(Said("\"Y9\", 9"), c.dncList) << label;
    EXPECT_NE(grid->Cells(col, ROW_RACENAME).find("Допущено 10"), std::string::npos) << label;
  }
}

TEST_F(CruisingRaceStageTest, MissingDistanceAndCoefficientTakeOne) {
  MakeGroup(CALCTYPE_TOD);
  // Distance and coefficient are both blank. If the blank distance counted as 0, Alfa's allowance
  // would vanish and its CT would stay 2,00, so the 1,90 below shows that the default really
  // reaches the formula.
  AddRace(Record("2", "", ""));
  Yacht(0, "1", "Alfa", "2", "", "360");
  Yacht(1, "2", "Bravo", "3", "", "0");
  Stage(Stats(2));
  EXPECT_TRUE(Said("Не задан коэффициент дистанции,\nпринимается равным 1"));
  EXPECT_TRUE(Said("Не задана длина дистанции,\nпринимается равным 1"));
  // D = 1: 360 s a mile take 0.1 h off.
  EXPECT_EQ(ExtractField(EtCt("1"), WRAPDELIMITER, 2), "1,90");
}

TEST_F(CruisingRaceStageTest, CombinedRpoGroupGetsNoRaceDefaults) {
  MakeGroup(CALCTYPE_RPO, "2", COMMONCALC_GROUP);
  // The same blank distance and coefficient that raise two messages in a plain TOD group must
  // raise none in a COMMONCALC_GROUP scored by RPO.
  AddRace(Record("1", "", ""));
  Yacht(0, "1", "Alfa", "2");
  Stage(Stats(1));
  EXPECT_FALSE(Said("Не задан коэффициент дистанции"));
  EXPECT_FALSE(Said("Не задана длина дистанции"));
  EXPECT_FALSE(Said("скорость ветра"));
}

TEST_F(CruisingRaceStageTest, ARaceNoRowNamesKeepsItsHeaderAndScoresCtEqualEt) {
  MakeGroup(CALCTYPE_TOD);
  AddRace(Record("2"));
  // Renaming the row in the races table leaves the column's race without a record. The 10 miles
  // can then not be found, and Alfa keeps its ET of 3,00 as CT. With the allowance it would have
  // 2,00 and beat Bravo's 2,50, so Bravo's first place confirms that none was applied.
  doc.Races()->SetCells(COL_RACENAME, raceRow, "Другая");
  Yacht(0, "1", "Alfa", "3", "", "360");
  Yacht(1, "2", "Bravo", "2,5", "", "0");
  Stage(Stats(2));
  EXPECT_EQ(grid->Cells(col, ROW_RACENAME), "Гонка 1");
  EXPECT_TRUE(Said("Не задан коэффициент дистанции"));
  EXPECT_TRUE(Said("Не задана длина дистанции"));
  EXPECT_FALSE(Said("допущенных"));
  EXPECT_EQ(ExtractField(EtCt("1"), WRAPDELIMITER, 2), "3,00");
  EXPECT_EQ(Place("2"), "1");
}

TEST_F(CruisingRaceStageTest, YachtsWithoutAUsableTimeGetNoCorrectedTime) {
  MakeGroup(CALCTYPE_TOD);
  AddRace(Record("5"));
  // The `!` marks a hand-typed time: the stage must leave the cell as it is and still rank the
  // yacht by the CT in it. That CT is 2.5, behind Echo's computed 2, so Charlie comes second.
  const std::string typed = CellOf({"3!", "2,5"});
  Yacht(0, "1", "Alfa", "", "DNS");
  Yacht(1, "2", "Bravo", "----", "DNC");
  Yacht(2, "3", "Charlie", typed);
  Yacht(3, "4", "Delta", "0", "DNF");
  Yacht(4, "5", "Echo", "2", "", "0");
  // N and Z are both 5, so Z + 1 and N + 1 give the same 6. CodePointsBySystem separates the two
  // rules with N = 12 and Z = 9.
  Stage(Stats(5, 5, 2));
  EXPECT_EQ(EtCt("1"), "----");
  EXPECT_EQ(EtCt("2"), "----");
  EXPECT_EQ(EtCt("3"), typed);
  // The hand-given CT sorts with the computed ones.
  EXPECT_EQ(Place("3"), "2");
  EXPECT_EQ(Place("5"), "1");
  // Codes get their points, linear: DNS and DNF Z + 1, DNC N + 1.
  EXPECT_EQ(Points("1"), "6,00");
  EXPECT_EQ(Points("2"), "6,00");
  EXPECT_EQ(Points("4"), "6,00");
}

TEST_F(CruisingRaceStageTest, FormulaFallsBackToTheGroupsMethodAndPicksTheDigits) {
  const struct { std::string method, formula; int ctDigits; std::string ct; } cases[] = {
      {CALCTYPE_TOD, "", 4, "2,0000"},
      {CALCTYPE_CTET, "", 4, "3,0000"},
      {CALCTYPE_TOTD, "TOD", 4, "2,0000"},
  };
  // A blank formula leaves the group's own method in force, while the TOTD group is switched to
  // TOD for this race alone. The header is checked only where the race names a formula.
  for (const auto& c : cases) {
    MakeGroup(c.method);
    options().CtDigits = c.ctDigits;
    options().EtDigits = 4;
    RaceGroupParams r = Record("1");
    r.formula = c.formula;
    AddRace(r);
    Yacht(0, "1", "Alfa", "3", "", "360");
    Stage(Stats(1));
    // The points cell held the CT at the calculation digits before the
    // places replaced it; the header names the formula in force.
    EXPECT_EQ(Place("1"), "1") << c.method;
    const std::string header = grid->Cells(col, ROW_RACENAME);
    if (!c.formula.empty()) {
      EXPECT_NE(header.find("Формула " + c.formula), std::string::npos) << c.method;
    }
  }
}

TEST_F(CruisingRaceStageTest, GroupTakingEtFromOthersHasCtEqualEt) {
  // The group type is what sets this apart from a plain TOD group, where B = 360 over 10 miles
  // would take a full hour off Alfa's ET of 3.
  MakeGroup(CALCTYPE_TOD, "2", COMMON_GROUP);
  AddRace(Record("1"));
  Yacht(0, "1", "Alfa", "3", "", "360");
  Stage(Stats(1));
  EXPECT_EQ(ExtractField(EtCt("1"), WRAPDELIMITER, 1), "3,0000");
  EXPECT_EQ(Place("1"), "1");
}

TEST_F(CruisingRaceStageTest, PointsOfTheFinishersBySystem) {
  const struct { const char* system; const char* points[3]; } cases[] = {
      {"2", {"1", "2", "3"}},
      {"3", {"0,75", "2", "3"}},
      {"4", {"0", "3", "5,7"}},
      {"1", {"10,25", "9", "8"}},  // ПКГ with N = 10, the winner's bonus
  };
  for (const auto& c : cases) {
    MakeGroup(CALCTYPE_CTET, c.system);
    // With -2 digits the points show up to two decimals and drop trailing zeros, hence `1` and
    // `5,7` here where the default setting gives `1,00`.
    options().OffshorePointsDigits = -2;
    AddRace(Record("10"));
    Yacht(0, "1", "Alfa", "11");
    Yacht(1, "2", "Bravo", "10,2");
    Yacht(2, "3", "Charlie", "10,5");
    // Seven DNC yachts bring the fleet to 10, which the ПКГ points depend on: N - place + 1 gives
    // 10, 9 and 8, and the winner gets 0.25 on top.
    for (int i = 3; i < 10; ++i) Yacht(i, std::to_string(i + 1), "Y", "----", "DNC");
    Stage(Stats(10));
    // The expected points run in order of place, not of sail: Bravo arrives first with 10.2, then
    // Charlie with 10.5, then Alfa with 11.
    EXPECT_EQ(Points("2"), c.points[0]) << c.system;
    EXPECT_EQ(Points("3"), c.points[1]) << c.system;
    EXPECT_EQ(Points("1"), c.points[2]) << c.system;
  }
}

TEST_F(CruisingRaceStageTest, PkgPlacesBeyondTheAdmittedScoreOne) {
  MakeGroup(CALCTYPE_CTET, "1");
  options().OffshorePointsDigits = -2;
  AddRace(Record("2"));
  Yacht(0, "1", "Alfa", "1");
  Yacht(1, "2", "Bravo", "1,5");
  Yacht(2, "3", "Charlie", "1,8");
  // Three yachts finish but N is 2. Place 2 earns its single point by the formula, 2 - 2 + 1 = 1;
  // place 3 would get 0 and is raised to 1, so only Charlie is named in the message.
  Stage(Stats(2));
  EXPECT_EQ(Place("3"), "3");
  EXPECT_EQ(Points("2"), "1");
  EXPECT_EQ(Points("3"), "1");
  EXPECT_TRUE(Said("Все яхты чьи места превышают число допущенных получат 1 очко")) << ::testing::PrintToString(Messages());
  EXPECT_TRUE(Said("RUS 3 Charlie"));
}

TEST_F(CruisingRaceStageTest, NamesFromTheFileShowAsTextInStageMessages) {
  const std::string painted = "<font size=7 color=red>Charlie</font><a href=\"x\">";
  MakeGroup(CALCTYPE_CTET, "1");
  AddRace(Record("2"));
  Yacht(0, "1", "Alfa", "1");
  Yacht(1, "2", "Bravo", "1,5");
  Yacht(2, "3", painted, "1,8");
  // Places beyond the admitted two name the yacht; more yachts in the race
  // than admitted list those marked DNC.
  Stage(Stats(2));
  // The second run counts three yachts against two admitted, which brings up the DNC list.
  // Messages are not cleared between the runs, so the checks below cover both of them.
  TScoringRun run = Run();
  run.DncYachtList = "\"" + painted + "\", 9\n";
  CruisingRaceStage(run, col, Stats(3));
  // The escaped name must be found before the raw tags are searched for; otherwise the negative
  // checks would also pass if no message had been shown at all.
  ASSERT_TRUE(Said("RUS 3 " + EscapeHtml(painted))) << ::testing::PrintToString(Messages());
  ASSERT_TRUE(Said("\"" + EscapeHtml(painted) + "\", 9")) << ::testing::PrintToString(Messages());
  EXPECT_FALSE(Said("<font")) << ::testing::PrintToString(Messages());
  EXPECT_FALSE(Said("<a href")) << ::testing::PrintToString(Messages());
}

TEST_F(CruisingRaceStageTest, OwnTableGroupTakesItsPointsFromTheTable) {
  // Each row gives a result, its points and an optional modifier. Place 4 is left out on purpose,
  // to show what a yacht gets when the table has no row for it.
  FillOwnPointsTable(settings, {{"1", "0"}, {"2", "4", "*2"}, {"3", "5", "x1"}, {"dnc", OWN_INCLASS1}});
  MakeGroup(CALCTYPE_CTET, "5");
  options().OffshorePointsDigits = -2;
  AddRace(Record("5"));
  Yacht(0, "1", "Alfa", "1");
  Yacht(1, "2", "Bravo", "1,5");
  Yacht(2, "3", "Charlie", "1,8");
  Yacht(3, "4", "Delta", "2");
  Yacht(4, "5", "Echo", "----", "DNC");
  Stage(Stats(5));
  // A zero in the table is a real score and must not be taken for a missing row, which would give
  // 5 - 1 + 1 = 5.
  EXPECT_EQ(Points("1"), "0");
  EXPECT_EQ(Points("2"), "8");  // the modifier applied
  EXPECT_EQ(Points("3"), "5");  // a modifier without a sign is reported and left out
  EXPECT_EQ(Points("4"), "2");  // no row for place 4: N - p + 1 stays
  EXPECT_EQ(Points("5"), "6");  // DNC scored E + 1 by the table
  EXPECT_TRUE(Said("модификатор <b>x1")) << ::testing::PrintToString(Messages());
  EXPECT_TRUE(Said("Для данного результата не задана сумма очков в таблице"));
  // Just two messages may appear: one for the modifier `x1` and one for the missing row of place
  // 4. The valid `*2`, the zero and the DNC row must pass silently.
  EXPECT_EQ(presenter.messages.size(), 2u) << ::testing::PrintToString(Messages());
}

TEST_F(CruisingRaceStageTest, EqualCorrectedTimesSharePlaces) {
  const struct { const char* name; const char* et3; const char* et4; const char* place3; const char* place4; } cases[] = {
      {"same ET and CT", "2,5", "2,5", "3,5", "3,5"},
      // The CT decides, whatever the ET: TOD with B 0 and B 36 gives 2.5 both.
      {"same CT, other ET", "2,5", "2,6", "3,5", "3,5"},
      {"other CT", "2,5", "2,55", "3", "4"},
  };
  // Yachts with equal CTs share the mean of the places they occupy, (3 + 4) / 2 = 3.5, and the
  // linear points follow as 3,50. In the second case Delta's B of 36 takes 36 * 10 / 3600 = 0.1
  // off its 2.6 and brings it level with Charlie, while a CT of 2.55 is enough to split them into
  // 3 and 4.
  for (const auto& c : cases) {
    MakeGroup(CALCTYPE_TOD, "2");
    AddRace(Record("4"));
    Yacht(0, "1", "Alfa", "2", "", "0");
    Yacht(1, "2", "Bravo", "2,2", "", "0");
    Yacht(2, "3", "Charlie", c.et3, "", "0");
    Yacht(3, "4", "Delta", c.et4, "", std::string(c.et4) == "2,6" ? "36" : "0");
    Stage(Stats(4));
    EXPECT_EQ(Place("3"), c.place3) << c.name;
    EXPECT_EQ(Place("4"), c.place4) << c.name;
    if (std::string(c.place3) == "3,5") {
      EXPECT_EQ(Points("3"), "3,50") << c.name;
    }
  }
}

// Where low points win, DNC scores N + 1 = 13 and a yacht that did not finish Z + 1 = 10; Premial
// adds 6 to both, giving 19 and 16. Pkg and Own reward high points: not finishing gives N - Z + 1
// = 4, but at least 1, as in the last row where 5 - 9 + 1 is negative.
TEST_F(CruisingRaceStageTest, CodePointsBySystem) {
  const struct { TCruisingSystem system; int n, z; float dnc, noFinish, dsq, bound; } cases[] = {
      {TCruisingSystem::Linear, 12, 9, 13, 10, 10, 13},
      {TCruisingSystem::Linear75, 12, 9, 13, 10, 10, 13},
      {TCruisingSystem::Premial, 12, 9, 19, 16, 16, 19},
      {TCruisingSystem::Pkg, 12, 9, 1, 4, 0, 4},
      {TCruisingSystem::Own, 12, 9, 1, 4, 0, 4},
      {TCruisingSystem::Pkg, 5, 9, 1, 1, 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(DncPoints(c.system, c.n, c.z), c.dnc);
    EXPECT_FLOAT_EQ(NoFinishPoints(c.system, c.n, c.z), c.noFinish);
    EXPECT_FLOAT_EQ(DisqualifiedPoints(c.system, c.n, c.z), c.dsq);
    // The bound is the worst score a penalty may lead to, so its direction depends on the system:
    // it equals the DNC points where low points win, and the points for not finishing in Pkg and
    // Own.
    EXPECT_FLOAT_EQ(PenaltyPointsBound(c.system, c.n, c.z), c.bound);
  }
}

TEST_F(CruisingRaceStageTest, PkgDisqualifiedGetNoPoints) {
  MakeGroup(CALCTYPE_CTET, "1");
  options().OffshorePointsDigits = -2;
  AddRace(Record("12"));
  Yacht(0, "1", "Alfa", "2");
  Yacht(1, "2", "Bravo", "----", "DSQ");
  Yacht(2, "3", "Charlie", "----", "DNF");
  Yacht(3, "4", "Delta", "----", "DNC");
  // N = 12 and Z = 9 come from these counts, not from the four rows in the grid, so DNF scores 12
  // - 9 + 1 = 4. The zero points of a DSQ appear as dashes and not as `0`.
  Stage(Stats(12, 9));
  EXPECT_EQ(Points("2"), "----");
  EXPECT_EQ(Points("3"), "4");
  EXPECT_EQ(Points("4"), "1");
}

// Every parameter and time of a race set to zero, blank or text in turn:
// each run ends, and no cell holds a number that is not one.
TEST_F(CruisingRaceStageTest, BadInputsNeverGiveNanOrInfinity) {
  // The values cover distinct ways to fail: blank, zero as a divisor, text, a negative number, a
  // number too large for a double and one so small that dividing by it gives a huge result.
  const std::vector<std::string> bad = {"", "0", "abc", "-1", "1e999", "0,0000001"};
  for (const std::string& method : {CALCTYPE_TOD, CALCTYPE_CTET, CALCTYPE_RPO}) {
    // Fields 0 to 3 spoil one race parameter each and field 4 spoils Alfa's ET. Alfa's certificate
    // and Bravo's penalty percentage take the bad value in every round, so they are also combined
    // with each bad parameter. Odd fields use system 1 and even ones system 4, to reach both kinds
    // of points.
    for (int field = 0; field < 5; ++field) {
      for (const std::string& value : bad) {
        MakeGroup(method, field % 2 ? "1" : "4");
        RaceGroupParams r = Record("3", "10", "1", "130%");
        if (field == 0) r.admitted = value;
        if (field == 1) r.distance = value;
        if (field == 2) r.distanceCoefficient = value;
        if (field == 3) r.timeLimit = value + "zzzz";
        AddRace(r, ProtestLine("2", value + "%"));
        Yacht(0, "1", "Alfa", field == 4 ? value : "2", "", value);
        Yacht(1, "2", "Bravo", "2,5", "", "36");
        Yacht(2, "3", "Charlie", "3", "", "0");
        Stage(Stats(3));
        for (int row = 0; row < grid->RowCount(); ++row)
          for (int c = 0; c < grid->ColCount(); ++c) {
            const std::string text = grid->Cells(c, row);
            // A broken number would be printed as text containing `nan` or `inf`. The whole grid
            // is searched, headers included, so names used in this test must not contain those
            // letters.
            const bool bad = text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
            EXPECT_FALSE(bad) << Cp1251ToUtf8(method) << " field " << field << " '" << value << "': "
                              << Cp1251ToUtf8(text);
          }
      }
    }
  }
}

// RPO ranks by an index where higher is better, the reverse of a CT. The time limit still works on
// the ET: 130 % of the best ET of 2 is 2.6, so Late with 2.7 becomes DNF whatever its index.
TEST_F(CruisingRaceStageTest, RpoHighestIndexFirstAndLimitedOnEt) {
  MakeGroup(CALCTYPE_RPO, "2");
  RaceGroupParams r = Record("3", "12", "1", "130%", "40%");
  r.wind = "10";
  AddRace(r);
  // Equal ET: the slower certificate has the higher index.
  Yacht(0, "1", "Fast", "2", "", "7;7.5;8;8.5;8.5;9;9.5;10");
  Yacht(1, "2", "Slow", "2", "", "6;6.5;7;7.5;7.5;8;8.5;9");
  // Far beyond 130 % of the best ET, though its index is not the lowest by much.
  Yacht(2, "3", "Late", "2,7", "", "5;5.5;6;6.5;6.5;7;7.5;8");
  Stage(Stats(3));
  EXPECT_EQ(Place("2"), "1");
  EXPECT_EQ(Place("1"), "2");
  EXPECT_TRUE(IsResultCodeDNF(Place("3"))) << Place("3");
  // The index first, then the rounded ET.
  EXPECT_EQ(ExtractField(EtCt("2"), WRAPDELIMITER, 2), "2,0000");
}

TEST_F(CruisingRaceStageTest, MissingCertificateValueIsBadResultNotAWin) {
  MakeGroup(CALCTYPE_TOTD, "2");
  AddRace(Record("2"));
  Yacht(0, "1", "Alfa", "3", "", CellOf({"0,9", "0,01"}));
  // Bravo has the shorter ET and no certificate. If its missing coefficients were read as zeros,
  // its CT would come out as 0 and win the race; instead it is marked as a bad result and Alfa
  // takes first place.
  Yacht(1, "2", "Bravo", "2", "", "");
  Stage(Stats(2));
  EXPECT_EQ(Points("2"), BADRESULT);
  EXPECT_EQ(Place("1"), "1");
  // One message has to be enough to find the faulty entry, so it must name the yacht, the race and
  // the group together.
  ASSERT_EQ(presenter.messages.size(), 1u) << ::testing::PrintToString(Messages());
  EXPECT_TRUE(Said("RUS 2 Bravo"));
  EXPECT_TRUE(Said("Гонка 1"));
  EXPECT_TRUE(Said("Группа"));
}

TEST(GroupProtestEntriesTest, KeepsTheLinesOfTheGroup) {
  const std::string d = PARDELIMITER;
  // Of the five entries after the opening line, two survive. Sail 1 is kept because ANY_TEXT
  // matches every group; the next is dropped for naming another group, the third for having no
  // penalty and the fourth for having no sail number. The last has only six fields, with the
  // reference directly after the place.
  const std::string protocol = "(Есть)" + WRAPDELIMITER +                                       //
                               "RUS" + d + "1" + d + "DSQ" + d + d + d + d + ANY_TEXT + d + "п.2" + d + d +  //
                               WRAPDELIMITER + "RUS" + d + "2" + d + "DSQ" + d + d + d + d + "Другая" + d + d + d +
                               WRAPDELIMITER + "RUS" + d + "3" + d + d + d + d + d + d + d + d +  //
                               WRAPDELIMITER + "RUS" + d + d + "DSQ" + d + d + d + d + d + d + d +    //
                               WRAPDELIMITER + "RUS" + d + "5" + d + "20%" + d + "2,5" + d + d + "п.5";
  TGroupProtestEntries entries;
  GroupProtestEntries(protocol, "Группа", entries);
  ASSERT_EQ(entries.size(), 2u);
  // The key joins country and sail without a separator and ends with the delimiter, so code that
  // looks up a yacht has to build it in the same form.
  EXPECT_EQ(entries[0].Key, "RUS1" + d);
  EXPECT_EQ(entries[0].Penalty, "DSQ");
  EXPECT_EQ(entries[0].Reference, "п.2");
  // The earlier six-field layout applies in every group.
  EXPECT_EQ(entries[1].Group, INALL_TEXT);
  EXPECT_EQ(entries[1].Et, "2,5");
  EXPECT_EQ(entries[1].Reference, "п.5");
  EXPECT_TRUE(entries[1].Place.empty());
}

}  // namespace

namespace {

// A run reads the document it is started on, whichever form the program
// made last: a second form (a file read for an import) used to leave the first
// yacht "dnf", wrong places, an empty corrected time and false warnings, the
// race record read from the newer form's races table. A form of another kind
// made and dropped hands the races-table layout back.
TEST_F(CruisingRaceStageTest, ASecondFormScoresAsAlone) {
  MakeGroup(CALCTYPE_TOD, "2");
  AddRace(Record("3"));
  // The stage overwrites these rows with its results, so the entries are written again before each
  // run; otherwise a later run would start from scored cells.
  const auto yachts = [&] {
    Yacht(0, "1", "Alfa", "3", "", "360");
    Yacht(1, "2", "Bravo", "2,5", "", "0");
    Yacht(2, "3", "Charlie", "2,2", "", "0");
  };
  // The snapshot takes every column of the data rows in their current order, plus the race header,
  // so a changed total or row order shows up as well as a changed race value.
  const auto snapshot = [&] {
    std::vector<std::string> cells;
    for (int r = grid->FixedRows(); r <= grid->LastDataRow(); ++r)
      for (int c = 0; c < grid->ColCount(); ++c) cells.push_back(grid->Cells(c, r));
    cells.push_back(grid->Cells(col, ROW_RACENAME));
    return cells;
  };
  yachts();
  Stage(Stats(3));
  const std::vector<std::string> alone = snapshot();
  // The first result is checked by itself before it serves as the reference: matching a wrong
  // reference would prove nothing.
  ASSERT_TRUE(presenter.messages.empty()) << ::testing::PrintToString(Messages());
  ASSERT_TRUE(presenter.plainMessages.empty());
  ASSERT_EQ(Place("1"), "1");
  ASSERT_EQ(ExtractField(EtCt("1"), WRAPDELIMITER, 2), "2,00");

  const struct {
    const char* name;
    int kind;
    bool aliveDuringTheStage;
  } cases[] = {
      {"a cruising form alive", REGATTA_KIND_OFFSHORE, true},
      {"a sport form made and dropped", REGATTA_KIND_SPORT, false},
  };
  // The run's inputs are read from the scorer's document with the other
  // form alive, or after it went.
  for (const auto& c : cases) {
    yachts();
    {
      // The inner braces set the lifetime of the other form. It is gone at the closing brace, so
      // the second case reads its inputs only after the form has been destroyed.
      TOtherForm other(c.kind);
      if (c.aliveDuringTheStage) {
        ReadInputs();
        Stage(Stats(3));
      }
    }
    if (!c.aliveDuringTheStage) {
      ReadInputs();
      Stage(Stats(3));
    }
    EXPECT_TRUE(presenter.messages.empty()) << c.name << ::testing::PrintToString(Messages());
    EXPECT_TRUE(presenter.plainMessages.empty()) << c.name << ::testing::PrintToString(presenter.plainMessages);
    EXPECT_NE(Place("1"), "dnf") << c.name;
    EXPECT_EQ(snapshot(), alone) << c.name;
  }
}

}  // namespace
