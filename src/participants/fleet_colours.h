#pragma once
// The fleet colour words of the class dialog and their pastel colours.
#include <string>
#include <vector>

#include "core/colour.h"

// The nine colour words, in the order fleets are added: "Красный",
// "Желтый", "Зеленый", "Синий", "Черный", "Оранжевый", "Фиолетовый",
// "Голубой", "Розовый".
const std::vector<std::string>& FleetColourWords();

// The text without ",", ";" and PARDELIMITER (what a fleet name may not hold).
std::string CleanFleetName(const std::string& text);

// The pastel colour of a colour word (the text cleaned and lower-cased),
// clWindow (no colour) for any other text.
TColor FleetColourByName(const std::string& text);

// The colour text of a fleet row: "#RRGGBB", empty for no colour
// (clWindow) and for white.
std::string FleetColourText(TColor colour);
