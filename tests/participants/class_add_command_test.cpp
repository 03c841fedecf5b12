// Adding classes: one dialog after another until the user cancels, each
// kind of regatta storing its own cells.
#include <gtest/gtest.h>

#include "class_command_fixture.h"
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/rating_terms.h"
#include "platform/grid_table.h"

namespace {

// Checks the command that adds classes by scripting its dialogs in advance. Answers are queued
// with AnswerDialog, CancelDialog ends the chain, and only then does Run open the dialogs, which
// take the answers in the order queued. Checks inside an answer see the dialog as it opened or as
// the script left it; checks after Run read the class list through ListCell. The regatta kind set
// by NewRegatta decides which panels show and what the shared list columns hold, so it has to be
// set before the command runs.
TEST_F(ClassCommandTest, AddsSportClassesUntilCancelled) {
  NewRegatta(REGATTA_KIND_SPORT);
  AnswerDialog([](TAddClassForm& d) {
    EXPECT_EQ(d.Caption, "Добавить класс");
    EXPECT_TRUE(d.ClassGroup->Visible);
    EXPECT_FALSE(d.CalcTypeGroup->Visible);
    EXPECT_FALSE(d.PanelKubokSport->Visible);
    d.SelectClass->SetText(" Лазер ");
    d.ClassShort->SetText(" ЛЗ ");
    d.BegPlace->SetText("2");
    d.ClassDoska->SetChecked(true);
    d.ClassFleetStartSeparated->SetChecked(true);
    d.AddDop->Click();
    // The row is read right after the click because the test relies on the click leaving the new
    // scoring's row current.
    const int dop = d.DopGrid->Row();
    EXPECT_EQ(d.DopGrid->Cells(1, dop), "1");
    d.DopGrid->SetCells(0, dop, "Юниоры");
    d.AddFleet->Click();
    d.AddFleet->Click();
    // One threshold differs from the defaults, yet the whole row is stored: 4 from here, then 9
    // and the zeros the dialog already held.
    d.ClassOutRace[0]->SetValue(4);
  });
  AnswerDialog([](TAddClassForm& d) {
    d.SelectClass->SetText("Финн");
    d.ClassFleetCircle->SetChecked(true);
  });
  CancelDialog();
  Run(ClassAddSlot);

  // Two confirmed classes and the cancelled dialog make three.
  ASSERT_EQ(presenter.modalForms.size(), 3u);
  EXPECT_EQ(ListCell("Лазер", COL_SHORT), "ЛЗ");
  EXPECT_EQ(ListCell("Лазер", COL_DOP), "Юниоры" + WRAPDELIMITER);
  EXPECT_EQ(ListCell("Лазер", COL_DOPBEG), "1" + WRAPDELIMITER);
  EXPECT_EQ(ListCell("Лазер", COL_DIVISION), CellOf({"---", "0", "Красный|#FFAAAA", "Желтый|#FFFFA0"}));
  EXPECT_EQ(ListCell("Лазер", COL_BEGPLACE), "2");
  EXPECT_EQ(ListCell("Лазер", COL_DOSKA), "Да");
  EXPECT_EQ(ListCell("Лазер", COL_SEPARATED), "Да");
  // Changed thresholds are stored; untouched defaults leave the cell empty.
  EXPECT_EQ(ListCell("Лазер", COL_CLASSVIBROS), "4,9,0,0,0,0,");
  EXPECT_EQ(ListCell("Финн", COL_CLASSVIBROS), "");
  EXPECT_EQ(ListCell("Финн", COL_DIVISION), PERESADKA_TEXT);
  EXPECT_EQ(ListCell("Финн", COL_DOSKA), "Нет");

  // Финн was added last, so Лазер has to be selected before ClassGrid gives its grid.
  ASSERT_TRUE(SelectClass("Лазер", false));
  EXPECT_EQ(regatta.ClassGrid()->Cells(COL_PLACE + 1, ROW_HEADERS), "Юниоры");
  EXPECT_EQ(regatta.ClassNames(), (std::vector<std::string>{"Лазер", "Финн"}));
  EXPECT_TRUE(IsChanged());
}

// The script fills in only the name and the start group, so the method, group type and points code
// found afterwards are the dialog's own defaults, with Linear stored as code 2.
TEST_F(ClassCommandTest, AddsAScoringGroupWithTheRegattasDefaultSystem) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  AddClass("Группа 1", GroupParams(CALCTYPE_TOD, NORMAL_GROUP, "A"));
  ScoreOffshoreBy(OffshoreScoring::Linear);
  AnswerDialog([](TAddClassForm& d) {
    EXPECT_EQ(d.Append->Caption, "Добавить группу");
    EXPECT_EQ(d.SelectClassLabel->Caption, "Задайте название группы");
    EXPECT_FALSE(d.ClassGroup->Visible);
    EXPECT_TRUE(d.CalcPointsPanel->Visible);
    // Names the regatta has are not offered again.
    for (const std::string& item : d.SelectClass->Items) EXPECT_NE(item, "Группа 1");
    EXPECT_EQ(d.StartGroupBox->Items, std::vector<std::string>{"A"});
    EXPECT_TRUE(d.RegScoresLinear->Checked());
    EXPECT_FALSE(d.WarningText->Visible);
    d.SelectClass->SetText("Группа 2");
    d.StartGroupBox->SetText(" B ");
  });
  CancelDialog();
  Run(ClassAddSlot);
  EXPECT_EQ(ListCell("Группа 2", COL_CALCTYPE), CALCTYPE_TOTD);
  EXPECT_EQ(ListCell("Группа 2", COL_TYPE), NORMAL_GROUP);
  EXPECT_EQ(ListCell("Группа 2", COL_CALCPOINTS), "2");
  EXPECT_EQ(ListCell("Группа 2", COL_STARTGROUP), "B");
}

