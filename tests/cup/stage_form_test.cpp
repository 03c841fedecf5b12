// The stage dialog driven as a scorer would: a stage file chosen and its
// classes mapped, results loaded and scored, validation with its marks, a
// damaged file or a failing formula leaving the dialog as it was, and the
// view button starting the program without a shell.
#include "cup/stage_form.h"

#include <gtest/gtest.h>

#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/keywords.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "cup/cup_commands.h"
#include "cup/cup_regatta.h"
#include "cup/cup_state.h"
#include "cup/stage_row.h"
#include "cup/stage_slots.h"
#include "cup_document.h"
#include "document/entry_rows.h"
#include "document/race_columns.h"
#include "document/race_record.h"
#include "platform/grid_table.h"
#include "platform/key_codes.h"
#include "platform/menus.h"
#include "platform/progress_form.h"
#include "platform/scripted_presenter.h"
#include "platform/split_panel.h"
#include "platform/window_layout.h"


namespace {

using V = std::vector<std::string>;

class StageFormTest : public CupFileTest {
 protected:
  std::string stagePath;

  // A sport stage of one class "Лазер" saved in the program folder, then a
  // new cup with the cup class "Лазер".
  void SetUp() override {
    CupFileTest::SetUp();
    NewRegatta(REGATTA_KIND_SPORT);
    TAdvStringGrid* grid = AddClass("Лазер");
    SetEntry(grid, 0, "RUS", "101", "", "Иванов");
    SetEntry(grid, 1, "RUS", "202", "", "Петров");
    SetCell(grid, COL_PLACE, grid->FixedRows(), "1");
    SetCell(grid, COL_PLACE, grid->FixedRows() + 1, "2");
    stagePath = Path("stage1.rgd");
    ASSERT_TRUE(SaveRegatta(stagePath));
    NewRegatta(REGATTA_KIND_KUBOK);
    AddClass("Лазер");
    BindCupCommands(form);
  }
  static std::string Cell(TAdvStringGrid* g, int col, int row) { return g->Cells(col, row); }
  static bool Edit(TAdvStringGrid* g, int col, int row, const std::string& text) {
    std::string message;
    return g->EditCell(col, row, text, message);
  }
  std::string StageCell(int col) { return RacesGrid()->Cells(col, RacesGrid()->FixedRows()); }
};

TEST_F(StageFormTest, AStageIsAddedFromItsFileWithScoredResults) {
  presenter.AnswerModal([&](TForm& dialog) {
    auto& d = dynamic_cast<TRegatsForm&>(dialog);
    EXPECT_FALSE(d.ConfirmButton->Enabled);
    EXPECT_EQ(d.LabelErr->Caption, "Не задано название этапа");
    presenter.AnswerFile(stagePath);
    d.OpenButton->Click();
    // In the program folder the file is kept by its bare name; the class of
    // the same name is mapped with coefficient 1 and its results loaded.
    EXPECT_EQ(d.RegataFile->Text(), "stage1.rgd");
    EXPECT_EQ(d.FileClassesList->Lines(), V{"Лазер"});
    EXPECT_EQ(Cell(d.RegataClasses, 1, 1), "1");
    EXPECT_EQ(Cell(d.RegataClasses, 5, 1), "1");
    EXPECT_EQ(Cell(d.RegataClasses, 4, 1), "2");
    EXPECT_EQ(Cell(d.FinishProtocol, 3, 1), "Иванов");
    EXPECT_EQ(Cell(d.FinishProtocol, 5, 1), "2");
    EXPECT_EQ(Cell(d.FinishProtocol, 5, 2), "1");
    d.RegataName->SetText("Этап 1");
    EXPECT_TRUE(d.ConfirmButton->Enabled);
    d.ConfirmButton->Click();
    return d.ModalResult;
  });
  RunCommand(RegataAddSlot);
  EXPECT_EQ(StageCell(COL_RACENAME), "Этап 1");
  EXPECT_EQ(StageCell(COL_FILE), "stage1.rgd");
  EXPECT_EQ(StageCell(COL_REGTYPE), REG_TYPE_SPORT);
  EXPECT_EQ(ReadStageProtocol(StageCell(COL_RESULTS)).size(), 2u);
  StageClassParams mapping;
  ASSERT_TRUE(GetStageClassParams(StageCell(COL_CLASSES), "Лазер", mapping));
  EXPECT_EQ(mapping.stageClass, "Лазер");
  EXPECT_TRUE(presenter.messages.empty());
}

TEST_F(StageFormTest, MarksAndNamesBlockConfirmationUntilResolved) {
  WriteStageRow(TCupRegatta(form), -1, StageRowInput{"Старый", "", "", "", "", false, {}, {}});
  presenter.AnswerModal([&](TForm& dialog) {
    auto& d = dynamic_cast<TRegatsForm&>(dialog);
    d.RegataName->SetText("Старый ");
    EXPECT_FALSE(d.ConfirmButton->Enabled);
    EXPECT_EQ(d.LabelErr->Caption, "Этап с таким названием уже существует!");
    d.RegataName->SetText("Новый");
    EXPECT_TRUE(d.ConfirmButton->Enabled);
    // Choosing a class ticks the row and sets coefficient 1; it asks for a reload.
    EXPECT_TRUE(Edit(d.RegataClasses, 2, 1, "Лазер"));
    EXPECT_EQ(Cell(d.RegataClasses, 1, 1), "1");
    EXPECT_EQ(Cell(d.RegataClasses, 5, 1), "1");
    EXPECT_FALSE(d.ConfirmButton->Enabled);
    EXPECT_EQ(d.LabelErr->Caption, "Необходимо загрузить результаты или пересчитать очки");
    d.RegataFile->SetText(stagePath);
    d.LoadResultsButton->Click();
    EXPECT_TRUE(d.ConfirmButton->Enabled);
    // A coefficient edit asks for the points again.
    EXPECT_TRUE(Edit(d.RegataClasses, 5, 1, "2"));
    EXPECT_FALSE(d.ConfirmButton->Enabled);
    d.CalcButton->Click();
    EXPECT_TRUE(d.ConfirmButton->Enabled);
    EXPECT_EQ(Cell(d.FinishProtocol, 5, 1), "4");
    // Clearing the class unticks the row.
    EXPECT_TRUE(Edit(d.RegataClasses, 2, 1, ""));
    EXPECT_EQ(Cell(d.RegataClasses, 1, 1), "0");
    // Leaving after changes asks first.
    presenter.AnswerMessage(mrCancel);
    EXPECT_FALSE(d.OnCloseQuery(mrCancel));
    presenter.AnswerMessage(mrYes);
    EXPECT_TRUE(d.OnCloseQuery(mrCancel));
    return static_cast<int>(mrCancel);
  });
  RunCommand(RegataAddSlot);
  EXPECT_EQ(RacesGrid()->RowCount(), RacesGrid()->FixedRows() + 1) << "nothing was added";
  ASSERT_EQ(presenter.messages.size(), 2u);
  EXPECT_NE(presenter.messages[0].text.find("Прекратить ввод данных этапа"), std::string::npos);
}

TEST_F(StageFormTest, ADamagedFileOrAFailingFormulaLeavesTheResultsAsTheyWere) {
  WriteBytes(Path("cut.rgd"), Bytes(stagePath).substr(0, 200));
  presenter.AnswerModal([&](TForm& dialog) {
    auto& d = dynamic_cast<TRegatsForm&>(dialog);
    d.RegataName->SetText("Этап");
    d.RegataFile->SetText(stagePath);
    EXPECT_TRUE(Edit(d.RegataClasses, 2, 1, "Лазер"));
    d.LoadResultsButton->Click();
    const std::vector<std::vector<std::string>> before = d.ResultRows();
    d.RegataFile->SetText("cut.rgd");
    d.LoadResultsButton->Click();
    EXPECT_EQ(d.ResultRows(), before) << "a cut file changes nothing";
    d.RegataFile->SetText("none.rgd");
    d.LoadResultsButton->Click();
    EXPECT_EQ(d.ResultRows(), before) << "a missing file changes nothing";

    // A failing formula: no points stay and confirmation waits for a good one.
    EXPECT_TRUE(Edit(d.RegataClasses, 5, 1, "=points/"));
    d.CalcButton->Click();
    EXPECT_EQ(Cell(d.FinishProtocol, 5, 1), "");
    EXPECT_EQ(Cell(d.FinishProtocol, 5, 2), "");
    EXPECT_FALSE(d.ConfirmButton->Enabled);
    EXPECT_TRUE(Edit(d.RegataClasses, 5, 1, "=points+1"));
    d.CalcButton->Click();
    EXPECT_TRUE(d.ConfirmButton->Enabled);
    return static_cast<int>(mrCancel);
  });
  RunCommand(RegataAddSlot);
  EXPECT_EQ(presenter.messages.size(), 2u) << "the cut file and the missing file";
  EXPECT_EQ(presenter.plainMessages.size(), 1u) << "the failing formula";
}

// Every activation reads the stage file again, so a file changed while the
// scorer was in another window shows on coming back. A reading that fails
// is told once: closing the message activates the dialog again, and the
// same failure must not come back for ever; the open button still tells.
TEST_F(StageFormTest, EachActivationReadsTheFileAgainAndTellsAFailureOnce) {
  const std::string good = Bytes(stagePath);
  std::string renamed = good;
  for (size_t at = renamed.find("Лазер"); at != std::string::npos; at = renamed.find("Лазер", at))
    renamed.replace(at, 5, "Финны");
  TRegatsForm d(form);
  d.RegataFile->SetText(stagePath);
  const struct {
    const char* what;
    std::string bytes;  // empty: activated again, the file as it was
    bool byOpenButton;  // read by the open button's step, not by an activation
    V classes;
    size_t told;
  } steps[] = {
      {"first activation", good, false, {"Лазер"}, 0},
      {"the file changed meanwhile", renamed, false, {"Финны"}, 0},
      {"a damaged file", good.substr(0, 200), false, {"Финны"}, 1},
      {"activated again by closing the message", "", false, {"Финны"}, 1},
      {"read by the open button", "", true, {"Финны"}, 2},
      {"mended", good, false, {"Лазер"}, 2},
      {"damaged once more", good.substr(0, 200), false, {"Лазер"}, 3},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    if (!step.bytes.empty()) WriteBytes(stagePath, step.bytes);
    if (step.byOpenButton)
      EXPECT_FALSE(d.LoadClasses());
    else
      d.OnActivate();
    EXPECT_EQ(d.FileClassesList->Lines(), step.classes);
    EXPECT_EQ(presenter.messages.size(), step.told);
  }
}

TEST_F(StageFormTest, ViewButtonStartsTheProgramOnAnExistingFileOnly) {
  TRegatsForm d(form);
  d.RegataFile->SetText("stage1.rgd");
  d.ViewButton->Click();
  ASSERT_EQ(presenter.started.size(), 1u);
  EXPECT_EQ(presenter.started[0].arguments, (V{stagePath, "-nocontrol"}));
  d.RegataFile->SetText("missing <b>.rgd");
  d.ViewButton->Click();
  EXPECT_EQ(presenter.started.size(), 1u);
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].text.find("missing &lt;b&gt;.rgd"), std::string::npos);
}

