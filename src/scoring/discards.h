#pragma once
// Discards: how many results a class excludes from its series totals and,
// row by row, which ones; the chosen results are bracketed in the grid.
// Also the race column groups of the class being scored, as the series
// stages walk them.
#include <string>
#include <vector>

class TAdvStringGrid;
struct TRunInputs;
struct TScoringOptions;
struct TScoringRun;

// One race column group of the current class grid.
struct TRaceGroup {
  int Col = 0;              // its place cell; points at Col + 1, ET/CT at Col + 2
  bool Qualifying = false;  // a qualifying race
  std::string Name;         // first line of its race name header
  bool Medal = false;       // a medal race
  bool KeptWhole = false;   // a race whose results may not be discarded
  int FinalStart = 0;       // the first place of a final race, else 0
};
// The race column groups of a class grid, first to last.
std::vector<TRaceGroup> ClassRaceGroups(const TRunInputs& inputs, TAdvStringGrid& grid);
// Those of the run's grid, read at the first question of its series stages
// and kept for the rest of the run (the stages add and remove no column, and
// the races table does not change under them).
const std::vector<TRaceGroup>& RunRaceGroups(TScoringRun& run);

// What the number of discards follows: the races that count (sailed, and
// qualifying ones where they count), the class's own thresholds of a sport
// class ("4,8"), else the regatta's threshold per discard (0: none), and a
// cruising group scored by ПКГ with "no discards for ПКГ" ticked.
struct TDiscardSettings {
  bool Offshore = false;
  int Races = 0;
  std::string ClassThresholds;
  std::vector<int> Thresholds;
  bool NoneForPkg = false;
};
// The number of results each row excludes.
int DiscardCountOf(const TDiscardSettings& settings);
// Brackets the excluded results of one row of a class grid.
void DiscardRow(const TScoringOptions& options, TAdvStringGrid& grid, const std::vector<TRaceGroup>& races, int row,
                int count);
