// Deleting participants (one, a block, the last one) and moving their rows.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "platform/grid_table.h"
#include "sailor_command_fixture.h"

namespace {

// Runs the delete command on one row or a block, and drags rows within the class grid, checking
// the order left by reading the sail numbers from top to bottom. Each deletion of a participant
// asks first, so its answer is queued before Run. A change that goes through must renumber the
// rows, set the change mark and write the recovery copy, while a refused one writes no copy.
class SailorDelTest : public SailorCommandTest {
 protected:
  void SetUp() override {
    SailorCommandTest::SetUp();
    SetEntry(laser, 0, "RUS", "1", "", "Первый" + WRAPDELIMITER + "Матрос <b>");
    SetEntry(laser, 1, "RUS", "2", "", "Второй");
    SetEntry(laser, 2, "RUS", "3", "", "Третий");
    laser->AutoNumberCol(COL_NN);
    // Called for its side effect: it waits for queued writes and removes a copy left by the
    // set-up, so later checks see only what the test itself caused.
    RecoveryCopyWritten();
  }
  void Select(int first, int count) {
    laser->SetRow(DataRow(first));
    laser->SelectRows(DataRow(first), count);
  }
  std::vector<std::string> Sails() {
    std::vector<std::string> sails;
    for (int r = laser->FixedRows(); r <= laser->LastDataRow(); ++r) sails.push_back(laser->Cells(COL_SAIL, r));
    return sails;
  }
};

TEST_F(SailorDelTest, DeletesTheParticipantAfterTheQuestion) {
  Select(0, 1);
  presenter.AnswerMessage(mrCancel);
  Run(SailorDelSlot);
  EXPECT_EQ(Sails(), (std::vector<std::string>{"1", "2", "3"}));
  ASSERT_EQ(presenter.messages.size(), 1u);
  // Refers into the presenter's list, so it is read before the next Run adds a message.
  const std::string& text = presenter.messages[0].text;
  // The crew one line under the other, its text escaped.
  EXPECT_NE(text.find("Первый<br><ind x=\"120\">Матрос &lt;b&gt;"), std::string::npos);
  EXPECT_NE(text.find("Лазер"), std::string::npos);
  EXPECT_FALSE(RecoveryCopyWritten());

  presenter.AnswerMessage(mrYes);
  Run(SailorDelSlot);
  EXPECT_EQ(Sails(), (std::vector<std::string>{"2", "3"}));
  EXPECT_EQ(laser->Cells(COL_NN, DataRow(0)), "1");
  EXPECT_TRUE(IsChanged());
  EXPECT_TRUE(RecoveryCopyWritten());
}

TEST_F(SailorDelTest, TheLastParticipantLeavesOneEmptyRow) {
  for (int n = 0; n < 3; ++n) {
    // Row 0 each time, since the remaining participants move up after a deletion.
    Select(0, 1);
    presenter.AnswerMessage(mrYes);
    Run(SailorDelSlot);
  }
  EXPECT_EQ(Sails(), std::vector<std::string>{""});
  // An empty row asks nothing.
  Select(0, 1);
  // No answer is queued here, and the count of three messages shows that no question came.
  Run(SailorDelSlot);
  EXPECT_EQ(presenter.messages.size(), 3u);
}

TEST_F(SailorDelTest, DeletesABlockOrEveryRow) {
  Select(1, 2);
  presenter.AnswerMessage(mrYes);
  Run(SailorDelSlot);
  EXPECT_EQ(Sails(), std::vector<std::string>{"1"});
  EXPECT_NE(presenter.messages.back().text.find("группу из 2 участников"), std::string::npos);

  SetEntry(laser, 1, "RUS", "2", "", "Второй");
  Select(0, 2);
  presenter.AnswerMessage(mrYes);
  Run(SailorDelSlot);
  EXPECT_EQ(Sails(), std::vector<std::string>{""});
  EXPECT_TRUE(RecoveryCopyWritten());
}

TEST_F(SailorDelTest, RowsMoveOnlyAmongTheParticipantsAndTheMoveIsKept) {
  laser->RowMoving = true;
  // The header and the row past the last participant cannot be dragged.
  EXPECT_FALSE(laser->DragRow(ROW_HEADERS, DataRow(1)));
  EXPECT_FALSE(laser->DragRow(laser->LastDataRow() + 1, DataRow(0)));
  EXPECT_FALSE(RecoveryCopyWritten());
  // Cleared so that the mark checked below can come only from the move.
  SetChanged(false);
  EXPECT_TRUE(laser->DragRow(DataRow(2), DataRow(0)));
  // The third row goes to the top and the other two shift down, each keeping its order; the
  // numbers then follow the new positions.
  EXPECT_EQ(Sails(), (std::vector<std::string>{"3", "1", "2"}));
  EXPECT_EQ(laser->Cells(COL_NN, DataRow(0)), "1");
  EXPECT_EQ(laser->Cells(COL_NN, DataRow(2)), "3");
  EXPECT_TRUE(IsChanged());
  EXPECT_TRUE(RecoveryCopyWritten());
}

}  // namespace
