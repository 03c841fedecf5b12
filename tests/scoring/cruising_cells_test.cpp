// The closing steps of a cruising race: the ПКГ bonus, the distance
// coefficient, the display form of the ET/CT cells and the footer rows.
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "cruising_fixture.h"
#include "platform/grid_table.h"
#include "races/race_cells.h"

namespace {

class CruisingCellsTest : public CruisingTest {};

TEST_F(CruisingCellsTest, PkgBonusGoesToTheWinners) {
  const struct { const char* name; const char* et2; std::string protests; const char* p1; const char* p2; } cases[] = {
      {"one winner", "1,5", "", "10,25", "9"},
      {"two share the first place", "1", "", "9,625", "9,625"},
      {"a penalised winner has none", "1,5", ProtestLine("1", "DSQ"), "10", "9"},
      {"redress is no penalty", "1,5", ProtestLine("1", "RDG(C)", "1"), "10,25", "9"},
      // A line whose penalty was cleared (no place given) still counts.
      {"cleared redress", "1,5", ProtestLine("1", "RDG(C)"), "10", "9"},
  };
  for (const auto& c : cases) {
    MakeGroup(CALCTYPE_CTET, "1");
    options().OffshorePointsDigits = -3;
    AddRace(Record("10", "10", "1", "500%"), c.protests);
    Yacht(0, "1", "Alfa", "1");
    Yacht(1, "2", "Bravo", c.et2);
    for (int i = 2; i < 10; ++i) Yacht(i, std::to_string(i + 1), "Y", "----", "DNC");
    Stage(Stats(10));
    EXPECT_EQ(Points("1"), c.p1) << c.name;
    EXPECT_EQ(Points("2"), c.p2) << c.name;
  }
}

TEST_F(CruisingCellsTest, PkgBonusIsGivenOnceAndOnlyToAYachtThatFinished) {
  // Rows with a sail number but no yacht are no entries: the stage writes
  // nothing in them, and neither may the bonus, run after run.
  const struct { const char* name; bool finisher; } cases[] = {{"nobody finished", false}, {"one winner", true}};
  for (const auto& c : cases) {
    MakeGroup(CALCTYPE_CTET, "1");
    AddRace(Record("3", "10", "2", "500%"));
    if (c.finisher) Yacht(0, "1", "Alfa", "1");
    for (int i = c.finisher ? 1 : 0; i < 3; ++i) SetEntry(grid, i, "RUS", std::to_string(i + 1));
    for (int run = 0; run < 3; ++run) {
      Stage(Stats(3));
      // The winner's 3 points and the bonus, times K 2.
      EXPECT_EQ(Points("1"), c.finisher ? "6,50" : "") << c.name << ", run " << run;
      for (const char* sail : {"2", "3"}) EXPECT_EQ(Points(sail), "") << c.name << ", run " << run;
    }
  }
}

TEST_F(CruisingCellsTest, DistanceCoefficientMultipliesEveryPoints) {
  MakeGroup(CALCTYPE_CTET, "2");
  options().OffshorePointsDigits = -2;
  AddRace(Record("5", "10", "1,5", "500%"));
  for (int i = 0; i < 4; ++i) Yacht(i, std::to_string(i + 1), "Y", FloatToStrDigits(1, 1 + i));
  Yacht(4, "5", "Y", "----", "DNC");
  grid->SetCells(col + 1, RowOf("3"), "2!");
  Stage(Stats(5));
  EXPECT_EQ(Points("4"), "4,5");  // place 3 (the typed row takes none)
  EXPECT_EQ(Points("1"), "1,5");
  EXPECT_EQ(Points("5"), "9");  // DNC: N + 1 = 6
  EXPECT_EQ(Points("3"), "2!");
}

TEST_F(CruisingCellsTest, CorrectedTimeShownAtTheProtocolDigits) {
  MakeGroup(CALCTYPE_TOD, "2");
  options().CtDigits = 6;
  options().CtShownDigits = 2;
  AddRace(Record("1", "1", "1", "500%"));
  // 10.123456 h: ET 10.223456 less 360 s.
  Yacht(0, "1", "Alfa", "10,223456", "", "360");
  Stage(Stats(1));
  EXPECT_EQ(EtCt("1"), CellOf({"10,2235", "10,12", DurationText(StrToFloatLenient("10,123456"))}));
}

TEST_F(CruisingCellsTest, FooterRowOnlyForARaceWithExplanations) {
  MakeGroup(CALCTYPE_CTET, "2");
  AddRace(Record("2", "10", "1", "110%"));
  Yacht(0, "1", "Alfa", "10");
  Yacht(1, "2", "Bravo", "12");
  Stage(Stats(2));
  ASSERT_EQ(grid->FixedFooters(), 2);
  EXPECT_EQ(grid->Cells(0, grid->RowCount() - 2), RACE_CORRECTIONS_FOOTER);
  const int footer = inputs.FindFooterRow("Гонка 1");
  ASSERT_GE(footer, 0);
  const std::string text = grid->Cells(COL_YACHT, footer);
  EXPECT_EQ(text.find("<b>"), std::string::npos);
  EXPECT_NE(text.find("RUS 2 \"Bravo\" - превышено контрольное СТ=11"), std::string::npos) << Cp1251ToUtf8(text);

  // Scored again with a limit nobody passes: the race row and the title go.
  grid->SetCells(col, RowOf("2"), "");
  grid->SetCells(col + 2, RowOf("2"), "12");
  RaceGroupParams r = Record("2", "10", "1", "130%");
  doc.Races()->SetCells(COL_CLASSES, raceRow, ComposeRaceClassesCell({{"Группа", r.Line()}}, false));
  Stage(Stats(2));
  EXPECT_EQ(grid->FixedFooters(), 0);
  EXPECT_EQ(inputs.FindFooterRow("Гонка 1"), -1);
  EXPECT_EQ(Place("2"), "2");
}

}  // namespace
