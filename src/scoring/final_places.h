#pragma once
// Final places of a sport class: the sort offsets of boats left out of a
// medal or final race, the sort by totals, the places with their ties broken,
// and the rows that get no place.
#include <string_view>
#include <vector>

struct TScoringRun;
struct TRaceGroup;
struct TScoringOptions;

// What a race adds to a sport total in place of its points when the boat was
// left out of a medal race (it then sorts after every boat that sailed it)
// or a final race (before the boats of that final); 0 for any other race.
// The closing steps of a run take exactly these offsets away again.
float SortOffsetOfRace(std::string_view place, std::string_view points);

// Sorts the data rows of the run's class grid by their totals, best first;
// totals that are no number go last whatever the direction.
void SortByTotals(TScoringRun& run, bool higherIsBetter);
// Places by the sorted totals: equal totals share the place of the first of
// them and the next place skips (1, 2, 2, 4).
void GiveProvisionalPlaces(TScoringRun& run);
// Ties broken boat against boat (the systems that score so).
void BreakTiesPairwise(TScoringRun& run, const std::vector<TRaceGroup>& races, const TScoringOptions& options);
// Ties broken by the counts of best scores and the last race; a board class
// first looks at its discarded scores.
void BreakTiesByScores(TScoringRun& run, const std::vector<TRaceGroup>& races, const TScoringOptions& options);
// Whether the boat of the row gets no place by the rules: it never raced, or
// (as the regatta asks) never finished or never came.
bool BoatGetsNoPlace(TScoringRun& run, const std::vector<TRaceGroup>& races, int row, const TScoringOptions& options);
// Rows whose total is no number, and boats that never finished, never came or
// never raced, lose their place.
void TakeAwayPlaces(TScoringRun& run, const std::vector<TRaceGroup>& races, const TScoringOptions& options);
