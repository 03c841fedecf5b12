// In-place editing through the real grid view and delegate: each editor
// kind opens its widget, and a typed value reaches the grid only through
// the grid's validation, which may refuse (the editor stays open with the
// reason) or rewrite it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/grid_editing.h"
#include "platform/grid_table.h"
#include "qt/form_view.h"
#include "qt/grid_model.h"
#include "qt/grid_view.h"
#include "qt/qtext.h"
#include "qt_app.h"
#include "sailor_lookup_form.h"

namespace {

// Starts at 1, so column 0 has no editor of its own, and kCols comes out as 11, the column count
// that includes it. The order matters too: the arrow key test walks from kPlain to its neighbour
// kUpper and back.
enum Col { kPlain = 1, kUpper, kNumber, kTime, kDate, kComboEdit, kComboList, kLookup, kCheck, kEllipsis, kCols };

// A fresh grid and view for each test, with one validation callback steered through the fields.
// Tests set refuse or rewriteFrom and rewriteTo before committing, then read offered to see what
// reached validation and how often. The grid is declared before the view so that it outlives it.
struct EditingView : testing::Test {
  TAdvStringGrid grid{"protocol", kCols, 6};
  std::vector<std::string> offered;  // what validation saw, in order
  // No test types this text, so nothing is refused until a test puts its own value here.
  std::string refuse = "(none)";     // a value validation refuses
  std::string rewriteFrom, rewriteTo;
  std::unique_ptr<GridView> view;

  void SetUp() override {
    TestApp();
    grid.EditInPlace = true;
    // kPlain is given no editor kind, and the tests expect a plain QLineEdit there.
    grid.SetColumnEditor(kUpper, edUpperCase);
    grid.SetColumnEditor(kNumber, edNumeric);
    grid.SetColumnEditor(kTime, edTimeMask);
    grid.SetColumnEditor(kDate, edDateMask);
    grid.SetColumnEditor(kComboEdit, edComboEdit, {"DNF", "DNS"});
    grid.SetColumnEditor(kComboList, edComboList, {"м", "ж"});
    grid.SetColumnEditor(kLookup, edLookup, {"Иванов", "Петров"});
    grid.SetColumnEditor(kCheck, edCheckBox);
    grid.SetColumnEditor(kEllipsis, edEditBtn);
    // Records the value as it arrives, before any rewriting. The value is passed by reference, so
    // assigning to it changes what the grid stores, while clearing valid keeps it out and message
    // becomes the text shown to the user.
    grid.OnCellValidate = [this](TAdvStringGrid*, int, int, std::string& value, bool& valid, std::string& message) {
      offered.push_back(value);
      if (value == refuse) {
        valid = false;
        message = "Нет такого номера";
      }
      if (value == rewriteFrom) value = rewriteTo;
    };
    view = std::make_unique<GridView>(grid);
    view->resize(900, 300);
    view->show();
    QApplication::processEvents();
  }

  // Makes the cell current and asks the view to edit it. Returns null when the grid does not open
  // an editor, which some tests expect.
  QWidget* Open(int col, int row = 2) {
    const QModelIndex cell = view->gridModel().index(row, col);
    view->setFocus();
    view->setCurrentIndex(cell);
    view->edit(cell);
    return OpenEditor();
  }
  QWidget* OpenEditor() {
    // Closed editors are removed with deleteLater, so one could still be found as a child unless
    // the pending deletions are carried out first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Editors are direct children of the viewport, and so is the label with the refusal reason,
    // which is why labels are skipped.
    for (QWidget* child : view->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isVisible() && !qobject_cast<QLabel*>(child)) return child;
    return nullptr;
  }
  // Finds the text line in each editor shape: the editor itself, the line of an editable combo
  // box, or one nested in a composite widget such as the ellipsis editor. Null for a list-only
  // combo box, which has no line.
  static QLineEdit* Line(QWidget* editor) {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) return line;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) return combo->lineEdit();
    return editor ? editor->findChild<QLineEdit*>() : nullptr;
  }
  // Types the text as keys into the editor's line (replacing what it holds).
  static void Type(QWidget* editor, const QString& text) {
    QLineEdit* line = Line(editor);
    ASSERT_NE(line, nullptr);
    // Clears the line, then puts the caret at the start so that a masked editor is filled from its
    // first position.
    line->selectAll();
    line->del();
    line->home(false);
    for (QChar c : text) {
      // Sent one key at a time because setText would bypass the validator. The key code can be 0,
      // since QLineEdit inserts the event's text.
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(line, &key);
    }
  }
  QLabel* Refusal() {
    return view->viewport()->findChild<QLabel*>(QStringLiteral("cellEditorMessage"), Qt::FindDirectChildrenOnly);
  }
};

