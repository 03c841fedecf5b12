// The yacht dictionary window on screen: its rows are dragged by their
// fixed cells, it opens in edit mode at the size asked of it, and a link
// label runs its own handler.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <memory>

#include "dictionaries/sailor_form.h"
#include "dictionaries/yacht_form.h"
#include "dictionaries/dictionary_test_files.h"
#include "platform/controls.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "platform/window_layout.h"
#include "qt/form_dialog.h"
#include "qt/form_view.h"
#include "qt/grid_view.h"
#include "qt/modeless_windows.h"
#include "qt/qt_presenter.h"
#include "qt/qtext.h"
#include "qt_app.h"
#include "scratch_folder.h"

namespace {

// A dictionary of three yachts, saved and opened in its window.
struct YachtWindowFixture : testing::Test {
  ScratchFolder scratch;
  ScriptedPresenter scripted;
  // Installs the scripted presenter for the test's lifetime; the tests that open real windows make
  // a QtPresenter of their own and call it directly.
  std::unique_ptr<ScopedPresenter> scope;
  MemoryLayoutStore layouts;
  std::unique_ptr<TDicYachtForm> form;
  void SetUp() override {
    TestApp();
    scope = std::make_unique<ScopedPresenter>(scripted);
    // The registry is given a pointer to a member of this fixture, so it has to be cleared in
    // TearDown before that member goes.
    SetLayoutRegistry(&layouts);
    const std::string path = scratch.Path("offshore.list");
    WriteThreeYachts(path);
    form = std::make_unique<TDicYachtForm>(path);
  }
  void TearDown() override {
    // The form goes first, while the layout store is still registered and the presenter still in
    // scope.
    form.reset();
    SetLayoutRegistry(nullptr);
  }
  // Joins each yacht's name with its column 0 number, so one comparison checks both the order and
  // the renumbering: the third yacht moved to the top reads "Гамма#1".
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int r = form->YachtsGrid->FirstDataRow(); r <= form->YachtsGrid->LastDataRow(); ++r)
      names.push_back(form->YachtsGrid->Cells(form->Dic->NameCol(), r) + "#" + form->YachtsGrid->Cells(0, r));
    return names;
  }
  // Sends press, move and release straight to the viewport of one part of the grid, with no real
  // mouse. Rows and columns are model indexes, and the part must already be shown and laid out, or
  // visualRect has no place to give.
  static void Drag(QTableView* part, int fromRow, int toRow, int col) {
    QWidget* target = part->viewport();
    const QPoint from = part->visualRect(part->model()->index(fromRow, col)).center();
    // Both points are taken before the press, so the drop lands where the target row stood before
    // anything moved.
    const QPoint to = part->visualRect(part->model()->index(toRow, col)).center();
    QMouseEvent press(QEvent::MouseButtonPress, from, target->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    // A move names no button of its own; the held left button is in the button state, which is
    // what makes it a drag.
    QMouseEvent move(QEvent::MouseMove, to, target->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, target->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
  }
};

}  // namespace

