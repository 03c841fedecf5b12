// Class pages on screen after commands that rescore many classes: the page
// shown is read again once, when the command is over, and a page behind
// another is read when it is shown.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/keywords.h"
#include "core/text.h"
#include "document/race_record.h"
#include "platform/progress_form.h"
#include "qt/progress_window.h"
#include "races/protocol_cells.h"

#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "main_window_fixture.h"
#include "platform/grid_table.h"

namespace {

const std::vector<std::string> kClasses{"Лазер", "Финн"};

struct ClassViewsTest : ClassPageTest {
  ProgressWindow* progress = nullptr;
  // Every reading of the progress clock is a tenth of a second later: the
  // progress window comes up and pumps events inside the commands.
  std::function<double()> clock = ProgressForm().Clock;
  int race = -1;

  void SetUp() override {
    ClassPageTest::SetUp();
    ProgressForm().Clock = [now = 0.0]() mutable { return now += 0.1; };
    progress = InstallProgressWindow(window.get());
    window->RunCommand([this] {
      form->AddClassPage(kClasses[1], "", "", "", "", "", "", 0, false, "", "", "");
      std::vector<ProtocolRow> finish;
      for (const std::string& name : kClasses) {
        ASSERT_TRUE(form->SelectClassPage(name, false, ""));
        TAdvStringGrid* grid = form->CurClassGrid;
        for (int n = 0; n < 3; ++n) {
          const int row = grid->FixedRows() + n;
          if (grid->RowCount() - grid->FixedFooters() <= row)
            grid->InsertRows(grid->RowCount() - grid->FixedFooters(), 1);
          grid->SetCells(COL_COUNTRY, row, "RUS");
          grid->SetCells(COL_SAIL, row, std::to_string(n + 1));
          grid->SetCells(COL_FIO, row, name + " " + std::to_string(n + 1));
        }
        for (const char* sail : {"3", "1", "2"}) finish.push_back({name, "RUS", sail});
      }
      TAdvStringGrid* races = form->RacesGrid;
      race = races->FixedRows();
      races->SetCells(COL_RACENAME, race, "Гонка 1");
      races->SetCells(COL_CLASSES, race, kClasses[0] + ";" + kClasses[1]);
      for (int col : {COL_ZONE, COL_START, COL_FINISH}) races->SetCells(col, race, ComposeProtocolCell(finish, 1));
      SetRaceStateButton(form->RacesGrid, form->IsKubok(), race, "Гонка 1" + NOTACTIVE_RACE, true);
    });
    // Both class pages have been on screen, so both have their views.
    for (int page : {2, 3}) {
      window->pages()->setCurrentIndex(page);
      QApplication::processEvents();
    }
  }
  void TearDown() override {
    delete progress;
    ProgressForm().Clock = clock;
    ClassPageTest::TearDown();
  }
  GridView* ClassView(const std::string& name) {
    form->SelectClassPage(name, false, "");
    return ViewOf(form->CurClassGrid);
  }
  void ClickRaceButton() {
    window->RunCommand([this] { form->RacesGrid->OnButtonClick(form->RacesGrid, COL_RACEBUTTON, race); });
  }
  // Counts the times each class view is read again from its grid.
  void CountReads(std::map<std::string, int>& reads, std::vector<QMetaObject::Connection>& connections) {
    for (const std::string& name : kClasses) {
      GridView* view = ClassView(name);
      reads[name] = 0;
      connections.push_back(QObject::connect(view->model(), &QAbstractItemModel::modelReset, view,
                                             [&reads, name] { ++reads[name]; }));
    }
  }
};

// The shown text of a cell of the view, as the model gives it.
std::string Shown(GridView* view, int row, int col) {
  return FromQ(view->model()->data(view->model()->index(row, col), Qt::DisplayRole).toString());
}

TEST_F(ClassViewsTest, AClassPageBehindTheRacesPageShowsTheIncludedRaceWhenShown) {
  window->pages()->setCurrentIndex(1);
  QApplication::processEvents();
  GridView* finn = ClassView(kClasses[1]);
  ASSERT_NE(finn, nullptr);
  ASSERT_FALSE(finn->isVisible());
  const int colsBefore = finn->horizontalHeader()->count();

  ClickRaceButton();
  ASSERT_TRUE(IsActiveRace(form->RacesGrid->Cells(COL_RACEBUTTON, race)));
  form->SelectClassPage(kClasses[1], false, "");
  const TAdvStringGrid& grid = finn->grid();
  ASSERT_GT(grid.ColCount(), colsBefore);
  // Not read while it is behind the races page.
  EXPECT_EQ(finn->horizontalHeader()->count(), colsBefore);

  window->pages()->setCurrentIndex(3);
  QApplication::processEvents();
  ASSERT_TRUE(finn->isVisible());
  EXPECT_EQ(finn->horizontalHeader()->count(), grid.ColCount());
  EXPECT_EQ(finn->verticalHeader()->count(), grid.RowCount());
  // The race's places and the final places as the grid has them now.
  const int first = grid.FixedRows();
  for (int row = first; row < first + 3; ++row) {
    for (int col : {form->FirstRaceCol, COL_PLACE}) {
      EXPECT_FALSE(IsBlank(grid.Cells(col, row))) << row << "," << col;
      EXPECT_EQ(Shown(finn, row, col), grid.Cells(col, row)) << row << "," << col;
    }
  }
}

// Including a race, taking it out and recalculating every class each read
// the page on screen once, at the end, however often the progress window
// pumped events meanwhile; the page behind it is read once it is shown.
TEST_F(ClassViewsTest, ThePageShownIsReadOnceAfterACommandOverEveryClass) {
  window->pages()->setCurrentIndex(2);
  QApplication::processEvents();
  std::vector<QMetaObject::Connection> connections;
  std::map<std::string, int> reads;
  CountReads(reads, connections);
  const std::vector<std::pair<const char*, std::function<void()>>> commands{
      {"include", [this] { ClickRaceButton(); }},
      {"exclude",
       [this] {
         presenter.AnswerMessage(mrYes);
         ClickRaceButton();
       }},
      {"include again", [this] { ClickRaceButton(); }},
      {"recalculate all", [this] { Action(form->AllResultsCalcProt)->trigger(); }},
  };
  for (const auto& [what, command] : commands) {
    // The progress window heard the model first: it is up and pumping.
    int pumped = 0;
    Connection watch = ProgressForm().OnUpdate.Connect([this, &pumped](const TProgressForm&, bool) {
      if (progress->isVisible()) ++pumped;
    });
    for (auto& [name, count] : reads) count = 0;
    command();
    EXPECT_GT(pumped, 0) << what;
    EXPECT_EQ(reads[kClasses[0]], 1) << what;
    EXPECT_EQ(reads[kClasses[1]], 0) << what;
    EXPECT_FALSE(progress->isVisible()) << what;
  }
  EXPECT_TRUE(IsActiveRace(form->RacesGrid->Cells(COL_RACEBUTTON, race)));
  window->pages()->setCurrentIndex(3);
  QApplication::processEvents();
  EXPECT_EQ(reads[kClasses[1]], 1);
  for (const QMetaObject::Connection& c : connections) QObject::disconnect(c);
}

}  // namespace
