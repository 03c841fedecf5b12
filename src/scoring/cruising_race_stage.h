#pragma once
// The cruising race stage of one race column group: parameters, corrected
// times, control time, places and points, penalties, display cells and the
// race's footer row. The entry point is CruisingRaceStage (run_stages.h).
#include <map>
#include <string>

#include "scoring/corrected_time.h"
#include "scoring/race_stage_params.h"

struct TScoringRun;

// The race values the rating methods work with, from the stage's
// parameters and the group's yachts.
TCtRace StageCtRace(TScoringRun& run, const TRaceStageParams& params, int col);
// One yacht of the class grid as the rating methods see it.
TCtYacht StageCtYacht(TScoringRun& run, const TRaceStageParams& params, int col, int row);

// Shows the messages of a rating method in order; false when the scorer
// answered Cancel to a question.
bool ShowCtMessages(const std::vector<TCtMessage>& messages);

// Empties the totals of every row and the race's cells (keeping cells typed
// by hand), after the scorer cancelled the stage.
void ClearCancelledRace(TScoringRun& run, int col);
