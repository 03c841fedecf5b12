// Pending recalculation and the document-wide re-formatting: deferred
// behind "Применить" with automatic recalculation off, applied at once when
// forced, and written into every class.
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "core/result_codes.h"
#include "document/regatta_file_fixture.h"
#include "platform/grid_table.h"
#include "shell/attach_subsystems.h"

namespace {

// A regatta with two classes is opened, an option is changed through its control, and the cells
// and the two buttons, MakeParams and MakeRecalc, show whether the change was applied, left
// waiting or ignored.
class ReformatTest : public RegattaFileTest {
 protected:
  void SetUp() override {
    RegattaFileTest::SetUp();
    // The parameter controls reach their handlers as in the program.
    AttachSubsystems(form);
    // The reader looks at the controls at each call, so ResultCodeTextDNF() follows a tick at
    // once, even while the cells still hold the old spelling.
    SetResultCodeSettingsReader([this] {
      return ResultCodeSettings{form.PenaltyAlwaysRus->Checked(), form.PenaltyUpper->Checked(), form.IsOffshore()};
    });
  }
  // The reader captures this fixture, which is destroyed after the test, so it is cleared before
  // anything else is torn down.
  void TearDown() override {
    SetResultCodeSettingsReader(nullptr);
    RegattaFileTest::TearDown();
  }

  // An open regatta of the kind with two classes of one race each.
  void OpenRegatta(int kind) {
    NewRegatta(kind);
    for (const char* name : {"Лазер", "Финн"}) {
      TAdvStringGrid* grid =
          kind == REGATTA_KIND_OFFSHORE ? AddClass(name, GroupParams(CALCTYPE_TOD)) : AddClass(name);
      AddRaceGroup("R_1");
      // The odd capitals make both settings of NamesUpper visible: "ИВАНОВ Иван" when ticked,
      // "Иванов Иван" when unticked again.
      SetEntry(grid, 0, "RUS", "1", "", "иВАНОВ иван");
      ASSERT_TRUE(form.SetClassParams(form.CurClassPage));
      grid->SetCells(form.FirstRaceCol, grid->FixedRows(), "DNF");
    }
    form.ShowRegattaControls(true);
    // Building the classes may mark the document as changed. The mark is cleared here so that a
    // later check on it speaks for the tested action alone.
    form.IsChanged->SetChecked(false);
  }

