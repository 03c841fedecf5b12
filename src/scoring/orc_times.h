#pragma once
// Corrected time of an ORC yacht: by the scoring option the course type
// names (time on distance, time on time, performance line, triple number),
// or on the time-allowance curves through the implied wind.
struct TCtRace;
struct TCtYacht;
struct TCtResult;
struct TCtFormula;

void OrcTime(TCtRace& race, const TCtYacht& yacht, TCtResult& result);
void OrcCurvesTime(TCtRace& race, const TCtYacht& yacht, TCtResult& result);

// CT by the curves formula for an elapsed time, and back: false when no
// elapsed time within the yacht's curve gives that CT.
double OrcCurvesCt(const TCtFormula& applied, double et);
bool OrcCurvesElapsed(const TCtFormula& applied, double ct, double& et);
