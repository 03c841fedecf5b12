// Numbers written to a number of decimals: whole numbers, which most points
// are, take a short way that must give the texts the general way gives.
#include <gtest/gtest.h>

#include <string>

#include "core/datetime.h"
#include "core/time_text.h"

namespace {

class FloatTextTest : public ::testing::Test {
 protected:
  void TearDown() override { SetSystemLocale(SystemLocaleInfo{}); }
};

TEST_F(FloatTextTest, WholeAndFractionalNumbers) {
  SystemLocaleInfo point;
  point.DecimalSeparator = '.';
  SetSystemLocale(point);
  struct Case {
    int n;
    double value;
    const char* text;
  } cases[] = {
      // Whole numbers with every kind of decimals: none, dropped, up to the
      // most (18, also when more are asked).
      {0, 0, "0"}, {3, 0, "0.000"}, {-3, 0, "0"}, {1, -0.0, "0.0"}, {0, -1, "-1"}, {3, -1, "-1.000"},
      {-1, -25, "-25"}, {18, 7, "7.000000000000000000"}, {25, 7, "7.000000000000000000"},
      {-25, 7, "7"}, {2, 999999999999999.0, "999999999999999.00"}, {1, -999999999999999.0, "-999999999999999.0"},
      {-2, 123456789012345.0, "123456789012345"}, {0, 4294967296.0, "4294967296"},
      // Rounding at the place asked, halves away from zero, after 15
      // significant digits.
      {2, 1.005, "1.01"}, {2, -1.005, "-1.01"}, {2, 0.995, "1.00"}, {0, -0.5, "-1"}, {0, -0.49, "0"},
      {1, 9.95, "10.0"}, {-2, 9.999, "10"}, {3, 0.0005, "0.001"}, {3, -0.0004, "0.000"},
      {2, 1e-300, "0.00"}, {2, 5e-324, "0.00"}, {4, 0.1 + 0.2, "0.3000"}, {-6, 0.1 + 0.2, "0.3"},
      {1, 1e15 + 0.5, "1000000000000000.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStrDigits(c.n, c.value), c.text) << c.n << " " << c.value;
  // The largest double: a minus and 309 digits, of which the last 294 zeros.
  const std::string largest = FloatToStrDigits(0, -1.7976931348623157e308);
  EXPECT_EQ(largest.size(), 310u);
  EXPECT_EQ(largest.substr(0, 16), "-179769313486232");
  EXPECT_EQ(largest.find_first_not_of('0', 16), std::string::npos);
}

// A whole number and a number a hair beside it (far below the 15th digit)
// give one text at every number of decimals, on both sides of zero: the
// short way for whole numbers agrees with the rounding way.
TEST_F(FloatTextTest, WholeNumbersReadAsTheirNeighbours) {
  SystemLocaleInfo comma;
  comma.DecimalSeparator = ',';
  SetSystemLocale(comma);
  for (int whole = -1197; whole <= 1200; whole += 7) {
    for (int n = -6; n <= 6; ++n) {
      const std::string text = FloatToStrDigits(n, whole);
      for (double hair : {1e-11, -1e-11})
        EXPECT_EQ(FloatToStrDigits(n, whole + hair), text) << whole << " " << hair << " to " << n;
    }
  }
}

}  // namespace
