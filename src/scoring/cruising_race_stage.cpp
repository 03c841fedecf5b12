#include "scoring/run_stages.h"

// Not built yet: the stage leaves the grid as it is.
void CruisingRaceStage(TScoringRun&, int, const TRaceStats&) {}