// One round of typing: stored differs from typed where the editor itself changes the input, as
// when the time mask turns 120509 into 12:05:09.
struct KindCase {
  Col col;
  const char* widget;  // the editor's class
  QString typed;
  std::string stored;
};

TEST_F(EditingView, EveryKindOpensItsEditorAndLandsThroughValidation) {
  // kComboList and kCheck are left out because neither takes typed text; each has a test of its
  // own.
  const KindCase cases[] = {
      {kPlain, "QLineEdit", QStringLiteral("Иванов"), "Иванов"},
      {kUpper, "QLineEdit", QStringLiteral("rus 7"), "RUS 7"},
      {kNumber, "QLineEdit", QStringLiteral("4x2"), "42"},  // the letter cannot be typed
      {kTime, "QLineEdit", QStringLiteral("120509"), "12:05:09"},
      {kDate, "QLineEdit", QStringLiteral("01062024"), "01.06.2024"},
      {kComboEdit, "QComboBox", QStringLiteral("RET"), "RET"},
      {kLookup, "QLineEdit", QStringLiteral("Пе"), "Пе"},
      {kEllipsis, "QWidget", QStringLiteral("file.doc"), "file.doc"},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.widget + std::string(" in column ") + std::to_string(c.col));
    // All cases run on the same fixture, so the values offered by the previous one have to go
    // first.
    offered.clear();
    grid.SetCells(c.col, 2, "old");
    QWidget* editor = Open(c.col);
    ASSERT_NE(editor, nullptr);
    // Compares the exact class name, so "QWidget" stands for the composite editor and would not
    // match a line edit.
    EXPECT_STREQ(editor->metaObject()->className(), c.widget);
    Type(editor, c.typed);
    EXPECT_EQ(grid.Cells(c.col, 2), "old");  // typing alone writes nothing
    PressKey(editor, Qt::Key_Return);
    EXPECT_EQ(OpenEditor(), nullptr);
    EXPECT_EQ(grid.Cells(c.col, 2), c.stored);
    // Exactly one entry: Enter commits and the closing editor then loses focus, yet the value may
    // be offered only once. It also shows that validation sees the finished text, with upper case
    // and mask separators already applied.
    EXPECT_EQ(offered, (std::vector<std::string>{c.stored}));
    EXPECT_FALSE(grid.EditorVisible());
  }
  // The look-up offers the column's list.
  QWidget* lookup = Open(kLookup);
  ASSERT_NE(Line(lookup)->completer(), nullptr);
  EXPECT_EQ(Line(lookup)->completer()->model()->rowCount(), 2);
  PressKey(lookup, Qt::Key_Escape);
}

TEST_F(EditingView, AListOnlyComboOffersItsItemsAndNoFreeText) {
  QWidget* editor = Open(kComboList);
  auto* combo = qobject_cast<QComboBox*>(editor);
  ASSERT_NE(combo, nullptr);
  EXPECT_FALSE(combo->isEditable());
  ASSERT_EQ(combo->count(), 2);
  combo->setCurrentIndex(1);
  PressKey(combo, Qt::Key_Return);
  EXPECT_EQ(grid.Cells(kComboList, 2), "ж");
}

