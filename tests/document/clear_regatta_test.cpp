// A cleared regatta: the defaults of a new regatta and what it keeps.
#include "core/class_columns.h"
#include "core/datetime.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "document/class_lists.h"
#include "document/clear_regatta.h"
#include "document_fixture.h"
#include "platform/grid_table.h"

namespace {

// Each clearing test dirties the form's controls, clears them and reads them back. ClearAllData
// takes three flags: with all of them true the regatta falls back to an empty sport one, while
// with only the first true the races table stays and its races are marked inactive. ClearControls
// is tried on a separate dialog, away from the regatta. The last test reads group kinds from the
// class list, so it needs classes added under an open regatta.
TEST_F(DocumentTest, ClearingGivesTheNewRegattaDefaultsAndKeepsTheOfficials) {
  NewRegatta(REGATTA_KIND_KUBOK);
  AddClass("Кубок");
  form.RegUmpair->SetText("Иванов");
  form.RegSecretar->SetText("Петров");
  form.RegPlace->SetText("Сочи");
  form.RegId->SetText("77");
  form.SCPvalue->SetText("20%");
  form.RegName->SetLines({"Кубок города"});
  form.IsChanged->SetChecked(true);
  form.PenaltyAlwaysRus->SetChecked(true);
  form.CTCalcDigits->SetValue(7);

  form.ClearAllData(true, true, true);
  // The regatta was a cup one, so the sport kind and its two columns per race come from the
  // clearing.
  EXPECT_TRUE(form.RegSport->Checked());
  EXPECT_FALSE(form.RegOffshore->Checked());
  EXPECT_FALSE(form.RegKubok->Checked());
  EXPECT_EQ(form.ColsPerRace, 2);
  EXPECT_EQ(form.RegType->Caption, "");
  EXPECT_FALSE(RegattaReady);
  // The class page is gone and the two fixed pages are left.
  EXPECT_EQ(form.RegattaPageControl->PageCount(), 2);
  EXPECT_FALSE(form.RegattaPageControl->Visible);

  // The SCP value is kept along with the two officials, while the place, id and name are emptied.
  EXPECT_EQ(form.RegUmpair->Text(), "Иванов");
  EXPECT_EQ(form.RegSecretar->Text(), "Петров");
  EXPECT_EQ(form.SCPvalue->Text(), "20%");
  EXPECT_EQ(form.RegPlace->Text(), "");
  EXPECT_EQ(form.RegId->Text(), "");
  EXPECT_TRUE(form.RegName->Lines().empty());
  EXPECT_FALSE(form.IsChanged->Checked());
  EXPECT_TRUE(form.RegScoresLinear->Checked());
  EXPECT_TRUE(form.PenaltyAlwaysEng->Checked());
  EXPECT_FALSE(form.PenaltyAlwaysRus->Checked());
  EXPECT_EQ(form.PointsDigits->Value(), 1);
  EXPECT_EQ(form.RegOutRace[0]->Value(), 5);
  EXPECT_EQ(form.RegOutRace[1]->Value(), 9);
  EXPECT_EQ(form.RegOutRace[6]->Value(), 0);
  EXPECT_EQ(form.CTCalcDigits->Value(), 3);
  EXPECT_EQ(form.RpoCalcDigits->Value(), 4);
  // The expected date is built with the locale's own short format, so the check holds under any
  // regional setting.
  const std::string today = FormatDateTime(SystemLocale().ShortDateFormat, Today());
  EXPECT_EQ(form.RegBegDat->Text(), today);
  EXPECT_EQ(form.RegEndDat->Text(), today);
  // An empty table keeps its header row and one blank row, so the count is 2 and not 1.
  EXPECT_EQ(form.RegClasses->RowCount(), 2);
  EXPECT_EQ(form.RegClasses->Cells(COL_CLASS, 1), "");
  EXPECT_EQ(form.RacesGrid->RowCount(), 2);
  EXPECT_TRUE(form.ClassNames.empty());
}

TEST_F(DocumentTest, ClearingWithoutRacesKeepsThemAsNotHeld) {
  NewRegatta(REGATTA_KIND_SPORT);
  form.RacesGrid->SetRowCount(3);
  form.RacesGrid->SetCells(COL_RACENAME, 1, "Гонка 1");
  form.RacesGrid->SetCells(COL_FINISH, 1, "(Есть)");
  form.RacesGrid->SetCells(COL_RACEBUTTON, 1, "Гонка 1" + ACTIVE_RACE);

  form.ClearAllData(true, false, false);
  EXPECT_EQ(form.RacesGrid->RowCount(), 3);
  EXPECT_EQ(form.RacesGrid->Cells(COL_FINISH, 1), "(Есть)");
  // Only the mark on the button changes; the finish cell keeps its text.
  EXPECT_NE(form.RacesGrid->Cells(COL_RACEBUTTON, 1).find(NOTACTIVE_RACE), std::string::npos);
  EXPECT_TRUE(form.RegattaPageControl->Visible);
}

TEST_F(DocumentTest, ClearControlsResetsOnlyTheKindsItKnows) {
  TForm dialog("Dialog");
  auto* edit = dialog.Add<TEdit>("Edit");
  auto* advEdit = dialog.Add<TAdvEdit>("AdvEdit");
  auto* panel = dialog.Add<TPanel>("Panel");
  // The box belongs to the panel, so its reset shows that nested controls are reached too.
  auto* box = panel->Add<TCheckBox>("Box");
  auto* group = dialog.Add<TRadioGroup>("Group");
  group->Items = {"a", "b"};
  auto* upDown = dialog.Add<TUpDown>("UpDown");
  edit->SetText("x");
  advEdit->SetText("y");
  box->SetChecked(true);
  group->SetItemIndex(1);
  // An up-down goes back to its own minimum, here from 10 to 3, and not to zero.
  upDown->Min = 3;
  upDown->SetPosition(10);

  ClearControls(dialog);
  EXPECT_EQ(edit->Text(), "");
  EXPECT_EQ(advEdit->Text(), "y");
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(group->ItemIndex(), 0);
  EXPECT_EQ(upDown->Position(), 3);
}

TEST_F(DocumentTest, GroupKindLookupsUseTheFirstClassOfTheName) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  AddClass("Сводная", GroupParams(CALCTYPE_RPO, COMMONCALC_GROUP));
  AddClass("Общая", GroupParams(CALCTYPE_TOD, COMMON_GROUP));
  // This second row of the same name is a normal group; if it were the one read, the lookup below
  // would give false.
  AddClass("Общая", GroupParams(CALCTYPE_TOD, NORMAL_GROUP));
  EXPECT_TRUE(IsCommonGroupClass(form, "Сводная"));
  EXPECT_FALSE(IsCommonEtGroupClass(form, "Сводная"));
  EXPECT_TRUE(IsCommonEtGroupClass(form, "Общая"));
  EXPECT_FALSE(IsCommonGroupClass(form, "Нет"));

  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("Лазер");
  EXPECT_FALSE(IsCommonGroupClass(form, "Лазер"));
}

}  // namespace