TEST_F(ClassCommandTest, AddsACupClassWithItsIdentityRules) {
  NewRegatta(REGATTA_KIND_KUBOK);
  AnswerDialog([](TAddClassForm& d) {
    EXPECT_TRUE(d.PanelKubokSport->Visible);
    EXPECT_TRUE(d.KubokCommonCrew->Visible);
    EXPECT_FALSE(d.ClassGroup->Visible);
    d.SelectClass->SetText("Лазер");
    d.ClassKubokOffshoreUniqYachtSkiper->SetChecked(true);
    d.KubokCommonCrew->SetChecked(true);
  });
  CancelDialog();
  Run(ClassAddSlot);
  // A cup class keeps its identity rules in the column where a sport class has its short name: the
  // sport rule, the delimiter, the offshore rule. The sail rule was not set above, so it comes
  // from the dialog's default.
  EXPECT_EQ(ListCell("Лазер", COL_SHORT), "KubokSportUniqSail_" + WRAPDELIMITER + "KubokOffshoreUniqYachtSkiper_");
  EXPECT_EQ(ListCell("Лазер", COL_DOP), "KubokCommonCrew_");
}

TEST_F(ClassCommandTest, RefusedNamesKeepAppendDisabledWithTheirMessage) {
  NewRegatta(REGATTA_KIND_SPORT);
  AddClass("Лазер");
  struct Case {
    std::string name;
    std::string message;  // a part of ErrorLabel; empty: none
  };
  // A blank name is refused without a message. The others show that the comparison ignores case,
  // that outer spaces are trimmed before the check, and that the delimiters may not be part of a
  // name.
  const std::vector<Case> cases = {
      {"  ", ""},
      {"ЛАЗЕР", "уже существует"},
      {" Fleets ", "занято файлом регаты"},
      {"Race_2", "занято файлом регаты"},
      {"PrintX", "занято файлом регаты"},
      {"Лазер;2", "не может содержать"},
      {"Финн" + PARDELIMITER, "не может содержать"},
  };
  for (const Case& c : cases) {
    AnswerDialog([&c](TAddClassForm& d) {
      d.SelectClass->SetText(c.name);
      EXPECT_FALSE(d.Append->Enabled) << c.message;
      if (c.message.empty())
        EXPECT_TRUE(d.ErrorLabel->Caption.empty());
      else
        EXPECT_NE(d.ErrorLabel->Caption.find(c.message), std::string::npos) << c.message;
      // Typing on to a good name clears the message and enables Append.
      d.SelectClass->SetText("Финн");
      EXPECT_TRUE(d.Append->Enabled);
      EXPECT_TRUE(d.ErrorLabel->Caption.empty());
      // The refused name is put back so that the dialog is confirmed with it and not with Финн.
      d.SelectClass->SetText(c.name);
    });
    // Confirmed all the same (Ctrl+Enter cannot): nothing is added.
    Run(ClassAddSlot);
    // No cancel is queued after the refused name, so the command is expected to end there without
    // opening another dialog.
    EXPECT_EQ(regatta.ClassNames(), std::vector<std::string>{"Лазер"});
  }
}

}  // namespace
