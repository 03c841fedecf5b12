// The stage dialog driven as a scorer would: a stage file chosen and its
// classes mapped, results loaded and scored, validation with its marks, a
// damaged file or a failing formula leaving the dialog as it was, and the
// view button starting the program without a shell.
#include "cup/stage_form.h"

#include <gtest/gtest.h>

#include "core/keywords.h"
#include "core/text.h"
#include "cup/cup_commands.h"
#include "cup/stage_row.h"
#include "cup/stage_slots.h"
#include "document/race_record.h"
#include "document/regatta_file_fixture.h"

namespace {

using V = std::vector<std::string>;

class StageFormTest : public RegattaFileTest {
 protected:
  std::string stagePath;

  // A sport stage of one class "Лазер" saved in the program folder, then a
  // new cup with the cup class "Лазер".
  void SetUp() override {
    RegattaFileTest::SetUp();
    NewRegatta(REGATTA_KIND_SPORT);
    TAdvStringGrid* grid = AddClass("Лазер");
    SetEntry(grid, 0, "RUS", "101", "", "Иванов");
    SetEntry(grid, 1, "RUS", "202", "", "Петров");
    SetCell(grid, COL_PLACE, grid->FixedRows(), "1");
    SetCell(grid, COL_PLACE, grid->FixedRows() + 1, "2");
    stagePath = Path("stage1.rgd");
    ASSERT_TRUE(form.SaveRegatta(stagePath));
    NewRegatta(REGATTA_KIND_KUBOK);
    AddClass("Лазер");
    BindCupCommands(form);
  }
  static std::string Cell(TAdvStringGrid* g, int col, int row) { return g->Cells(col, row); }
  static bool Edit(TAdvStringGrid* g, int col, int row, const std::string& text) {
    std::string message;
    return g->EditCell(col, row, text, message);
  }
  std::string StageCell(int col) { return form.RacesGrid->Cells(col, form.RacesGrid->FixedRows()); }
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
  form.RunGridCommand(RegataAddSlot);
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
  WriteStageRow(form, -1, StageRowInput{"Старый", "", "", "", "", false, {}, {}});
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
  form.RunGridCommand(RegataAddSlot);
  EXPECT_EQ(form.RacesGrid->RowCount(), form.RacesGrid->FixedRows() + 1) << "nothing was added";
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
  form.RunGridCommand(RegataAddSlot);
  EXPECT_EQ(presenter.messages.size(), 2u) << "the cut file and the missing file";
  EXPECT_EQ(presenter.plainMessages.size(), 1u) << "the failing formula";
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
  form.RunGridCommand(RegataAddSlot);
  const int row = form.RacesGrid->FixedRows();
  form.RaceActivate(nullptr, row, -1, true, false, false);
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
  form.RacesGrid->SetRow(row);
  form.RunGridCommand(RegataEditSlot);
  ASSERT_TRUE(form.SelectClassPage("Лазер", false, ""));
  ASSERT_TRUE(form.SetClassParams(form.CurClassPage));
  EXPECT_EQ(form.RaceCount, 1);
  EXPECT_EQ(FirstLine(form.CurClassGrid->Cells(form.FirstRaceCol, ROW_RACENAME)), "Первый этап");
  EXPECT_EQ(form.CurClassGrid->Cells(COL_POINTS, form.CurClassGrid->FixedRows()), "6");
}

}  // namespace
