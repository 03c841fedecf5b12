// A grid shown for the first time (a class page turned to) paints once and
// finds what other grids already made for the same texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>
#include <map>
#include <string>

#include "platform/grid_table.h"
#include "qt/cell_paint_cache.h"
#include "qt/grid_model.h"
#include "qt/grid_view.h"
#include "qt_app.h"

namespace {

// Counts the paints of every viewport of a grid view (the view's own and
// its frozen parts') and the events delivered at all, to run the event
// loop until it has nothing left.
struct PaintCount : QObject {
  std::map<QObject*, int> paints;
  long events = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    ++events;
    if (event->type() == QEvent::Paint) ++paints[watched];
    return false;
  }
  void RunUntilIdle() {
    for (int pass = 0; pass < 50; ++pass) {
      const long before = events;
      QApplication::processEvents();
      if (events == before) return;
    }
  }
};

// A class-grid-like table: two header rows, two fixed columns, a footer,
// captions in mark-up; with `wrapping`, a column of wrapped names.
void FillGrid(TAdvStringGrid& grid, bool wrapping) {
  grid.SetFixedRows(2);
  grid.SetFixedCols(2);
  grid.SetFixedFooters(1);
  for (int col = 0; col < grid.ColCount(); ++col) {
    grid.SetCells(col, 0, "<B>R_" + std::to_string(col) + "</B>");
    for (int row = 2; row < grid.RowCount(); ++row) grid.SetCells(col, row, std::to_string(col * row));
  }
  if (!wrapping) return;
  grid.SetColumnWordWrap(2, true);
  for (int row = 2; row < grid.RowCount(); ++row) grid.SetCells(2, row, "Иванов Иван Иванович Петров Пётр Петрович");
}

}  // namespace

// The page stands in a window already shown, as a class page behind its
// tab: its grid view is made and shown, and the event loop runs. Each part
// is painted once; the sizes the view sets on its columns and rows used to
// bring a second paint of everything after the first.
TEST(GridFirstShow, EachPartOfAGridShownForTheFirstTimeIsPaintedOnce) {
  TestApp();
  for (const bool wrapping : {false, true}) {
    SCOPED_TRACE(wrapping ? "with a wrapped column" : "plain");
    TAdvStringGrid grid{"classgrid_1", 40, 150};
    FillGrid(grid, wrapping);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    window.resize(900, 600);
    window.show();
    PaintCount count;
    count.RunUntilIdle();
    QApplication::instance()->installEventFilter(&count);
    auto* view = new GridView(grid, &window);
    layout->addWidget(view);
    view->show();
    count.RunUntilIdle();
    QApplication::instance()->removeEventFilter(&count);
    EXPECT_EQ(count.paints[view->viewport()], 1);
    for (const GridView::Part part : {GridView::kTop, GridView::kLeft, GridView::kCorner, GridView::kFooter,
                                      GridView::kFooterLeft}) {
      ASSERT_NE(view->part(part), nullptr) << "part " << part;
      EXPECT_EQ(count.paints[view->part(part)->viewport()], 1) << "part " << part;
    }
  }
}

// A second grid of the same texts (the next class page) makes no text,
// width or picture again, and looks exactly as the first.
TEST(GridFirstShow, ASecondGridOfTheSameTextsMakesNothingAgain) {
  TestApp();
  TAdvStringGrid first{"classgrid_1", 12, 30};
  TAdvStringGrid second{"classgrid_2", 12, 30};
  FillGrid(first, false);
  FillGrid(second, false);
  GridView one(first);
  one.resize(700, 400);
  one.show();
  QApplication::processEvents();
  const QImage looked = one.grab().toImage();
  CellPaintCache& cache = one.gridModel().PaintCache();
  const std::size_t plain = cache.PlainTextCount();
  const std::size_t widths = cache.PlainWidthCount();
  const std::size_t rich = cache.RichTextCount();
  const std::size_t pictures = cache.RichPictureCount();
  ASSERT_GT(plain, 0u);
  ASSERT_GT(pictures, 0u);

  GridView two(second);
  two.resize(700, 400);
  two.show();
  QApplication::processEvents();
  EXPECT_EQ(&two.gridModel().PaintCache(), &cache);
  EXPECT_EQ(two.grab().toImage(), looked);
  EXPECT_EQ(cache.PlainTextCount(), plain);
  EXPECT_EQ(cache.PlainWidthCount(), widths);
  EXPECT_EQ(cache.RichTextCount(), rich);
  EXPECT_EQ(cache.RichPictureCount(), pictures);
}

// One rich text in cells of one size, one standing at the top and one at
// the bottom: each is copied from a picture of its own, as it is drawn.
TEST(GridFirstShow, RichCellsAlignedApartAreCopiedAsDrawn) {
  TestApp();
  TAdvStringGrid grid{"classgrid_1", 4, 6};
  grid.SetFixedRows(1);
  // Rows below the cursor's, so both cells stand on one background.
  for (int row = 2; row <= 3; ++row) {
    grid.SetCells(1, row, "Иванов\rПетров");
    grid.SetRowHeights(row, 70);
  }
  grid.OnGetAlignment = [](TAdvStringGrid*, int row, int, TAlignment&, TVAlignment& vAlign) {
    vAlign = row == 2 ? vtaTop : vtaBottom;
  };
  GridView view(grid);
  view.resize(400, 250);
  view.show();
  QApplication::processEvents();
  CellPaintCache& cache = view.gridModel().PaintCache();
  const QImage copied = view.grab().toImage();
  cache.SetKeepsPictures(false);
  const QImage drawn = view.grab().toImage();
  cache.SetKeepsPictures(true);
  EXPECT_EQ(copied, drawn);
}
