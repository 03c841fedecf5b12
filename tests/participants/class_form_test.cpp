// The class dialog on its own: the fleet and extra-scoring lists, the keys,
// the colour chooser and the scoring hint.
#include "participants/class_form.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/colours.h"
#include "platform/grid_table.h"
#include "participants_document.h"
#include "platform/key_codes.h"
#include "platform/scripted_presenter.h"
#include "strict_presenter.h"

namespace {

class ClassFormTest : public ParticipantsDocumentTest {
 protected:
  void SetUp() override {
    ParticipantsDocumentTest::SetUp();
    FailOnUnscripted(presenter);
    NewRegatta(REGATTA_KIND_SPORT);
  }
  static void Press(TAdvStringGrid* grid, int key, int shift = 0) {
    grid->OnKeyDown(grid, key, static_cast<TShiftState>(shift));
  }
};

TEST_F(ClassFormTest, FleetsAddedTakeTheColourWordsInOrderUpToNine) {
  TAddClassForm dialog(form);
  const std::vector<std::string> words = {"Красный", "Желтый", "Зеленый", "Синий", "Черный",
                                          "Оранжевый", "Фиолетовый", "Голубой", "Розовый"};
  for (int i = 0; i < 10; ++i) dialog.AddFleet->Click();
  ASSERT_EQ(dialog.FleetGrid->RowCount(), 11);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(dialog.FleetGrid->Cells(0, i + 1), words[i]);
  EXPECT_EQ(dialog.FleetGrid->Cells(1, 1), "#FFAAAA");
  EXPECT_EQ(dialog.FleetGrid->Cells(0, 10), "");
  EXPECT_EQ(dialog.FleetGrid->Cells(1, 10), "");
  for (int r = 1; r < 11; ++r) EXPECT_EQ(dialog.FleetGrid->ButtonText(1, r), "...");

  // The pick list of a row offers the words no other row uses.
  dialog.FleetGrid->SetCells(0, 2, "Мой");
  EXPECT_EQ(dialog.FleetNameChoices(1), (std::vector<std::string>{"Красный", "Желтый"}));
}

TEST_F(ClassFormTest, FleetNamesAndFirstPlacesAreTypedInPlace) {
  TAddClassForm dialog(form);
  dialog.AddFleet->Click();
  dialog.AddFleet->Click();
  TAdvStringGrid* fleets = dialog.FleetGrid;
  std::string message;
  // The name's list offers the colour words the other rows do not use.
  ASSERT_TRUE(fleets->OpenEditor(0, 2));
  EXPECT_EQ(fleets->Editor().Type, edComboEdit);
  EXPECT_EQ(fleets->Editor().Items.front(), "Желтый");
  EXPECT_EQ(std::count(fleets->Editor().Items.begin(), fleets->Editor().Items.end(), "Красный"), 0);
  fleets->CloseEditor();
  // A chosen colour word brings its colour; separators are dropped.
  ASSERT_TRUE(fleets->EditCell(0, 2, "Си;ний", message));
  EXPECT_EQ(fleets->Cells(0, 2), "Синий");
  EXPECT_EQ(fleets->Cells(1, 2), "#C8C8FF");
  ASSERT_TRUE(fleets->EditCell(1, 2, "", message));
  ASSERT_TRUE(fleets->EditCell(0, 2, "Синий", message));
  EXPECT_EQ(fleets->Cells(1, 2), "");  // the same name keeps the colour chosen
  ASSERT_TRUE(fleets->EditCell(0, 1, "Мой,флот", message));
  EXPECT_EQ(fleets->Cells(1, 1), "#FFAAAA");
  EXPECT_EQ(dialog.FleetRows()[0].Name, "Мойфлот");
  // The row's origin and the action column are not typed into.
  EXPECT_FALSE(fleets->CanEditCell(2, 1));
  EXPECT_FALSE(dialog.DopGrid->CanEditCell(2, 1));
  EXPECT_FALSE(dialog.DopGrid->EditCell(1, 1, "x", message));
  EXPECT_TRUE(dialog.DopGrid->EditCell(1, 1, "3", message));
}

TEST_F(ClassFormTest, TheOnlyRowIsEmptiedNotRemoved) {
  TAddClassForm dialog(form);
  dialog.AddFleet->Click();
  dialog.DelFleet->Click();
  EXPECT_EQ(dialog.FleetGrid->RowCount(), 2);
  EXPECT_EQ(dialog.FleetGrid->Cells(0, 1), "");
  dialog.DopGrid->SetCells(0, 1, "Юниоры");
  dialog.DopGrid->SetRow(1);
  Press(dialog.DopGrid, kKeyDelete, ssCtrl);
  EXPECT_EQ(dialog.DopGrid->RowCount(), 2);
  EXPECT_TRUE(dialog.DopRows().empty());
}

// Both lists take the same keys; what a new row starts with is each list's own.
TEST_F(ClassFormTest, ListKeysAddInsertAndRemoveRowsInBothLists) {
  TAddClassForm dialog(form);
  dialog.FleetGrid->SetCells(0, 1, "Синий");
  dialog.DopGrid->SetCells(0, 1, "Юниоры");
  struct Case {
    TAdvStringGrid* grid;
    const char* insertedFirstPlace;  // column 1 of a row made by Ctrl+Ins
  };
  for (const Case& c : {Case{dialog.FleetGrid, ""}, Case{dialog.DopGrid, "1"}}) {
    SCOPED_TRACE(c.grid == dialog.FleetGrid ? "fleets" : "extra scorings");
    TAdvStringGrid* grid = c.grid;
    grid->SetRow(1);
    int key = kKeyDown;
    grid->OnKeyDown(grid, key, static_cast<TShiftState>(0));
    EXPECT_EQ(key, 0);
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Cells(0, 2), "");
    EXPECT_EQ(grid->Cells(1, 2), "");
    grid->SetRow(1);
    key = kKeyInsert;
    grid->OnKeyDown(grid, key, ssCtrl);
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Cells(0, 1), "");
    EXPECT_EQ(grid->Cells(1, 1), c.insertedFirstPlace);
    EXPECT_NE(grid->Cells(0, 2), "");  // the typed row moved down whole
    key = kKeyDelete;
    grid->OnKeyDown(grid, key, ssCtrl);
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_NE(grid->Cells(0, 1), "");
    key = kKeyEscape;
    grid->OnKeyDown(grid, key, static_cast<TShiftState>(0));
    EXPECT_EQ(key, 0);
    EXPECT_EQ(dialog.ModalResult, 0);
  }
  // A fleet row made by the keys has its colour button like any other.
  EXPECT_EQ(dialog.FleetGrid->ButtonText(1, 2), "...");
}

