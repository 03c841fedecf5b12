#include "qt/form_dialog.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/controls.h"
#include "platform/key_target.h"
#include "core/presenter.h"
#include "qt/command_path.h"
#include "qt/form_view.h"
#include "qt/grid_view.h"
#include "qt/page_keys.h"
#include "qt/qtext.h"
#include "qt/window_layouts.h"

namespace {

// What a window's frame adds to its inner size. Known once the window has
// been shown; before that, the frame of the window it opens over, which the
// same window manager draws alike.
QSize FrameExtent(const QWidget& window) {
  const QSize own = window.frameGeometry().size() - window.geometry().size();
  if (!own.isNull() || !window.parentWidget()) return own;
  const QWidget* owner = window.parentWidget()->window();
  return owner->isVisible() ? owner->frameGeometry().size() - owner->geometry().size() : own;
}

// Cuts the window, frame and all, to the screen's free area and moves it
// inside: a size or place kept from a larger screen never hides the
// window's edges or its buttons. Only the size is read back later, never
// the place, so opening and closing it again and again leaves it still.
// Without `cut` the window is only moved.
void FitOnScreen(QWidget& window, bool cut = true) {
  const QScreen* screen = window.screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize frame = FrameExtent(window);
  if (cut) window.resize(window.size().boundedTo(area.size() - frame));
  const QSize outer = window.size() + frame;
  const QPoint at = window.pos();
  const int x = std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
  const int y = std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
  window.move(x, y);
}

// Centres a window not yet placed over the window it belongs to, or over
// the screen when it has none.
void CentreOverOwner(QWidget& window) {
  const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
  QRect over;
  if (owner && owner->isVisible())
    over = owner->frameGeometry();
  else if (const QScreen* screen = window.screen())
    over = screen->availableGeometry();
  else
    return;
  const QSize outer = window.size() + FrameExtent(window);
  window.move(over.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

}  // namespace

FormDialog::FormDialog(TForm& form, QWidget* owner) : QDialog(owner), form_(form) {
  setObjectName(ToQ(form.Name));
  setWindowTitle(ToQ(form.Caption));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new FormView(form, this);
  view_->setObjectName(ToQ(form.Name) + QStringLiteral("_view"));
  view_->OnButton = [this](TButton& button) { ButtonPressed(button); };
  // The command that opened the dialog runs until it closes, so its grids
  // would wait for that to re-read what the dialog's own handlers change:
  // each action taken in the dialog is followed by a catch-up of its grids.
  // A grid's handler may also end the dialog as a button does (a row picked
  // by Ctrl+Enter or a double click): its modal result closes the dialog.
  view_->SetRunner([this](const UserAction& action) {
    form_.ModalResult = 0;
    action();
    CatchUpGrids();
    if (form_.ModalResult != 0 && isVisible()) done(form_.ModalResult);
  });
  layout->addWidget(view_);
  InstallPageKeys(*this);
  formChanged_ = form.OnViewUpdate.Connect([this](TComponent&) { CatchUpLater(); });
}

void FormDialog::CatchUpLater() {
  // The command that opened the dialog is still running, so the grids would
  // otherwise wait for the dialog to close. Several changes in one turn of
  // the event loop are shown together, from the loop itself rather than from
  // inside the code that made them.
  if (catchUpDue_) return;
  catchUpDue_ = true;
  QTimer::singleShot(0, this, [this] {
    catchUpDue_ = false;
    PullAll();
  });
}

void FormDialog::PullAll() {
  view_->PullAll();
  CatchUpGrids();
  // Handlers retitle the window (a search tells what it found).
  setWindowTitle(ToQ(form_.Caption));
}

void FormDialog::CatchUpGrids() {
  // Done between events, never from inside a pump: what a handler changed
  // is read once it has returned.
  const QWidget* focus = QApplication::focusWidget();
  for (GridView* grid : view_->findChildren<GridView*>()) {
    if (!grid->HasGrid()) continue;
    // A grid whose cell editor is still open (its value being committed)
    // re-reads what changed once the event loop turns: re-reading it now
    // would reset the view under the editor, whose hiding passes the focus
    // on to the next cell and then loses it with the editor.
    if (focus && focus != grid && grid->isAncestorOf(focus)) continue;
    grid->CatchUp();
  }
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
  // The frame may be known only now.
  FitOnScreen(*this);
  if (form_.OnShow && !showRun_) {
    showRun_ = true;
    // Once the window is painted, so that what the work reports is seen.
    QTimer::singleShot(0, this, [this] {
      form_.OnShow();
      PullAll();
    });
  }
  if (!form_.ActiveControl) return;
  FocusActiveControl();
  // Showing a dialog then gives its focus widget a focus-in as if tabbed
  // to, which selects a line's whole text: the caret is set again after.
  QTimer::singleShot(0, this, [this] { FocusActiveControl(); });
}

bool FormDialog::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && form_.OnActivate) {
    // Once the event loop turns: after the form's OnShow on the first
    // showing, and outside the activation itself, as the work may open a
    // window of its own.
    QTimer::singleShot(0, this, [this] {
      if (!isVisible() || !form_.OnActivate) return;
      form_.OnActivate();
      PullAll();
    });
  }
  return QDialog::event(event);
}

void FormDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // A dialog whose controls came to need more room (grids placed side by
  // side) grew to the right and down: it is moved back onto the screen.
  if (isVisible()) QTimer::singleShot(0, this, [this] { FitOnScreen(*this, false); });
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
  // A form that asks is told which of its controls the key goes to.
  if (auto* target = dynamic_cast<TKeyTarget*>(&form_)) {
    target->KeyTarget = nullptr;
    for (QWidget* w = widget; w && w != this && !target->KeyTarget; w = w->parentWidget())
      if (!w->objectName().isEmpty()) target->KeyTarget = form_.FindComponent(FromQ(w->objectName()));
  }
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
  showRun_ = false;
  // The size its controls ask for, up to the screen: a dialog larger than
  // the screen would hide its buttons below its edge. Not adjustSize(),
  // which stops a window at two thirds of the screen and so left a large
  // dialog scrolling its pages on a small screen.
  QSize size = sizeHint().expandedTo(minimumSizeHint());
  if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableGeometry().size());
  resize(size);
  if (form_.KeepsLayout) RestoreDialogLayout(*this, form_.LayoutGrids);
  ApplyShowSize(*this, form_);
  // Placed by nobody yet: over the window it was opened from.
  if (!testAttribute(Qt::WA_Moved)) CentreOverOwner(*this);
  FitOnScreen(*this);
  // The form's key handler sees keys before the focused control does.
  QApplication::instance()->installEventFilter(this);
  const int result = exec();
  QApplication::instance()->removeEventFilter(this);
  if (form_.KeepsLayout) WindowLayout(*this, false, form_.LayoutGrids);
  // A form that asks for its size learns the one it was left at, so that
  // it can keep it for its next showing.
  if (form_.ShowWidth > 0 && form_.ShowHeight > 0) {
    form_.ShowWidth = width();
    form_.ShowHeight = height();
  }
  if (form_.ModalResult != 0) return form_.ModalResult;
  return result > 0 && result != QDialog::Accepted ? result : mrCancel;
}

int RunFormDialog(TForm& form, QWidget* owner) {
  FormDialog dialog(form, owner);
  return dialog.Run();
}
