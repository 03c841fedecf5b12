#pragma once
// The program's colours and fonts as Qt ones.
#include <QColor>
#include <QFont>

#include "core/colours.h"
#include "platform/font.h"

// System colours come from the application palette, so the program follows
// the desktop's theme; clNone and clDefault give an invalid colour.
QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);