TEST_F(EditingView, ARefusedValueKeepsTheEditorOpenWithTheReasonAndWritesNothing) {
  refuse = "13";
  grid.SetCells(kPlain, 3, "old");
  QWidget* editor = Open(kPlain, 3);
  Type(editor, QStringLiteral("13"));
  PressKey(editor, Qt::Key_Return);
  // The same pointer, so the editor was kept open and not closed and opened anew.
  EXPECT_EQ(OpenEditor(), editor);
  EXPECT_EQ(grid.Cells(kPlain, 3), "old");
  ASSERT_NE(Refusal(), nullptr);
  EXPECT_TRUE(Refusal()->isVisible());
  EXPECT_EQ(Refusal()->text(), QStringLiteral("Нет такого номера"));
  // The same text again is not offered twice; Tab refuses it as well.
  PressKey(editor, Qt::Key_Tab);
  EXPECT_EQ(OpenEditor(), editor);
  // Still one entry after both Enter and Tab, so a refused text is remembered until the user
  // changes it.
  EXPECT_EQ(offered, (std::vector<std::string>{"13"}));

  Type(editor, QStringLiteral("14"));
  PressKey(editor, Qt::Key_Return);
  EXPECT_EQ(grid.Cells(kPlain, 3), "14");
  EXPECT_EQ(OpenEditor(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Refusal(), nullptr);  // the reason went with its editor
}

TEST_F(EditingView, ARewrittenValueLandsRewrittenAndEscapeWritesNothing) {
  rewriteFrom = "dnf";
  rewriteTo = "DNF";
  QWidget* editor = Open(kPlain);
  Type(editor, QStringLiteral("dnf"));
  PressKey(editor, Qt::Key_Return);
  // The callback accepts the value but replaces it, and the cell takes the replacement and not
  // what was typed.
  EXPECT_EQ(grid.Cells(kPlain, 2), "DNF");

  editor = Open(kPlain);
  Type(editor, QStringLiteral("typed"));
  PressKey(editor, Qt::Key_Escape);
  EXPECT_EQ(OpenEditor(), nullptr);
  EXPECT_EQ(grid.Cells(kPlain, 2), "DNF");
  // The single entry is the first commit; Escape closed the editor without asking validation at
  // all.
  EXPECT_EQ(offered.size(), 1u);
}

TEST_F(EditingView, MovingAwayCommitsOnceThroughValidation) {
  QWidget* editor = Open(kPlain, 2);
  Type(editor, QStringLiteral("x"));
  // Moving the cursor can end the edit in more than one way, through the change of cell and the
  // loss of focus, so the test below checks for a single offer.
  view->setCurrentIndex(view->gridModel().index(3, kPlain));  // the cursor moves on
  QApplication::processEvents();
  EXPECT_EQ(OpenEditor(), nullptr);
  EXPECT_EQ(grid.Cells(kPlain, 2), "x");
  EXPECT_EQ(offered, (std::vector<std::string>{"x"}));
}

// A list typed down one column (a sport finish): Enter commits the typed
// number and moves to the row below, ready for the next; on the last row it
// stays.
TEST_F(EditingView, EnterInAColumnTypedDownCommitsAndMovesToTheRowBelow) {
  grid.Navigation.EnterMovesDown = true;
  const int last = grid.LastDataRow();
  // Covers two rows that have one below them and the last row, which has none. If last is 5, rows
  // 3, 4 and 5 receive 103, 104 and 105, and the cursor ends up on 4, 5 and 5.
  for (int row = last - 2; row <= last; ++row) {
    QWidget* editor = Open(kPlain, row);
    ASSERT_NE(editor, nullptr) << row;
    Type(editor, QString::number(100 + row));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(Line(editor), &enter);
    // Clears away the closed editor before the next round opens one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(grid.Cells(kPlain, row), std::to_string(100 + row));
    EXPECT_EQ(view->currentIndex().row(), std::min(row + 1, last)) << row;
    EXPECT_EQ(view->currentIndex().column(), kPlain);
  }
  // Without an editor open, Enter walks down as well.
  view->setCurrentIndex(view->gridModel().index(last - 2, kPlain));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(view.get(), &enter);
  EXPECT_EQ(view->currentIndex().row(), last - 1);
}

TEST_F(EditingView, ArrowsAtTheTextsEdgeLeaveTheEditor) {
  grid.Navigation.CursorWalkEditor = true;
  QWidget* editor = Open(kPlain);
  Type(editor, QStringLiteral("ab"));
  QLineEdit* line = Line(editor);
  PressKey(editor, Qt::Key_Left);  // inside the text: the caret moves
  EXPECT_EQ(OpenEditor(), editor);
  EXPECT_EQ(line->cursorPosition(), 1);
  // Typing left the caret at 2 and Left moved it to 1, so this press only brings it back to the
  // end; the next one leaves the cell.
  PressKey(editor, Qt::Key_Right);
  PressKey(editor, Qt::Key_Right);  // at the end: leaves for the next cell
  EXPECT_EQ(OpenEditor(), nullptr);
  EXPECT_EQ(grid.Cells(kPlain, 2), "ab");
  EXPECT_EQ(view->currentIndex(), view->gridModel().index(2, kUpper));

  editor = Open(kUpper);
  Line(editor)->home(false);
  PressKey(editor, Qt::Key_Left);  // at 0: leaves for the cell before
  EXPECT_EQ(OpenEditor(), nullptr);
  EXPECT_EQ(view->currentIndex(), view->gridModel().index(2, kPlain));

  // Down stays in a plain editor; the refused value keeps it there too.
  refuse = "bad";
  editor = Open(kPlain);
  PressKey(editor, Qt::Key_Down);
  EXPECT_EQ(OpenEditor(), editor);
  Type(editor, QStringLiteral("bad"));
  // The caret is at the end after typing, so this press would leave the cell, but leaving commits
  // first and the refusal holds the editor in place.
  PressKey(editor, Qt::Key_Right);
  EXPECT_EQ(OpenEditor(), editor);
  EXPECT_EQ(view->currentIndex(), view->gridModel().index(2, kPlain));

  grid.Navigation.CursorWalkEditor = false;  // not walking: Right only moves the caret
  Type(editor, QStringLiteral("ok"));
  PressKey(editor, Qt::Key_Right);
  EXPECT_EQ(OpenEditor(), editor);
}

TEST_F(EditingView, ATickTurnsOverBySpaceAndClickThroughValidation) {
  grid.SetCells(kCheck, 2, "");
  view->setFocus();
  view->setCurrentIndex(view->gridModel().index(2, kCheck));
  PressKey(view.get(), Qt::Key_Space);
  EXPECT_EQ(grid.Cells(kCheck, 2), "1");
  EXPECT_EQ(OpenEditor(), nullptr);  // no editor for a tick
  const QRect cell = view->visualRect(view->gridModel().index(2, kCheck));
  // Aims near the left edge at mid-height, where the tick box is drawn.
  const QPoint box(cell.left() + 6, cell.center().y());
  // Item views take mouse events on the viewport, and a click needs both halves. The release
  // reports no button as held, because the button is already up by then.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, box, view->viewport()->mapToGlobal(box), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
  }
  EXPECT_EQ(grid.Cells(kCheck, 2), "");
  // Both ways of turning the tick went through validation, first setting it and then clearing it.
  EXPECT_EQ(offered, (std::vector<std::string>{"1", ""}));
  EXPECT_EQ(view->gridModel().data(view->gridModel().index(2, kCheck), Qt::CheckStateRole), Qt::Unchecked);
}

