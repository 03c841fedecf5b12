/*
 * Converts the program's colours and fonts to Qt's and back. Going out, a system colour is looked
 * up in the application palette at the time of the call, and other colours are split into their
 * bytes. Coming back, a colour is plain RGB, so a system colour does not survive the round trip as
 * one.
 */
#include "qt/qt_look.h"

#include <QApplication>
#include <QPalette>

#include "core/colours.h"
#include "qt/qtext.h"

namespace {

bool PaletteRole(TColor color, QPalette::ColorRole& role) {
  switch (color) {
    case clWindow: role = QPalette::Base; return true;
    case clWindowText: case clMenuText: case clCaptionText: role = QPalette::Text; return true;
    case clBtnFace: case clMenu: case clMenuBar: case cl3DLight: role = QPalette::Button; return true;
    case clBtnText: role = QPalette::ButtonText; return true;
    case clHighlight: case clMenuHighlight: role = QPalette::Highlight; return true;
    case clHighlightText: role = QPalette::HighlightedText; return true;
    case clBtnShadow: role = QPalette::Mid; return true;
    case cl3DDkShadow: role = QPalette::Shadow; return true;
    case clBtnHighlight: role = QPalette::Light; return true;
    case clInfoBk: role = QPalette::ToolTipBase; return true;
    case clInfoText: role = QPalette::ToolTipText; return true;
    case clGrayText: role = QPalette::PlaceholderText; return true;
    default: return false;
  }
}

}  // namespace

QColor ToQColor(TColor color) {
  // An invalid QColor stands for "no colour", and FromQColor turns it back into clNone, so
  // clDefault comes back as clNone too.
  if (color == clNone || color == clDefault) return {};
  QPalette::ColorRole role;
  if (PaletteRole(color, role)) return QApplication::palette().color(role);
  const TColor rgb = ColorToRGB(color);
  // Red sits in the low byte: 0xFF8040 gives red 64, green 128 and blue 255.
  return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF));
}

QFont ToQFont(const TFont& font) {
  QFont result(ToQ(font.Name));
  // A size of zero or less leaves Qt's default size in place.
  if (font.Size > 0) result.setPointSize(font.Size);
  result.setBold(font.Style & fsBold);
  result.setItalic(font.Style & fsItalic);
  result.setUnderline(font.Style & fsUnderline);
  result.setStrikeOut(font.Style & fsStrikeOut);
  return result;
}

QFont ToScreenFont(const TFont& font) {
  QFont result = ToQFont(font);
  const int smallest = TFont{}.Size;
  if (font.Size > 0 && font.Size < smallest) result.setPointSize(smallest);
  return result;
}

TColor FromQColor(const QColor& color) {
  if (!color.isValid()) return clNone;
  return static_cast<TColor>(color.red()) | (static_cast<TColor>(color.green()) << 8) |
         (static_cast<TColor>(color.blue()) << 16);
}

TFont FromQFont(const QFont& font, const TFont& base) {
  TFont result = base;
  result.Name = FromQ(font.family());
  // pointSize() is -1 for a font sized in pixels; the size from base then stays.
  if (font.pointSize() > 0) result.Size = font.pointSize();
  result.Style = (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) | (font.underline() ? fsUnderline : 0) |
                 (font.strikeOut() ? fsStrikeOut : 0);
  return result;
}
