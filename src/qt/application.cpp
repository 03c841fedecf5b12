#include "qt/application.h"

#include <QApplication>

#include "qt/main_window.h"

int RunApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("TillerScores");
  MainWindow window;
  window.show();
  return QApplication::exec();
}