TEST_F(StageFormTest, EditingAnIncludedStageMergesItAgain) {
  presenter.AnswerModal([&](TForm& dialog) {
    auto& d = dynamic_cast<TRegatsForm&>(dialog);
    d.RegataName->SetText("Этап 1");
    presenter.AnswerFile(stagePath);
    d.OpenButton->Click();
    d.ConfirmButton->Click();
    return d.ModalResult;
  });
  RunCommand(RegataAddSlot);
  const int row = RacesGrid()->FixedRows();
  ClickRaceButton(row);
  ASSERT_TRUE(IsActiveRace(StageCell(COL_RACEBUTTON)));
  presenter.AnswerModal([&](TForm& dialog) {
    auto& d = dynamic_cast<TRegatsForm&>(dialog);
    EXPECT_EQ(d.Caption, "Изменение этапа");
    EXPECT_EQ(d.RegataName->Text(), "Этап 1");
    EXPECT_EQ(Cell(d.FinishProtocol, 3, 2), "Петров");
    d.RegataName->SetText("Первый этап");
    EXPECT_TRUE(Edit(d.RegataClasses, 5, 1, "3"));
    d.CalcButton->Click();
    d.ConfirmButton->Click();
    return d.ModalResult;
  });
  RacesGrid()->SetRow(row);
  RunCommand(RegataEditSlot);
  ASSERT_TRUE(SelectClass("Лазер", false));
  ASSERT_TRUE(BindShownClass());
  EXPECT_EQ(RaceCount(), 1);
  EXPECT_EQ(FirstLine(ShownClassGrid()->Cells(RaceCol(0), ROW_RACENAME)), "Первый этап");
  EXPECT_EQ(ShownClassGrid()->Cells(COL_POINTS, ShownClassGrid()->FixedRows()), "6");
}