TEST_F(EditingView, TheEllipsisButtonFiresItsEventAndShowsWhatItPut) {
  std::vector<std::pair<int, int>> clicked;
  grid.OnEllipsClick = [&](TAdvStringGrid* g, int col, int row) {
    clicked.emplace_back(col, row);
    // Writes to the grid while the editor is still open, so the editor has to pick up the new text
    // or it would go on showing the old one.
    g->SetCells(col, row, "chosen.doc");
  };
  QWidget* editor = Open(kEllipsis, 4);
  auto* button = editor->findChild<QToolButton*>(QStringLiteral("ellipsisButton"));
  ASSERT_NE(button, nullptr);
  button->click();
  EXPECT_EQ(clicked, (std::vector<std::pair<int, int>>{{kEllipsis, 4}}));
  EXPECT_EQ(Line(editor)->text(), QStringLiteral("chosen.doc"));
}

TEST_F(EditingView, TheProgramOpensAndClosesTheEditor) {
  // StartCellEdit receives only the grid, so the cell to edit is chosen beforehand through the
  // grid's own column and row.
  grid.SetCol(kNumber);
  grid.SetRow(3);
  StartCellEdit(grid);
  QWidget* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(view->currentIndex(), view->gridModel().index(3, kNumber));
  Type(editor, QStringLiteral("7"));
  grid.HideInplaceEdit();  // commits as Enter would
  EXPECT_EQ(OpenEditor(), nullptr);
  EXPECT_EQ(grid.Cells(kNumber, 3), "7");
  EXPECT_FALSE(grid.EditorVisible());
}

