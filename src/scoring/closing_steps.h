#pragma once
// What a sport run does after the final places are written: the class's
// own first place, the rows re-sorted by place, the places of the extra
// scorings, and the sort offsets of the medal and final races taken off the
// totals again.
struct TScoringRun;

void SportClosingSteps(TScoringRun& run);
