/*
 * Keeps layout numbers in QSettings and applies sizes and positions to windows. The store opens a
 * QSettings object for each call. WindowLayout() passes a window's bounds and grids to
 * FormLayoutRegistry(), and RestoreDialogLayout() builds on it, then corrects the size and centres
 * the window.
 */
#include "qt/window_layouts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include "qt/qtext.h"

namespace {

QString Key(const std::string& section, const std::string& name) { return ToQ(section) + '/' + ToQ(name); }

}  // namespace

bool QtLayoutStore::HasSection(const std::string& section) const {
  return QSettings().childGroups().contains(ToQ(section));
}

std::optional<int> QtLayoutStore::Read(const std::string& section, const std::string& name) const {
  const QVariant value = QSettings().value(Key(section, name));
  bool ok = false;
  // toInt() also accepts a number stored as text: "12" reads as 12, while "abc" or a missing key
  // gives nullopt.
  const int number = value.toInt(&ok);
  if (!value.isValid() || !ok) return std::nullopt;
  return number;
}

void QtLayoutStore::Write(const std::string& section, const std::string& name, int value) {
  QSettings().setValue(Key(section, name), value);
}

void QtLayoutStore::Flush() { QSettings().sync(); }

void QtLayoutStore::EraseAll() {
  QSettings settings;
  settings.clear();
  settings.sync();
}

TBounds WidgetBounds(const QWidget& window) {
  const QRect frame = window.geometry();
  return {frame.top(), frame.left(), frame.width(), frame.height()};
}

void SetWidgetBounds(QWidget& window, const TBounds& bounds) {
  window.resize(bounds.Width, bounds.Height);
  window.move(bounds.Left, bounds.Top);
}

void WindowLayout(QWidget& window, bool restore, const std::vector<TAdvStringGrid*>& grids) {
  TBounds bounds = WidgetBounds(window);
  // The object name identifies the window here, so it must be set before this call.
  FormLayoutRegistry(FromQ(window.objectName()), bounds, restore, {}, {}, grids);
  if (restore) SetWidgetBounds(window, bounds);
}

void RestoreDialogLayout(QWidget& window, const std::vector<TAdvStringGrid*>& grids) {
  WindowLayout(window, true, grids);
  QSize size = window.size().expandedTo(window.minimumSizeHint());
  // The screen limit is applied last and wins: a stored 300x200 with a 400x250 hint gives 400x250,
  // but 400x240 where only 240 rows are available.
  if (const QScreen* screen = window.screen()) size = size.boundedTo(screen->availableGeometry().size());
  window.resize(size);
  // Centring depends on the size, so it follows the final resize.
  PrepareForm(window);
}

void PrepareForm(QWidget& window) {
  TBounds bounds = WidgetBounds(window);
  CenterOnScreen(bounds, false);
  SetWidgetBounds(window, bounds);
}
