#pragma once
// Penalties of a cruising race from its protest protocol: a percentage moves
// the yacht down by places of the admitted count, gives it the points of the
// new place and a corrected time among the yachts around that place (its
// elapsed time computed back from it); a penalty with a place given puts
// that place into the place cell. Each penalty is explained in the race's
// corrections.
#include <functional>
#include <string>

#include "scoring/cruising_points.h"
#include "scoring/race_stage_params.h"

struct TRaceStats;
struct TScoringRun;

// The place text of a penalised yacht in the style the regatta chose: new
// place `a` and the place before the penalty `b`.
std::string FormatPenaltyPlace(const TScoringRun& run, const std::string& a, const std::string& b);

// The neighbours of a new place P' from row `from` down: the corrected time
// at or above P' ("at"), the first one below it ("next"), and the largest
// corrected time met (MaxCT, starting at ct0).
struct TPenaltyNeighbours {
  bool hasAt = false, hasNext = false;
  float at = 0, next = 0;
  float MaxCT = 0;
};
TPenaltyNeighbours MaxCT(TScoringRun& run, int col, int from, double newPlace, float ct0);

// The corrected time of the new place, and its mark in the explanation
// ("к" the time of the place, "и" between two, none beyond the finishers);
// false when no row stands at or above the place.
bool PenaltyCt(const TPenaltyNeighbours& n, double newPlace, int finishers, float& ct, std::string& mark);

// Elapsed time of a corrected time by the race's formula, for the yacht's row.
using TBackConversion = std::function<float(int row, float ct)>;

// The penalty pass over race column group `col` and the entries, then the
// penalised cells written and the rows put in order of place.
void ApplyCruisingPenalties(TScoringRun& run, int col, const TRaceStageParams& params, const TRaceStats& stats,
                            TCruisingSystem system, TGroupProtestEntries& entries, std::string& raceCorrections,
                            const TBackConversion& backConversion);