// The arrangement of the grids comes back as it was left; a dialog never
// kept opens one above the other.
TEST_F(StageFormTest, TheGridsOpenInTheArrangementLeftLastTime) {
  LayoutRegistry().EraseAll();
  bool sideBySide = true;
  presenter.AnswerModal([&](TForm& dialog) {
    auto& d = dynamic_cast<TRegatsForm&>(dialog);
    sideBySide = d.SideBySide();
    EXPECT_TRUE(d.VDesignButton->Visible);
    EXPECT_FALSE(d.HDesignButton->Visible);
    // Turned side by side, with the panel dragged to 300 pixels.
    d.VDesignButton->Click();
    EXPECT_TRUE(d.SideBySide());
    EXPECT_TRUE(d.HDesignButton->Visible);
    EXPECT_FALSE(d.VDesignButton->Visible);
    d.PanelBottom->FirstPaneWidth = 300;
    d.PanelBottom->FirstPaneHeight = 250;
    d.PanelBottom->OnSplitterMoved();
    return static_cast<int>(mrCancel);
  });
  RunCommand(RegataAddSlot);
  EXPECT_FALSE(sideBySide);
  EXPECT_EQ(LayoutRegistry().Read("RegatsForm", "Horizontal"), 0);
  EXPECT_EQ(LayoutRegistry().Read("RegatsForm", "PanelClassesWidthV"), 300);
  EXPECT_EQ(LayoutRegistry().Read("RegatsForm", "PanelClassesHeightV"), 250);

  presenter.AnswerModal([&](TForm& dialog) {
    auto& d = dynamic_cast<TRegatsForm&>(dialog);
    EXPECT_TRUE(d.SideBySide());
    EXPECT_EQ(d.PanelBottom->FirstPaneWidth, 300);
    // Back one above the other: the height kept for that arrangement.
    LayoutRegistry().Write("RegatsForm", "PanelClassesHeightH", 180);
    d.HDesignButton->Click();
    EXPECT_FALSE(d.SideBySide());
    EXPECT_EQ(d.PanelBottom->FirstPaneHeight, 180);
    return static_cast<int>(mrCancel);
  });
  RunCommand(RegataAddSlot);
  EXPECT_EQ(LayoutRegistry().Read("RegatsForm", "Horizontal"), 1) << "closing keeps the arrangement";
  LayoutRegistry().EraseAll();
}

