#pragma once
// The cells of a class-list row, one codec for reading and writing them: the
// class pages read a row through it when they bind a class, the class
// commands write a row through it. Several columns share an index and mean
// different things by regatta kind (a sport class, a cruising scoring group,
// a cup class).
#include <string>
#include <string_view>
#include <vector>

class TAdvStringGrid;

// One fleet of a sport class: its name and colour text ("#RRGGBB", or empty
// for a fleet without a colour).
struct TFleetLine {
  std::string Name;
  std::string Colour;
  bool operator==(const TFleetLine&) const = default;
};

// The fleets cell (COL_DIVISION) of a sport class.
struct TFleetsCell {
  bool Rotation = false;  // races with boat rotation ("Пересадка")
  int Sailors = 0;        // yachts taking part in each race, 0 when not set
  std::vector<TFleetLine> Fleets;
  bool operator==(const TFleetsCell&) const = default;
};

// Without fleets the cell is "Пересадка" or empty; with fleets its lines are
// "Пересадка" or "---", the number of sailors, then name|colour per fleet
// (fleets with a blank name are left out). Lines are WRAPDELIMITER.
std::string FleetsCellText(const TFleetsCell& cell);
// Reads either line break. Fleets are the non-blank lines after the second
// one, split at "|" and trimmed; a line with a blank name is no fleet.
TFleetsCell ReadFleetsCell(std::string_view cell);

// The class's own discard thresholds (COL_CLASSVIBROS): the six texts each
// followed by ","; six zeros or six blanks store an empty cell, and a run
// of six commas is dropped ("5" and five blanks store "5").
inline constexpr int kDiscardFields = 6;
std::string DiscardsCellText(const std::vector<std::string>& values);
// The six ","-separated fields of the cell, missing ones empty.
std::vector<std::string> ReadDiscardsCell(std::string_view cell);

// A sport class's row.
struct TSportClassCells {
  std::string Short;
  // One entry per extra scoring, in the order of their class-grid columns;
  // a first place may be blank, it keeps its line.
  std::vector<std::string> DopNames;
  std::vector<std::string> DopFirstPlaces;
  TFleetsCell Fleets;
  std::string FirstPlace;
  bool Sailboard = false;
  bool SeparateStarts = false;
  std::string Discards;
};

// A cruising scoring group's row.
struct TGroupCells {
  std::string CalcType;
  std::string GroupType;
  std::string CalcPoints;
  std::string StartGroup;
};

// A cup class's row: the identity-rule keywords (lines of COL_SHORT) and
// whether crews of different stages are joined.
struct TCupClassCells {
  std::string Identity;
  bool CommonCrew = false;
};

inline const std::string KUBOK_COMMON_CREW = "KubokCommonCrew_";

TSportClassCells ReadSportClassCells(const TAdvStringGrid& list, int row);
TGroupCells ReadGroupCells(const TAdvStringGrid& list, int row);
TCupClassCells ReadCupClassCells(const TAdvStringGrid& list, int row);

// Write through the document's cell access (COL_CLASS is not touched).
// Extra scorings are joined without a final line break, one line each,
// blank first places included.
void WriteSportClassCells(TAdvStringGrid& classList, int row, const TSportClassCells& cells);
void WriteGroupCells(TAdvStringGrid& classList, int row, const TGroupCells& cells);
void WriteCupClassCells(TAdvStringGrid& classList, int row, const TCupClassCells& cells);
