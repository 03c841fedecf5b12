#pragma once
// The colour a class gives a fleet, for the cells that name it.
#include <string>
#include <vector>

#include "core/colours.h"

// When `text` is one of the fleets and its colour text is not blank, sets
// `color` to that colour (a colour text that reads as none leaves `color`)
// and answers true.
bool FleetColour(const std::vector<std::string>& fleets, const std::vector<std::string>& colours,
                 const std::string& text, TColor& color);
