// A cruising group's race header once a race is included: the race's name
// bold, the time columns' caption below it in a small font, inside the row
// the grid sized for two such lines.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "main_window_fixture.h"
#include "platform/grid_table.h"
#include "qt/grid_model.h"
#include "qt/grid_view.h"

TEST_F(MainWindowTest, ACruisingRaceHeaderAfterAnIncludeFitsItsRow) {
  NewRegatta(2);  // cruising
  TAdvStringGrid* grid = nullptr;
  int col = -1;
  window->RunCommand([&] {
    form->AddClassPage("Группа А", "", "", "", "", "", "", 0, false, "", "", "");
    grid = form->CurClassGrid;
    form->SetClassParams(form->CurClassPage);
    col = form->NewRaceCol;
    grid->InsertCols(col, form->ColsPerRace);
    grid->SetCells(col, ROW_RACESID, "R_1");
    form->SetClassParams(form->CurClassPage);
    // As the include writes it, and the layout after it sizes the row.
    grid->SetCells(col, ROW_RACENAME, "Гонка 1" + WRAPDELIMITER + form->CreateEtCt("ET", "CT", "/"));
    grid->AutoSizeRow(ROW_RACENAME);
  });
  ASSERT_NE(grid, nullptr);
  window->pages()->setCurrentIndex(2);
  QApplication::processEvents();
  GridView* view = nullptr;
  for (GridView* v : window->findChildren<GridView*>())
    if (v->HasGrid() && &v->grid() == grid) view = v;
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->isVisible());

  // The cell as the class grid's own hooks draw it (mark-up, header font).
  const CellLook look = view->gridModel().Look(ROW_RACENAME, col, 0);
  ASSERT_TRUE(look.rich);
  QTextDocument& drawn = view->gridModel().PaintCache().RichText(look.text, look.font, look.foreground,
                                                                 look.alignment, -1);
  EXPECT_LE(drawn.size().height(), view->part(GridView::kTop)->rowHeight(ROW_RACENAME));
  QTextCursor caption(&drawn);
  caption.setPosition(drawn.toPlainText().indexOf(QStringLiteral("CT")) + 1);
  EXPECT_LE(caption.charFormat().font().pointSize(), 8) << "the caption line is the small one";
}