TEST_F(YachtWindowFixture, ARowDraggedByItsFixedCellsMovesRenumberedAndMarked) {
  GridView view(*form->YachtsGrid);
  view.resize(900, 400);
  view.show();
  QApplication::processEvents();
  // Opening the file must leave the dictionary unmarked, or the later check of the mark would
  // prove nothing.
  ASSERT_FALSE(form->Dic->YachtsChanged);

  // The last yacht dragged by its NN cell onto the first.
  Drag(view.part(GridView::kLeft), 4, 2, 0);
  // Rows 2 to 4 began as Альфа, Бета, Гамма. Row 4 is inserted at row 2 and the others shift down;
  // a swap would have given Гамма, Бета, Альфа.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Гамма#1", "Альфа#2", "Бета#3"}));
  EXPECT_TRUE(form->Dic->YachtsChanged);

  // A data cell starts no drag.
  form->Dic->YachtsChanged = false;
  // Column FixedCols() + 1 lies past the fixed cells. Had this drag worked, Гамма would have gone
  // back to the bottom and the mark would be set again.
  Drag(&view, 2, 4, form->YachtsGrid->FixedCols() + 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Гамма#1", "Альфа#2", "Бета#3"}));
  EXPECT_FALSE(form->Dic->YachtsChanged);
}

TEST_F(YachtWindowFixture, EditModeOpensAtTheSizeAskedAndSelectModeAtItsOwn) {
  // A grid that needs little room, so the asked size is the window's.
  form->YachtsGrid->SizeHint.MinChars = 0;
  form->YachtsGrid->SizeHint.VisibleRows = 2;
  QtPresenter presenter;
  form->FormShow(780, 561);
  presenter.ShowModeless(*form);
  ModelessWindow* window = presenter.Modeless().WindowOf(*form);
  ASSERT_NE(window, nullptr);
  // The match is exact: 780 by 561 asked gives 741 by 532, which is 95 percent of each with the
  // fraction dropped (561 gives 532.95). A grid with larger needs could widen the window and hide
  // this.
  EXPECT_EQ(window->size(), QSize(741, 532));
  EXPECT_EQ(window->focusWidget(), window->findChild<GridView*>(QStringLiteral("YachtsGrid"))) << "the grid has the keys";
  presenter.CloseModeless(*form);

  // Larger than the screen: cut to it.
  form->FormShow(100000, 100000);
  presenter.ShowModeless(*form);
  // Looked up afresh, since the earlier pointer belonged to the window just closed.
  window = presenter.Modeless().WindowOf(*form);
  ASSERT_NE(window, nullptr);
  // The available area leaves out panels and task bars. Only an upper bound is checked, because
  // the real size depends on the screen the test runs on.
  const QSize screen = window->screen()->availableGeometry().size();
  EXPECT_LE(window->width(), screen.width());
  EXPECT_LE(window->height(), screen.height());
  presenter.CloseModeless(*form);

  form->Select->SetChecked(true);
  form->FormShow(600, 401);
  // Select mode drops the size it is passed: 600 by 401 leaves both fields at 0, even after the
  // edit mode calls above.
  EXPECT_EQ(form->ShowWidth, 0);
  EXPECT_EQ(form->ShowHeight, 0);
}

// From the grid, Ctrl+Tab leaves for the window's buttons (Ctrl+Shift+Tab
// for those before it), where the space bar saves: the whole window works
// from the keyboard though Tab alone walks the cells.
TEST_F(YachtWindowFixture, CtrlTabLeavesTheGridForTheButtonsThatSave) {
  QtPresenter presenter;
  form->FormShow();
  presenter.ShowModeless(*form);
  ModelessWindow* window = presenter.Modeless().WindowOf(*form);
  ASSERT_NE(window, nullptr);
  auto* grid = window->findChild<GridView*>(QStringLiteral("YachtsGrid"));
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(window->focusWidget(), grid);
  // Row 2 is the first yacht. The edit marks the dictionary as changed, which gives the save below
  // something to clear.
  form->YachtsGrid->SetCells(form->Dic->NameCol(), 2, "Дельта");
  ASSERT_TRUE(form->Dic->YachtsChanged);

  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
  QApplication::sendEvent(grid, &tab);
  EXPECT_NE(window->focusWidget(), grid);
  EXPECT_NE(qobject_cast<QPushButton*>(window->focusWidget()), nullptr) << "a button of the window has the keys";

  // Back to the grid, so that the backward step is counted from it and not from the button just
  // reached.
  grid->setFocus();
  // Qt reports Tab with Shift as Key_Backtab, so the backward keys are sent under that name.
  QKeyEvent back(QEvent::KeyPress, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::sendEvent(grid, &back);
  ASSERT_NE(window->focusWidget(), nullptr);
  EXPECT_EQ(window->focusWidget()->objectName(), QStringLiteral("CancelButton"));
  QKeyEvent shiftTab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
  QApplication::sendEvent(window->focusWidget(), &shiftTab);
  ASSERT_NE(window->focusWidget(), nullptr);
  // Going backwards from the grid the order is CancelButton, then SaveButton. This stops the test
  // before the space bar could press a wrong button.
  ASSERT_EQ(window->focusWidget()->objectName(), QStringLiteral("SaveButton"));
  PressKey(window->focusWidget(), Qt::Key_Space);
  EXPECT_FALSE(form->Dic->YachtsChanged) << "saved";
  // A second form reads the file again, so the new name is checked on disk and not in the first
  // form's memory.
  TDicYachtForm again(form->Dic->YachtsFileName);
  EXPECT_EQ(again.YachtsGrid->Cells(again.Dic->NameCol(), 2), "Дельта");
  presenter.CloseModeless(*form);
}

// Ctrl+S in the sailors window saves the dictionary, the name still being
// typed into a cell included.
TEST(SailorWindow, CtrlSSavesTheDictionaryWithTheCellBeingTyped) {
  TestApp();
  ScratchFolder scratch;
  MemoryLayoutStore layouts;
  SetLayoutRegistry(&layouts);
  const std::string path = scratch.Path("sailors.list");
  {
    // The dictionary that writes the file lives in its own block and is gone before the window
    // opens the same path.
    TSailorDictionary dic;
    dic.CreateSailorsDic(path);
    // Two rows: the heading in row 0 and one sailor in row 1.
    dic.SailorsGrid.SetRowCount(2);
    dic.SailorsGrid.SetCells(dic.NameCol(), 1, "Петров");
    dic.RenumberRows();
    ASSERT_TRUE(dic.SaveButtonClick());
  }
  {
    QtPresenter presenter;
    ScopedPresenter scope(presenter);
    TDicSailorsForm form(path);
    presenter.ShowModeless(form);
    ModelessWindow* window = presenter.Modeless().WindowOf(form);
    ASSERT_NE(window, nullptr);
    auto* grid = window->findChild<GridView*>(QStringLiteral("SailorsGrid"));
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    const QModelIndex cell = grid->model()->index(1, form.Dic->NameCol());
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    QApplication::processEvents();
    // The open editor takes the focus from the grid, so it is found as the application's focus
    // widget.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor, grid) << "the cell's editor is open";
    auto* line = qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(line, nullptr);
    // The text is put into the editor only; nothing has yet ended the edit, so Ctrl+S has to bring
    // it into the cell before saving.
    line->setText(ToQ("Иванов"));
    PressKeys(editor, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(form.Dic->SailorsChanged) << "saved";
    presenter.CloseModeless(form);
  }
  TDicSailorsForm again(path);
  // The cleared mark alone would not show that the typed name was included; reading the file back
  // does.
  EXPECT_EQ(again.SailorsGrid->Cells(again.Dic->NameCol(), 1), "Иванов");
  SetLayoutRegistry(nullptr);
}

// Select mode from the keyboard: the grid has the keys, the yacht asked
// for is current, Down moves to the next one and Ctrl+Enter hands it over.
TEST_F(YachtWindowFixture, SelectModePicksAYachtFromTheKeyboard) {
  form->Select->SetChecked(true);
  // The sail number asked for goes in through the same field that later returns the choice. 101 is
  // Бета, so one Down leads to 102, Гамма.
  form->Dic->Edit("YachtSail") = "101";
  form->FormShow();
  bool gridHadTheKeys = false;
  // Set up before RunFormDialog, which does not return until the dialog closes; the keys are
  // pressed from inside that call.
  WhenModalShown([&](QWidget* modal) {
    auto* grid = modal->findChild<GridView*>(QStringLiteral("YachtsGrid"));
    if (!grid) {
      ADD_FAILURE() << "no grid in the window";
      // Closing the dialog by hand lets RunFormDialog return; leaving it open would hang the test.
      modal->close();
      return;
    }
    gridHadTheKeys = modal->focusWidget() == grid;
    PressKey(grid, Qt::Key_Down);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QApplication::sendEvent(grid, &press);
  });
  EXPECT_EQ(RunFormDialog(*form, nullptr), mrOk);
  EXPECT_TRUE(gridHadTheKeys);
  EXPECT_EQ(form->Dic->Edit("YachtSail"), "102");
  EXPECT_EQ(form->Dic->Edit("YachtName"), "Гамма");
}

// A double click on a row picks it as well.
TEST_F(YachtWindowFixture, SelectModePicksADoubleClickedYacht) {
  form->Select->SetChecked(true);
  form->FormShow();
  WhenModalShown([&](QWidget* modal) {
    auto* grid = modal->findChild<GridView*>(QStringLiteral("YachtsGrid"));
    if (!grid) {
      ADD_FAILURE() << "no grid in the window";
      modal->close();
      return;
    }
    // Model row 3 is the second yacht, and the first column past the fixed ones belongs to the
    // grid's own viewport.
    const QPoint at = grid->visualRect(grid->model()->index(3, form->YachtsGrid->FixedCols())).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &release);
    // Events sent by hand are not combined into a double click, so the full sequence is played:
    // press, release, then the double click itself.
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &twice);
  });
  EXPECT_EQ(RunFormDialog(*form, nullptr), mrOk);
  EXPECT_EQ(form->Dic->Edit("YachtName"), "Бета");
}

// Two labels differ only in having OnClick set, and the view must turn just that one into a link
// that the keyboard can reach.
TEST(LinkLabel, ALabelWithAHandlerIsALinkThatRunsIt) {
  TestApp();
  TForm form("LinkForm");
  form.Add<TLabel>("Plain", "Просто текст");
  auto* link = form.Add<TLabel>("Link", "Страница сайта");
  int clicks = 0;
  link->OnClick = [&clicks](TComponent&) { ++clicks; };
  FormView view(form);
  view.show();
  QApplication::processEvents();
  QLabel* linkLabel = nullptr;
  QLabel* plainLabel = nullptr;
  for (QLabel* label : view.findChildren<QLabel*>()) {
    // The widgets are told apart by their text: the label with a handler is shown as an anchor,
    // the other as its plain caption.
    if (label->text().contains(QStringLiteral("<a "))) linkLabel = label;
    else if (label->text().contains(ToQ("Просто текст"))) plainLabel = label;
  }
  ASSERT_NE(linkLabel, nullptr);
  ASSERT_NE(plainLabel, nullptr);
  EXPECT_EQ(linkLabel->focusPolicy(), Qt::StrongFocus) << "reached by Tab";
  EXPECT_TRUE(linkLabel->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
  EXPECT_EQ(plainLabel->focusPolicy(), Qt::NoFocus);
  EXPECT_FALSE(plainLabel->text().contains(QStringLiteral("<a ")));
  emit linkLabel->linkActivated(QStringLiteral("file:///etc/passwd"));
  EXPECT_EQ(clicks, 1) << "the handler runs, whatever the link text says";
  // The same signal from the plain label reaches no handler, so the count stays at 1.
  emit plainLabel->linkActivated(QStringLiteral("#"));
  EXPECT_EQ(clicks, 1);
}
