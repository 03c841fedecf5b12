#include "qt/grid_view.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

#include "platform/cell_controls.h"
#include "platform/grid_fixture.h"
#include "platform/grid_table.h"
#include "qt/cell_paint_cache.h"
#include "qt/command_path.h"
#include "qt/grid_delegate.h"
#include "qt/grid_model.h"
#include "qt/qtext.h"
#include "qt_app.h"

namespace {

// A class-grid-like table: two header rows, two fixed columns, one footer.
struct GridFixture : testing::Test {
  TAdvStringGrid grid{"classgrid_1", 30, 60};
  void SetUp() override {
    TestApp();
    grid.SetFixedRows(2);
    grid.SetFixedCols(2);
    grid.SetFixedFooters(1);
    for (int col = 0; col < grid.ColCount(); ++col)
      for (int row = 0; row < grid.RowCount(); ++row)
        grid.SetCells(col, row, std::to_string(col) + ":" + std::to_string(row));
  }
  static QPoint CellCentre(QTableView& view, int row, int col) {
    return view.visualRect(view.model()->index(row, col)).center();
  }
  static void Click(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
  }
};

}  // namespace

TEST_F(GridFixture, FixedRowsColumnsAndFootersStayInViewWhileDataScrolls) {
  GridView view(grid);
  view.resize(600, 400);
  view.show();
  QApplication::processEvents();

  // The main view shows only data rows and scrolling columns.
  EXPECT_TRUE(view.isRowHidden(0) && view.isRowHidden(1) && view.isRowHidden(59));
  EXPECT_FALSE(view.isRowHidden(2));
  EXPECT_TRUE(view.isColumnHidden(0) && view.isColumnHidden(1));
  const int headerHeight = 2 * grid.DefaultRowHeight;
  EXPECT_EQ(view.part(GridView::kTop)->height(), headerHeight);
  EXPECT_EQ(view.part(GridView::kLeft)->width(), 2 * grid.DefaultColWidth);
  EXPECT_EQ(view.part(GridView::kFooter)->height(), grid.DefaultRowHeight);

  view.verticalScrollBar()->setValue(300);
  view.horizontalScrollBar()->setValue(200);
  QApplication::processEvents();
  // Header rows stay at the top; the fixed columns follow the data rows.
  QTableView* top = view.part(GridView::kTop);
  EXPECT_EQ(top->indexAt(QPoint(1, 1)).row(), 0);
  QTableView* left = view.part(GridView::kLeft);
  EXPECT_EQ(left->indexAt(QPoint(1, 1)).row(), view.indexAt(QPoint(1, 1)).row());
  EXPECT_EQ(left->indexAt(QPoint(1, 1)).column(), 0);
  EXPECT_EQ(top->indexAt(QPoint(1, 1)).column(), view.indexAt(QPoint(1, 1)).column());
  // The footer row stays at the bottom.
  QTableView* footer = view.part(GridView::kFooter);
  EXPECT_EQ(footer->indexAt(QPoint(1, 1)).row(), 59);
}

TEST_F(GridFixture, FrozenPartsLineUpWithTheDataWhetherItScrollsOrFits) {
  for (const int cols : {30, 6}) {
    grid.SetColCount(cols);
    grid.SetRowCount(cols == 30 ? 60 : 8);
    grid.SetColWidths(2, 150);
    GridView view(grid);
    view.resize(700, 400);
    view.show();
    QApplication::processEvents();
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    QApplication::processEvents();
    QTableView* top = view.part(GridView::kTop);
    QTableView* left = view.part(GridView::kLeft);
    for (int col = 3; col < 6; ++col) {
      const QRect data = view.visualRect(view.model()->index(3, col));
      const QRect header = top->visualRect(top->model()->index(0, col));
      EXPECT_EQ(top->viewport()->mapTo(&view, header.topLeft()).x(), view.viewport()->mapTo(&view, data.topLeft()).x())
          << cols << " columns, column " << col;
    }
    const QRect data = view.visualRect(view.model()->index(3, 3));
    const QRect fixed = left->visualRect(left->model()->index(3, 0));
    EXPECT_EQ(left->viewport()->mapTo(&view, fixed.topLeft()).y(), view.viewport()->mapTo(&view, data.topLeft()).y());
  }
}

TEST_F(GridFixture, MergesHiddenColumnsAndHeightsFollowTheGrid) {
  grid.MergeCells(4, 0, 3, 1);  // a race group's header over three columns
  grid.SetColWidths(7, 1);      // one pixel counts as hidden
  grid.SetColWidths(8, 0);
  grid.SetColWidths(9, 120);
  grid.SetRowHeights(5, 48);
  GridView view(grid);
  QTableView* top = view.part(GridView::kTop);
  EXPECT_EQ(top->columnSpan(0, 4), 3);
  EXPECT_EQ(top->rowSpan(0, 4), 1);
  for (QTableView* v : {static_cast<QTableView*>(&view), top}) {
    EXPECT_TRUE(v->isColumnHidden(7));
    EXPECT_TRUE(v->isColumnHidden(8));
    EXPECT_EQ(v->columnWidth(9), 120);
  }
  EXPECT_EQ(view.rowHeight(5), 48);

  grid.SplitCells(4, 0);
  grid.SetColWidths(7, 40);
  view.Refresh();
  EXPECT_EQ(top->columnSpan(0, 4), 1);
  EXPECT_FALSE(view.isColumnHidden(7));
}

