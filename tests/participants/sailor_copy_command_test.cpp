// Copying participants into another class: identity and crew, and with
// either option their races or their totals as qualification columns.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/result_codes.h"
#include "platform/grid_table.h"
#include "sailor_command_fixture.h"

namespace {

// Copies participants from one class into another through the copy dialog and reads the target's
// rows and columns. SetUp gives the source three participants with totals 10, 11 and 12 and two
// race groups, and the target one participant that equals the source's second. Copy selects a
// block, answers the dialog with the wanted options and runs the command, which leaves the target
// as the bound class. The tests cover copying with neither option, with totals and with races, and
// a second copy that must reuse the columns of the first.
class SailorCopyTest : public SailorCommandTest {
 protected:
  TAdvStringGrid* finn = nullptr;
  void SetUp() override {
    SailorCommandTest::SetUp();
    ASSERT_TRUE(SelectClass("Лазер"));
    AddRaceGroup("R_1");
    AddRaceGroup("R_2");
    for (int n = 0; n < 3; ++n) {
      SetEntry(laser, n, "RUS", std::to_string(n + 1), "", "Участник " + std::to_string(n + 1));
      SetCell(laser, COL_POINTS, DataRow(n), std::to_string(10 + n));
      SetCell(laser, COL_PLACE, DataRow(n), std::to_string(n + 1));
    }
    SetCell(laser, COL_PLACE + 1, DataRow(0), "?");
    ASSERT_TRUE(regatta.RebindClass());
    const int first = regatta.FirstRaceCol();
    laser->SetCells(first, ROW_RACENAME, "Гонка 1");
    laser->SetCells(first + 2, ROW_RACENAME, "Гонка 2");
    laser->SetCells(first, DataRow(0), MarkDiscarded("5"));
    laser->SetCells(first + 2, DataRow(0), "1");
    finn = AddClass("Финн", "", "Юниоры" + FILEWRAPDELIMITER);
    // Matches sail 2 of the source in spite of the lower case and the trailing blank.
    SetEntry(finn, 0, "rus ", "2", "", "Уже есть");
    regatta.ClassListChanged();
    ASSERT_TRUE(SelectClass("Лазер"));
  }
  void Copy(int first, int count, bool races, bool results) {
    // A copy leaves the target bound, so a repeated call has to go back to the source first.
    ASSERT_TRUE(SelectClass("Лазер"));
    laser->SetRow(DataRow(first));
    laser->SelectRows(DataRow(first), count);
    presenter.AnswerModal([=](TForm& dialog) {
      auto& d = static_cast<TCopyForm&>(dialog);
      // The source class is no target.
      EXPECT_EQ(d.CopyClass->Items, std::vector<std::string>{"Финн"});
      EXPECT_FALSE(d.CopyButton->Enabled);
      d.CopyClass->SetText("Финн");
      EXPECT_TRUE(d.CopyButton->Enabled);
      // The two options exclude each other: with the totals ticked first, ticking the races must
      // untick them. The wanted value is set afterwards only when the races are off.
      d.CopyResults->SetChecked(true);
      d.CopyRaces->SetChecked(races);
      EXPECT_FALSE(races && d.CopyResults->Checked());
      if (!races) d.CopyResults->SetChecked(results);
      return static_cast<int>(mrOk);
    });
    Run(SailorCopySlot);
  }
  std::string FinnCell(int col, int n) { return Cell(finn, col, finn->FixedRows() + n); }
};

TEST_F(SailorCopyTest, APresentParticipantIsSkippedWithAWarning) {
  presenter.AnswerMessage(mrOk);
  Copy(0, 3, false, false);
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].text.find("будет пропущена"), std::string::npos);
  EXPECT_EQ(FinnCell(COL_FIO, 0), "Уже есть");
  // Row 0 stays with the participant already there, and sails 1 and 3 are appended below it.
  EXPECT_EQ(FinnCell(COL_SAIL, 1), "1");
  EXPECT_EQ(FinnCell(COL_SAIL, 2), "3");
  // The extra scoring of the same name is marked in the target.
  EXPECT_EQ(FinnCell(COL_PLACE + 1, 1), "-");
  EXPECT_EQ(regatta.ClassName(), "Финн");
  EXPECT_TRUE(IsChanged());
}

// No message answer is queued, because with totals a present participant is updated and not
// skipped. Row 0 takes sail 2 with its total 11, and sail 1 with total 10 goes to the row below.
TEST_F(SailorCopyTest, TotalsBecomeOneQualificationGroupReusedNextTime) {
  Copy(0, 2, false, true);
  ASSERT_TRUE(SelectClass("Финн"));
  const int c = regatta.FirstRaceCol();
  EXPECT_EQ(finn->Cells(c, ROW_HEADERS), RACEKVALHEADER3 + " Очки");
  EXPECT_EQ(finn->Cells(c, ROW_RACENAME), "Лазер");
  // The present participant's own row takes the totals.
  EXPECT_EQ(FinnCell(COL_FIO, 0), "Участник 2");
  EXPECT_EQ(finn->Cells(c, finn->FixedRows()), "11");
  EXPECT_EQ(finn->Cells(c, finn->FixedRows() + 1), "10");
  const int columns = finn->ColCount();
  Copy(2, 1, false, true);
  EXPECT_EQ(finn->ColCount(), columns);
  EXPECT_EQ(FinnCell(COL_SAIL, 2), "3");
}

TEST_F(SailorCopyTest, RacesBecomeQualificationColumnsInTheirOrder) {
  for (bool outKval : {false, true}) {
    OutKvalRacesBox().SetChecked(outKval);
    Copy(0, 1, true, false);
    ASSERT_TRUE(SelectClass("Финн"));
    const int c = regatta.FirstRaceCol();
    EXPECT_EQ(finn->Cells(c, ROW_RACESID), RACEKVALHEADER3);
    EXPECT_EQ(finn->Cells(c, ROW_RACENAME), "Гонка 1");
    EXPECT_EQ(finn->Cells(c + 2, ROW_RACENAME), "Гонка 2");
    // The copied participant was appended below the one already there. The second pass finds it in
    // this row and overwrites its results, so the discard mark around "5" goes once the box is
    // ticked.
    const int row = finn->FixedRows() + 1;
    EXPECT_EQ(finn->Cells(c, row), outKval ? "5" : MarkDiscarded("5"));
    EXPECT_EQ(finn->Cells(c + 2, row), "1");
  }
  // The second copy found the groups by name: no columns were added.
  EXPECT_EQ(regatta.RaceCount(), 2);
}

}  // namespace
