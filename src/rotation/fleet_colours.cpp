/*
 * Finds a cell's text among a class's fleets and reads the colour text at the same position as an
 * HTML colour.
 */
#include "rotation/fleet_colours.h"

#include "core/text.h"

bool FleetColour(const std::vector<std::string>& fleets, const std::vector<std::string>& colours,
                 const std::string& text, TColor& color) {
  for (size_t i = 0; i < fleets.size() && i < colours.size(); ++i) {
    if (fleets[i] != text || IsBlank(colours[i])) continue;
    color = ColorOrDefault(HtmlToColor(colours[i], color), color, color);
    return true;
  }
  return false;
}