// The results grid's keys: rows appended, inserted and removed with their
// running numbers, the only row emptied but kept.
TEST_F(StageFormTest, ResultGridKeysAddAndRemoveRows) {
  TRegatsForm d(form);
  d.SetResultRows({{"Лазер", "RUS 1", "Иванов"}, {"Лазер", "RUS 2", "Петров"}});
  TAdvStringGrid* g = d.FinishProtocol;
  auto press = [&](int row, int key, TShiftState shift) {
    g->SetRow(row);
    int code = key;
    g->OnKeyDown(g, code, shift);
    EXPECT_EQ(code, 0) << "the key is used up";
  };
  auto names = [&] {
    V cells;
    for (int r = 1; r < g->RowCount(); ++r) cells.push_back(g->Cells(0, r) + ":" + g->Cells(3, r));
    return cells;
  };
  press(2, kKeyDown, 0);
  EXPECT_EQ(names(), (V{"1:Иванов", "2:Петров", "3:"}));
  EXPECT_EQ(g->Row(), 3);
  press(2, kKeyInsert, ssCtrl);
  EXPECT_EQ(names(), (V{"1:Иванов", "2:", "3:Петров", "4:"}));
  press(1, kKeyInsert, 0);
  EXPECT_EQ(names(), (V{"1:", "2:Иванов", "3:", "4:Петров", "5:"}));
  press(4, kKeyDelete, ssCtrl);
  EXPECT_EQ(names(), (V{"1:", "2:Иванов", "3:", "4:"}));
  EXPECT_EQ(g->Row(), 4);
  EXPECT_TRUE(d.Changed);
  for (int i = 0; i < 3; ++i) press(1, kKeyDelete, ssCtrl);
  EXPECT_EQ(names(), (V{"1:"}));
  g->SetCells(3, 1, "Сидоров");
  press(1, kKeyDelete, ssCtrl);
  EXPECT_EQ(names(), (V{"1:"})) << "the only row is emptied, never removed";
  // Keys the grid leaves alone go on.
  int other = kKeyDown;
  g->OnKeyDown(g, other, ssShift);
  EXPECT_EQ(other, kKeyDown);
}

