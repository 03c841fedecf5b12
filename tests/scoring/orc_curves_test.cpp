#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scoring/corrected_time.h"
#include "scoring/orc_curves.h"

namespace {

constexpr float kYachtCurve[7] = {600, 560, 520, 500, 480, 470, 460};
constexpr float kReferenceCurve[7] = {580, 540, 500, 480, 460, 450, 440};

TEST(OrcGeometryTest, Det2IsTheCrossProduct) {
  EXPECT_DOUBLE_EQ(Det2(1, 2, 3, 4), -2);
  EXPECT_DOUBLE_EQ(Det2(2, 0, 0, 3), 6);
}

TEST(OrcGeometryTest, Solve2x2FailsOnlyForAVanishingDeterminant) {
  const struct {
    const char* name;
    double a1, b1, c1, a2, b2, c2;
    bool solved;
    double x, y;
  } cases[] = {
      // x − y = 0 and x + y − 2 = 0 in the a·x − b·y + c form: (1, 1).
      {"crossing", 1, 1, 0, 1, -1, -2, true, 1, 1},
      {"parallel", 1, 1, 0, 2, 2, 5, false, 0, 0},
      // A determinant below one in magnitude is still a crossing.
      {"small determinant", 0.4, 0, -0.4, 0, 1, 0, true, 1, 0},
      {"determinant below threshold", 1e-10, 0, 1, 0, 1e-10, 0, false, 0, 0},
  };
  for (const auto& c : cases) {
    double x = 123, y = 456;
    EXPECT_EQ(Solve2x2(c.a1, c.b1, c.c1, c.a2, c.b2, c.c2, x, y), c.solved) << c.name;
    if (c.solved) {
      EXPECT_NEAR(x, c.x, 1e-12) << c.name;
      EXPECT_NEAR(y, c.y, 1e-12) << c.name;
    } else {
      EXPECT_EQ(x, 123) << c.name << ": outputs untouched";
      EXPECT_EQ(y, 456) << c.name;
    }
  }
}

TEST(OrcGeometryTest, IntersectLinesOfSegments) {
  double x = 0, y = 0;
  ASSERT_TRUE(IntersectLines(0, 0, 2, 2, 0, 2, 2, 0, x, y));
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 1, 1e-12);
  EXPECT_FALSE(IntersectLines(0, 0, 1, 1, 0, 1, 1, 2, x, y)) << "parallel lines";
  // A nearly flat curve segment (0.01 s/mile over 2 knots) still meets the
  // horizontal line: its determinant is −0.4, far from zero.
  ASSERT_TRUE(IntersectLines(8, 500.01, 10, 500, 0, 500.005, 40, 500.005, x, y));
  EXPECT_NEAR(x, 9, 1e-6);
}

TEST(OrcGeometryTest, ImpliedWindOnAndBeyondTheCurve) {
  const struct {
    float value;
    bool found;
    float wind, reference, difference;
  } cases[] = {
      {540, true, 9, 520, -20},   // between the 8- and 10-knot points
      {560, true, 8, 540, -20},   // exactly on a point
      {465, true, 18, 445, -20},  // on the long 16-20 segment
      {610, false, 6, 580, -20},  // slower than the curve reaches
      {450, false, 20, 440, -20}, // faster than the curve reaches
  };
  for (const auto& c : cases) {
    float reference = -1, wind = -1, difference = -1;
    bool found = true;
    EXPECT_EQ(ImpliedWind(kYachtCurve, kReferenceCurve, c.value, 10, reference, wind, difference, found), c.found)
        << c.value;
    EXPECT_EQ(found, c.found) << c.value;
    EXPECT_NEAR(wind, c.wind, 1e-4) << c.value;
    EXPECT_NEAR(reference, c.reference, 1e-3) << c.value;
    EXPECT_NEAR(difference, c.difference, 1e-3) << c.value;
  }
}

TEST(OrcGeometryTest, ImpliedWindOnARisingCurveTakesTheTwentyKnotEnd) {
  // Above the 6-knot and below the 20-knot allowance at once: the 20-knot
  // end is taken last.
  const float rising[7] = {500, 520, 510, 530, 540, 550, 560};
  float reference = 7, wind = 8, difference = 9;
  bool found = true;
  EXPECT_FALSE(ImpliedWind(rising, kReferenceCurve, 505, 10, reference, wind, difference, found));
  EXPECT_FALSE(found);
  EXPECT_EQ(wind, 20);
  EXPECT_EQ(reference, 440);
  EXPECT_EQ(difference, 440 - 560);
}

std::vector<TCtYacht> Group(const std::vector<std::string>& certificates) {
  std::vector<TCtYacht> group;
  int row = 3;
  for (const std::string& certificate : certificates) {
    TCtYacht yacht;
    yacht.Row = row++;
    yacht.Certificate = certificate;
    group.push_back(yacht);
  }
  return group;
}

TEST(OrcGeometryTest, ScratchRowIsTheLowestPositiveTimeOnDistance) {
  const std::string tod = "Coastal, Time On Distance";
  const std::string tnMedium = "Coastal, TN Time On Distance Medium";
  // ToD in piece 1, TN ToD low/medium/high in pieces 5-7.
  const struct {
    const char* name;
    std::string method;
    std::vector<std::string> certificates;
    int row;
  } cases[] = {
      {"lowest wins", tod, {"650", "600", "700"}, 4},
      {"upper of equals", tod, {"700", "600", "600"}, 4},
      {"zero is no coefficient", tod, {"0", "abc", "640"}, 5},
      {"no certificates", tod, {"", "", ""}, 0},
      {"triple number by range", tnMedium, {"0;0;0;0;610;650;690", "0;0;0;0;600;660;680"}, 3},
      {"time on time has no scratch", "Coastal, Time On Time", {"0.98", "0.95"}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FindOrcMinCoefficientRow(Group(c.certificates), c.method), c.row) << c.name;
}

}  // namespace
