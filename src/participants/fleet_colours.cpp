/*
 * Turns colour words into pastel colours and colours into text for a fleet row. A word is cleaned
 * and lower-cased before the search, so the table must be kept in lower case, and each capitalised
 * word in the list needs its table entry to get a colour.
 */
#include "participants/fleet_colours.h"

#include <utility>

#include "core/cell_marks.h"
#include "core/colours.h"
#include "core/cp1251.h"
#include "core/text.h"

namespace {

// Red sits in the low byte: Rgb(0xFF, 0xCD, 0x9B) gives 0x9BCDFF.
TColor Rgb(int r, int g, int b) { return static_cast<TColor>(r | (g << 8) | (b << 16)); }

const std::vector<std::pair<std::string, TColor>>& Pastels() {
  static const std::vector<std::pair<std::string, TColor>> table = {
      {"красный", Rgb(0xFF, 0xAA, 0xAA)},    {"оранжевый", Rgb(0xFF, 0xCD, 0x9B)},
      {"желтый", Rgb(0xFF, 0xFF, 0xA0)},     {"зеленый", Rgb(0xC8, 0xFF, 0xC3)},
      {"голубой", Rgb(0xA6, 0xCA, 0xF0)},    {"синий", Rgb(0xC8, 0xC8, 0xFF)},
      {"фиолетовый", Rgb(0xC8, 0x96, 0xFF)}, {"черный", Rgb(0xC0, 0xC0, 0xC0)},
      {"розовый", Rgb(0xFF, 0xB9, 0xFF)}};
  return table;
}

}  // namespace

const std::vector<std::string>& FleetColourWords() {
  static const std::vector<std::string> words = {"Красный",   "Желтый",     "Зеленый", "Синий",  "Черный",
                                                 "Оранжевый", "Фиолетовый", "Голубой", "Розовый"};
  return words;
}

std::string CleanFleetName(const std::string& text) { return DeleteChars(",;" + PARDELIMITER, text); }

TColor FleetColourByName(const std::string& text) {
  const std::string word = Cp1251LowerCase(CleanFleetName(text));
  // Only the whole word matches: "Красный;" finds its colour, "красный 2" does not.
  for (const auto& [name, colour] : Pastels())
    if (name == word) return colour;
  return clWindow;
}

std::string FleetColourText(TColor colour) {
  if (colour == clWindow || colour == clWhite) return {};
  return ColorToHtml(colour, clWindow);
}
