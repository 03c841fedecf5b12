#pragma once
// The plane geometry behind ORC scoring: the intersection of two lines, the
// implied wind on a yacht's time-allowance curve, and the choice of the
// scratch yacht of a group.
#include <string>
#include <vector>

struct TCtYacht;

// True wind speeds (knots) of the seven time allowances of a curve.
inline constexpr float kOrcCurveWinds[7] = {6, 8, 10, 12, 14, 16, 20};

double Det2(double a, double b, double c, double d);
// a1·x − b1·y + c1 = 0 and a2·x − b2·y + c2 = 0 in the form the lines come
// in: false, outputs untouched, when |det| < 1e-9.
bool Solve2x2(double a1, double b1, double c1, double a2, double b2, double c2, double& x, double& y);
// The point where the line through (x1, y1), (x2, y2) meets the line through
// (x3, y3), (x4, y4); false for parallel lines.
bool IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double& x, double& y);

// Places `value` (seconds per mile) on `curve`, reads the wind there and the
// reference curve's allowance at that wind; difference = referenceValue −
// value. Beyond the curve's ends the end allowances give the difference and
// the result is false; `distance` is not used.
bool ImpliedWind(const float (&curve)[7], const float (&referenceCurve)[7], float value, float distance,
                 float& referenceValue, float& wind, float& difference, bool& found);

// Row of the yacht with the lowest positive time-on-distance coefficient of
// the ORC option `method` (the upper one among equals), 0 when none has one.
int FindOrcMinCoefficientRow(const std::vector<TCtYacht>& group, const std::string& method);
