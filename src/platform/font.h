#pragma once
// A font as the program keeps it: the same attributes the settings and the
// report font are stored with (character set, name, colour, height, pitch,
// size, styles). The Qt face turns it into a real font.
#include <string>

#include "core/colour.h"

// Font styles, a bit set.
enum TFontStyle : int { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = int;

enum TFontPitch : int { fpDefault = 0, fpVariable = 1, fpFixed = 2 };

inline constexpr int DEFAULT_CHARSET = 1;
// Screen resolution that converts between point size and pixel height.
inline constexpr int FONT_PIXELS_PER_INCH = 96;

struct TFont {
  int Charset = DEFAULT_CHARSET;
  std::string Name = "Tahoma";
  TColor Color = clWindowText;
  int Pitch = fpDefault;
  // Points. The pixel height is derived from it, so setting the height
  // changes the size and the other way round.
  int Size = 8;
  TFontStyles Style = 0;

  // Pixel height: negative for the character height without leading, as the
  // stored fonts use it (Tahoma 10 pt is height -13).
  int Height() const;
  void SetHeight(int height);

  bool operator==(const TFont&) const = default;
};
