#pragma once
// The race statistics of one race column group (entries, boats that came to
// the start area, starters, finishers), counted from its place cells. The
// count also settles the cells of entries without any result: a sport entry
// becomes DNC, a cruising one "----" in both cells.
#include <string>
#include <string_view>
#include <vector>

#include "scoring/run_stages.h"

// A place cell of a participant left out of a medal or final race.
bool IsRaceMarkerPlace(std::string_view place);
// The result of a place cell without its not-discardable mark, trimmed.
std::string PlaceValue(std::string_view place);

// Counts the group whose place cells are in column col. hasEntry[row] tells
// whether a data row holds a participant. Cruising counts fill
// run.DncYachtList afresh. One progress step per data row.
TRaceStats CountRaceStats(TScoringRun& run, int col, const std::vector<char>& hasEntry);
