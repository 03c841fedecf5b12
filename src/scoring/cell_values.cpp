#include "scoring/cell_values.h"

#include "core/text.h"

double PlainNumberValue(std::string_view plain) {
  // Up to fifteen digits make a whole number that a double holds exactly;
  // divided once by an exact power of ten it rounds as the reader's
  // conversion of the decimal text does.
  static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  double whole = 0;
  int digits = 0, decimals = -1;
  for (char c : plain) {
    if (c == '.' || c == ',') {
      decimals = 0;
      continue;
    }
    if (c < '0' || c > '9' || ++digits > 15) return StrToFloatLenient(plain);
    whole = whole * 10 + (c - '0');
    if (decimals >= 0) ++decimals;
  }
  return decimals > 0 ? whole / kPowers[decimals] : whole;
}
