#pragma once
// The decimal separator numbers in the grids are shown with: the one the
// program writes its own numbers with (SystemLocale()), which numbers
// typed into cells or read from a file are normalised to, so a regatta
// never shows two.
#include <string>

// The separator in use (the program locale's from the start).
extern std::string DecimalPoint;

// The program locale's decimal separator, as numbers are written with it.
std::string LocaleDecimalPoint();
