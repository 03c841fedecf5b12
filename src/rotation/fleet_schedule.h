#pragma once
// The fleet race schedule of a class: group races made of starts in which
// a few fleets sail together, laid out so that over the series the pairs of
// fleets meet as evenly as their number allows. With an even number of
// fleets the circle method is used; with an odd number a pair method whose
// group races come in twos, sharing one start.
#include <string>
#include <vector>

// A table as rows of cells; row 0 is the header row.
using TScheduleRows = std::vector<std::vector<std::string>>;

// The first fleet column; column 0 is the group race, column 1 the start.
constexpr int FIRST_FLEET_COL = 2;

// The number of starts proposed for `groupRaces` group races of `fleets`
// fleets, `perStart` fleets to a start.
int ProposedStartCount(int fleets, int perStart, int groupRaces);
// An odd number of fleets pairs its group races through a shared start, so
// it needs an even number of group races (unless every fleet starts at once).
bool GroupRaceCountRefused(int fleets, int perStart, int groupRaces);

struct TScheduleInput {
  std::vector<std::string> fleets;  // in the class's order
  int perStart = 2;                 // fleets in a start
  int starts = 1;                   // rows of the table
  std::string startPrefix;          // blank: "_"
  std::string groupPrefix;          // blank: none
  bool rotation = false;            // a boat column after every fleet column
  bool newFleetInNewCycle = false;  // each cycle of the circle method starts shuffled
  // Keep mode: the table as it stood, header included; its rows stand in
  // for the generated ones at the same positions. Null: a fresh table.
  const TScheduleRows* kept = nullptr;
};

// The table: a header row of blanks (the dialog writes the headers) and one
// row per start, perStart × (1 or 2) + 2 columns.
TScheduleRows GenerateFleetSchedule(const TScheduleInput& input);
