/*
 * Sets DecimalPoint once at start-up; a later SetSystemLocale does not change it.
 */
#include "core/decimal_point.h"

#include "core/datetime.h"

std::string LocaleDecimalPoint() { return std::string(1, SystemLocale().DecimalSeparator); }

std::string DecimalPoint = LocaleDecimalPoint();
