#include "platform/key_codes.h"
#include "qt/help_window.h"

#include <QKeyEvent>
#include <QVBoxLayout>
#include <map>
#include <memory>

#include "qt/form_view.h"
#include "qt/qtext.h"
#include "shell/help_viewers.h"

namespace {

// A viewer's page at a size that leaves the main window in sight on a
// small screen.
constexpr int kWidth = 800;
constexpr int kHeight = 600;

std::map<const THelpForm*, std::unique_ptr<HelpWindow>>& Windows() {
  static std::map<const THelpForm*, std::unique_ptr<HelpWindow>> windows;
  return windows;
}

}  // namespace

HelpWindow::HelpWindow(THelpForm& form, ActionRunner runner) : QWidget(nullptr, Qt::Window), form_(&form) {
  setObjectName(ToQ(form.Name));
  setWindowTitle(ToQ(form.Caption));
  // An open viewer does not keep the program running once the main window
  // has closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new FormView(form, this);
  view_->SetRunner(std::move(runner));
  layout->addWidget(view_);
  resize(kWidth, kHeight);
  gone_ = form.Destroyed.Connect([this] {
    form_ = nullptr;
    hide();
  });
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  // Keys the page and the buttons leave (Escape) come up to the window.
  if (event->key() != Qt::Key_Escape || !form_) {
    QWidget::keyPressEvent(event);
    return;
  }
  form_->FormKeyDown(kKeyEscape);
  if (!form_->Visible) hide();
}

void HelpWindow::Present() {
  if (form_) {
    form_->Visible = true;
    setWindowTitle(ToQ(form_->Caption));
  }
  view_->PullAll();
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void InstallHelpWindows(ActionRunner runner) {
  SetHelpViewerShow([runner](THelpForm& form) {
    auto& window = Windows()[&form];
    if (!window) window = std::make_unique<HelpWindow>(form, runner);
    window->Present();
    return true;
  });
}

void RemoveHelpWindows() {
  SetHelpViewerShow(nullptr);
  Windows().clear();
}

HelpWindow* HelpWindowOf(const THelpForm& form) {
  const auto found = Windows().find(&form);
  return found == Windows().end() ? nullptr : found->second.get();
}
