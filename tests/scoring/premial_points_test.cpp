/*
 * Checks premial points: 0 up to place 1, listed values to place 6, then place plus six.
 */
#include <gtest/gtest.h>

#include "scoring/premial_points.h"

TEST(PremialPointsTest, TableThenPlacePlusSix) {
  const struct { int place; double points; } cases[] = {
      {-3, 0}, {0, 0}, {1, 0}, {2, 3}, {3, 5.7}, {4, 8}, {5, 10}, {6, 11.7}, {7, 13}, {10, 16}, {150, 156}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(PremialPoints(c.place), c.points) << "place " << c.place;
}
