// Pending recalculation and the document-wide re-formatting: deferred
// behind "Применить" with automatic recalculation off, applied at once when
// forced, and written into every class.
#include "core/result_codes.h"
#include "document/regatta_file_fixture.h"

namespace {

class ReformatTest : public RegattaFileTest {
 protected:
  // The reader looks at the form's switches on each call, so ResultCodeTextDNF() follows a changed
  // checkbox without further set-up.
  void SetUp() override {
    RegattaFileTest::SetUp();
    SetResultCodeSettingsReader([this] {
      return ResultCodeSettings{form.PenaltyAlwaysRus->Checked(), form.PenaltyUpper->Checked(), form.IsOffshore()};
    });
  }
  // The reader captures this fixture, so it is removed before the fixture is destroyed.
  void TearDown() override {
    SetResultCodeSettingsReader(nullptr);
    RegattaFileTest::TearDown();
  }

  // An open regatta of the kind with two classes of one race each.
  void OpenRegatta(int kind) {
    NewRegatta(kind);
    // The surname is typed in mixed case on purpose, so that both spellings in the names test
    // differ from the input. The race cell gets a plain "DNF" for the code tests to re-spell.
    for (const char* name : {"Лазер", "Финн"}) {
      TAdvStringGrid* grid =
          kind == REGATTA_KIND_OFFSHORE ? AddClass(name, GroupParams(CALCTYPE_TOD)) : AddClass(name);
      AddRaceGroup("R_1");
      SetEntry(grid, 0, "RUS", "1", "", "иВАНОВ иван");
      ASSERT_TRUE(form.SetClassParams(form.CurClassPage));
      grid->SetCells(form.FirstRaceCol, grid->FixedRows(), "DNF");
    }
    form.ShowRegattaControls(true);
    form.IsChanged->SetChecked(false);
  }

