#pragma once
// The boat-rotation table of a class: which boat each participant sails in
// each race. Boats are texts; race 1 is given, later races are filled circle
// by circle (a circle is as many races as there are participants) by
// shifting the boats up or down, or at random so that within a circle no
// participant sails a boat twice and no boat is sailed twice in a race.
#include <functional>
#include <string>
#include <vector>

// The boat of a participant without one in race 1.
inline const std::string NO_BOAT = "ну";

enum class TRotationRule { ShiftUp = 0, ShiftDown = 1, Random = 2 };

// boats[row][race]; every row as long as the others.
using TBoatTable = std::vector<std::vector<std::string>>;

struct TRotationFill {
  TRotationRule oddCircles = TRotationRule::ShiftUp;
  TRotationRule evenCircles = TRotationRule::ShiftDown;
  // Attempts allowed for one random race.
  long long attempts = 100;
  // Asked every tenth attempt: true stops the race being filled, which is
  // left as it is, and the fill goes on with the next race.
  std::function<bool()> breakRequested;
};

struct TRotationResult {
  // False when a random race could not be completed within its attempts:
  // the races before it are filled, it stays as the last attempt left it
  // and the later ones stay empty.
  bool complete = true;
  // Random attempts made, each trying to fill one row.
  long long attempts = 0;
};

// Fills races 2 and up of the table from race 1 (blank race 1 cells become
// NO_BOAT first).
TRotationResult FillRotationTable(TBoatTable& boats, const TRotationFill& fill);

// The lines "Гонка k : повторяются номера  b, ...<br>" of the races in which
// a boat (other than NO_BOAT) stands twice, boats escaped for mini-HTML;
// empty when none does.
std::string DuplicateBoatLines(const TBoatTable& boats);

// A participant's stored boats: each race's boat trimmed, joined by ",".
std::string BoatSequence(const std::vector<std::string>& races);
