#pragma once
// The race column group that protocol processing fills in the current class
// grid: found by the race's identity in the first line of its ROW_RACENAME
// header, or inserted in the order in which the class sailed its races; and,
// in cruising grids, the race's footer row.
#include <string>

class TMainForm;

struct RaceGroupPlace {
  int col = -1;          // the group's place column
  bool created = false;  // inserted by this call
  // Cruising: the name of the footer row of the latest earlier race of the
  // class, where the new race's footer row follows; empty when none.
  std::string earlierFooter;
};

// Finds the group of the race of races-table row `raceRow` whose identity is
// `identity`, or inserts it with its column headers. The class page must be
// current; it is bound again by the caller after an insertion.
RaceGroupPlace FindOrInsertRaceGroup(TMainForm& form, const std::string& className, const std::string& identity,
                                     int raceRow);

// Cruising: the first footer row ("Коррективы") when the grid has none, and
// the race's own footer row, named by its identity, when it is missing.
void EnsureRaceFooter(TMainForm& form, const std::string& identity, const RaceGroupPlace& place);
