#include "scoring/cell_values.h"

#include "core/text.h"

double PlainNumberValue(std::string_view plain) {
  if (plain.size() > 15) return StrToFloatLenient(plain);
  double value = 0;
  for (char c : plain) {
    if (c < '0' || c > '9') return StrToFloatLenient(plain);
    value = value * 10 + (c - '0');
  }
  return value;
}
