#include "qt/progress_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "qt/command_path.h"
#include "qt/qtext.h"
#include "platform/progress_form.h"

namespace {

void SyncBar(QProgressBar* bar, const ProgressBarState& state) {
  bar->setRange(state.Min, std::max(state.Min, state.Max));
  bar->setValue(std::clamp(state.Position, state.Min, std::max(state.Min, state.Max)));
  bar->setVisible(state.Visible);
}

void SyncLabel(QLabel* label, const ProgressText& text) {
  // Captions name classes and files ("Загрузка <name>"): text, never mark-up.
  label->setTextFormat(Qt::PlainText);
  label->setText(ToQ(text.Caption));
  label->setVisible(text.Visible);
}

// The elapsed time is a bare number of minutes in the model: on screen it
// says what it counts.
void SyncTime(QLabel* label, const ProgressText& text) {
  label->setText(text.Caption.empty() ? QString() : ToQ(text.Caption + " мин"));
  label->setVisible(text.Visible);
}

}  // namespace

ProgressWindow::ProgressWindow(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("ProgressForm"));
  setCursor(Qt::WaitCursor);
  header1_ = new QLabel(this);
  header1_->setObjectName(QStringLiteral("Header1"));
  header1_->setAlignment(Qt::AlignCenter);
  QFont bold = header1_->font();
  bold.setBold(true);
  header1_->setFont(bold);
  header2_ = new QLabel(this);
  header2_->setObjectName(QStringLiteral("Header2"));
  header3_ = new QLabel(this);
  header3_->setObjectName(QStringLiteral("Header3"));
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("ProgressBar"));
  globalBar_ = new QProgressBar(this);
  globalBar_->setObjectName(QStringLiteral("GlobalProgressBar"));
  // Each bar says how far it is: the step of all its steps and the share.
  for (QProgressBar* bar : {bar_, globalBar_}) {
    bar->setFormat(ToQ("%v из %m (%p%)"));
    bar->setTextVisible(true);
  }
  time_ = new QLabel(this);
  time_->setObjectName(QStringLiteral("Time"));
  time_->setMinimumWidth(72);
  globalTime_ = new QLabel(this);
  globalTime_->setObjectName(QStringLiteral("GlobalTime"));
  globalTime_->setMinimumWidth(72);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 12);
  layout->addWidget(header1_);
  for (QLabel* indented : {header2_, header3_}) {
    indented->setContentsMargins(24, 0, 0, 0);
    layout->addWidget(indented);
  }
  auto* bars = new QGridLayout;
  bars->addWidget(time_, 0, 0);
  bars->addWidget(bar_, 0, 1);
  bars->addWidget(globalTime_, 1, 0);
  bars->addWidget(globalBar_, 1, 1);
  layout->addLayout(bars);
  // Shown only for work that can stop half-way (a download).
  cancel_ = new QPushButton(this);
  cancel_->setObjectName(QStringLiteral("CancelButton"));
  cancel_->setCursor(Qt::ArrowCursor);
  cancel_->setVisible(false);
  connect(cancel_, &QPushButton::clicked, this, [] { ProgressForm().Cancel(); });
  layout->addWidget(cancel_, 0, Qt::AlignCenter);
  sinceSync_.start();
}

ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::Follow(TProgressForm& form) {
  // Work of many short stages (a class's pass per race) begins and ends a
  // stage hundreds of times a second: once the window is up, those updates
  // come at most every 50 ms like any other, or the repaints and the events
  // pumped with each would take longer than the work.
  following_ = form.OnUpdate.Connect(
      [this](const TProgressForm& model, bool force) { Sync(model, force && !isVisible()); });
}

void ProgressWindow::Sync(const TProgressForm& form, bool force) {
  if (!form.Visible)
    busySince_ = -1;
  else if (busySince_ < 0)
    busySince_ = form.Clock();
  const bool shown = form.Visible && form.Clock() - busySince_ >= kShowAfter;
  if (!force && shown == isVisible() && sinceSync_.elapsed() < 50) {
    // Catch up with the skipped state once the event loop has a moment.
    if (!catchUpPending_) {
      catchUpPending_ = true;
      QTimer::singleShot(60, this, [this] {
        catchUpPending_ = false;
        Sync(ProgressForm(), true);
      });
    }
    return;
  }
  sinceSync_.restart();
  setWindowTitle(ToQ(form.Caption));
  SyncLabel(header1_, form.Header1);
  SyncLabel(header2_, form.Header2);
  SyncLabel(header3_, form.Header3);
  SyncTime(time_, form.Time);
  SyncTime(globalTime_, form.GlobalTime);
  SyncBar(bar_, form.ProgressBar);
  SyncBar(globalBar_, form.GlobalProgressBar);
  cancel_->setText(ToQ(form.CancelCaption));
  cancel_->setVisible(form.CanCancel);
  cancel_->setEnabled(!form.CancelRequested);
  if (shown && !isVisible()) {
    resize(form.Width, sizeHint().height());
    PlaceOverOwner();
    show();
    // A window system may place a new window where it likes on its first
    // showing: it is put back over its owner once shown.
    PlaceOverOwner();
  } else if (!form.Visible && isVisible()) {
    hide();
  }
  if (isVisible()) {
    repaint();
    // The operation does not return to the event loop while it runs.
    PumpEventsInsideCommand();
  }
}

void ProgressWindow::PlaceOverOwner() {
  // Centred over the owner's window, or over the screen when there is none.
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  const QRect area = owner && owner->isVisible() ? owner->frameGeometry()
                     : screen()                  ? screen()->availableGeometry()
                                                 : QRect(0, 0, 1024, 768);
  QRect placed(QPoint(0, 0), frameGeometry().size());
  placed.moveCenter(area.center());
  move(placed.topLeft());
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
  // Only the end of the operation hides the window.
  event->ignore();
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && ProgressForm().CanCancel) {
    ProgressForm().Cancel();
    Sync(ProgressForm(), true);
    return;
  }
  QWidget::keyPressEvent(event);
}

ProgressWindow* InstallProgressWindow(QWidget* owner) {
  auto* window = new ProgressWindow(owner);
  window->Follow(ProgressForm());
  return window;
}
