#pragma once
// Places and points of a cruising race: the points of the result codes, the
// places of the finishers in order of corrected time (of the performance
// index for RPO), places shared by equal times, and the points of the
// yachts without a finish.
#include <string>
#include <vector>

#include "scoring/race_stage_params.h"

class TAdvStringGrid;
struct TRaceStats;
struct TScoringRun;

// The scoring system of a cruising group. A code that names none of the
// five is scored as ПКГ (more points are better), as the group's totals are.
enum class TCruisingSystem { Pkg, Linear, Linear75, Premial, Own };

// Points of the result codes with N admitted and Z in the start area.
float DncPoints(TCruisingSystem system, int admitted, int inZone);
float NoFinishPoints(TCruisingSystem system, int admitted, int inZone);
float DisqualifiedPoints(TCruisingSystem system, int admitted, int inZone);
float PenaltyPointsBound(TCruisingSystem system, int admitted, int inZone);

// Finishing points of place p.
float FinishPoints(TCruisingSystem system, int place, int admitted);

// The data rows of the class grid put in order of `key`: rows whose key is
// a number first, in order of the number (descending when asked), then the
// others in the order they stood.
void SortDataRows(TAdvStringGrid& grid, int col, bool descending);
// The number a sort key cell stands for; false when it starts with no number.
bool LeadingNumber(const std::string& text, double& value);

// The places and points of race column group `col` (place cell at col).
void CruisingPlacesAndPoints(TScoringRun& run, int col, const TRaceStageParams& params, const TRaceStats& stats,
                             TCruisingSystem system);
