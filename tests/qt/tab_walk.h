#pragma once
// Walks a window's controls with the keyboard as a scorer does: Tab from
// control to control (Ctrl+Tab out of a grid, where Tab walks the cells),
// Ctrl+PgDn from page to page.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QApplication>
#include <QSet>
#include <QTabWidget>
#include <string>
#include <vector>

#include "qt/grid_view.h"
#include "qt_app.h"

// The control a focused widget is part of (a spin box's line, a combo's).
inline QWidget* ControlOf(QWidget* widget) {
  for (QWidget* at = widget; at; at = at->parentWidget())
    if (at->focusProxy() == widget || qobject_cast<QAbstractSpinBox*>(at) || qobject_cast<QComboBox*>(at)) return at;
  return widget;
}

inline std::string Named(const QWidget* widget) {
  return widget->objectName().toStdString() + " (" + widget->metaObject()->className() + ")";
}

// Presses Tab until the focus comes back to where it began; the controls
// reached, in order.
inline std::vector<QWidget*> WalkTabOrder(QWidget& window, int limit = 300) {
  std::vector<QWidget*> reached;
  QWidget* start = QApplication::focusWidget();
  if (!start || start->window() != &window) return reached;
  for (int step = 0; step < limit; ++step) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) break;
    const bool grid = qobject_cast<GridView*>(focus) != nullptr;
    PressKeys(focus, Qt::Key_Tab, grid ? Qt::ControlModifier : Qt::NoModifier);
    QApplication::processEvents();
    QWidget* now = QApplication::focusWidget();
    if (!now || now == start) break;
    reached.push_back(ControlOf(now));
  }
  return reached;
}

// Every control shown that takes the keys (buttons, fields, lists, grids,
// tabs) is reached by Tab; each one missing is named.
inline void ExpectTabReachesEveryControl(QWidget& window, const std::string& where) {
  const std::vector<QWidget*> walk = WalkTabOrder(window);
  QSet<QWidget*> reached(walk.begin(), walk.end());
  reached.insert(ControlOf(QApplication::focusWidget()));
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus)) continue;
    if (widget->focusProxy()) continue;
    QWidget* control = ControlOf(widget);
    // The inner parts of a control are reached with it.
    if (control != widget && reached.contains(control)) continue;
    EXPECT_TRUE(reached.contains(control)) << where << ": Tab never reaches " << Named(control);
  }
}

// Each page of the window's first page set is reached with Ctrl+PgDn from
// the focus, and its controls with Tab.
inline void ExpectEveryPageReached(QWidget& window, const std::string& where) {
  QTabWidget* pages = nullptr;
  for (QTabWidget* set : window.findChildren<QTabWidget*>())
    if (set->isVisible()) {
      pages = set;
      break;
    }
  if (!pages) {
    ExpectTabReachesEveryControl(window, where);
    return;
  }
  for (int turn = 0; turn < pages->count(); ++turn) {
    if (pages->isTabVisible(pages->currentIndex()) && pages->isTabEnabled(pages->currentIndex()))
      ExpectTabReachesEveryControl(window, where + ", page " + pages->tabText(pages->currentIndex()).toStdString());
    const int before = pages->currentIndex();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << where;
    PressKeys(focus, Qt::Key_PageDown, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_NE(pages->currentIndex(), before) << where << ": Ctrl+PgDn stays on " << pages->tabText(before).toStdString();
    EXPECT_TRUE(pages->currentWidget()->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == pages->tabBar())
        << where << ": the focus is not on the page turned to";
  }
}
