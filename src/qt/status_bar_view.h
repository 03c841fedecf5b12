#pragma once
// A status bar (TStatusBar) on screen: its panels side by side as plain
// text, each as wide as the model says, the last one taking the rest.
#include <QStatusBar>
#include <vector>

#include "platform/signal.h"

class QLabel;
class TStatusBar;

class StatusBarView : public QStatusBar {
  Q_OBJECT
 public:
  explicit StatusBarView(TStatusBar& bar, QWidget* parent = nullptr);
  void Pull();

 private:
  TStatusBar* bar_;
  Connection gone_;
  std::vector<QLabel*> panels_;
};
