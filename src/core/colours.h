#pragma once
// Conversions of colours: system colours to RGB, HTML notation and the
// colour identifiers ("clRed") of stored settings.
#include <string>
#include <string_view>
#include <vector>

#include "core/colour.h"

// A system colour resolved to its RGB value (0x00BBGGRR); other colours
// unchanged.
TColor ColorToRGB(TColor color);
// "#RRGGBB" in upper-case hexadecimal; empty when `color` is `noColor`.
std::string ColorToHtml(TColor color, TColor noColor);
// The colour of "#RRGGBB" ("#" optional, missing digits read as none);
// `defaultColor` when the text is 5 characters or shorter or its colour
// digits are not hexadecimal.
TColor HtmlToColor(std::string_view text, TColor defaultColor);
// `color` unless it is clWindow or clBtnFace; then `replacement`, or
// `fallback` when the replacement is clNone.
TColor ColorOrDefault(TColor color, TColor replacement, TColor fallback);

// The colour of an identifier such as "clRed" (ignoring case); false when
// the name is no colour identifier.
bool IdentToColor(std::string_view name, TColor& color);
// The identifier of a colour that has one; false otherwise.
bool ColorToIdent(TColor color, std::string& name);
// Every colour identifier known, in the order of the table.
std::vector<std::string> ColorIdents();
