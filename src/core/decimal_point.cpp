#include "core/decimal_point.h"

#include <cstdio>

#include "core/text.h"

std::string DecimalPoint = ".";

std::string LocaleDecimalPoint() {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", 9.99);
  return DeleteChars("1234567890", text);
}