  // A negative column counts from the right, so -1 is the last one. The call also switches the
  // current class page, which moves CurClassGrid. The check is an EXPECT because ASSERT cannot be
  // used in a function that returns a value.
  std::string Cell(const std::string& className, int col) {
    EXPECT_TRUE(form.SelectClassPage(className, false, ""));
    TAdvStringGrid* grid = form.CurClassGrid;
    return grid->Cells(col < 0 ? grid->ColCount() + col : col, grid->FixedRows());
  }
};

// Ticking the option marks the document as changed at once but leaves the cells alone. Only the
// Apply click re-spells the codes, in both classes and in the umpire column of the races grid.
TEST_F(ReformatTest, CodesWaitForApplyUnlessRecalculationIsAutomatic) {
  OpenRegatta(REGATTA_KIND_SPORT);
  const int umpire = form.RacesGrid->FixedRows();
  form.RacesGrid->SetCells(COL_UMPAIR, umpire, "DNF");
  form.PenaltyAlwaysRus->SetChecked(true);
  EXPECT_TRUE(form.MakeParams->Enabled);
  EXPECT_EQ(form.MakeParams->Color, clRed);
  EXPECT_EQ(Cell("Финн", form.FirstRaceCol), "DNF");
  EXPECT_TRUE(form.IsChanged->Checked());

  form.MakeParamsClick(nullptr);
  EXPECT_FALSE(form.MakeParams->Enabled);
  // Read after the tick, this is the new spelling. The check that it differs from "DNF" matters,
  // since otherwise the cell comparisons below would pass with nothing re-spelled.
  const std::string russian = ResultCodeTextDNF();
  EXPECT_NE(russian, "DNF");
  EXPECT_EQ(Cell("Лазер", form.FirstRaceCol), russian);
  EXPECT_EQ(Cell("Финн", form.FirstRaceCol), russian);
  EXPECT_EQ(form.RacesGrid->Cells(COL_UMPAIR, umpire), russian);
  // The recovery copy is looked for only once the file writes have been finished; an earlier look
  // could miss it.
  form.FinishFileWrites();
  EXPECT_TRUE(FileExists(TempFileName));  // an edit writes the recovery copy

  // With automatic recalculation the switch re-spells at once.
  settings.AutoRecalc->SetChecked(true);
  form.PenaltyAlwaysEng->SetChecked(true);
  EXPECT_FALSE(form.MakeParams->Enabled);
  EXPECT_EQ(Cell("Финн", form.FirstRaceCol), ResultCodeTextDNF());
}

// Unticking does not bring the typed text back: the surname is cased anew from what the cell
// holds, so "иВАНОВ иван" ends as "Иванов Иван".
TEST_F(ReformatTest, TickingSurnamesInCapitalsRecasesEveryClass) {
  OpenRegatta(REGATTA_KIND_SPORT);
  settings.AutoRecalc->SetChecked(true);
  form.NamesUpper->SetChecked(true);
  EXPECT_EQ(Cell("Лазер", COL_FIO), "ИВАНОВ Иван");
  EXPECT_EQ(Cell("Финн", COL_FIO), "ИВАНОВ Иван");
  EXPECT_FALSE(form.MakeParams->Enabled);
  EXPECT_TRUE(form.IsChanged->Checked());
  form.NamesUpper->SetChecked(false);
  EXPECT_EQ(Cell("Финн", COL_FIO), "Иванов Иван");
}

// Same tick as in the test above, but with automatic recalculation left off the cell keeps its
// text until the Apply click.
TEST_F(ReformatTest, TickingSurnamesWaitsForApplyWithoutAutomaticRecalculation) {
  OpenRegatta(REGATTA_KIND_SPORT);
  form.NamesUpper->SetChecked(true);
  EXPECT_EQ(Cell("Лазер", COL_FIO), "иВАНОВ иван");
  EXPECT_TRUE(form.MakeParams->Enabled);
  form.MakeParamsClick(nullptr);
  EXPECT_EQ(Cell("Лазер", COL_FIO), "ИВАНОВ Иван");
  EXPECT_FALSE(form.MakeParams->Enabled);
}

// Every re-formatting option of the page is bound to its control: changed
// on screen with automatic recalculation off, it lights "Применить".
TEST_F(ReformatTest, EveryReformattingControlLightsApply) {
  const std::vector<std::pair<const char*, std::function<void(TMainForm&)>>> cases = {
      {"PenaltyAlwaysRus", [](TMainForm& f) { f.PenaltyAlwaysRus->SetChecked(true); }},
      {"PenaltyAlwaysEng",
       [](TMainForm& f) {
         // Ticking the Russian codes first makes the English tick a real change. The Apply mark it
         // lights is cleared again, or the case would pass on the first tick alone.
         f.PenaltyAlwaysRus->SetChecked(true);
         f.SetApplyNeeded(false);
         f.PenaltyAlwaysEng->SetChecked(true);
       }},
      {"PenaltyUpper", [](TMainForm& f) { f.PenaltyUpper->SetChecked(!f.PenaltyUpper->Checked()); }},
      {"NamesUpper", [](TMainForm& f) { f.NamesUpper->SetChecked(true); }},
      {"YachtsNamesUpper", [](TMainForm& f) { f.YachtsNamesUpper->SetChecked(true); }},
      {"WeatherInRaces", [](TMainForm& f) { f.WeatherInRaces->SetChecked(!f.WeatherInRaces->Checked()); }},
  };
  OpenRegatta(REGATTA_KIND_SPORT);
  // One regatta serves all the cases and the ticks pile up; only the Apply mark is reset, so each
  // control has to light it by itself.
  for (const auto& [name, change] : cases) {
    SCOPED_TRACE(name);
    form.SetApplyNeeded(false);
    change(form);
    EXPECT_TRUE(form.MakeParams->Enabled);
  }
}

TEST_F(ReformatTest, EnglishReportLanguageTicksEnglishCodes) {
  OpenRegatta(REGATTA_KIND_SPORT);
  // The list is filled by hand so that index 1 is English. Choosing it must tick the international
  // option and the English codes as well.
  form.RegLanguage->Items = {"Русский", "English"};
  form.PenaltyAlwaysRus->SetChecked(true);
  // Ticking the Russian codes has already lit Apply and marked the document. Both are cleared so
  // that the checks below can only be met by the language change.
  form.SetApplyNeeded(false);
  form.IsChanged->SetChecked(false);
  form.RegLanguage->SetItemIndex(1);
  EXPECT_TRUE(form.RegInternational->Checked());
  EXPECT_TRUE(form.PenaltyAlwaysEng->Checked());
  EXPECT_TRUE(form.MakeParams->Enabled);  // the codes wait for "Применить"
  EXPECT_TRUE(form.IsChanged->Checked());
}

// The options saved here would ask questions or light buttons if a user ticked them. Loading sets
// the same controls, and must do so without a message and with both buttons left off.
TEST_F(ReformatTest, LoadingARegattaRunsNoParameterHandler) {
  OpenRegatta(REGATTA_KIND_SPORT);
  form.NamesUpper->SetChecked(true);
  presenter.AnswerMessage(mrYes);
  form.RegOutKvalRaces->SetChecked(true);
  form.AddCountOfKvalRaces->SetChecked(true);
  ASSERT_TRUE(form.SaveRegatta(Path("k.rgd")));
  // The options are cleared and the earlier messages dropped before loading, so ticked boxes can
  // only come from the file and any message only from the load.
  form.ClearAllData(true, true, true);
  form.SetApplyNeeded(false);
  presenter.messages.clear();

  ASSERT_TRUE(form.LoadRegatta(Path("k.rgd"), 0, false));
  EXPECT_TRUE(form.NamesUpper->Checked());
  EXPECT_TRUE(form.RegOutKvalRaces->Checked());
  EXPECT_TRUE(form.AddCountOfKvalRaces->Checked());
  EXPECT_TRUE(presenter.messages.empty());
  EXPECT_FALSE(form.MakeParams->Enabled);
  EXPECT_FALSE(form.MakeRecalc->Enabled);
}

// Only the first line, the yacht's name, is recased; the type and the owner below it stay as
// typed. A cell of one line, "ветер", comes back with an empty second line.
TEST_F(ReformatTest, YachtNamesKeepEveryLineOfTheCell) {
  OpenRegatta(REGATTA_KIND_OFFSHORE);
  ASSERT_TRUE(form.SelectClassPage("Лазер", false, ""));
  TAdvStringGrid* grid = form.CurClassGrid;
  grid->SetCells(COL_YACHT, grid->FixedRows(), CellOf({"бРИЗ", "Х-35", "владелец"}));
  ASSERT_TRUE(form.SelectClassPage("Финн", false, ""));
  form.CurClassGrid->SetCells(COL_YACHT, form.CurClassGrid->FixedRows(), "ветер");

  settings.AutoRecalc->SetChecked(true);
  form.YachtsNamesUpper->SetChecked(true);
  EXPECT_EQ(Cell("Лазер", COL_YACHT), CellOf({"БРИЗ", "Х-35", "владелец"}));
  EXPECT_EQ(Cell("Финн", COL_YACHT), CellOf({"ВЕТЕР", ""}));
  form.YachtsNamesUpper->SetChecked(false);
  EXPECT_EQ(Cell("Лазер", COL_YACHT), CellOf({"Бриз", "Х-35", "владелец"}));
}

// Automatic recalculation is on, yet in a sport regatta this option still waits for Apply and
// leaves the class cells unchanged.
TEST_F(ReformatTest, SportYachtNamesOnlyLightApply) {
  OpenRegatta(REGATTA_KIND_SPORT);
  const std::string before = Cell("Лазер", COL_FIO);
  settings.AutoRecalc->SetChecked(true);
  form.YachtsNamesUpper->SetChecked(true);
  EXPECT_TRUE(form.MakeParams->Enabled);
  EXPECT_EQ(Cell("Лазер", COL_FIO), before);
}

// Unlike the spelling options, a penalty value is not applied at once even with automatic
// recalculation on. It ticks both recalculation scopes, and the Recalculate click clears them
// together with the button.
TEST_F(ReformatTest, PenaltyFormulaWaitsForRecalculateWhateverTheSetting) {
  OpenRegatta(REGATTA_KIND_SPORT);
  settings.AutoRecalc->SetChecked(true);
  form.ZFPvalue->SetText("20");
  EXPECT_TRUE(form.MakeRecalc->Enabled);
  EXPECT_TRUE(form.AllClassesRecalc->Checked());
  EXPECT_TRUE(form.AllProtocolsRecalc->Checked());
  EXPECT_TRUE(form.IsChanged->Checked());

  form.MakeRecalcClick(nullptr);
  EXPECT_FALSE(form.MakeRecalc->Enabled);
  EXPECT_FALSE(form.AllClassesRecalc->Checked());
  EXPECT_FALSE(form.AllProtocolsRecalc->Checked());
}

// The answers are queued before SaveJob asks for them. The saved file must already hold the new
// spelling, which shows that the pending work ran before the write.
TEST_F(ReformatTest, SaveQuestionAppliesPendingWorkBeforeSaving) {
  OpenRegatta(REGATTA_KIND_SPORT);
  form.PenaltyAlwaysRus->SetChecked(true);
  ASSERT_TRUE(form.MakeParams->Enabled);
  presenter.AnswerMessage(mrYes);
  presenter.AnswerFile(Path("r.rgd"));
  EXPECT_EQ(form.SaveJob(nullptr, ""), mrYes);
  EXPECT_FALSE(form.MakeParams->Enabled);
  EXPECT_EQ(Cell("Лазер", form.FirstRaceCol), ResultCodeTextDNF());
  EXPECT_NE(Bytes(Path("r.rgd")).find(ResultCodeTextDNF()), std::string::npos);
}

TEST_F(ReformatTest, DecliningTheQualificationOptionSwitchesItOff) {
  OpenRegatta(REGATTA_KIND_SPORT);
  presenter.AnswerMessage(mrNo);
  form.RegOutKvalRaces->SetChecked(true);
  EXPECT_FALSE(form.RegOutKvalRaces->Checked());
  EXPECT_FALSE(form.MakeRecalc->Enabled);

  presenter.AnswerMessage(mrYes);
  form.RegOutKvalRaces->SetChecked(true);
  EXPECT_TRUE(form.RegOutKvalRaces->Checked());
  EXPECT_TRUE(form.MakeRecalc->Enabled);
  EXPECT_TRUE(form.AllClassesRecalc->Checked());
  // One question for each of the two ticks: switching the option back off after the refusal asked
  // nothing more.
  EXPECT_EQ(presenter.messages.size(), 2u);
}

TEST_F(ReformatTest, CountingQualificationRacesWarnsAndWaitsForRecalculation) {
  OpenRegatta(REGATTA_KIND_SPORT);
  form.AddCountOfKvalRaces->SetChecked(true);
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_TRUE(form.MakeRecalc->Enabled);
  // The mark left by switching on is cleared first; without this the last check could not tell
  // whether switching off had lit it.
  form.SetRecalcNeeded(false);
  form.AddCountOfKvalRaces->SetChecked(false);  // switching off does nothing
  EXPECT_EQ(presenter.messages.size(), 1u);
  EXPECT_FALSE(form.MakeRecalc->Enabled);
}

}  // namespace
