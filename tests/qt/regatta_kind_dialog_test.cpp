// The question asked for a new regatta, on screen: it fits the smallest
// screen the program is used on, and a scorer answers it from the keyboard.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "platform/scripted_presenter.h"
#include "document/regatta_kind_form.h"
#include "qt/form_dialog.h"
#include "qt/qt_presenter.h"
#include "qt_app.h"

namespace {

constexpr QSize kScreen(1024, 700);
// What a window manager's frame adds around a dialog: its borders and title bar.
constexpr QSize kFrame(2 * 4, 30 + 4);

const char* const kKindButtons[] = {"Sport", "Offshore", "Kubok"};

TEST(RegattaKindDialog, FitsTheSmallScreenWithEveryButtonCaptionWhole) {
  TestApp();
  TRegTypeForm form;
  FormDialog dialog(form, nullptr);
  // Even at its smallest the dialog, frame and all, fits the screen.
  const QSize smallest = dialog.minimumSizeHint() + kFrame;
  EXPECT_LE(smallest.width(), kScreen.width());
  EXPECT_LE(smallest.height(), kScreen.height());
  // It opens at the size it asks for; there nothing is cut.
  dialog.adjustSize();
  EXPECT_LE(dialog.width() + kFrame.width(), kScreen.width());
  EXPECT_LE(dialog.height() + kFrame.height(), kScreen.height());
  dialog.show();
  QApplication::processEvents();
  for (const char* name : kKindButtons) {
    SCOPED_TRACE(name);
    auto* button = dialog.findChild<QPushButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr);
    const QRect place(button->mapTo(&dialog, QPoint(0, 0)), button->size());
    EXPECT_TRUE(dialog.rect().contains(place));
    // The two-line caption is drawn by a label on the button: whole when the
    // label has the room its text asks for, inside the button.
    auto* face = button->findChild<QLabel*>();
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(face->text().isEmpty());
    EXPECT_GE(face->width(), face->sizeHint().width());
    EXPECT_GE(face->height(), face->sizeHint().height());
    EXPECT_TRUE(button->rect().contains(face->geometry()));
  }
}

TEST(RegattaKindDialog, EnterOnAFocusedKindButtonChoosesThatKind) {
  TestApp();
  QtPresenter presenter;
  ScopedPresenter scope(presenter);
  struct Case {
    const char* button;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int kind;
  };
  const Case cases[] = {
      {"Sport", Qt::Key_Return, Qt::NoModifier, 1},
      {"Offshore", Qt::Key_Return, Qt::NoModifier, 2},
      {"Kubok", Qt::Key_Return, Qt::NoModifier, 3},
      // The Enter key of the number pad.
      {"Kubok", Qt::Key_Enter, Qt::KeypadModifier, 3},
      {"Offshore", Qt::Key_Enter, Qt::KeypadModifier, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    bool focused = false;
    WhenModalShown([&](QWidget* modal) {
      auto* button = modal->findChild<QPushButton*>(QLatin1String(c.button));
      if (button) button->setFocus();
      QApplication::processEvents();
      focused = button && QApplication::focusWidget() == button;
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : modal;
      QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QStringLiteral("\r"));
      QApplication::sendEvent(target, &press);
      QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers, QStringLiteral("\r"));
      QApplication::sendEvent(target, &release);
      // A key that chose nothing leaves no dialog open to hang the test.
      if (modal->isVisible()) static_cast<QDialog*>(modal)->reject();
    });
    // The choice itself, not the answer read from it: a dialog closed
    // without one would also read as the sport kind.
    TRegTypeForm form;
    EXPECT_EQ(form.ShowModal(), c.kind);
    EXPECT_EQ(form.Chosen, c.kind);
    EXPECT_TRUE(focused);
  }
}

// A dialog opened from a window stands over that window, not in a corner
// of the screen.
TEST(RegattaKindDialog, OpensOverTheWindowItIsAskedFrom) {
  TestApp();
  QtPresenter presenter;
  ScopedPresenter scope(presenter);
  QWidget owner;
  owner.setGeometry(300, 200, 600, 400);
  owner.show();
  QPoint centre;
  WhenModalShown([&](QWidget* modal) {
    centre = modal->geometry().center();
    static_cast<QDialog*>(modal)->reject();
  });
  TRegTypeForm form;
  RunFormDialog(form, &owner);
  EXPECT_LE((centre - owner.geometry().center()).manhattanLength(), 40)
      << "at " << centre.x() << "," << centre.y();
}

}  // namespace
