#pragma once
// Discards: how many results a class excludes from its series totals and,
// row by row, which ones; the chosen results are bracketed in the grid.
// Also the race column groups of the class being scored, as the series
// stages walk them.
#include <string>
#include <vector>

class TAdvStringGrid;
class TMainForm;
struct TScoringRun;

// One race column group of the current class grid.
struct TRaceGroup {
  int Col = 0;              // its place cell; points at Col + 1, ET/CT at Col + 2
  bool Qualifying = false;  // a qualifying race
  std::string Name;         // first line of its race name header
  bool Medal = false;       // a medal race
  bool KeptWhole = false;   // a race whose results may not be discarded
};
// The race column groups of a class grid of the form, first to last.
std::vector<TRaceGroup> ClassRaceGroups(TMainForm& form, TAdvStringGrid& grid);
// Those of the run's grid, read at the first question of its series stages
// and kept for the rest of the run (the stages add and remove no column, and
// the races table does not change under them).
const std::vector<TRaceGroup>& RunRaceGroups(TScoringRun& run);

// The number of results each row of the current class excludes.
int DiscardCount(TMainForm& form);
// Brackets the excluded results of one row of a class grid of the form.
void DiscardRow(TMainForm& form, TAdvStringGrid& grid, const std::vector<TRaceGroup>& races, int row, int count);
