#include "qt/form_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/controls.h"
#include "core/presenter.h"
#include "qt/command_path.h"
#include "qt/form_view.h"
#include "qt/grid_view.h"
#include "qt/qtext.h"
#include "qt/window_layouts.h"

FormDialog::FormDialog(TForm& form, QWidget* owner) : QDialog(owner), form_(form) {
  setObjectName(ToQ(form.Name));
  setWindowTitle(ToQ(form.Caption));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new FormView(form, this);
  view_->setObjectName(ToQ(form.Name) + QStringLiteral("_view"));
  view_->OnButton = [this](TButton& button) { ButtonPressed(button); };
  layout->addWidget(view_);
}

void FormDialog::PullAll() {
  view_->PullAll();
  // Handlers retitle the window (a search tells what it found).
  setWindowTitle(ToQ(form_.Caption));
}

void FormDialog::ButtonPressed(TComponent& component) {
  auto& button = static_cast<TButton&>(component);
  form_.ModalResult = 0;
  button.Click();
  PullAll();
  DialogActions::Instance().Announce();
  if (form_.ModalResult != 0) done(form_.ModalResult);
}

void FormDialog::reject() {
  if (form_.OnCloseQuery && !form_.OnCloseQuery(mrCancel)) return;
  QDialog::reject();
}

void FormDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!form_.ActiveControl) return;
  FocusActiveControl();
  // Showing a dialog then gives its focus widget a focus-in as if tabbed
  // to, which selects a line's whole text: the caret is set again after.
  QTimer::singleShot(0, this, [this] { FocusActiveControl(); });
}

void FormDialog::FocusActiveControl() {
  if (!form_.ActiveControl) return;
  QWidget* active = view_->findChild<QWidget*>(ToQ(form_.ActiveControl->Name));
  if (!active) return;
  active->setFocus();
  if (auto* combo = qobject_cast<QComboBox*>(active); combo && combo->lineEdit()) active = combo->lineEdit();
  if (auto* line = qobject_cast<QLineEdit*>(active)) {
    if (form_.SelectActiveText)
      line->selectAll();
    else
      line->setCursorPosition(static_cast<int>(line->text().size()));
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(active)) {
    if (form_.SelectActiveText)
      memo->selectAll();
    else
      memo->moveCursor(QTextCursor::End);
  }
}

bool FormDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !form_.OnKeyDown) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || (widget != this && !isAncestorOf(widget))) return false;
  const auto* keyEvent = static_cast<QKeyEvent*>(event);
  int key = WindowsKeyCode(keyEvent->key());
  if (key == 0) return false;
  form_.ModalResult = 0;
  // Whatever the handler changed shows before the dialog perhaps closes.
  form_.OnKeyDown(key, KeyShiftState(keyEvent->modifiers()));
  PullAll();
  if (key == 0) DialogActions::Instance().Announce();
  if (form_.ModalResult != 0) {
    done(form_.ModalResult);
    return true;
  }
  return key == 0;
}

int FormDialog::Run() {
  form_.ModalResult = 0;
  // A dialog larger than the screen would hide its buttons below its edge.
  adjustSize();
  if (const QScreen* screen = this->screen()) resize(size().boundedTo(screen->availableGeometry().size()));
  if (form_.KeepsLayout) RestoreDialogLayout(*this, form_.LayoutGrids);
  // The form's key handler sees keys before the focused control does.
  QApplication::instance()->installEventFilter(this);
  const int result = exec();
  QApplication::instance()->removeEventFilter(this);
  if (form_.KeepsLayout) WindowLayout(*this, false, form_.LayoutGrids);
  if (form_.ModalResult != 0) return form_.ModalResult;
  return result > 0 && result != QDialog::Accepted ? result : mrCancel;
}

int RunFormDialog(TForm& form, QWidget* owner) {
  FormDialog dialog(form, owner);
  return dialog.Run();
}
