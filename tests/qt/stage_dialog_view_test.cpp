// The cup's stage dialog on screen: it fits a small screen with its grids
// one above the other and side by side, its design button turns the
// splitter, a drag of the splitter is kept for the next showing, and its
// grids answer the mouse and the keys as a scorer expects.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSplitter>
#include <functional>
#include <memory>

#include "cup/cup_state.h"
#include "cup/stage_form.h"
#include "dialog_fit.h"
#include "document/race_columns.h"
#include "empty_regatta_fixture.h"
#include "platform/split_panel.h"
#include "platform/window_layout.h"
#include "qt/form_dialog.h"
#include "qt/grid_model.h"
#include "qt/grid_view.h"
#include "qt/qtext.h"

namespace {

struct StageDialogView : EmptyRegattaFixture {
  void SetUp() override {
    StartRegatta(REGATTA_KIND_KUBOK);
    main.ClassNames = {"Лазер", "Оптимист"};
    LayoutRegistry().EraseAll();
  }
  void TearDown() override { LayoutRegistry().EraseAll(); }
  static QSplitter* Splitter(FormDialog& dialog) {
    for (QSplitter* split : dialog.findChildren<QSplitter*>())
      if (split->objectName() == QLatin1String("PanelBottom")) return split;
    return nullptr;
  }
};

TEST_F(StageDialogView, FitsASmallScreenInBothArrangements) {
  TRegatsForm form(main);
  FormDialog dialog(form, nullptr);
  const std::vector<const char*> shown = {"RegataName", "OpenButton", "RegataClasses", "LoadResultsButton",
                                          "CalcButton", "FinishProtocol", "VDesignButton", "ConfirmButton",
                                          "CloseButton"};
  ExpectDialogFits(dialog, shown);
  QSplitter* split = Splitter(dialog);
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(split->orientation(), Qt::Vertical);

  form.VDesignButton->Click();
  dialog.PullAll();
  QApplication::processEvents();
  EXPECT_EQ(split->orientation(), Qt::Horizontal) << "the design button turns the splitter";
  std::vector<const char*> sideBySide = shown;
  sideBySide[6] = "HDesignButton";
  ExpectDialogFits(dialog, sideBySide);
  const QRect classes(split->widget(0)->mapTo(&dialog, QPoint()), split->widget(0)->size());
  const QRect results(split->widget(1)->mapTo(&dialog, QPoint()), split->widget(1)->size());
  EXPECT_LT(classes.right(), results.left());
}

// The stage's name is filled from the stage regatta's name: a usual one
// shows whole in the field at the dialog's own size, which fits the screen.
TEST_F(StageDialogView, TheStageNameShowsAUsualRegattaNameWhole) {
  TRegatsForm form(main);
  form.RegataName->SetText("Первенство Санкт-Петербурга 2024");
  FormDialog dialog(form, nullptr);
  ExpectDialogFits(dialog, {"RegataName", "RegataDate", "RegataFile", "ViewButton"});
  auto* name = dialog.findChild<QLineEdit*>(QLatin1String("RegataName"));
  ASSERT_NE(name, nullptr);
  // The frame and the margins inside it take about 12 pixels.
  EXPECT_GE(name->width() - 12, name->fontMetrics().horizontalAdvance(name->text())) << name->width();
}

TEST_F(StageDialogView, ADraggedSplitterIsKeptAndGivenBack) {
  {
    TRegatsForm form(main);
    FormDialog dialog(form, nullptr);
    dialog.resize(1000, 660);
    dialog.show();
    QApplication::processEvents();
    QSplitter* split = Splitter(dialog);
    ASSERT_NE(split, nullptr);
    // The user drags the border 30 pixels up.
    QSplitterHandle* handle = split->handle(1);
    const QPoint from = handle->rect().center();
    const QPoint to = from - QPoint(0, 30);
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
      QMouseEvent event(type, at, handle->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
      QApplication::sendEvent(handle, &event);
    };
    const int before = split->sizes()[0];
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_NEAR(split->sizes()[0], before - 30, 2);
    EXPECT_EQ(form.PanelBottom->FirstPaneHeight, split->sizes()[0]);
    EXPECT_EQ(LayoutRegistry().Read("RegatsForm", "PanelClassesHeightH"), form.PanelBottom->FirstPaneHeight)
        << "kept at once";
  }
  const int kept = LayoutRegistry().Read("RegatsForm", "PanelClassesHeightH").value_or(0);
  TRegatsForm form(main);
  FormDialog dialog(form, nullptr);
  dialog.resize(1000, 660);
  dialog.show();
  QApplication::processEvents();
  dialog.PullAll();
  QApplication::processEvents();
  EXPECT_NEAR(Splitter(dialog)->sizes()[0], kept, 2) << "the next showing gives the pane its kept height";
}

// A marked button and the message are drawn red and bold.
TEST_F(StageDialogView, MarksShowRedAndBold) {
  TRegatsForm form(main);
  FormDialog dialog(form, nullptr);
  dialog.show();
  QApplication::processEvents();
  auto* calc = dialog.findChild<QWidget*>(QLatin1String("CalcButton"));
  ASSERT_NE(calc, nullptr);
  EXPECT_FALSE(calc->font().bold());
  form.SetReloadNeeded(form.CalcButton, true);
  dialog.PullAll();
  EXPECT_TRUE(calc->font().bold());
  EXPECT_EQ(calc->palette().color(QPalette::ButtonText), QColor(Qt::red));
  auto* message = dialog.findChild<QLabel*>(QLatin1String("LabelErr"));
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->isVisibleTo(&dialog));
  EXPECT_NE(FromQ(message->text()).find("Необходимо загрузить результаты"), std::string::npos);
  EXPECT_EQ(message->palette().color(QPalette::WindowText), QColor(Qt::red));
  form.SetReloadNeeded(form.CalcButton, false);
  dialog.PullAll();
  EXPECT_FALSE(calc->font().bold()) << "the mark goes with the step taken";
}

