// Deleting a class after the question; the races table and the saved fleet
// variants keep the class's name.
#include <gtest/gtest.h>

#include "class_command_fixture.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "platform/grid_table.h"

namespace {

// Checks the command that deletes a class: the question it asks, what goes after a yes and what
// stays after a refusal. TwoClasses gives the first class one entry and one race, and adds
// Оптимист only afterwards so that both land in the first. It clears the changed mark last, since
// laying out the regatta may set it, and so IsChanged tells only of the command. The answer to the
// question has to be queued before RunOn selects the class's row and runs the command.
class ClassDelTest : public ClassCommandTest {
 protected:
  void TwoClasses(const std::string& first) {
    NewRegatta(REGATTA_KIND_SPORT);
    TAdvStringGrid* grid = AddClass(first);
    SetEntry(grid, 0, "RUS", "1");
    AddRaceGroup("R_1");
    AddClass("Оптимист");
    RacesGrid()->SetRowCount(RacesGrid()->FixedRows() + 1);
    RacesGrid()->SetCells(COL_CLASSES, RacesGrid()->FixedRows(), first + ";Оптимист");
    SetChanged(false);
  }
};

TEST_F(ClassDelTest, TheQuestionShowsTheNameAsTextAndYesDeletes) {
  TwoClasses("Лазер <i>");
  presenter.AnswerMessage(mrYes);
  RunOn(ClassDelSlot, "Лазер <i>");
  ASSERT_EQ(presenter.messages.size(), 1u);
  const MessageRequest& question = presenter.messages[0];
  EXPECT_EQ(question.buttons, 1);
  // The name holds markup on purpose: the question is itself marked up, so the name must arrive
  // escaped to be shown as typed.
  EXPECT_NE(question.text.find("Класс \tЛазер &lt;i&gt;"), std::string::npos);
  EXPECT_EQ(question.text.find("<i>"), std::string::npos);
  EXPECT_NE(question.text.find("со всем входящими в него участниками<br> и их результатами<br>"), std::string::npos);
  EXPECT_NE(question.text.find("Число участников \t1"), std::string::npos);
  EXPECT_NE(question.text.find("Проведено гонок  \t1"), std::string::npos);

  EXPECT_EQ(regatta.ClassNames(), std::vector<std::string>{"Оптимист"});
  EXPECT_EQ(RowOf("Лазер <i>"), -1);
  // Two pages belong to no class; with the page of Оптимист that makes three.
  EXPECT_EQ(PageCount(), 3);
  EXPECT_EQ(RacesGrid()->Cells(COL_CLASSES, RacesGrid()->FixedRows()), "Лазер <i>;Оптимист");
  EXPECT_TRUE(IsChanged());
}

TEST_F(ClassDelTest, DeclinedChangesNothingAndTheOnlyClassEmptiesItsRow) {
  TwoClasses("Лазер");
  const int rows = ClassList()->RowCount();
  presenter.AnswerMessage(mrCancel);
  RunOn(ClassDelSlot, "Лазер");
  EXPECT_EQ(regatta.ClassNames(), (std::vector<std::string>{"Лазер", "Оптимист"}));
  EXPECT_FALSE(IsChanged());

  presenter.AnswerMessage(mrYes);
  RunOn(ClassDelSlot, "Лазер");
  presenter.AnswerMessage(mrYes);
  RunOn(ClassDelSlot, "Оптимист");
  EXPECT_TRUE(regatta.ClassNames().empty());
  // Two deletions take away just one row: the first removes its row, while the last class leaves
  // its row behind, emptied.
  EXPECT_EQ(ClassList()->RowCount(), rows - 1);
  EXPECT_EQ(ClassList()->Cells(COL_CLASS, ClassList()->FixedRows()), "");
  EXPECT_EQ(PageCount(), 2);

  // A row without a name only beeps.
  int beeps = 0;
  OnBeep([&beeps] { ++beeps; });
  // No answer is queued here, as no question is expected for an empty row.
  ClassList()->SetRow(ClassList()->FixedRows());
  Run(ClassDelSlot);
  EXPECT_EQ(beeps, 1);
}

TEST_F(ClassDelTest, AScoringGroupsQuestionNamesTheGroup) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  AddClass("Группа 1", GroupParams(CALCTYPE_TOD));
  presenter.AnswerMessage(mrCancel);
  RunOn(ClassDelSlot, "Группа 1");
  ASSERT_EQ(presenter.messages.size(), 1u);
  const std::string& text = presenter.messages[0].text;
  // Position 0 means the text begins with the group wording. The group has no entries or races
  // here, and the part about participants is expected to be absent.
  EXPECT_EQ(text.find("Вы уверены в необходимости удалить группу из регаты<br><br>Группа \tГруппа 1"), 0u);
  EXPECT_EQ(text.find("со всем"), std::string::npos);
}

}  // namespace
