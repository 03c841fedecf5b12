#pragma once
// What protocol processing leaves for the next recalculation run of the
// class: which cruising race column groups it must rescore. -1 none (only
// the series are redone), 0 every group, N >= 1 the group with ordinal N.
struct TRaceProcessingState {
  int RecalcRaceNumber = -1;
};
