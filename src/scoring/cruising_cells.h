#pragma once
// The last steps of a cruising race: the ПКГ winner's bonus, the ET/CT cells
// in their display form with a duration line, the race points times the
// distance coefficient, and the race's explanations in its footer row.
#include <string>

#include "scoring/cruising_points.h"
#include "scoring/race_stage_params.h"

struct TScoringRun;

// +0.25 shared by the yachts with the points of the first row, unless a
// protest-protocol line (other than RDG(C)) concerns them.
void PkgBonus(TScoringRun& run, int col, const TGroupProtestEntries& entries);
// The ET/CT cells with CT at the display digits and the duration line, and
// every points value multiplied by K.
void DisplayCellsAndCoefficient(TScoringRun& run, int col, const TRaceStageParams& params);
// The race's footer row holds its explanations; a race without any has no
// footer row, and the title row goes with the last race row.
void WriteRaceFooter(TScoringRun& run, const std::string& raceName, const std::string& raceCorrections);
