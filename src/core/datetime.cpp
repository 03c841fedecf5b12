/*
 * Turns dates and times of day into day-count values and back, reads the local clock and writes
 * values by a format text. DecodeDate and DecodeTime both go through SplitValue, so the two halves
 * of one value round together and FormatDateTime can combine them. The locale is one shared object
 * that SetSystemLocale replaces as a whole.
 */
#include "core/datetime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// A local static, because DecimalPoint in another file reads the locale while globals are still
// being initialised.
SystemLocaleInfo& MutableLocale() {
  static SystemLocaleInfo locale;
  return locale;
}

// Days between 1970-01-01 and 1899-12-30.
constexpr long long kUnixEpochDays = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's method).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  // Years are counted from 1 March, which puts the leap day last; January and February therefore
  // belong to the year before. For 1970-01-01 this gives y 1969, era 4, yoe 369, doy 306 and doe
  // 135080, and the result is 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of DaysFromCivil. Here mp counts months from March as 0, and the last line gives
// January and February their calendar year back.
void CivilFromDays(long long z, int& year, int& month, int& day) {
  z += 719468;
  // Shifting negative values first makes the division round down, so doe stays within 0..146096.
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long y = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

// Whole days and milliseconds of the day, rounded as one value so that
// 23:59:59.9999 becomes the next day's midnight, not 24:00:00.
void SplitValue(TDateTime value, long long& days, long long& msOfDay) {
  constexpr long long kMsPerDay = 86400000;
  long long total = std::llround(value * kMsPerDay);
  // Division truncates towards zero, so a negative total leaves a negative remainder. For -0.25
  // that is day 0 and -21600000 ms, corrected below to day -1 and 64800000 ms: 18:00 on 29
  // December 1899.
  days = total / kMsPerDay;
  msOfDay = total % kMsPerDay;
  if (msOfDay < 0) {
    // Before the epoch the fraction is still the time of day after the date.
    msOfDay += kMsPerDay;
    --days;
  }
}

std::string Two(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

}  // namespace

const SystemLocaleInfo& SystemLocale() { return MutableLocale(); }
void SetSystemLocale(const SystemLocaleInfo& locale) { MutableLocale() = locale; }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
  // The month is checked before the day because DaysInMonth returns 0 for a bad month. Years
  // outside 1..9999 are refused.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
  result = static_cast<TDateTime>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                                  kUnixEpochDays);
  return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  // The arguments are not range-checked: 24 hours give 1.0, a whole day. The 60.0 factors keep the
  // sum in floating point; 6:00 gives 0.25.
  return (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / 86400000.0;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  long long days, ms;
  SplitValue(value, days, ms);
  CivilFromDays(days - kUnixEpochDays, year, month, day);
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond) {
  long long days, ms;
  SplitValue(value, days, ms);
  hour = static_cast<int>(ms / 3600000);
  minute = static_cast<int>(ms / 60000 % 60);
  second = static_cast<int>(ms / 1000 % 60);
  millisecond = static_cast<int>(ms % 1000);
}

TDateTime Now() {
  using namespace std::chrono;
  // Seconds and milliseconds come from this single clock reading, so they belong to the same
  // moment.
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  TDateTime date = 0;
  TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date);
  int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  return date + EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, ms);
}

TDateTime Today() {
  long long days, ms;
  // Uses the same rounding as DecodeDate, so both name the same day for a value just before
  // midnight.
  SplitValue(Now(), days, ms);
  return static_cast<TDateTime>(days);
}

std::string FormatDateTime(std::string_view format, TDateTime value, const SystemLocaleInfo& locale) {
  int year, month, day, hour, minute, second, ms;
  DecodeDate(value, year, month, day);
  DecodeTime(value, hour, minute, second, ms);
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    // Only the token test ignores case. Runs are collected from the original characters, so "Dd"
    // is two single tokens and writes the day twice.
    char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    switch (lower) {
      case 'd':
        out += run >= 2 ? Two(day) : std::to_string(day);
        // 'm' is the month even after hours; minutes need 'n'.
        break;
      case 'm':
        if (run >= 4)
          out += locale.LongMonthNames[month - 1];
        else if (run == 3)
          out += locale.ShortMonthNames[month - 1];
        else
          out += run == 2 ? Two(month) : std::to_string(month);
        break;
      case 'y':
        // One or two letters give the last two digits, three or more the whole year: 2024 becomes
        // "24" or "2024".
        out += run >= 3 ? std::to_string(year) : Two(year % 100);
        break;
      case 'h':
        out += run >= 2 ? Two(hour) : std::to_string(hour);
        break;
      case 'n':
        out += run >= 2 ? Two(minute) : std::to_string(minute);
        break;
      case 's':
        out += run >= 2 ? Two(second) : std::to_string(second);
        break;
      default:
        // There is no quoting, so a literal word in a format text has its d, m, y, h, n and s
        // replaced.
        out.append(run, c);
        break;
    }
    i += run;
  }
  return out;
}
