#pragma once
// The cruising race stage of one race column group: parameters, corrected
// times, control time, places and points, penalties, display cells and the
// race's footer row. The entry point is CruisingRaceStage (run_stages.h).
#include <string>

#include "scoring/race_stage_params.h"

class TMainForm;

// The corrected time of one yacht by the race's rating method.
struct TYachtTime {
  float Et = 0;
  float Ct = 0;
  std::string OrcExplanation;
  std::string OrcLine;
  // The scorer answered Cancel to a question: the stage stops.
  bool Cancelled = false;
};
TYachtTime StageCorrectedTime(TMainForm& form, int row, float et, TRaceStageParams& params);

// Empties the totals of every row and the race's cells (keeping cells typed
// by hand), after the scorer cancelled the stage.
void ClearCancelledRace(TMainForm& form, int col);
