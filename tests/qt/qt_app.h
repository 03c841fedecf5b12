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

// Qt's own entry for a key the window system hands over: the shortcuts of
// the focused window are tried first. Exported by QtGui.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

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

// Runs `act` on the modal window once it is up, from inside the modal loop
// that the test then starts. The check runs each time the events are
// processed, never on a clock; it gives up after `rounds` of them.
inline void WhenModalShown(std::function<void(QWidget*)> act, int rounds = 100000) {
  auto* timer = new QTimer;
  auto left = std::make_shared<int>(rounds);
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, [timer, act, left] {
    QWidget* modal = QApplication::activeModalWidget();
    // Up means shown and active, with its focus where it put it.
    if (modal && modal->isVisible() && modal->isActiveWindow()) {
      timer->stop();
      timer->deleteLater();
      act(modal);
    } else if (--*left <= 0) {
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

// A key with its modifiers as the window system delivers it: a shortcut of
// the window takes it first, else the widget gets it.
inline void PressKeys(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
  if (qt_sendShortcutOverrideEvent(widget, 0, key, modifiers, text, false, 1)) return;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}
