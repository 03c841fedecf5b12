// The one-text edit dialog on screen: what is selected when it opens, and
// the keys that close it.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "qt/form_dialog.h"
#include "qt/qtext.h"
#include "qt_app.h"
#include "shell/edit_form.h"

namespace {

void Type(QWidget* target, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

struct EditDialogTest : testing::Test {
  TEditForm form;
  void SetUp() override { TestApp(); }
  // Opens the dialog, lets `act` work on its focused field, returns the result.
  int Run(const std::function<void(QWidget* focused)>& act) {
    WhenModalShown([act](QWidget* dialog) {
      QApplication::processEvents();  // the dialog settles its focus
      act(QApplication::focusWidget());
      // A failed check leaves no dialog open to hang the test.
      if (dialog->isVisible()) static_cast<QDialog*>(dialog)->done(99);
    });
    form.FormShow();
    return RunFormDialog(form, nullptr);
  }
};

TEST_F(EditDialogTest, SeveralLinesOpenSelectedSoTypingReplacesThemAndCtrlEnterAccepts) {
  form.EditMemo->SetLines({"Иванов", "Петров"});
  const int result = Run([](QWidget* focused) {
    auto* memo = qobject_cast<QPlainTextEdit*>(focused);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->textCursor().selectedText().size(), memo->toPlainText().size());
    Type(memo, Qt::Key_X, QStringLiteral("x"));
    Type(memo, Qt::Key_Return, QStringLiteral("\r"));  // a new line, not OK
    Type(memo, Qt::Key_Y, QStringLiteral("y"));
    Type(memo, Qt::Key_Return, QStringLiteral("\r"), Qt::ControlModifier);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(form.EditMemo->Lines(), (std::vector<std::string>{"x", "y"}));
}

TEST_F(EditDialogTest, EscapeInTheMultiLineFieldCancels) {
  form.EditMemo->SetLines({"Иванов"});
  const int result = Run([](QWidget* focused) {
    ASSERT_NE(qobject_cast<QPlainTextEdit*>(focused), nullptr);
    Type(focused, Qt::Key_Escape, QString());
  });
  EXPECT_EQ(result, 2);
}

TEST_F(EditDialogTest, OneLineKeepsItsTextWithTheCaretAfterIt) {
  form.OneLine->SetChecked(true);
  form.EditText->SetText("Флот");
  const int result = Run([](QWidget* focused) {
    auto* edit = qobject_cast<QLineEdit*>(focused);
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->hasSelectedText());
    Type(edit, Qt::Key_1, QStringLiteral("1"));
    Type(edit, Qt::Key_Return, QStringLiteral("\r"), Qt::ControlModifier);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(form.EditText->Text(), "Флот1");
}

}  // namespace
