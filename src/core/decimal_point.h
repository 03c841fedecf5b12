#pragma once
// The locale's decimal separator, which numbers typed into cells are
// normalised to.
#include <string>

// The separator in use ("." until start-up reads the locale's).
extern std::string DecimalPoint;

// The locale's decimal separator: 9.99 printed with every digit removed.
std::string LocaleDecimalPoint();