  // Reads the first entry row and leaves the given class selected, so form.CurClassGrid changes
  // with each call. A negative column counts from the right: -1 in a grid of 16 columns is column
  // 15. A form.FirstRaceCol argument is read before the page changes, which works because both
  // classes are laid out alike.
  std::string Cell(const std::string& className, int col) {
    EXPECT_TRUE(form.SelectClassPage(className, false, ""));
    TAdvStringGrid* grid = form.CurClassGrid;
    return grid->Cells(col < 0 ? grid->ColCount() + col : col, grid->FixedRows());
  }
};

TEST_F(ReformatTest, CodesWaitForApplyUnlessRecalculationIsAutomatic) {
  OpenRegatta(REGATTA_KIND_SPORT);
  const int umpire = form.RacesGrid->FixedRows();
  form.RacesGrid->SetCells(COL_UMPAIR, umpire, "DNF");
  form.PenaltyAlwaysRus->SetChecked(true);

  // With automatic recalculation off the click only marks the work as pending: the button turns
  // red and the cells keep their text, yet the document already counts as changed.
  form.PenaltyClick(nullptr);
  EXPECT_TRUE(form.MakeParams->Enabled);
  EXPECT_EQ(form.MakeParams->Color, clRed);
  EXPECT_EQ(Cell("Финн", form.FirstRaceCol), "DNF");
  EXPECT_TRUE(form.IsChanged->Checked());

  // Applying reaches the classes that are not on show and the umpire column of the races table as
  // well.
  form.MakeParamsClick(nullptr);
  EXPECT_FALSE(form.MakeParams->Enabled);
  const std::string russian = ResultCodeTextDNF();
  // Guards the checks that follow: if both spellings were equal, they would pass without any
  // re-spelling.
  EXPECT_NE(russian, "DNF");
  EXPECT_EQ(Cell("Лазер", form.FirstRaceCol), russian);
  EXPECT_EQ(Cell("Финн", form.FirstRaceCol), russian);
  EXPECT_EQ(form.RacesGrid->Cells(COL_UMPAIR, umpire), russian);
  EXPECT_TRUE(FileExists(TempFileName));  // an edit writes the recovery copy

  // With automatic recalculation the switch re-spells at once.
  settings.AutoRecalc->SetChecked(true);
  form.PenaltyAlwaysEng->SetChecked(true);
  form.PenaltyClick(nullptr);
  EXPECT_FALSE(form.MakeParams->Enabled);
  // The expected text is asked for again, because the reader now sees the new language switch.
  EXPECT_EQ(Cell("Финн", form.FirstRaceCol), ResultCodeTextDNF());
}

TEST_F(ReformatTest, SurnamesInCapitalsOrCapitalised) {
  OpenRegatta(REGATTA_KIND_SPORT);
  form.NamesUpper->SetChecked(true);
  // The true argument forces the change at once, so no MakeParamsClick is needed. "иВАНОВ иван"
  // becomes "ИВАНОВ Иван" here and "Иванов Иван" after the second call.
  form.NamesUpperSet(nullptr, true);
  EXPECT_EQ(Cell("Лазер", COL_FIO), "ИВАНОВ Иван");
  form.NamesUpper->SetChecked(false);
  form.NamesUpperSet(nullptr, true);
  EXPECT_EQ(Cell("Финн", COL_FIO), "Иванов Иван");
}

TEST_F(ReformatTest, YachtNamesKeepEveryLineOfTheCell) {
  OpenRegatta(REGATTA_KIND_OFFSHORE);
  ASSERT_TRUE(form.SelectClassPage("Лазер", false, ""));
  TAdvStringGrid* grid = form.CurClassGrid;
  // Only the first line is a yacht name. The class and owner lines must come through both changes
  // untouched.
  grid->SetCells(COL_YACHT, grid->FixedRows(), CellOf({"бРИЗ", "Х-35", "владелец"}));
  ASSERT_TRUE(form.SelectClassPage("Финн", false, ""));
  form.CurClassGrid->SetCells(COL_YACHT, form.CurClassGrid->FixedRows(), "ветер");

  form.YachtsNamesUpper->SetChecked(true);
  form.YachtsNamesUpperSet(nullptr, true);
  EXPECT_EQ(Cell("Лазер", COL_YACHT), CellOf({"БРИЗ", "Х-35", "владелец"}));
  // A cell with a single line gains an empty second line when it is rewritten.
  EXPECT_EQ(Cell("Финн", COL_YACHT), CellOf({"ВЕТЕР", ""}));
  form.YachtsNamesUpper->SetChecked(false);
  form.YachtsNamesUpperSet(nullptr, true);
  EXPECT_EQ(Cell("Лазер", COL_YACHT), CellOf({"Бриз", "Х-35", "владелец"}));
}

TEST_F(ReformatTest, SportYachtNamesOnlyLightApply) {
  OpenRegatta(REGATTA_KIND_SPORT);
  const std::string before = Cell("Лазер", COL_FIO);
  form.YachtsNamesUpper->SetChecked(true);
  // Even the forced call leaves the sport grid alone and only enables the apply button.
  form.YachtsNamesUpperSet(nullptr, true);
  EXPECT_TRUE(form.MakeParams->Enabled);
  EXPECT_EQ(Cell("Лазер", COL_FIO), before);
}

TEST_F(ReformatTest, PenaltyFormulaWaitsForRecalculateWhateverTheSetting) {
  OpenRegatta(REGATTA_KIND_SPORT);
  // Automatic recalculation is on here to show that a changed penalty formula still waits for the
  // button, with all classes and all protocols marked for recalculation.
  settings.AutoRecalc->SetChecked(true);
  form.SCPZFPrecalc(form.SCPvalue);
  EXPECT_TRUE(form.MakeRecalc->Enabled);
  EXPECT_TRUE(form.AllClassesRecalc->Checked());
  EXPECT_TRUE(form.AllProtocolsRecalc->Checked());
  EXPECT_TRUE(form.IsChanged->Checked());

  // Recalculating clears both marks together with the button, so nothing stays pending.
  form.MakeRecalcClick(nullptr);
  EXPECT_FALSE(form.MakeRecalc->Enabled);
  EXPECT_FALSE(form.AllClassesRecalc->Checked());
  EXPECT_FALSE(form.AllProtocolsRecalc->Checked());
}

TEST_F(ReformatTest, SaveQuestionAppliesPendingWorkBeforeSaving) {
  OpenRegatta(REGATTA_KIND_SPORT);
  form.PenaltyAlwaysRus->SetChecked(true);
  form.PenaltyClick(nullptr);
  ASSERT_TRUE(form.MakeParams->Enabled);
  // SaveJob asks twice, first whether to save and then for the file, so both answers are scripted
  // in advance.
  presenter.AnswerMessage(mrYes);
  presenter.AnswerFile(Path("r.rgd"));
  EXPECT_EQ(form.SaveJob(nullptr, ""), mrYes);
  EXPECT_FALSE(form.MakeParams->Enabled);
  EXPECT_EQ(Cell("Лазер", form.FirstRaceCol), ResultCodeTextDNF());
  // Finding the new spelling in the saved bytes proves that the pending work was applied before
  // the file was written, not after it.
  EXPECT_NE(Bytes(Path("r.rgd")).find(ResultCodeTextDNF()), std::string::npos);
}

TEST_F(ReformatTest, DecliningTheQualificationOptionSwitchesItOff) {
  OpenRegatta(REGATTA_KIND_SPORT);
  form.RegOutKvalRaces->SetChecked(true);
  // A refusal must undo the tick itself and leave no recalculation pending.
  presenter.AnswerMessage(mrNo);
  form.RegOutKvalRacesClick(nullptr);
  EXPECT_FALSE(form.RegOutKvalRaces->Checked());
  EXPECT_FALSE(form.MakeRecalc->Enabled);

  // The refusal cleared the box, so it is ticked again before the question is answered with yes.
  form.RegOutKvalRaces->SetChecked(true);
  presenter.AnswerMessage(mrYes);
  form.RegOutKvalRacesClick(nullptr);
  EXPECT_TRUE(form.RegOutKvalRaces->Checked());
  EXPECT_TRUE(form.MakeRecalc->Enabled);
  EXPECT_TRUE(form.AllClassesRecalc->Checked());
}

}  // namespace
