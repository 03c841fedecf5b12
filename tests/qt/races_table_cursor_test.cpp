// The races table in the main window keeps the user's place across the
// commands run on a race.
#include "main_window_fixture.h"

#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/keywords.h"
#include "core/races_columns.h"
#include "qt/message_dialog.h"
#include "document/race_record.h"
#include "platform/grid_table.h"
#include "races/protocol_cells.h"

namespace {

struct RacesTableTest : ClassPageTest {
  // A race of the class with every protocol, not yet in the results, in the
  // first row of the races table; the class has three boats.
  int AddRace() {
    const int row = form->RacesGrid->FixedRows();
    window->RunCommand([&] {
      TAdvStringGrid* grid = form->CurClassGrid;
      std::vector<ProtocolRow> finish;
      for (int n = 0; n < 3; ++n) {
        const int at = grid->FixedRows() + n;
        if (grid->RowCount() - grid->FixedFooters() <= at) grid->InsertRows(grid->RowCount() - grid->FixedFooters(), 1);
        grid->SetCells(COL_COUNTRY, at, "RUS");
        grid->SetCells(COL_SAIL, at, std::to_string(n + 1));
        grid->SetCells(COL_FIO, at, "Яхтсмен " + std::to_string(n + 1));
        finish.push_back({"Лазер", "RUS", std::to_string(3 - n)});
      }
      TAdvStringGrid* races = form->RacesGrid;
      races->SetCells(COL_RACENAME, row, "Гонка 1");
      races->SetCells(COL_CLASSES, row, "Лазер");
      for (int col : {COL_ZONE, COL_START, COL_FINISH}) races->SetCells(col, row, ComposeProtocolCell(finish, 1));
      SetRaceStateButton(form->RacesGrid, form->IsKubok(), row, NOTACTIVE_RACE, true);
      form->SetRacesGridColsRows();
    });
    return row;
  }
  // Includes or takes out the race on the view's current cell, by Ctrl+Enter
  // there or by the popup's item.
  void Toggle(GridView* view, bool byPopup) {
    const QModelIndex at = view->currentIndex();
    if (byPopup) {
      QMenu* menu = RightClick(view, at.row(), at.column());
      ASSERT_NE(menu, nullptr);
      QAction* item = Item(menu, "Провести/отменить гонку");
      ASSERT_NE(item, nullptr);
      item->trigger();
      menu->close();
    } else {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
      QApplication::sendEvent(view, &press);
    }
    for (int round = 0; round < 20; ++round) QApplication::processEvents();
  }
};

TEST_F(RacesTableTest, IncludingOrTakingOutARaceLeavesTheCursorOnTheCellItWasOn) {
  const int row = AddRace();
  window->pages()->setCurrentIndex(1);
  QApplication::processEvents();
  GridView* view = ViewOf(form->RacesGrid);
  ASSERT_NE(view, nullptr);
  view->setFocus();
  // Each way in, then out again, from two cells of the row.
  for (const bool byPopup : {false, true}) {
    for (const int col : {COL_RACENAME, COL_FINISH, COL_RACENAME, COL_FINISH}) {
      SCOPED_TRACE(std::string(byPopup ? "popup" : "key") + " column " + std::to_string(col));
      view->setCurrentIndex(view->model()->index(row, col));
      ASSERT_EQ(form->RacesGrid->Col(), col);
      const bool wasIncluded = IsActiveRace(form->RacesGrid->Cells(COL_RACEBUTTON, row));
      if (wasIncluded) presenter.AnswerMessage(mrYes);  // taking it out asks first
      Toggle(view, byPopup);
      EXPECT_NE(IsActiveRace(form->RacesGrid->Cells(COL_RACEBUTTON, row)), wasIncluded);
      EXPECT_EQ(form->RacesGrid->Col(), col);
      EXPECT_EQ(form->RacesGrid->Row(), row);
      EXPECT_EQ(view->currentIndex(), view->model()->index(row, col));
      EXPECT_EQ(window->pages()->currentIndex(), 1);
    }
  }
}

// The questions asked on the way are real windows, answered with Enter.
struct AskedOnScreen : ScriptedPresenter {
  int asked = 0;
  MessageAnswer ShowMessage(const MessageRequest& request) override {
    ++asked;
    WhenModalShown([](QWidget* modal) {
      QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : modal;
      PressKey(focus, Qt::Key_Return);
    });
    MessageDialog dialog(request, QApplication::activeWindow());
    return dialog.Run();
  }
};

// Once a question about the race is answered, the races table has the keys
// again on the same row: the next Enter or arrow is the scorer's next step
// there, not somewhere else.
TEST_F(RacesTableTest, TheRacesTableKeepsTheKeysAfterAQuestionIsAnswered) {
  const int row = AddRace();
  window->activateWindow();
  window->pages()->setCurrentIndex(1);
  QApplication::processEvents();
  GridView* view = ViewOf(form->RacesGrid);
  ASSERT_NE(view, nullptr);
  view->setFocus();
  view->setCurrentIndex(view->model()->index(row, COL_RACENAME));
  AskedOnScreen questions;
  ScopedPresenter asking(questions);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "included" : "taken out");
    Toggle(view, false);
    // The window manager gives the window back its activation once the
    // question is gone.
    window->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), view);
    EXPECT_EQ(view->currentIndex().row(), row);
  }
  EXPECT_GE(questions.asked, 1) << "taking the race out asks first";
  EXPECT_FALSE(IsActiveRace(form->RacesGrid->Cells(COL_RACEBUTTON, row)));
}

}  // namespace
