// The boat-rotation dialog: the table built from the class grid, generated,
// checked and saved into the participants' sail-number cells.
#include "rotation/rotation_form.h"

#include <gtest/gtest.h>

#include "platform/progress_form.h"
#include "rotation/fleet_distribution.h"
#include "rotation/rotation_fixture.h"

namespace {

// Drives the boat-rotation dialog from inside a scripted modal answer and then reads the result
// from the class grid's sail cells. Open queues the work and starts the command, the work edits
// and recalculates the table, and Save clicks the button and returns the result that closes the
// dialog. The class has four participants with sails 1 to 4 whose names are not in alphabetical
// order, so sorting visibly moves rows. Other tests cover refused saves, stored boats, fleet
// variants and breaking off a random search.
class RotationFormTest : public RotationTest {
 protected:
  void SetUp() override {
    RotationTest::SetUp();
    grid = AddFleetClass("Optimist", {}, {"Яковлев", "Борисов", "Андреев", "Власов"}, true);
  }
  int Open(std::function<int(TFormCircle&)> work) {
    // The work must be queued before the command, which shows the dialog and runs the work before
    // it returns. The cast relies on the next modal dialog being the rotation one.
    presenter.AnswerModal([work = std::move(work)](TForm& dialog) { return work(static_cast<TFormCircle&>(dialog)); });
    CircleCalcClick(form);
    return presenter.modalForms.empty() ? -1 : 0;
  }
  static int Save(TFormCircle& d) {
    d.SaveButton->Click();
    // A refused save leaves ModalResult at 0, which would not close the dialog, so Cancel is
    // returned in its place.
    return d.ModalResult ? d.ModalResult : static_cast<int>(mrCancel);
  }
  Strings Sails() {
    Strings cells;
    for (int r = grid->FixedRows(); r <= grid->LastDataRow(); ++r) cells.push_back(Cell(grid, COL_SAIL, r));
    return cells;
  }
  TAdvStringGrid* grid = nullptr;
};

TEST_F(RotationFormTest, ShiftsOverTwoCirclesAreSavedToEachParticipant) {
  Open([](TFormCircle& d) {
    EXPECT_EQ(d.CircleGrid->Cells(1, 2), "Борисов");
    EXPECT_EQ(d.CircleGrid->Cells(2, 0), "Гонка \r1\rномер\rяхты");
    d.NumCircles->SetValue(2);
    // A circle has a race for each participant, so 2 circles of 4 make 8 races; the number and
    // name columns bring the table to 10.
    EXPECT_EQ(d.NumRaces->Value(), 8);
    EXPECT_EQ(d.CircleGrid->ColCount(), 10);
    d.RecalcButton->Click();
    return Save(d);
  });
  // In the first circle each participant moves up one boat per race, and in the second down one:
  // from boat 2 that is 2,3,4,1 and then 2,1,4,3. No boat comes up twice in a race.
  EXPECT_EQ(Sails(), (Strings{"1,2,3,4,1,4,3,2", "2,3,4,1,2,1,4,3", "3,4,1,2,3,2,1,4", "4,1,2,3,4,3,2,1"}));
  EXPECT_TRUE(IsChanged());
}

TEST_F(RotationFormTest, SortingByNameKeepsEachRowsParticipant) {
  Open([](TFormCircle& d) {
    d.RecalcButton->Click();
    bool sort = true;
    d.CircleGrid->OnCanSort(d.CircleGrid, 1, sort);
    // The handler sorts the rows itself and clears the flag, so that the grid does not sort them
    // again.
    EXPECT_FALSE(sort);
    EXPECT_EQ(d.CircleGrid->Cells(1, 1), "Андреев");
    EXPECT_EQ(d.CircleGrid->Cells(0, 1), "1");
    // Андреев (third in the class) is given other boats by hand.
    for (int c = 2; c < d.CircleGrid->ColCount(); ++c) d.CircleGrid->SetCells(c, 1, "9" + std::to_string(c));
    return Save(d);
  });
  // Андреев was edited in the dialog's first row, but the boats must go to his own third row in
  // the class, so saving cannot go by the row's position.
  EXPECT_EQ(Sails()[2], "92,93,94,95");
  EXPECT_EQ(Sails()[0], "1,2,3,4");
}

TEST_F(RotationFormTest, DuplicateBoatsKeepTheDialogOpenAndSaveNothing) {
  Answer(mrOk);
  Answer(mrYes);  // closing afterwards loses the changes
  Open([this](TFormCircle& d) {
    d.RecalcButton->Click();
    // Race 1 is in column 2, so column 4 is race 3; participants 1 and 3 now share boat 5 there.
    d.CircleGrid->SetCells(4, 1, "5");
    d.CircleGrid->SetCells(4, 3, "5");
    d.SaveButton->Click();
    EXPECT_EQ(d.ModalResult, 0);
    EXPECT_EQ(LastMessage(),
              "Обнаружены дублирующиеся номера яхт<br><br>Гонка 3 : повторяются номера  5, <br><br><br><b>Необходимо "
              "исправить!");
    // The refused save keeps the dialog open once; then closing asks.
    EXPECT_FALSE(d.OnCloseQuery(mrCancel));
    EXPECT_TRUE(d.OnCloseQuery(mrCancel));
    EXPECT_TRUE(Has(LastMessage(), "Прекратить ввод данных с потерей всех изменений ?"));
    return static_cast<int>(mrCancel);
  });
  EXPECT_EQ(Sails(), (Strings{"1", "2", "3", "4"}));
}

TEST_F(RotationFormTest, StoredBoatsWidenTheTableAndTheInputsFollowEachOther) {
  // Six boats in one cell are more than the five participants need for a circle, so the table
  // opens with 6 races. The bold tags must not reach the table.
  SetCell(grid, COL_SAIL, grid->FixedRows(), "<b>1</b>,2,3,4,5,6");
  SetCell(grid, COL_SAIL, grid->FixedRows() + 1, "");
  SetEntry(grid, 4, "RUS", "7", "", "Глебов");
  Bind("Optimist");
  Open([](TFormCircle& d) {
    EXPECT_EQ(d.NumRaces->Value(), 6);
    EXPECT_EQ(d.CircleGrid->Cells(2, 1), "1");
    EXPECT_EQ(d.CircleGrid->Cells(7, 1), "6");
    EXPECT_EQ(d.RandCount->Value(), 500);
    EXPECT_FALSE(d.RandCount->Visible);
    d.EvenCircles->SetItemIndex(2);
    EXPECT_TRUE(d.RandCount->Visible);
    d.EvenCircles->SetItemIndex(0);
    EXPECT_FALSE(d.RandCount->Visible);
    d.NumCircles->SetValue(3);
    // Glebov makes five participants, so 3 circles give 15 races, replacing the 6 taken from the
    // stored boats.
    EXPECT_EQ(d.NumRaces->Value(), 15);
    // A participant without a race 1 boat gets none to move.
    d.RecalcButton->Click();
    EXPECT_EQ(d.CircleGrid->Cells(2, 2), NO_BOAT);
    return static_cast<int>(mrCancel);
  });
}

TEST_F(RotationFormTest, ARotationClassKeepsItsSavedFleetsWhenItsBoatsAreSaved) {
  TAdvStringGrid* fleetClass = AddFleetClass("Laser", {"A", "B"}, {"Ким", "Ли"}, true);
  Answer(mrYes);
  AnswerName("День1");
  Answer(mrOk);
  // The variant is stored under sails "1" and "2". Saving the boats changes those cells to "1,2"
  // and "2,1", and the store's rows have to follow or the variant would lose its participants.
  ClassFleetCircleItemClick(form);
  Open([](TFormCircle& d) {
    d.RecalcButton->Click();
    return Save(d);
  });
  EXPECT_EQ(Cell(fleetClass, COL_SAIL, fleetClass->FixedRows()), "1,2");
  EXPECT_EQ(StoredFleet("День1", "Laser", "1,2"), "A");
  EXPECT_EQ(StoredFleet("День1", "Laser", "2,1"), "B");
  // Applying the variant again finds every participant.
  const size_t before = presenter.messages.size();
  SetFleetVariant("День1,", "Laser");
  EXPECT_EQ(presenter.messages.size(), before);
}

TEST_F(RotationFormTest, TheProgressWindowsBreakEndsAHopelessRandomRace) {
  // Two participants without a boat: no random race can be completed, and
  // the budget is vast; every race is broken off from the progress window.
  SetCell(grid, COL_SAIL, grid->FixedRows(), "");
  SetCell(grid, COL_SAIL, grid->FixedRows() + 1, "");
  Bind("Optimist");
  int updates = 0;
  Connection cancel = ProgressForm().OnUpdate.Connect([&updates](const TProgressForm&, bool) {
    // Every update asks for a break, because breaking off one race does not end the races after
    // it.
    ++updates;
    ProgressForm().Cancel();
  });
  Open([](TFormCircle& d) {
    d.OddCircles->SetItemIndex(2);
    // The budget still fits a 32-bit int, whose largest value is 2147483647.
    d.RandCount->SetValue(2000000000);
    EXPECT_TRUE(d.RecalcButtonClick());
    EXPECT_FALSE(d.BreakButton->Visible);
    return static_cast<int>(mrCancel);
  });
  // Without an update the break would never have been requested, so this shows that the search was
  // ended from the progress window.
  EXPECT_GT(updates, 0);
  EXPECT_FALSE(ProgressForm().Visible);
}

TEST_F(RotationFormTest, AClassWithoutRotationIsRefused) {
  AddFleetClass("Laser", {"A"}, {"Ким"});
  Answer(mrOk);
  CircleCalcClick(form);
  EXPECT_TRUE(Has(LastMessage(), "Гонки с пересадкой"));
  // The refusal comes before the dialog is created for showing, which is why no modal answer is
  // queued.
  EXPECT_TRUE(presenter.modalForms.empty());
}

}  // namespace
