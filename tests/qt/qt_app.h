#pragma once
// The one application object of the GUI tests (offscreen).
#include <QApplication>
#include <QKeyEvent>
#include <memory>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "qt/application.h"
#include "qt/tiller_application.h"

inline QApplication& TestApp() {
  static int argc = 1;
  static char name[] = "tests_qt";
  static char* argv[] = {name, nullptr};
  static TillerApplication* app = [] {
    auto* created = new TillerApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TillerScoresTests"));
    QApplication::setOrganizationName(QStringLiteral("TillerScoresTests"));
    InstallScreenHooks();
    return created;
  }();
  return *app;
}

// Runs `act` on the modal window once it is up (polling, as a person would
// wait for it), from inside the modal loop that the test then starts.
inline void WhenModalShown(std::function<void(QWidget*)> act, int timeoutMs = 5000) {
  auto* timer = new QTimer;
  auto waited = std::make_shared<int>(0);
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, act, waited, timeoutMs] {
    *waited += 20;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
      timer->stop();
      timer->deleteLater();
      act(modal);
    } else if (*waited > timeoutMs) {
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start();
}

// A key pressed and released on a widget.
inline void PressKey(QWidget* widget, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}
