#pragma once
// Series totals and final places of a cruising group (CalcCruisingTotals in
// run_stages.h): points and times summed, yachts without a place marked,
// places numbered in order of points and ties broken.
#include <vector>

class TMainForm;

// Ranks (from 1) of tied yachts by their race points: counts of the best
// scores first, then, with `lastRace`, the last race in which their places
// differ. points[i] holds the counted race points of yacht i; places[i][r]
// its place in race r (a result code as +infinity, so it never ranks ahead
// of a finish).
std::vector<int> CruisingTieRanks(const std::vector<std::vector<double>>& points,
                                  const std::vector<std::vector<double>>& places, bool lowerIsBetter, bool lastRace);
