/*
 * Reads places up to 6 from a table, computes the rest.
 */
#include "scoring/premial_points.h"

double PremialPoints(int place) {
  static constexpr double kTable[] = {0, 0, 3, 5.7, 8, 10, 11.7};
  if (place < 1) return 0;
  if (place <= 6) return kTable[place];
  return place + 6.0;
}
