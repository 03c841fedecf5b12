#pragma once
// Race points of a sport class: every place or result code of a race column
// group turned into points under the regatta's points system, with place
// penalties, redress with given points, the additions of the SCIRA system,
// the own points table and per-cell modifiers, the start place of a final
// race and the doubling of a medal race. The stage itself is
// SportRacePoints (run_stages.h); a points cell that already holds a value
// is given and keeps it, and one typed by hand is never touched.
#include <string>

enum class TSportPointsSystem { Linear, Linear75, Premial, Scira, Idniyra, IdniyraLinear, Own };

// The regatta's points system (linear when none is chosen).

// Rounded half up to |digits| decimals.
double RoundPointsHalfUp(double value, int digits);
