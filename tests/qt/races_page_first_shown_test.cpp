// The races table of the main window is made when its page is first shown,
// and then is the table a start used to make at once.
#include "main_window_fixture.h"

#include <QMenu>

#include "core/races_columns.h"
#include "platform/grid_table.h"

namespace {

enum class Turn { Tab, ProgramPage };

TEST_F(ClassPageTest, TheRacesTableIsMadeWhenItsPageIsFirstShown) {
  for (const Turn turn : {Turn::Tab, Turn::ProgramPage}) {
    SCOPED_TRACE(turn == Turn::Tab ? "tab" : "the program's page turn");
    // A race written while the page was never shown.
    OpenWindow();
    NewRegatta(1);
    window->RunCommand([this] { form->AddClassPage("Лазер", "", "", "", "", "", "", 0, false, "", "", ""); });
    const int row = form->RacesGrid->FixedRows();
    window->RunCommand([&] {
      form->RacesGrid->SetCells(COL_RACENAME, row, "Гонка 1");
      form->SetRacesGridColsRows();
    });
    window->pages()->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_EQ(ViewOf(form->RacesGrid), nullptr);

    switch (turn) {
      case Turn::Tab: window->pages()->setCurrentIndex(1); break;
      case Turn::ProgramPage: window->RunCommand([this] { form->SelectPage(1, nullptr, true); }); break;
    }
    QApplication::processEvents();
    ASSERT_EQ(window->pages()->currentIndex(), 1);
    GridView* view = ViewOf(form->RacesGrid);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->model()->data(view->model()->index(row, COL_RACENAME)).toString(), QStringLiteral("Гонка 1"));
    // Made once, and with the popup menu of a table made at the start.
    QMenu* menu = RightClick(view, row, COL_RACENAME);
    ASSERT_NE(menu, nullptr);
    menu->close();
    window->pages()->setCurrentIndex(0);
    window->pages()->setCurrentIndex(1);
    QApplication::processEvents();
    int racesViews = 0;
    for (GridView* each : window->findChildren<GridView*>())
      if (each->HasGrid() && &each->grid() == form->RacesGrid) ++racesViews;
    EXPECT_EQ(racesViews, 1);
    EXPECT_EQ(ViewOf(form->RacesGrid), view);
  }
}

}  // namespace
