#pragma once
// The Qt application of the program: an error that escapes an event handler
// is shown to the user in the message box and the program goes on.
#include <QApplication>

class TillerApplication : public QApplication {
  Q_OBJECT
 public:
  TillerApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};
