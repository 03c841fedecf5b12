/*
 * Runs Qt's modal colour and font dialogs, converting the program's values on the way in and out;
 * a cancelled dialog changes nothing.
 */
#include "qt/choosers.h"

#include <QColorDialog>
#include <QFontDialog>

#include "qt/qt_look.h"
#include "qt/qtext.h"

std::optional<TColor> ChooseColourIn(QWidget* owner, TColor initial) {
  const QColor start = ToQColor(initial);
  // A colour without a valid Qt counterpart starts at white.
  const QColor picked = QColorDialog::getColor(start.isValid() ? start : QColor(Qt::white), owner, ToQ("Цвет"));
  if (!picked.isValid()) return std::nullopt;
  return FromQColor(picked);
}

bool ChooseFontIn(QWidget* owner, TFont& font) {
  bool picked = false;
  const QFont chosen = QFontDialog::getFont(&picked, ToQFont(font), owner, ToQ("Шрифт"));
  if (!picked) return false;
  font = FromQFont(chosen, font);
  return true;
}
