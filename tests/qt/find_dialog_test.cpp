// The find and replace dialog on screen: its search field keeps the caret
// and the selection the user gives it while the dialog follows its form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "qt/qt_presenter.h"
#include "qt/qtext.h"
#include "qt_app.h"
#include "shell/find_replace.h"

namespace {

// A key as the window system delivers it: the focused widget is asked
// first whether it takes the key itself, then gets it. With Ctrl a letter
// carries its control character as text.
void PressWith(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent override(QEvent::ShortcutOverride, key, modifiers, text);
  QApplication::sendEvent(widget, &override);
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

TEST(FindDialog, TheSearchFieldKeepsItsCaretAndCtrlASelectsItsWholeText) {
  TestApp();
  QtPresenter presenter;
  ScopedPresenter scope(presenter);
  TAdvStringGrid grid{"names", 3, 3};
  TSearchForm& search = SearchForm();
  // Earlier searches make the field a list; its text is none of them.
  search.FindTextBox->Items = {"Петров", "Сидоров"};
  search.FindTextBox->SetText("Иванов Иван");
  search.ContinueEdit->SetChecked(true);  // caret after the text, nothing selected
  QString typed, selected, selectedAfterPull;
  WhenModalShown([&](QWidget* modal) {
    QWidget* focus = QApplication::focusWidget();
    auto* combo = modal->findChild<QComboBox*>(QStringLiteral("FindTextBox"));
    ASSERT_TRUE(focus && combo && combo->lineEdit());
    QLineEdit* line = combo->lineEdit();
    line->setCursorPosition(3);
    PressWith(focus, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    typed = line->text();
    PressWith(focus, Qt::Key_Control, Qt::ControlModifier, QString());
    PressWith(focus, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
    selected = line->selectedText();
    // The form changes something else: the dialog shows it, the field
    // stays as the user left it.
    search.FindCaseSensitive->SetChecked(!search.FindCaseSensitive->Checked());
    selectedAfterPull = line->selectedText();
    modal->close();
  });
  OpenSearchInGrid(nullptr, grid, false);
  EXPECT_EQ(typed, ToQ("Иваzнов Иван"));
  EXPECT_EQ(selected, typed);
  EXPECT_EQ(selectedAfterPull, typed);
  EXPECT_EQ(search.FindTextBox->Text(), "Иваzнов Иван");
}

}  // namespace