TEST_F(ClassFormTest, ColourChooserStoresItsColourAndWhiteAsNone) {
  TAddClassForm dialog(form);
  dialog.AddFleet->Click();
  presenter.colourAnswers = {TColor{0x00123456}, clWhite, std::nullopt};
  dialog.FleetGrid->OnButtonClick(dialog.FleetGrid, 1, 1);
  EXPECT_EQ(dialog.FleetGrid->Cells(1, 1), "#563412");
  dialog.FleetGrid->OnButtonClick(dialog.FleetGrid, 1, 1);
  EXPECT_EQ(dialog.FleetGrid->Cells(1, 1), "");
  // Without a colour the chooser starts from the name's pastel.
  dialog.FleetGrid->OnButtonClick(dialog.FleetGrid, 1, 1);
  ASSERT_EQ(presenter.colourChoices.size(), 3u);
  EXPECT_EQ(presenter.colourChoices[2], HtmlToColor("#FFAAAA", clWindow));
  EXPECT_EQ(dialog.FleetGrid->Cells(1, 1), "");
}

TEST_F(ClassFormTest, CtrlEnterConfirmsOnlyAnAcceptedName) {
  TAddClassForm dialog(form);
  dialog.ParamChange();
  int key = kKeyEnter;
  dialog.FormKeyDown(key, ssCtrl);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(dialog.ModalResult, 0);
  dialog.SelectClass->SetText("Лазер");
  key = kKeyEnter;
  Press(dialog.FleetGrid, key, ssCtrl);
  EXPECT_EQ(dialog.ModalResult, mrOk);
}

TEST_F(ClassFormTest, LinearScoringWhileShownRecommendsTheRegattaOption) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  OffshoreAllInRaceBox().SetChecked(false);
  TAddClassForm dialog(form);
  dialog.RegScoresLinear->SetChecked(true);  // filled by a command: no hint, no mark
  EXPECT_TRUE(presenter.messages.empty());
  EXPECT_FALSE(dialog.Recalc->Checked());

  presenter.AnswerMessage(mrOk);
  presenter.AnswerModal([](TForm& f) {
    auto& d = static_cast<TAddClassForm&>(f);
    d.RegScoresLinear75->SetChecked(true);
    EXPECT_TRUE(d.Recalc->Checked());
    EXPECT_TRUE(d.ProtoRecalc->Checked());
    return static_cast<int>(mrCancel);
  });
  dialog.Run();
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].text.find("Рекомендуется включить параметр регаты"), std::string::npos);
}

}  // namespace
