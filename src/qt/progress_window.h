#pragma once
// The progress window on screen: shows the progress model of the shell
// whenever the logic changes it.
#include <QElapsedTimer>
#include <QWidget>

#include "platform/signal.h"

class QLabel;
class QProgressBar;
class QPushButton;
class TProgressForm;

class ProgressWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ProgressWindow(QWidget* owner = nullptr);
  ~ProgressWindow() override;

  // Shows the model's state. Unforced updates come at most every 50 ms, so
  // a long loop of small steps does not spend its time painting; while the
  // window is up, the model's stage updates are not forced either. The window
  // comes up only once the work has run kShowAfter seconds by the model's
  // clock: quicker work shows the busy cursor alone, not a window that
  // flashes up and away.
  void Sync(const TProgressForm& form, bool force);
  static constexpr double kShowAfter = 0.25;
  // Shows the model from now on, until the window goes.
  void Follow(TProgressForm& form);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Escape asks the work to stop, as the button does, where it can.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PlaceOverOwner();

  QLabel* header1_;
  QLabel* header2_;
  QLabel* header3_;
  QProgressBar* bar_;
  QProgressBar* globalBar_;
  QLabel* time_;
  QLabel* globalTime_;
  QPushButton* cancel_;
  QElapsedTimer sinceSync_;
  bool catchUpPending_ = false;
  double busySince_ = -1;  // the model's clock when it last became visible
  Connection following_;
};

// Creates the program's progress window and connects it to the model.
ProgressWindow* InstallProgressWindow(QWidget* owner);