TEST_F(GridFixture, EditsReachTheGridUnlessTheCellRefuses) {
  grid.EditInPlace = true;
  std::vector<std::pair<int, int>> asked;
  grid.OnCanEditCell = [&](TAdvStringGrid*, int row, int col, bool& canEdit) {
    asked.emplace_back(row, col);
    canEdit = col != 3;
  };
  GridView view(grid);
  GridModel& model = view.gridModel();
  EXPECT_TRUE(model.setData(model.index(4, 5), ToQ("Иванов"), Qt::EditRole));
  EXPECT_EQ(grid.Cells(5, 4), "Иванов");
  EXPECT_FALSE(model.setData(model.index(4, 3), ToQ("x"), Qt::EditRole));
  EXPECT_EQ(grid.Cells(3, 4), "3:4");
  // Fixed and footer cells are never typed into.
  EXPECT_FALSE(model.flags(model.index(0, 5)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model.flags(model.index(4, 1)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model.flags(model.index(59, 5)) & Qt::ItemIsEditable);
  EXPECT_FALSE(asked.empty());

  // Through the in-place editor, with the grid's combo list offered.
  view.show();
  grid.AddComboString("DNF");
  grid.AddComboString("DNS");
  view.setCurrentIndex(model.index(6, 5));
  view.edit(model.index(6, 5));
  auto* combo = view.viewport()->findChild<QComboBox*>();
  ASSERT_NE(combo, nullptr);
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(1), QStringLiteral("DNS"));
  combo->setCurrentIndex(1);
  PressKey(combo->lineEdit(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(grid.Cells(5, 6), "DNS");
}

TEST_F(GridFixture, DisplayHooksDecideTextHintAndLook) {
  grid.OnGetDisplText = [](TAdvStringGrid*, int col, int row, std::string& value) {
    if (col == 4 && row == 3) value = "<b>1</b>";
  };
  grid.OnGridHint = [](TAdvStringGrid*, int row, int col, std::string& hint) {
    if (row == 3) hint = "Гонка " + std::to_string(col);
  };
  grid.OnGetAlignment = [](TAdvStringGrid*, int, int col, TAlignment& h, TVAlignment& v) {
    if (col == 4) h = taCenter, v = vtaTop;
  };
  grid.OnGetCellColor = [](TAdvStringGrid*, int, int col, TGridDrawState, TBrush& brush, TFont& font) {
    if (col == 4) brush.Color = clYellow, font.Style = fsBold;
  };
  grid.AddComment(6, 3, "Протест");
  GridView view(grid);
  GridModel& model = view.gridModel();
  EXPECT_EQ(model.data(model.index(3, 4), Qt::DisplayRole).toString(), QStringLiteral("<b>1</b>"));
  EXPECT_EQ(model.data(model.index(3, 5), Qt::ToolTipRole).toString(), ToQ("Гонка 5"));
  EXPECT_EQ(model.data(model.index(3, 6), Qt::ToolTipRole).toString(), ToQ("Протест"));
  EXPECT_FALSE(model.data(model.index(4, 5), Qt::ToolTipRole).isValid());
  const CellLook look = model.Look(3, 4, 0);
  EXPECT_TRUE(look.rich);
  EXPECT_EQ(look.background, QColor(Qt::yellow));
  EXPECT_TRUE(look.font.bold());
  EXPECT_EQ(look.alignment, Qt::AlignHCenter | Qt::AlignTop);
  // Several lines in one cell are drawn as rich text too.
  grid.SetCells(5, 3, "Иванов\rПетров");
  EXPECT_TRUE(model.Look(3, 5, 0).rich);
  EXPECT_EQ(model.Look(3, 5, 0).text, ToQ("Иванов<br>Петров"));
}

TEST_F(GridFixture, ButtonsCheckBoxesClicksAndCursorMovesRaiseTheGridsHooks) {
  std::vector<std::string> events;
  grid.AddButton(3, 4, 60, 20, "Флоты");
  grid.AddCheckBox(4, 4, false);
  grid.OnButtonClick = [&](TAdvStringGrid*, int col, int row) {
    events.push_back("button " + std::to_string(col) + "," + std::to_string(row));
  };
  grid.OnClickCell = [&](TAdvStringGrid*, int row, int col) {
    events.push_back("click " + std::to_string(col) + "," + std::to_string(row));
  };
  grid.OnCellChanging = [&](TAdvStringGrid*, int, int, int newRow, int, bool& allow) { allow = newRow != 9; };
  GridView view(grid);
  view.resize(800, 600);
  view.show();
  QApplication::processEvents();

  Click(view.viewport(), CellCentre(view, 4, 3));
  EXPECT_NE(std::find(events.begin(), events.end(), "button 3,4"), events.end());
  const QRect box = view.visualRect(view.model()->index(4, 4));
  Click(view.viewport(), QPoint(box.left() + 6, box.center().y()));
  bool checked = false;
  ASSERT_TRUE(grid.GetCheckBoxState(4, 4, checked));
  EXPECT_TRUE(checked);
  EXPECT_NE(std::find(events.begin(), events.end(), "click 4,4"), events.end());

  // A move the program refuses leaves the cursor where it was.
  view.setCurrentIndex(view.model()->index(6, 5));
  EXPECT_EQ(grid.Row(), 6);
  view.setCurrentIndex(view.model()->index(9, 5));
  EXPECT_EQ(grid.Row(), 6);
  EXPECT_EQ(view.currentIndex().row(), 6);

  // A click in a fixed column arrives from the frozen part.
  QTableView* left = view.part(GridView::kLeft);
  Click(left->viewport(), CellCentre(*left, 5, 0));
  EXPECT_NE(std::find(events.begin(), events.end(), "click 0,5"), events.end());
}

TEST_F(GridFixture, CheckControlsAreTickedByClickAndSpaceOneByOne) {
  grid.SetColumnEditor(3, edCheckControls);
  grid.SetColWidths(3, 300);
  grid.SetCells(3, 4, CheckControl("Yellow", false) + CheckControl("Blue", false));
  std::vector<std::string> clicks;
  grid.OnControlClick = [&](TAdvStringGrid*, int col, int row, const std::string& id, bool state) {
    clicks.push_back(std::to_string(col) + "," + std::to_string(row) + " " + id + (state ? " on" : " off"));
  };
  GridView view(grid);
  view.resize(900, 600);
  view.show();
  QApplication::processEvents();
  auto* delegate = qobject_cast<GridDelegate*>(view.itemDelegate());
  ASSERT_NE(delegate, nullptr);
  const QRect cell = view.visualRect(view.model()->index(4, 3));
  const QRect blue = delegate->ControlBox(cell, 4, 3, 1);
  ASSERT_FALSE(blue.isEmpty());
  EXPECT_GT(blue.left(), delegate->ControlBox(cell, 4, 3, 0).right()) << "the boxes stand side by side";

  Click(view.viewport(), blue.center());
  EXPECT_EQ(grid.Cells(3, 4), CheckControl("Yellow", false) + CheckControl("Blue", true));
  Click(view.viewport(), blue.center());
  EXPECT_EQ(grid.Cells(3, 4), CheckControl("Yellow", false) + CheckControl("Blue", false));

  // From the keys: Space turns over the control last clicked or walked
  // to, Left and Right walk the controls and then on to the next cell.
  view.setCurrentIndex(view.model()->index(4, 3));
  PressKey(&view, Qt::Key_Space);
  EXPECT_EQ(grid.Cells(3, 4), CheckControl("Yellow", false) + CheckControl("Blue", true));
  PressKey(&view, Qt::Key_Left);
  PressKey(&view, Qt::Key_Space);
  EXPECT_EQ(grid.Cells(3, 4), CheckControl("Yellow", true) + CheckControl("Blue", true));
  EXPECT_EQ(view.currentIndex().column(), 3);
  PressKey(&view, Qt::Key_Right);
  PressKey(&view, Qt::Key_Right);
  EXPECT_EQ(view.currentIndex().column(), 4) << "Right past the last control leaves the cell";
  PressKey(&view, Qt::Key_Left);
  EXPECT_EQ(view.currentIndex().column(), 3);
  PressKey(&view, Qt::Key_Space);
  EXPECT_EQ(grid.Cells(3, 4), CheckControl("Yellow", false) + CheckControl("Blue", true))
      << "a cell entered anew starts at its first control";
  EXPECT_EQ(clicks, (std::vector<std::string>{"3,4 Blue on", "3,4 Blue off", "3,4 Blue on", "3,4 Yellow on",
                                               "3,4 Yellow off"}));

  // A read-only grid shows the boxes but keeps them as they are.
  grid.ReadOnly = true;
  PressKey(&view, Qt::Key_Space);
  Click(view.viewport(), blue.center());
  EXPECT_EQ(grid.Cells(3, 4), CheckControl("Yellow", false) + CheckControl("Blue", true));
  EXPECT_EQ(clicks.size(), 5u);
}

TEST_F(GridFixture, ControlMarkupFromAFileShowsAsText) {
  // A sailor's name that looks like a control, in a plain column, and a
  // controls cell with a file's text mixed in: both are text, nothing ticks.
  const std::string name = CheckControl("Yellow", true);
  const std::string mixed = "Crew " + CheckControl("Blue", false);
  grid.SetColumnEditor(3, edCheckControls);
  grid.SetColWidths(3, 300);
  grid.SetColWidths(5, 300);
  grid.SetCells(5, 4, name);
  grid.SetCells(3, 5, mixed);
  GridView view(grid);
  view.resize(900, 600);
  view.show();
  QApplication::processEvents();
  auto* model = qobject_cast<GridModel*>(view.model());
  ASSERT_NE(model, nullptr);
  for (const auto& [row, col, text] : {std::tuple{4, 5, name}, std::tuple{5, 3, mixed}}) {
    EXPECT_TRUE(model->Controls(row, col).empty()) << text;
    const CellLook look = model->Look(row, col, 0);
    EXPECT_FALSE(look.rich) << text;
    EXPECT_EQ(look.text, ToQ(text));
    const QRect cell = view.visualRect(view.model()->index(row, col));
    Click(view.viewport(), QPoint(cell.left() + 8, cell.center().y()));
    view.setCurrentIndex(view.model()->index(row, col));
    PressKey(&view, Qt::Key_Space);
    EXPECT_EQ(grid.Cells(col, row), text);
  }
}

TEST_F(GridFixture, KeyHooksSeeWindowsCodesAndMaySwallowCharacters) {
  std::vector<int> keys;
  grid.OnKeyDown = [&](TAdvStringGrid*, int& key, TShiftState) { keys.push_back(key); };
  grid.OnKeyPress = [](TAdvStringGrid*, char& key) {
    if (key < '0' || key > '9') key = 0;
  };
  grid.EditInPlace = true;
  GridView view(grid);
  view.show();
  view.setCurrentIndex(view.gridModel().index(5, 5));
  PressKey(&view, Qt::Key_F2);
  PressKey(&view, Qt::Key_Delete);
  EXPECT_EQ(keys, (std::vector<int>{113, 46}));
  auto openEditor = [&view]() -> QLineEdit* {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QLineEdit* editor : view.viewport()->findChildren<QLineEdit*>())
      if (editor->isVisible()) return editor;
    return nullptr;
  };
  QLineEdit* editor = openEditor();
  ASSERT_NE(editor, nullptr);  // F2 opened the in-place editor
  PressKey(editor, Qt::Key_Escape);
  EXPECT_EQ(openEditor(), nullptr);
  // A letter is swallowed: no editor opens for it; a digit opens one.
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(&view, &letter);
  EXPECT_EQ(openEditor(), nullptr);
  QKeyEvent digit(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
  QApplication::sendEvent(&view, &digit);
  EXPECT_NE(openEditor(), nullptr);
}

TEST_F(GridFixture, AGridNotEditedInPlaceOpensNoEditorAndKeepsItsCursor) {
  std::vector<char> typed;
  grid.OnKeyPress = [&typed](TAdvStringGrid*, char& key) { typed.push_back(key); };
  grid.SetCells(5, 9, "7 on another row");
  GridView view(grid);
  view.show();
  const QModelIndex start = view.gridModel().index(5, 5);
  view.setCurrentIndex(start);
  EXPECT_FALSE(view.gridModel().flags(start) & Qt::ItemIsEditable);
  EXPECT_FALSE(view.gridModel().setData(start, QStringLiteral("x"), Qt::EditRole));
  for (auto [key, text] : {std::pair{Qt::Key_7, "7"}, std::pair{Qt::Key_X, "x"}}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
    QApplication::sendEvent(&view, &press);
  }
  PressKey(&view, Qt::Key_F2);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QWidget* child : view.viewport()->findChildren<QWidget*>())
    EXPECT_FALSE(child->isVisible() && child->inherits("QLineEdit"));
  EXPECT_EQ(typed, (std::vector<char>{'7', 'x'}));  // the grid's own hook had them
  EXPECT_EQ(view.currentIndex(), start);  // no jump to a row that starts with the key
  EXPECT_EQ(grid.Cells(5, 5), "5:5");
}

TEST_F(GridFixture, ColumnsWidenToShowTheirHeadersInTheScreenFont) {
  const std::string header = "Очень длинный заголовок колонки";
  grid.SetCells(6, 0, header);
  grid.SetColWidths(6, 20);
  grid.SortSettings.Show = true;
  grid.SortSettings.SortRow = 0;
  GridView view(grid);
  view.show();
  QApplication::processEvents();
  // 31 letters: wider than any readable font makes them at 5 pixels each.
  EXPECT_GT(view.part(GridView::kTop)->columnWidth(6), 31 * 5);
  EXPECT_EQ(view.columnWidth(6), view.part(GridView::kTop)->columnWidth(6));
  EXPECT_EQ(grid.ColWidths(6), 20);  // the grid keeps its own width
  grid.SetColWidths(7, 1);
  view.Refresh();
  EXPECT_TRUE(view.isColumnHidden(7));  // a hidden column stays hidden
}

// A findings list: a number, a wrapping message, a sail number.
TEST(GridViewWrap, AWrappingColumnFillsTheViewAndItsRowsGrowWithTheirText) {
  TestApp();
  TAdvStringGrid grid{"findings", 3, 4};
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  grid.SetColumnWordWrap(1, true);
  std::string sentence;
  for (int i = 0; i < 12; ++i) sentence += "яхта RUS 7 нет в стартовом протоколе ";
  grid.SetCells(1, 0, "Описание");
  grid.SetCells(1, 1, "коротко");
  grid.SetCells(1, 2, sentence);
  grid.SetCells(2, 2, "7");
  GridView view(grid);
  view.resize(420, 400);
  view.show();
  QApplication::processEvents();
  // Nothing is cut at the right edge: the message takes the width left and
  // breaks its lines there.
  EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(view.columnWidth(1), grid.ColWidths(1));
  EXPECT_LE(view.columnViewportPosition(2) + view.columnWidth(2), view.viewport()->width());
  EXPECT_EQ(view.rowHeight(1), grid.DefaultRowHeight) << "a short text keeps its one line";
  const int tall = view.rowHeight(2);
  EXPECT_GT(tall, 3 * grid.DefaultRowHeight);
  EXPECT_EQ(view.part(GridView::kLeft)->rowHeight(2), tall) << "the frozen number column lines up";

  // A wider view needs fewer lines, and nothing scrolls sideways still;
  // also while a command (a dialog shown by one) holds back a change.
  {
    CommandScope running;
    grid.SetCells(2, 1, "8");
    QApplication::processEvents();
    view.resize(840, 400);
    QApplication::processEvents();
    EXPECT_LT(view.rowHeight(2), tall);
    EXPECT_LE(view.columnViewportPosition(2) + view.columnWidth(2), view.viewport()->width());
  }
  QApplication::processEvents();
  EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);

  // Without the wrap the text is one line again, as long as it is.
  grid.SetColumnWordWrap(1, false);
  QApplication::processEvents();
  EXPECT_EQ(view.rowHeight(2), grid.DefaultRowHeight);
  EXPECT_GT(view.columnWidth(1), view.viewport()->width());
}

// A wrapped text breaks between words only: a column too narrow for a
// word is widened to it (the view scrolls sideways) rather than the word
// being cut in two, in a header as in a data row.
TEST(GridViewWrap, AWordIsNeverCutAndWidensAColumnTooNarrowForIt) {
  TestApp();
  TAdvStringGrid grid{"findings", 3, 3};
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  grid.SetColumnWordWrap(1, true);
  grid.SetCells(1, 0, "Описание (кликни два раза, чтобы перейти к ошибочной строке протокола)");
  grid.SetCells(1, 1, "<999> нет в списке участников");
  grid.SetCells(1, 2, "яхта RUS 7 переквалифицированная");
  grid.SetCells(2, 1, "7");
  GridView view(grid);
  const struct {
    int viewWidth;
    bool scrolls;
  } cases[] = {{120, true}, {400, false}, {700, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.viewWidth);
    view.resize(c.viewWidth, 300);
    view.show();
    QApplication::processEvents();
    for (int row = 0; row < grid.RowCount(); ++row) {
      const CellLook look = view.gridModel().Look(row, 1, 0);
      const QFontMetrics metrics(look.font);
      int widest = 0;
      for (const QString& word : look.text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
      EXPECT_GE(view.columnWidth(1), widest + 4) << "row " << row << ": the widest word fits its column";
    }
    EXPECT_EQ(view.horizontalScrollBar()->maximum() > 0, c.scrolls);
  }
}

// The class grids' race header after a race is included: its name bold,
// the time columns' caption below it in a font of 8 points.
TEST_F(GridFixture, ASmallFontLineOfARaceHeaderFitsTheRowSizedForIt) {
  grid.FixedFont.Size = 8;
  grid.SetColWidths(5, 200);
  grid.SetCells(5, 0, "<P align=\"center\"><B>Гонка 1</FONT></B>\r<FONT size=\"8\">ET/CT</P>");
  grid.AutoSizeRow(0);
  GridView view(grid);
  view.show();
  QApplication::processEvents();
  const CellLook look = view.gridModel().Look(0, 5, 0);
  ASSERT_TRUE(look.rich);
  QTextDocument& drawn =
      view.gridModel().PaintCache().RichText(look.text, look.font, look.foreground, look.alignment, 200);
  EXPECT_LE(drawn.size().height(), view.part(GridView::kTop)->rowHeight(0));
  QTextCursor second(&drawn);
  second.setPosition(drawn.toPlainText().indexOf(QStringLiteral("ET")) + 1);
  EXPECT_EQ(second.charFormat().font().pointSize(), 8);
}

TEST_F(GridFixture, HeaderClickSortsThroughTheGrid) {
  grid.SortSettings.Show = true;
  const int col = 5;
  for (int row = grid.FirstDataRow(); row <= grid.LastDataRow(); ++row)
    grid.SetCells(col, row, std::to_string(100 - row));
  GridView view(grid);
  view.resize(600, 400);
  view.show();
  QApplication::processEvents();
  QTableView* top = view.part(GridView::kTop);
  Click(top->viewport(), CellCentre(*top, 1, col));
  EXPECT_EQ(grid.SortSettings.Column, col);
  EXPECT_EQ(view.gridModel().data(view.gridModel().index(grid.FirstDataRow(), col), Qt::DisplayRole).toString(),
            ToQ(grid.Cells(col, grid.FirstDataRow())));
  EXPECT_EQ(grid.Cells(col, grid.FirstDataRow()), "42");
  EXPECT_EQ(grid.Cells(col, grid.LastDataRow()), "98");
  EXPECT_EQ(grid.Cells(col, 59), "5:59");  // the footer row does not take part
}

TEST_F(GridFixture, GridChangesShowOnceTheEventLoopTurnsInOneRefresh) {
  GridView view(grid);
  view.resize(600, 400);
  view.show();
  QApplication::processEvents();
  int resets = 0;
  QObject::connect(&view.gridModel(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });

  // A command rewrites many cells and grows the table without asking for a refresh.
  grid.SetRowCount(70);
  for (int row = grid.FirstDataRow(); row <= grid.LastDataRow(); ++row) grid.SetCells(3, row, "new " + std::to_string(row));
  grid.SetColWidths(3, 1);
  EXPECT_EQ(resets, 0);  // nothing re-read yet: the burst is collected
  QApplication::processEvents();

  EXPECT_EQ(resets, 1);
  EXPECT_EQ(view.gridModel().rowCount(), 70);
  EXPECT_EQ(view.gridModel().data(view.gridModel().index(65, 3), Qt::DisplayRole).toString(), QStringLiteral("new 65"));
  EXPECT_TRUE(view.isColumnHidden(3));

  // Nothing further to re-read: the loop turning again costs no refresh.
  QApplication::processEvents();
  EXPECT_EQ(resets, 1);
}

TEST_F(GridFixture, GridChangesAfterTheViewIsGoneReachNoView) {
  {
    GridView view(grid);
    view.show();
    QApplication::processEvents();
    grid.SetCells(3, 3, "pending");  // a refresh still waiting when the view goes
  }
  EXPECT_TRUE(grid.OnModelChanged.Empty());
  grid.SetCells(3, 4, "after");
  QApplication::processEvents();
  EXPECT_EQ(grid.Cells(3, 4), "after");
}

TEST_F(GridFixture, TwoViewsOfOneGridBothHearAChangeAndEitherMayClose) {
  auto first = std::make_unique<GridView>(grid);
  GridView second(grid);
  auto shows = [](GridView& view, int row, int col) {
    return FromQ(view.gridModel().data(view.gridModel().index(row, col), Qt::DisplayRole).toString());
  };
  grid.SetCells(3, 3, "both");
  QApplication::processEvents();
  EXPECT_EQ(shows(*first, 3, 3), "both");
  EXPECT_EQ(shows(second, 3, 3), "both");

  first.reset();
  grid.SetRowCount(70);
  grid.SetCells(3, 65, "still heard");
  QApplication::processEvents();
  EXPECT_EQ(second.gridModel().rowCount(), 70);
  EXPECT_EQ(shows(second, 65, 3), "still heard");
}

TEST(GridViewLifetime, AViewLetsGoOfAGridThatGoesFirstAndPaintsNothing) {
  TestApp();
  auto grid = std::make_unique<TAdvStringGrid>("classgrid_1", 8, 12);
  grid->SetCells(2, 2, "x");
  GridView one(*grid), two(*grid);
  one.resize(400, 300);
  one.show();
  QApplication::processEvents();
  grid->SetCells(2, 3, "pending");  // a refresh still waiting when the grid goes
  grid.reset();
  for (GridView* view : {&one, &two}) {
    EXPECT_FALSE(view->HasGrid());
    EXPECT_EQ(view->gridModel().rowCount(), 0);
    EXPECT_FALSE(view->isVisible());
  }
  // Painting, clicks and keys find nothing to read.
  one.show();
  one.grab();
  QApplication::processEvents();
  PressKey(&one, Qt::Key_Down);
  one.CatchUp();
}

TEST(CommandPath, WorkWaitsForTheRunningCommandAndThenRunsFromTheLoop) {
  TestApp();
  std::vector<std::string> ran;
  auto context = std::make_unique<QObject>();
  QObject gone;
  WhenNoCommandRuns(context.get(), [&] { ran.push_back("idle"); });
  EXPECT_EQ(ran, std::vector<std::string>{"idle"});
  {
    CommandScope outer;
    {
      CommandScope inner;
      WhenNoCommandRuns(context.get(), [&] { ran.push_back("due"); });
    }
    auto dropped = std::make_unique<QObject>();
    WhenNoCommandRuns(dropped.get(), [&] { ran.push_back("dropped"); });
    dropped.reset();
    QApplication::processEvents();  // as a progress window pumps events
    EXPECT_EQ(ran.size(), 1u);
    EXPECT_TRUE(CommandScope::Active());
  }
  EXPECT_FALSE(CommandScope::Active());
  EXPECT_EQ(ran.size(), 1u);  // not from inside the command's own stack
  QApplication::processEvents();
  EXPECT_EQ(ran, (std::vector<std::string>{"idle", "due"}));
}

TEST_F(GridFixture, AGridChangedInsideACommandIsReadOnlyAfterIt) {
  GridView view(grid);
  view.show();
  QApplication::processEvents();
  int resets = 0;
  QObject::connect(&view.gridModel(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
  {
    CommandScope running;
    grid.SetRowCount(80);
    QApplication::processEvents();  // a progress window pumping events
    EXPECT_EQ(resets, 0);
  }
  QApplication::processEvents();
  EXPECT_EQ(resets, 1);
  EXPECT_FALSE(view.isRowHidden(78));
}

TEST_F(GridFixture, ARowIsDraggedByAFixedCellOntoAnotherRow) {
  grid.RowMoving = true;
  std::vector<int> moved;
  grid.OnRowMoved = [&](TAdvStringGrid*, int from, int to) { moved = {from, to}; };
  GridView view(grid);
  view.resize(600, 400);
  view.show();
  QApplication::processEvents();
  const auto drag = [](QTableView* part, int fromRow, int toRow, int col) {
    QWidget* target = part->viewport();
    const QPoint from = CellCentre(*part, fromRow, col), to = CellCentre(*part, toRow, col);
    QMouseEvent press(QEvent::MouseButtonPress, from, target->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent move(QEvent::MouseMove, to, target->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, target->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
  };

  // Dragged by a scrolling cell, a row stays where it is.
  drag(&view, 3, 5, 4);
  EXPECT_EQ(grid.Cells(0, 3), "0:3");
  EXPECT_TRUE(moved.empty());

  drag(view.part(GridView::kLeft), 3, 5, 0);
  EXPECT_EQ(grid.Cells(0, 5), "0:3");
  EXPECT_EQ(grid.Cells(0, 3), "0:4");
  EXPECT_EQ(moved, (std::vector<int>{3, 5}));

  // A grid whose rows may not be moved keeps them.
  grid.RowMoving = false;
  moved.clear();
  drag(view.part(GridView::kLeft), 2, 4, 1);
  EXPECT_EQ(grid.Cells(0, 2), "0:2");
  EXPECT_TRUE(moved.empty());
}

// A frozen part is made only where its area is there, and one made later,
// when the grid gains header rows, fixed columns or footers, lines up with
// the data as one made at once does.
TEST(GridViewParts, APartIsMadeOnceItsAreaIsThereAndLinesUpWithTheData) {
  TestApp();
  struct Shape {
    int fixedRows, fixedCols, footers;
    std::vector<GridView::Part> made;
  };
  const Shape shapes[] = {
      {0, 0, 0, {}},
      {1, 0, 0, {GridView::kTop}},
      {0, 2, 0, {GridView::kLeft}},
      {1, 2, 0, {GridView::kTop, GridView::kLeft, GridView::kCorner}},
      {0, 0, 1, {GridView::kFooter}},
      {2, 2, 1, {GridView::kTop, GridView::kLeft, GridView::kCorner, GridView::kFooter, GridView::kFooterLeft}},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.fixedRows) + " header rows, " + std::to_string(shape.fixedCols) +
                 " fixed columns, " + std::to_string(shape.footers) + " footers");
    TAdvStringGrid grid{"grid", 20, 50};
    grid.SetFixedRows(shape.fixedRows);
    grid.SetFixedCols(shape.fixedCols);
    grid.SetFixedFooters(shape.footers);
    GridView view(grid);
    for (int i = 0; i < GridView::kPartCount; ++i) {
      const auto part = static_cast<GridView::Part>(i);
      const bool wanted = std::find(shape.made.begin(), shape.made.end(), part) != shape.made.end();
      EXPECT_EQ(view.part(part) != nullptr, wanted) << "part " << i;
    }
  }

  // A list with header rows only gains fixed columns and a footer row while
  // shown and scrolled.
  TAdvStringGrid grid{"grid", 20, 50};
  for (int col = 0; col < grid.ColCount(); ++col)
    for (int row = 0; row < grid.RowCount(); ++row) grid.SetCells(col, row, std::to_string(col) + ":" + std::to_string(row));
  grid.SetFixedRows(1);
  grid.SetFixedCols(0);
  grid.SetFixedFooters(0);
  GridView view(grid);
  view.resize(500, 300);
  view.show();
  QApplication::processEvents();
  ASSERT_EQ(view.part(GridView::kFooter), nullptr);
  view.verticalScrollBar()->setValue(200);
  view.horizontalScrollBar()->setValue(150);
  grid.SetFixedCols(2);
  grid.SetFixedFooters(1);
  QApplication::processEvents();
  for (GridView::Part part : {GridView::kLeft, GridView::kCorner, GridView::kFooter, GridView::kFooterLeft}) {
    ASSERT_NE(view.part(part), nullptr) << "part " << part;
    EXPECT_TRUE(view.part(part)->isVisible()) << "part " << part;
  }
  QTableView* left = view.part(GridView::kLeft);
  QTableView* footer = view.part(GridView::kFooter);
  EXPECT_EQ(left->width(), 2 * grid.DefaultColWidth);
  EXPECT_EQ(footer->height(), grid.DefaultRowHeight);
  EXPECT_TRUE(view.isColumnHidden(0) && view.isColumnHidden(1)) << "the main view leaves them to the part";
  EXPECT_EQ(left->indexAt(QPoint(1, 1)).row(), view.indexAt(QPoint(1, 1)).row());
  EXPECT_EQ(left->indexAt(QPoint(1, 1)).column(), 0);
  EXPECT_EQ(footer->indexAt(QPoint(1, 1)).row(), 49);
  EXPECT_EQ(footer->indexAt(QPoint(1, 1)).column(), view.indexAt(QPoint(1, 1)).column());
  EXPECT_EQ(footer->selectionModel(), view.selectionModel()) << "one selection for every part";
}

// A rich header cell is drawn once onto its background and copied from
// then on: the copies give exactly the pixels drawing gives, whatever the
// alignment, a row taller than its text (the text half a pixel down) or a
// cell's own colour.
TEST_F(GridFixture, RichCellsCopiedFromTheirPicturesLookAsDrawn) {
  grid.FixedFont.Size = 8;
  grid.SetColWidths(3, 120);
  grid.SetColWidths(4, 90);
  grid.SetCells(3, 0, "<P align=\"center\"><B>Гонка 1</B>\r<FONT size=\"8\">ET/CT</FONT></P>");
  grid.SetCells(4, 0, "<P align=\"right\"><I>Гонка 2</I></P>");
  grid.SetCells(5, 0, "<B>Очки</B>");
  grid.SetCells(3, 1, "<FONT color=\"#0000FF\">синий</FONT>");
  grid.SetRowHeights(0, 41);
  grid.OnGetCellColor = [](TAdvStringGrid*, int row, int col, TGridDrawState, TBrush& brush, TFont&) {
    if (row == 1 && col == 3) brush.Color = static_cast<TColor>(0x00CCFF);
  };
  GridView view(grid);
  view.resize(600, 300);
  view.show();
  QApplication::processEvents();
  CellPaintCache& cache = view.gridModel().PaintCache();
  const QImage copied = view.grab().toImage();
  const std::size_t pictures = cache.RichPictureCount();
  EXPECT_GE(pictures, 4u);
  EXPECT_EQ(view.grab().toImage(), copied);
  EXPECT_EQ(cache.RichPictureCount(), pictures) << "painted again from the same pictures";
  cache.SetKeepsPictures(false);
  const QImage drawn = view.grab().toImage();
  EXPECT_EQ(drawn, copied) << "a copy looks exactly as the text drawn directly";
}

// Pictures of many different texts never hold more than their bound: the
// cache starts afresh instead of growing with every text a grid showed.
TEST(CellPaintCache, PicturesKeptStayWithinTheirBytes) {
  TestApp();
  CellPaintCache cache;
  const QFont font;
  int drawn = 0;
  const auto draw = [&drawn](QPainter&, QTextDocument&) { ++drawn; };
  const QSize size(200, 100);
  const std::size_t each = static_cast<std::size_t>(size.width()) * size.height() * 4;
  const int count = static_cast<int>(2 * CellPaintCache::kMaxPictureBytes / each);
  for (int i = 0; i < count; ++i) {
    cache.RichPicture(QStringLiteral("<b>%1</b>").arg(i), font, Qt::black, Qt::AlignLeft, false, Qt::white, size, 1.0,
                      draw);
    ASSERT_LE(cache.RichPictureBytes(), CellPaintCache::kMaxPictureBytes) << i;
    ASSERT_EQ(cache.RichPictureBytes(), cache.RichPictureCount() * each) << i;
  }
  EXPECT_EQ(drawn, count);
  // A text kept is copied, not drawn again.
  cache.RichPicture(QStringLiteral("<b>%1</b>").arg(count - 1), font, Qt::black, Qt::AlignLeft, false, Qt::white, size,
                    1.0, draw);
  EXPECT_EQ(drawn, count);
}
