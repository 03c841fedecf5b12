#pragma once
// The desktop's colour and font choosers for the program's colours and fonts.
#include <optional>

#include "core/colour.h"
#include "platform/font.h"

class QWidget;

// The colour picked, starting from `initial`; nothing when cancelled.
std::optional<TColor> ChooseColourIn(QWidget* owner, TColor initial);
// Changes `font` to the one picked (what the chooser does not show, such
// as the colour and the character set, stays); false when cancelled.
bool ChooseFontIn(QWidget* owner, TFont& font);
