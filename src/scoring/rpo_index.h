#pragma once
// The RPO performance index: the yacht's speed over the course divided by
// the speed its certificate predicts for the race's wind and upwind share,
// rounded at every step. A higher index is the better result. In a combined
// group each yacht is scored with the race values of its own main group.
struct TCtRace;
struct TCtYacht;
struct TCtResult;
struct TCtFormula;

void RpoIndex(TCtRace& race, const TCtYacht& yacht, TCtResult& result);

// trunc(x·10^digits + 0.5)·10^−digits, single precision.
double RpoRound(double value, int digits);
// The index of an elapsed time by the applied formula, and back.
double RpoIndexOf(const TCtFormula& applied, double et);
bool RpoElapsedOf(const TCtFormula& applied, double index, double& et);
