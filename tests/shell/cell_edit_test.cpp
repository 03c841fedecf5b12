// Free-text editing of class-grid cells, blocks, column titles and race
// comments.
#include "class_grid_fixture.h"
#include "core/class_columns.h"
#include "core/rating_terms.h"
#include "platform/grid_table.h"
#include "shell/edit_form.h"

namespace {

// AnswerEdit only queues the answer, so it has to come before the EditCellClick that opens the
// dialog.
class CellEditTest : public ClassGridTest {
 protected:
  // Answers the edit dialog with these memo lines (OK), recording its header.
  std::vector<std::string> header;
  // The memo as the dialog opened, taken before the answer replaces its lines.
  std::vector<std::string> memoShown;
  // The answer runs after this call has returned, so the lines are captured by value. A result of
  // 1 is OK and 2 is Cancel.
  void AnswerEdit(std::vector<std::string> lines, int result = 1) {
    presenter.AnswerModal([this, lines, result](TForm& f) {
      auto& dialog = static_cast<TEditForm&>(f);
      header = dialog.TextLines();
      memoShown = dialog.EditMemo->Lines();
      dialog.EditMemo->SetLines(lines);
      return result;
    });
  }
};

TEST_F(CellEditTest, SingleCellWritesTheNonBlankLinesAndMarksTheRegattaChanged) {
  MakeClass(REGATTA_KIND_SPORT, 2, {});
  Put(COL_FIO, Row(0), CellOf({"Иванов", "", "Петров"}));
  StoreClassGridPos(COL_FIO, Row(0));
  grid->SetCol(COL_FIO);
  grid->SetRow(Row(0));
  // Cleared after the setup, so that a set flag at the end can only come from the edit.
  SetChanged(false);
  AnswerEdit({"Сидоров", "  ", "Козлов"});
  EditCellClick();
  EXPECT_EQ(memoShown, (std::vector<std::string>{"Иванов", "", "Петров"}));
  EXPECT_EQ(grid->Cells(COL_FIO, Row(0)), CellOf({"Сидоров", "Козлов"}));
  EXPECT_TRUE(IsChanged());

  AnswerEdit({" "});
  EditCellClick();
  EXPECT_EQ(grid->Cells(COL_FIO, Row(0)), "");
  // Cancelled, so the typed text must not reach the cell.
  AnswerEdit({"не записано"}, 2);
  EditCellClick();
  EXPECT_EQ(grid->Cells(COL_FIO, Row(0)), "");
}

TEST_F(CellEditTest, BlockEditWarnsOfDifferentValuesAndOverwritesAll) {
  MakeClass(REGATTA_KIND_SPORT, 3, {});
  StoreClassGridPos(COL_COUNTRY, Row(0));
  // The entries start as RUS, so the block now holds RUS, RUS and UKR and the warning is due.
  Put(COL_COUNTRY, Row(2), "UKR");
  grid->SetSelection({COL_COUNTRY, Row(0), COL_COUNTRY, Row(2)});
  AnswerEdit({"BLR"});
  EditCellClick();
  ASSERT_EQ(header.size(), 2u);
  EXPECT_NE(header[1].find("Ячейки имеют различающиеся значения"), std::string::npos);
  for (int n = 0; n < 3; ++n) EXPECT_EQ(grid->Cells(COL_COUNTRY, Row(n)), "BLR");
}

TEST_F(CellEditTest, TitleOfATrailingColumnForAllClassesLandsFromTheRight) {
  MakeClass(REGATTA_KIND_SPORT, 1, {"R_1", "R_2"});
  TAdvStringGrid* laser = grid;
  TAdvStringGrid* finn = AddClass("Финн");
  ShowClassPage();
  ASSERT_EQ(ShownClassGrid(), finn);
  SelectClass("Лазер");
  grid = ShownClassGrid();
  // COL_TEAM is an offset from the right end. The first class has two race groups and the second
  // none, so the same title sits at a different index in each grid.
  const int team = laser->ColCount() + COL_TEAM;
  grid->SetRow(ROW_HEADERS);
  grid->SetCol(team);
  AnswerEdit({"Клуб"});
  // Yes to the question puts the title into the other class too.
  presenter.AnswerMessage(mrYes);
  EditCellClick();
  EXPECT_EQ(laser->Cells(team, ROW_HEADERS), "Клуб");
  EXPECT_EQ(finn->Cells(finn->ColCount() + COL_TEAM, ROW_HEADERS), "Клуб");
  EXPECT_NE(laser->ColCount(), finn->ColCount());
  EXPECT_EQ(ShownClassGrid(), laser);  // the page shown before

  // A title cleared on OK goes back to the column's default name.
  grid->SetRow(ROW_HEADERS);
  grid->SetCol(team);
  AnswerEdit({""});
  presenter.AnswerMessage(mrNo);
  EditCellClick();
  EXPECT_EQ(laser->Cells(team, ROW_HEADERS), COL_TEAM_NAME);
}

TEST_F(CellEditTest, CoefficientTitleIsNeverOfferedToOtherGroups) {
  MakeClass(REGATTA_KIND_OFFSHORE, 1, {}, GroupParams(CALCTYPE_TOD));
  // A second group with the same parameters, so there is another grid the title could have been
  // offered to.
  AddClass("Группа Б", GroupParams(CALCTYPE_TOD));
  SelectClass("Лазер");
  grid = ShownClassGrid();
  grid->SetRow(ROW_HEADERS);
  grid->SetCol(grid->ColCount() + COL_KOF);
  AnswerEdit({"Коэф."});
  // Counted before the edit; an unchanged count afterwards shows that no question was asked.
  const size_t asked = presenter.messages.size();
  EditCellClick();
  EXPECT_EQ(grid->Cells(grid->ColCount() + COL_KOF, ROW_HEADERS), "Коэф.");
  EXPECT_EQ(presenter.messages.size(), asked);
}

}  // namespace