// A grid that is not edited in place (a class grid) takes no typing,
// whatever editors its columns name.
TEST_F(EditingView, AGridNotEditedInPlaceTakesNoTypingOfAnyKind) {
  grid.EditInPlace = false;
  grid.SetCells(kPlain, 2, "old");
  grid.SetCells(kCheck, 2, "");
  // One column for each way of editing: a line, a combo box, a tick and a button. Each is tried by
  // a direct edit call, F2, Space, a typed digit, StartCellEdit and a write through the model, so
  // that closing one path does not leave another open.
  for (int col : {kPlain, kComboEdit, kCheck, kEllipsis}) {
    SCOPED_TRACE(col);
    EXPECT_EQ(Open(col), nullptr);
    PressKey(view.get(), Qt::Key_F2);
    PressKey(view.get(), Qt::Key_Space);
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QApplication::sendEvent(view.get(), &digit);
    EXPECT_EQ(OpenEditor(), nullptr);
    StartCellEdit(grid);
    EXPECT_EQ(OpenEditor(), nullptr);
    // The model has to refuse the write itself, since setData can be called without any editor.
    EXPECT_FALSE(view->gridModel().setData(view->gridModel().index(2, col), QStringLiteral("x"), Qt::EditRole));
  }
  EXPECT_TRUE(offered.empty());
  EXPECT_EQ(grid.Cells(kPlain, 2), "old");
  EXPECT_EQ(grid.Cells(kCheck, 2), "");
}

TEST(EditLookupView, ChoosingAnEntryPutsItsValueIntoTheEdit) {
  TestApp();
  SailorLookupForm f;
  QLineEdit* line = f.line;
  ASSERT_NE(line, nullptr);
  line->setFocus();
  // A single letter is enough to narrow the completer to one entry.
  QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("П"));
  QApplication::sendEvent(line, &key);
  QCompleter* completer = line->completer();
  ASSERT_NE(completer, nullptr);
  ASSERT_EQ(completer->completionCount(), 1);
  EXPECT_EQ(completer->currentCompletion(), QStringLiteral("Петров (, 1985):1"));
  // Emitted by hand to stand for picking the entry from the popup. The index has to come from
  // completionModel, which holds just the filtered entries.
  emit completer->activated(completer->completionModel()->index(0, 0));
  QApplication::processEvents();
  EXPECT_EQ(f.chosen, (std::vector<int>{1}));
  EXPECT_EQ(f.name->Text(), "Петров");
  // The line ends up with the short value, not the full entry text that the completer offered.
  EXPECT_EQ(line->text(), QStringLiteral("Петров"));
}

}  // namespace