// The mapping grid as a scorer meets it: a click edits at once, the long
// lists are made under the busy cursor, Home and End reach the row's ends.
struct StageGridsView : StageDialogView {
  std::unique_ptr<TRegatsForm> form;
  std::unique_ptr<FormDialog> dialog;
  std::vector<bool> busy;  // the busy cursor's changes, in order
  std::function<void(bool)> keptHook;

  void SetUp() override {
    StageDialogView::SetUp();
    StageFile& read = main.State<TCupState>().StageFileRead;
    read.classes = {"Оптимист", "Лазер"};
    form = std::make_unique<TRegatsForm>(main);
    form->RegataClasses->SetRowCount(3);
    form->RegataClasses->SetCells(0, 1, "Лазер");
    form->RegataClasses->SetCells(0, 2, "Оптимист");
    form->SetResultRows({{"Лазер", "RUS 1", "Иванов"}, {"Лазер", "RUS 2", "Петров"}});
    dialog = std::make_unique<FormDialog>(*form, nullptr);
    dialog->resize(1000, 660);
    dialog->show();
    QApplication::processEvents();
    keptHook = Screen().BusyCursor;
    Screen().BusyCursor = [this](bool on) {
      busy.push_back(on);
      if (keptHook) keptHook(on);
    };
  }
  void TearDown() override {
    Screen().BusyCursor = keptHook;
    dialog.reset();
    form.reset();
    StageDialogView::TearDown();
  }
  GridView* View(const char* name) { return dialog->findChild<GridView*>(QLatin1String(name)); }
  // The view's open cell editor, if any.
  static QWidget* Editor(GridView* view) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* child : view->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isVisible() && !qobject_cast<QLabel*>(child)) return child;
    return nullptr;
  }
  // A click in the cell's middle, or on the tick box at its left.
  static void Click(GridView* view, int col, int row, bool onTheBox = false) {
    const QRect cell = view->visualRect(view->gridModel().index(row, col));
    const QPoint at = onTheBox ? QPoint(cell.left() + 6, cell.center().y()) : cell.center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(view->viewport(), &event);
    }
    QApplication::processEvents();
  }
};

TEST_F(StageGridsView, OneClickEditsAMappingCellAndTheLongListsShowTheBusyCursor) {
  GridView* classes = View("RegataClasses");
  ASSERT_NE(classes, nullptr);
  const struct {
    int col;
    bool editor;  // an editor opens on the one click
    std::vector<bool> busy;
  } cases[] = {
      {2, true, {true, false}},  // the stage file's classes
      {3, true, {}},             // a plain text
      {7, true, {true, false}},  // the races of the row's stage class
      {0, false, {}},            // the cup class is never edited
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.col);
    busy.clear();
    Click(classes, c.col, 1);
    EXPECT_EQ(form->RegataClasses->EditorCell(), (c.editor ? TPoint{c.col, 1} : TPoint{-1, -1}));
    EXPECT_EQ(Editor(classes) != nullptr, c.editor);
    EXPECT_EQ(busy, c.busy);
    EXPECT_FALSE(BusyCursorOn());
    if (c.col == 2) {
      EXPECT_EQ(form->RegataClasses->Editor().Items, (std::vector<std::string>{"Лазер", "Оптимист"}));
    }
    if (QWidget* editor = Editor(classes)) PressKey(editor, Qt::Key_Escape);
    QApplication::processEvents();
  }
  // The tick turns over on its click and opens nothing.
  form->RegataClasses->SetCells(1, 1, "0");
  Click(classes, 1, 1, true);
  EXPECT_EQ(form->RegataClasses->Cells(1, 1), "1");
  EXPECT_EQ(form->RegataClasses->EditorCell(), (TPoint{-1, -1}));

  // The results grid keeps the double click.
  GridView* results = View("FinishProtocol");
  ASSERT_NE(results, nullptr);
  Click(results, 3, 1);
  EXPECT_EQ(form->FinishProtocol->EditorCell(), (TPoint{-1, -1}));
  EXPECT_EQ(Editor(results), nullptr);
}

TEST_F(StageGridsView, HomeAndEndGoToTheFirstAndLastColumn) {
  const struct {
    const char* grid;
    int from, first, last;
  } cases[] = {
      {"RegataClasses", 3, 0, 7},
      {"RegataClasses", 0, 0, 7},
      {"FinishProtocol", 5, 1, 13},  // past the running numbers
      {"FinishProtocol", 13, 1, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.grid) + " from " + std::to_string(c.from));
    GridView* view = View(c.grid);
    ASSERT_NE(view, nullptr);
    view->setFocus();
    view->setCurrentIndex(view->gridModel().index(2, c.from));
    PressKey(view, Qt::Key_Home);
    EXPECT_EQ(view->currentIndex().column(), c.first);
    EXPECT_EQ(view->currentIndex().row(), 2);
    PressKey(view, Qt::Key_End);
    EXPECT_EQ(view->currentIndex().column(), c.last);
    EXPECT_EQ(view->currentIndex().row(), 2);
  }
}

}  // namespace