// The menu names the row its delete entry would remove, and removes it.
TEST_F(StageFormTest, ResultMenuNamesAndRemovesTheClickedRow) {
  TRegatsForm d(form);
  d.SetResultRows({{"Лазер", "RUS 1", "Иванов"}, {"Лазер", "RUS 2", "Петров"}});
  TAdvStringGrid* g = d.FinishProtocol;
  ASSERT_EQ(g->PopupMenu, d.FinishProtocolMenu.get());
  g->OnRightClickCell(g, 2, 3);
  EXPECT_EQ(d.FinishProtocolDeleteRow->Caption, "Удалить строку <Лазер RUS 2 Петров...>");
  d.FinishProtocolDeleteRow->Click();
  EXPECT_EQ(g->RowCount(), 2);
  EXPECT_EQ(g->Cells(3, 1), "Иванов");
  d.FinishProtocolInsertRow->Click();
  EXPECT_EQ(g->Cells(3, 2), "Иванов");
  EXPECT_EQ(g->Cells(0, 2), "2");
}

// Escape typed in a field drops the edits without asking; in the results
// grid it asks first when anything changed.
TEST_F(StageFormTest, EscapeClosesAtOnceFromAFieldButAsksFromTheResults) {
  const struct {
    const char* target;
    int answer;
    int closedWith;
    size_t questions;
  } cases[] = {
      {"RegataName", 0, mrCancel, 0},
      {"RegataNote", 0, mrCancel, 0},
      {"FinishProtocol", mrCancel, 0, 1},
      {"FinishProtocol", mrYes, mrCancel, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    presenter.messages.clear();
    TRegatsForm d(form);
    d.Showing = true;
    d.RegataName->SetText("Этап");
    ASSERT_TRUE(d.Changed);
    d.ModalResult = 0;
    if (c.answer) presenter.AnswerMessage(c.answer);
    int key = kKeyEscape;
    d.KeyTarget = d.FindComponent(c.target);
    d.OnKeyDown(key, 0);
    if (key != 0) d.FinishProtocol->OnKeyDown(d.FinishProtocol, key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(d.ModalResult, c.closedWith);
    EXPECT_EQ(presenter.messages.size(), c.questions);
  }
}

// Loading a stage shows its progress class by class and ends it; the file
// read stays with the cup for the next dialog's lists.
TEST_F(StageFormTest, LoadingShowsProgressAndTheFileReadStaysForTheNextDialog) {
  std::vector<std::string> headers;
  bool shownWhileLoading = false;
  Connection watch = ProgressForm().OnUpdate.Connect([&](const TProgressForm& p, bool) {
    headers.push_back(p.Header3.Caption);
    shownWhileLoading = shownWhileLoading || p.Visible;
  });
  presenter.AnswerModal([&](TForm& dialog) {
    auto& d = dynamic_cast<TRegatsForm&>(dialog);
    presenter.AnswerFile(stagePath);
    d.OpenButton->Click();
    return static_cast<int>(mrCancel);
  });
  RunCommand(RegataAddSlot);
  EXPECT_TRUE(shownWhileLoading);
  EXPECT_FALSE(ProgressForm().Visible);
  EXPECT_NE(std::find(headers.begin(), headers.end(), "Загрузка <Лазер> для <Лазер>"), headers.end());
  EXPECT_EQ(TCupRegatta(form).State().StageFileRead.classes, V{"Лазер"});

  TRegatsForm next(form);
  TAdvStringGrid* g = next.RegataClasses;
  TEditorType type = edNormal;
  g->ClearComboString();
  g->OnGetEditorType(g, 2, 1, type);
  EXPECT_EQ(type, edComboEdit);
  EXPECT_EQ(g->ComboStrings(), V{"Лазер"});
}

}  // namespace
