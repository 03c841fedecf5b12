#include "qt/main_window.h"

#include "qt/qtext.h"

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(ToQ("TillerScores"));
  resize(1024, 700);
}
