#include "core/colours.h"

#include <array>
#include <cstdio>

#include "core/text.h"

namespace {

struct NamedColor {
  const char* name;
  TColor color;
};

constexpr NamedColor kNamedColors[] = {
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clMoneyGreen", clMoneyGreen},
    {"clSkyBlue", clSkyBlue},
    {"clCream", clCream},
    {"clMedGray", clMedGray},
    {"clActiveBorder", clActiveBorder},
    {"clActiveCaption", clActiveCaption},
    {"clAppWorkSpace", clAppWorkSpace},
    {"clBackground", clBackground},
    {"clBtnFace", clBtnFace},
    {"clBtnHighlight", clBtnHighlight},
    {"clBtnShadow", clBtnShadow},
    {"clBtnText", clBtnText},
    {"clCaptionText", clCaptionText},
    {"clDefault", clDefault},
    {"clGradientActiveCaption", clGradientActiveCaption},
    {"clGradientInactiveCaption", clGradientInactiveCaption},
    {"clGrayText", clGrayText},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clHotLight", clHotLight},
    {"clInactiveBorder", clInactiveBorder},
    {"clInactiveCaption", clInactiveCaption},
    {"clInactiveCaptionText", clInactiveCaptionText},
    {"clInfoBk", clInfoBk},
    {"clInfoText", clInfoText},
    {"clMenu", clMenu},
    {"clMenuBar", clMenuBar},
    {"clMenuHighlight", clMenuHighlight},
    {"clMenuText", clMenuText},
    {"clNone", clNone},
    {"clScrollBar", clScrollBar},
    {"cl3DDkShadow", cl3DDkShadow},
    {"cl3DLight", cl3DLight},
    {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame},
    {"clWindowText", clWindowText},
};

constexpr TColor Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

// The system colours of a light desktop theme, by system colour index.
constexpr std::array<TColor, 31> kSystemColors = {
    Rgb(0xC8, 0xC8, 0xC8),  // scroll bar
    Rgb(0x00, 0x00, 0x00),  // background
    Rgb(0x99, 0xB4, 0xD1),  // active caption
    Rgb(0xBF, 0xCD, 0xDB),  // inactive caption
    Rgb(0xF0, 0xF0, 0xF0),  // menu
    Rgb(0xFF, 0xFF, 0xFF),  // window
    Rgb(0x64, 0x64, 0x64),  // window frame
    Rgb(0x00, 0x00, 0x00),  // menu text
    Rgb(0x00, 0x00, 0x00),  // window text
    Rgb(0x00, 0x00, 0x00),  // caption text
    Rgb(0xB4, 0xB4, 0xB4),  // active border
    Rgb(0xF4, 0xF7, 0xFC),  // inactive border
    Rgb(0xAB, 0xAB, 0xAB),  // application workspace
    Rgb(0x00, 0x78, 0xD7),  // highlight
    Rgb(0xFF, 0xFF, 0xFF),  // highlight text
    Rgb(0xF0, 0xF0, 0xF0),  // button face
    Rgb(0xA0, 0xA0, 0xA0),  // button shadow
    Rgb(0x6D, 0x6D, 0x6D),  // grey text
    Rgb(0x00, 0x00, 0x00),  // button text
    Rgb(0x00, 0x00, 0x00),  // inactive caption text
    Rgb(0xFF, 0xFF, 0xFF),  // button highlight
    Rgb(0x69, 0x69, 0x69),  // 3D dark shadow
    Rgb(0xE3, 0xE3, 0xE3),  // 3D light
    Rgb(0x00, 0x00, 0x00),  // info text
    Rgb(0xFF, 0xFF, 0xE1),  // info background
    Rgb(0x00, 0x00, 0x00),  // (unused index)
    Rgb(0x00, 0x66, 0xCC),  // hot light
    Rgb(0xB9, 0xD1, 0xEA),  // gradient active caption
    Rgb(0xD7, 0xE4, 0xF2),  // gradient inactive caption
    Rgb(0x33, 0x99, 0xFF),  // menu highlight
    Rgb(0xF0, 0xF0, 0xF0),  // menu bar
};

}  // namespace

TColor ColorToRGB(TColor color) {
  if (color & 0x80000000u) {
    unsigned index = color & 0xFFu;
    return index < kSystemColors.size() ? kSystemColors[index] : clBlack;
  }
  return color;
}

std::string ColorToHtml(TColor color, TColor noColor) {
  if (color == noColor) return {};
  TColor rgb = ColorToRGB(color);
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", rgb & 0xFFu, (rgb >> 8) & 0xFFu, (rgb >> 16) & 0xFFu);
  return buffer;
}

TColor HtmlToColor(std::string_view text, TColor defaultColor) {
  if (text.size() <= 5) return defaultColor;
  std::string digits = DeleteChars("#", text);
  // Read as the hexadecimal number "0x00" + blue + green + red, so a text of
  // nothing but "#" is black; a digit that is not hexadecimal gives the
  // default.
  std::string hex = "00" + Copy(digits, 5, 2) + Copy(digits, 3, 2) + Copy(digits, 1, 2);
  TColor value = 0;
  return HexToUInt32(hex, value) ? value : defaultColor;
}

TColor ColorOrDefault(TColor color, TColor replacement, TColor fallback) {
  if (color != clWindow && color != clBtnFace) return color;
  return replacement == clNone ? fallback : replacement;
}

bool IdentToColor(std::string_view name, TColor& color) {
  for (const auto& entry : kNamedColors) {
    if (SameText(name, entry.name)) {
      color = entry.color;
      return true;
    }
  }
  return false;
}

bool ColorToIdent(TColor color, std::string& name) {
  for (const auto& entry : kNamedColors) {
    if (entry.color == color) {
      name = entry.name;
      return true;
    }
  }
  return false;
}

std::vector<std::string> ColorIdents() {
  std::vector<std::string> names;
  for (const auto& entry : kNamedColors) names.emplace_back(entry.name);
  return names;
}
