#include "qt/modeless_windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

#include "core/presenter.h"
#include "platform/controls.h"
#include "qt/form_view.h"
#include "qt/grid_view.h"
#include "qt/main_window.h"
#include "qt/qtext.h"
#include "qt/window_layouts.h"

namespace {

// The program's main window, which owns the windows beside it and runs
// their actions; none in a test that shows a window alone.
MainWindow* ProgramWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* main = qobject_cast<MainWindow*>(widget)) return main;
  return nullptr;
}

}  // namespace

ModelessWindow::ModelessWindow(TForm& form, QWidget* owner, ActionRunner runner, std::function<void()> onGone)
    : QWidget(owner, Qt::Window), form_(&form), runner_(std::move(runner)), onGone_(std::move(onGone)) {
  setAttribute(Qt::WA_DeleteOnClose);
  // The main window alone decides when the program ends.
  setAttribute(Qt::WA_QuitOnClose, false);
  setObjectName(ToQ(form.Name));
  setWindowTitle(ToQ(form.Caption));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new FormView(form, this);
  view_->setObjectName(ToQ(form.Name) + QStringLiteral("_view"));
  view_->SetRunner(runner_);
  view_->OnButton = [this](TButton& button) { ButtonPressed(button); };
  layout->addWidget(view_);
  formGone_ = form.Destroyed.Connect([this] { FormGone(); });
  QApplication::instance()->installEventFilter(this);
  adjustSize();
  if (const QScreen* screen = this->screen()) resize(size().boundedTo(screen->availableGeometry().size()));
  if (form.KeepsLayout) RestoreDialogLayout(*this, form.LayoutGrids);
  ApplyShowSize(*this, form);
}

ModelessWindow::~ModelessWindow() { QApplication::instance()->removeEventFilter(this); }

void ModelessWindow::PullAll() {
  if (!form_) return;
  view_->PullAll();
  setWindowTitle(ToQ(form_->Caption));
}

void ModelessWindow::Gone() {
  view_->Freeze();
  if (auto told = std::move(onGone_)) told();
  onGone_ = nullptr;
}

void ModelessWindow::FormGone() {
  // The form's controls go next, and the view lets go of each; the window
  // takes nothing more from the user and goes once its handlers are done.
  form_ = nullptr;
  formGone_.Disconnect();
  Gone();
  hide();
  deleteLater();
}

void ModelessWindow::CloseNow() {
  forced_ = true;
  close();
}

void ModelessWindow::ButtonPressed(TButton& button) {
  if (!form_) return;
  form_->ModalResult = 0;
  RunThrough(runner_, [&button] { button.Click(); });
  if (!form_) return;  // the button's command closed the form for good
  PullAll();
  if (!runner_) DialogActions::Instance().Announce();
  // A button that would end a dialog closes the window.
  if (form_->ModalResult != 0) close();
}

void ModelessWindow::closeEvent(QCloseEvent* event) {
  if (!forced_ && form_ && form_->OnCloseQuery && !form_->OnCloseQuery(mrCancel)) {
    event->ignore();
    return;
  }
  if (form_ && form_->KeepsLayout) WindowLayout(*this, false, form_->LayoutGrids);
  Gone();
  QWidget::closeEvent(event);
}

bool ModelessWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !form_) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || (widget != this && !isAncestorOf(widget))) return false;
  const auto* keyEvent = static_cast<QKeyEvent*>(event);
  if (form_->OnKeyDown) {
    int key = WindowsKeyCode(keyEvent->key());
    if (key != 0) {
      form_->ModalResult = 0;
      RunThrough(runner_, [&] { form_->OnKeyDown(key, KeyShiftState(keyEvent->modifiers())); });
      if (!form_) return true;
      PullAll();
      if (form_->ModalResult != 0) {
        close();
        return true;
      }
      if (key == 0) return true;
    }
  }
  // Escape closes the window as it closes a dialog.
  if (keyEvent->key() == Qt::Key_Escape && keyEvent->modifiers() == Qt::NoModifier) {
    close();
    return true;
  }
  return false;
}

ModelessWindows::ModelessWindows() {
  connect(qApp, &QCoreApplication::aboutToQuit, this, &ModelessWindows::CloseAll);
}

ModelessWindows::~ModelessWindows() {
  for (auto& [form, window] : windows_) delete window.data();
}

ModelessWindow* ModelessWindows::WindowOf(const TForm& form) const {
  const auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.data();
}

void ModelessWindows::Show(TForm& form) {
  ModelessWindow* window = WindowOf(form);
  if (!window) {
    MainWindow* main = ProgramWindow();
    const TForm* key = &form;
    auto forget = std::make_shared<QPointer<ModelessWindow>>();
    // Without the main window (a test) the window stands alone: a dialog
    // it might otherwise belong to would take it along when it goes.
    window = new ModelessWindow(form, main, main ? main->Runner() : ActionRunner{}, [this, key, forget] {
                                  // Only this window's entry: the form may have a new one by now.
                                  const auto it = windows_.find(key);
                                  if (it != windows_.end() && it->second == *forget) windows_.erase(it);
                                });
    *forget = window;
    windows_[key] = window;
  } else {
    window->PullAll();
  }
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
  // The control the form starts in has the keys, as in a dialog.
  if (form.ActiveControl)
    if (auto* active = window->findChild<QWidget*>(ToQ(form.ActiveControl->Name))) active->setFocus();
}

void ModelessWindows::Close(TForm& form) {
  const auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  QPointer<ModelessWindow> window = it->second;
  windows_.erase(it);
  // Deleted once back in the event loop: the request may come from a
  // handler of the window itself.
  if (window) window->CloseNow();
}

void ModelessWindows::CloseAll() {
  auto windows = std::move(windows_);
  windows_.clear();
  for (auto& [form, window] : windows)
    if (window) window->CloseNow();
}
