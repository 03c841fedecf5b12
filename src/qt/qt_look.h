#pragma once
// The program's colours and fonts as Qt ones.
#include <QColor>
#include <QFont>

#include "core/colour.h"
#include "platform/font.h"

// System colours come from the application palette, so the program follows
// the desktop's theme; clNone and clDefault give an invalid colour.
QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);
// The font a grid cell is drawn in: as ToQFont, but never smaller than the
// grids' own size, which a desktop's screen already shows small (a header
// row set a size or two below it would be unreadable).
QFont ToScreenFont(const TFont& font);
// The other way: an invalid colour gives clNone.
TColor FromQColor(const QColor& color);
// What a Qt font says (name, point size, styles) laid over `base`, which
// keeps what Qt does not choose: the colour, the character set, the pitch.
TFont FromQFont(const QFont& font, const TFont& base);
