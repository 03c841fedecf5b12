#pragma once
// The stages of one recalculation run of a class grid. The run (recalc_run)
// prepares the race cells and counts the race statistics, then calls the
// race stage of every race column group and, after all of them, the series
// stages. The stages write the grid's text cells; what a race holds they
// read from the run's table of race values where it knows it.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "scoring/discards.h"
#include "scoring/place_codes.h"
#include "scoring/race_values.h"
#include "scoring/run_inputs.h"

class TAdvStringGrid;

// Race statistics of one race column group.
struct TRaceStats {
  int EntriesCount = 0;   // E
  int InZoneCount = 0;    // Z
  int StartersCount = 0;  // S
  int FinishersCount = 0; // F
  int InRaceCount = 0;
};

// What one run hands to its stages.
struct TScoringRun {
  // What the run reads of the regatta, gathered as it starts.
  TRunInputs Inputs;
  TAdvStringGrid& grid;
  // Digits of every points text of the run (the number formatter's argument).
  int PointsPrecision = -1;
  // Cruising: one line per DNC entry of the race column group being scored.
  std::string DncYachtList;
  // Set by the cruising race stage when the scorer cancels one of its
  // questions; the run then skips the remaining races and the series stages.
  bool RaceStageFailed = false;
  // The texts of whole points in the run's digits, by value, made by the
  // formatter the first time the run meets each value: the races of a class
  // give the same few points over and over.
  std::vector<TWholePointsText> WholePointsTexts = {};
  // The race column groups, read once by the series stages (RunRaceGroups).
  std::vector<TRaceGroup> RaceGroups = {};
  bool RaceGroupsRead = false;
  // What the race points stage found each place text that is no plain
  // number to be, by text: a redress with given points, a code scored
  // without a place. A class's cells hold the same few codes.
  std::unordered_map<std::string, std::pair<bool, bool>> PlaceCodeKinds = {};
  // The race cells as values, made ready by the run once its race cells are
  // laid out and given up before the totals sort the rows.
  TRaceValues RaceValues = {};
  // What the race points stage made of each plain place and points pair.
  TPlainPairMemo PlainPairs = {};
  // The rules of the codes the place cells hold, by text.
  TPlaceCodes PlaceCodes = {};
};

// Whether a row of the run's class grid holds an entry.
bool RunRowHasEntry(const TRunInputs& inputs, const TAdvStringGrid& grid, int row);

// The progress bar moved on by one step for every data row of the grid, at
// once: a stage steps after its loop over the rows, not at every row.
void StepRunRows(const TAdvStringGrid& grid);

// Race stages, for the race column group whose place cells are in column col.
void SportRacePoints(TScoringRun& run, int col, const TRaceStats& stats);
void CruisingRaceStage(TScoringRun& run, int col, const TRaceStats& stats);

// Series stages, after every race stage.
void CalcRedress(TScoringRun& run);
void CalcDiscards(TScoringRun& run);
void CalcSportTotals(TScoringRun& run);
void CalcCruisingTotals(TScoringRun& run);
