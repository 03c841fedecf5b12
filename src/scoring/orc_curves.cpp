// Two-line intersection, implied wind and the ORC scratch yacht.
#include "scoring/orc_curves.h"

#include <cmath>

#include "core/keywords.h"
#include "races/rating_certificates.h"
#include "scoring/corrected_time.h"

namespace {

// Below this a determinant counts as zero: the lines are parallel.
constexpr double kDetThreshold = 1e-9;

}  // namespace

double Det2(double a, double b, double c, double d) { return a * d - b * c; }

bool Solve2x2(double a1, double b1, double c1, double a2, double b2, double c2, double& x, double& y) {
  const double det = Det2(a1, b1, a2, b2);
  if (!(std::fabs(det) >= kDetThreshold)) return false;  // NaN fails too
  // Cramer's rule with the minus of the y terms worked into the signs: y = x and x + y = 4 come in
  // as (1, 1, 0) and (1, -1, -4), det is -2, and both x and y are -4 / -2 = 2.
  x = -Det2(c1, b1, c2, b2) / det;
  y = Det2(a1, c1, a2, c2) / det;
  return true;
}

bool IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double& x, double& y) {
  const double a1 = y1 - y2, b1 = x1 - x2, c1 = x1 * y2 - x2 * y1;
  const double a2 = y3 - y4, b2 = x3 - x4, c2 = x3 * y4 - x4 * y3;
  return Solve2x2(a1, b1, c1, a2, b2, c2, x, y);
}

bool ImpliedWind(const float (&curve)[7], const float (&referenceCurve)[7], float value, float /*distance*/,
                 float& referenceValue, float& wind, float& difference, bool& found) {
  found = false;
  for (int i = 1; i <= 6; ++i) {
    // Segments are tried from light wind up, so a value on a shared point goes to the earlier one.
    // A flat segment is parallel to the horizontal line below, gives no crossing, and the loop
    // moves on.
    if (!(curve[i] <= value && value <= curve[i - 1])) continue;
    double x = 0, y = 0;
    // The horizontal line at the yacht's allowance, drawn well past 20 knots.
    if (!IntersectLines(kOrcCurveWinds[i - 1], curve[i - 1], kOrcCurveWinds[i], curve[i], 0, value, 40, value, x, y))
      continue;
    wind = static_cast<float>(x);
    found = true;
    // The vertical line at that wind cut with the reference segment.
    if (IntersectLines(kOrcCurveWinds[i - 1], referenceCurve[i - 1], kOrcCurveWinds[i], referenceCurve[i], wind,
                       referenceCurve[0] + 100.0, wind, 0, x, y))
      referenceValue = static_cast<float>(y);
    // With 600 falling to 500 between 8 and 10 knots, 550 reads 9 knots; a reference of 580 to 480
    // there allows 530, so the difference is -20.
    difference = referenceValue - value;
    return found;
  }
  // Slower than the 6-knot allowance: the difference no longer depends on the value, and found
  // stays false though the outputs are filled.
  if (value > curve[0]) {
    wind = kOrcCurveWinds[0];
    referenceValue = referenceCurve[0];
    difference = referenceCurve[0] - curve[0];
  }
  if (value < curve[6]) {
    wind = kOrcCurveWinds[6];
    referenceValue = referenceCurve[6];
    difference = referenceCurve[6] - curve[6];
  }
  return found;
}

int FindOrcMinCoefficientRow(const std::vector<TCtYacht>& group, const std::string& method) {
  float minimum = 999999.0f;
  int row = 0;
  for (const TCtYacht& yacht : group) {
    float c1 = 0, c2 = 0, c3 = 0;
    orc_getkof(method, yacht.Certificate, c1, c2, c3);
    float coefficient = 0;
    // A method of neither kind leaves the coefficient at 0, so no yacht qualifies and the row is
    // 0.
    if (IsOrcTimeOnDistance(method)) {
      coefficient = c1;
    } else if (IsOrcTnTimeOnDistance(method)) {
      if (IsOrcLow(method))
        coefficient = c1;
      else if (IsOrcMedium(method))
        coefficient = c2;
      else if (IsOrcHigh(method))
        coefficient = c3;
    }
    if (coefficient > 0 && coefficient < minimum) {
      minimum = coefficient;
      row = yacht.Row;
    }
  }
  return row;
}
