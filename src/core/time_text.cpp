/*
 * Converts numbers, durations and dates to display text and reads typed times and dates back.
 * Number and date output depends on two shared sources: the system locale and settings fetched
 * through a registered reader, with defaults until one is set. Hour texts all end in one decimal
 * formatter, which rounds on digits rather than on the binary value. Typed dates are first cut
 * into six groups; the checker rejects what is out of range, while the parser mostly clamps it or
 * falls back to the current time.
 */
#include "core/time_text.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/cp1251.h"
#include "core/report_translation.h"
#include "core/result_codes.h"
#include "core/text.h"

namespace {

// The function-local static is built on first use, so a reader can be registered even while other
// files' globals are still being initialised.
std::function<TimeTextSettings()>& SettingsReader() {
  static std::function<TimeTextSettings()> reader;
  return reader;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The integer of a text made only of digits (saturating); 0 for any other
// text, as a group that holds a month name.
long long GroupValue(std::string_view group) {
  // The cap at INT_MAX is applied after each digit, so the next multiplication by 10 cannot
  // overflow however long the typed group is.
  if (group.empty()) return 0;
  long long value = 0;
  for (char c : group) {
    if (!IsDigit(c)) return 0;
    value = std::min<long long>(value * 10 + (c - '0'), INT_MAX);
  }
  return value;
}

struct MonthNames {
  const char* russianFull;
  const char* russianGenitive;
  const char* englishFull;
  const char* russianShort;
  const char* englishShort;
};

// The column order must match MonthNames. The tables are applied to finished date text with
// case-sensitive replacement, so the spelling here has to equal what FormatDateTime writes.
constexpr std::array<MonthNames, 12> kMonths = {{
    {"Январь", "Января", "January", "Янв", "Jan"},
    {"Февраль", "Февраля", "February", "Фев", "Feb"},
    {"Март", "Марта", "March", "Мар", "Mar"},
    {"Апрель", "Апреля", "April", "Апр", "Apr"},
    {"Май", "Мая", "May", "Май", "May"},
    {"Июнь", "Июня", "June", "Июн", "Jun"},
    {"Июль", "Июля", "July", "Июл", "Jul"},
    {"Август", "Августа", "August", "Авг", "Aug"},
    {"Сентябрь", "Сентября", "September", "Сен", "Sep"},
    {"Октябрь", "Октября", "October", "Окт", "Oct"},
    {"Ноябрь", "Ноября", "November", "Ноя", "Nov"},
    {"Декабрь", "Декабря", "December", "Дек", "Dec"},
}};

// Upper-case month names that a typed date may hold, by month.
constexpr std::array<std::array<const char*, 3>, 12> kMonthWords = {{
    {"ЯНВ", "JAN", nullptr},
    {"ФЕВ", "FEB", nullptr},
    {"МАР", "MAR", nullptr},
    {"АПР", "APR", nullptr},
    {"МАЙ", "МАЯ", "MAY"},
    {"ИЮН", "JUN", nullptr},
    {"ИЮЛ", "JUL", nullptr},
    {"АВГ", "AUG", nullptr},
    {"СЕН", "SEP", nullptr},
    {"ОКТ", "OCT", nullptr},
    {"НОЯ", "NOV", nullptr},
    {"ДЕК", "DEC", nullptr},
}};

// The month named anywhere in the group; when several occur the later month
// of the year wins. 0 when none does.
int MonthByName(std::string_view group) {
  // Searching for three-letter stems in capitals also finds full and inflected names: "5 марта"
  // matches through "МАР".
  std::string upper = Cp1251UpperCase(group);
  int month = 0;
  for (size_t m = 0; m < kMonthWords.size(); ++m)
    for (const char* word : kMonthWords[m])
      if (word != nullptr && upper.find(word) != std::string::npos) month = static_cast<int>(m) + 1;
  return month;
}

bool HasTimeOfDay(TDateTime value) {
  int h, n, s, ms;
  DecodeTime(value, h, n, s, ms);
  return h != 0 || n != 0 || s != 0 || ms != 0;
}

// The date text; `withTime` tells whether it already carries the time.
std::string RegattaDate(TDateTime value, bool& withTime) {
  // Taken once per call, so the format and the language come from the same reading of the
  // settings.
  const TimeTextSettings settings = CurrentTimeTextSettings();
  const SystemLocaleInfo& locale = SystemLocale();
  withTime = false;
  std::string text;
  switch (settings.dateFormat) {
    case RegattaDateFormat::System:
      text = FormatDateTime(locale.ShortDateFormat, value);
      if (HasTimeOfDay(value)) {
        text += ' ' + FormatDateTime(locale.LongTimeFormat, value);
        withTime = true;
      }
      break;
    // The time of day is dropped here and withTime stays false, which leaves DateTimeText to
    // append it.
    case RegattaDateFormat::DDMMYYYY:
      text = FormatDateTime(locale.ShortDateFormat, value);
      break;
    case RegattaDateFormat::DDmmmYYYY:
      text = FormatDateTime("dd mmm yyyy", value);
      break;
    case RegattaDateFormat::DDmmmmYYYY:
      text = FormatDateTime("dd mmmm yyyy", value);
      break;
    case RegattaDateFormat::DDMM:
      text = FormatDateTime("dd-mm", value);
      break;
  }
  if (settings.international) {
    // Full names first, so that no short name is replaced inside a full one.
    for (const auto& m : kMonths) text = ReplaceAll(text, m.russianFull, m.englishFull);
    for (const auto& m : kMonths) text = ReplaceAll(text, m.russianShort, m.englishShort);
  } else {
    // A day number is followed by the genitive in Russian, so "05 Январь 2024" becomes "05 Января
    // 2024".
    for (const auto& m : kMonths) text = ReplaceAll(text, m.russianFull, m.russianGenitive);
  }
  return text;
}

std::string TwoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

}  // namespace

void SetTimeTextSettingsReader(std::function<TimeTextSettings()> reader) { SettingsReader() = std::move(reader); }

// Asks the reader on every call, so changed settings take effect at once; setting an empty reader
// brings the defaults back.
TimeTextSettings CurrentTimeTextSettings() {
  const auto& reader = SettingsReader();
  return reader ? reader() : TimeTextSettings{};
}

// --- numbers

std::string FloatToStrDigits(int n, double value) {
  const char separator = SystemLocale().DecimalSeparator;
  // The sign of n only selects whether trailing zeros are dropped; its size gives the decimals, at
  // most 18. Widening before the negation keeps the smallest int from overflowing.
  const int decimals = std::min(n < 0 ? -static_cast<long long>(n) : n, 18LL);
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";

  const double magnitude = std::fabs(value);
  if (magnitude < 1e15 && magnitude == std::trunc(magnitude)) {
    // A whole number, as most points are: its digits, then as many zeros as
    // decimals are asked (none where trailing zeros are dropped); no
    // rounding can reach it.
    char buf[24];
    char* end = buf;
    // Negative zero gets no sign, in line with the zero check at the end of the general path.
    if (magnitude != 0 && value < 0) *end++ = '-';
    end = std::to_chars(end, buf + sizeof buf, static_cast<long long>(magnitude)).ptr;
    std::string text(buf, end);
    if (n > 0) {
      text += separator;
      text.append(static_cast<size_t>(decimals), '0');
    }
    return text;
  }

  // The value to 15 significant digits, then rounded in decimal at the
  // wanted place, halves away from zero (0.125 to two places is 0.13).
  char buf[40];
  const std::to_chars_result written =
      std::to_chars(buf, buf + sizeof buf - 1, magnitude, std::chars_format::scientific, 14);
  *written.ptr = '\0';
  // The buffer reads "d.dddddddddddddde+XX": the first digit, 14 more from offset 2, and the
  // exponent's sign at offset 17. For 123.456 the exponent is 2, so three digits stand before the
  // point. Changing the precision of 14 moves these offsets.
  std::string digits = std::string(1, buf[0]) + std::string(buf + 2, 14);
  int intDigits = std::atoi(buf + 17) + 1;  // digits before the decimal point

  // Past the 15 significant digits the text holds zeros, whatever the
  // magnitude.
  std::string text;
  int keep = intDigits + decimals;
  // The value is below a tenth of the last wanted place, so it cannot round up: 0.0001 to two
  // places has keep = -3 + 2 = -1 and gives "0.00".
  if (keep < 0) {
    digits = "0";
    intDigits = 1;
  } else if (keep < static_cast<int>(digits.size())) {
    bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    if (roundUp) {
      int i = keep - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        // All kept digits were nines, or none were kept. 9.996 to two places turns "999" into
        // "1000" with two integer digits, giving "10.00"; 0.006 keeps nothing, becomes "1" and
        // gives "0.01".
        digits.insert(0, "1");
        ++intDigits;
      }
    }
  }
  // Indexes outside the digits read as zero. Negative ones are the zeros right after the point in
  // small values, large ones the places beyond the known precision.
  auto digitAt = [&](int index) { return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0'; };
  if (intDigits <= 0) {
    text = "0";
  } else {
    for (int i = 0; i < intDigits; ++i) text += digitAt(i);
  }
  if (decimals > 0) {
    text += separator;
    for (int k = 0; k < decimals; ++k) text += digitAt(intDigits + k);
  }
  // Checked after rounding, so -0.001 to two places is "0.00" and not "-0.00".
  bool zero = text.find_first_not_of(std::string("0") + separator) == std::string::npos;
  if (value < 0 && !zero) text.insert(0, "-");

  // Zeros go first and then a bare separator: with n = -2, 2.501 gives "2.5" and 2.001 gives "2".
  if (n < 0 && text.find(separator) != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == separator) text.pop_back();
  }
  return text;
}

// Equality as displayed: with n = 2, 0.125 and 0.13 are the same, as are two NaN values.
bool SameAtDigits(int n, double a, double b) { return FloatToStrDigits(n, a) == FloatToStrDigits(n, b); }

// Any run of non-digits separates groups, and the first three are hours, minutes and seconds:
// "1:30:00" is 5400 seconds, or 1.5 hours. Missing groups count as zero, later ones are ignored,
// and a lone number is hours.
std::string HmsTextToHours(std::string_view text) {
  std::array<long long, 3> groups{};
  int group = 0;
  bool anyDigit = false, afterDigit = false;
  for (char c : text) {
    if (IsDigit(c)) {
      if (group < 3) groups[group] = std::min<long long>(groups[group] * 10 + (c - '0'), INT_MAX);
      anyDigit = afterDigit = true;
    } else {
      if (afterDigit) ++group;
      afterDigit = false;
    }
  }
  (void)anyDigit;
  double seconds = static_cast<double>(groups[0]) * 3600 + static_cast<double>(groups[1]) * 60 + static_cast<double>(groups[2]);
  return FloatToStrDigits(CurrentTimeTextSettings().etCalcDigits, seconds / 3600);
}

std::string DayFractionToHours(double dayFraction) {
  return FloatToStrDigits(CurrentTimeTextSettings().etCalcDigits, dayFraction * 24);
}

std::string DurationText(double hours, DurationParts* parts) {
  // Whole seconds, truncated; the rounding to microseconds first keeps a
  // value such as 1.5 h that binary holds as 5399.99999... seconds at 5400.
  double total = std::round(hours * 3600 * 1e6) / 1e6;
  // Must precede the clamp, which lets NaN through; converting NaN to an integer is undefined.
  if (!std::isfinite(total)) total = 0;
  total = std::clamp(total, -1e15, 1e15);
  long long t = static_cast<long long>(total);
  // Each unit is taken from what the larger ones leave: 25.5 hours is 91800 seconds, so 1 day,
  // then 5400 seconds as 1 hour, 30 minutes and 0 seconds.
  long long days = t / 86400;
  long long h = (t - days * 86400) / 3600;
  long long m = (t - days * 86400 - h * 3600) / 60;
  long long s = t - days * 86400 - h * 3600 - m * 60;
  if (s > 59) s -= 60, ++m;
  if (m > 59) m -= 60, ++h;
  if (h > 23) h -= 24, ++days;
  if (parts) *parts = DurationParts{static_cast<int>(days), static_cast<int>(h), static_cast<int>(m), static_cast<int>(s)};

  std::string text;
  if (days != 0) text += std::to_string(days) + "д ";
  text += std::to_string(h) + TranslateReportText("ч ", true);
  text += TwoDigits(static_cast<int>(m)) + TranslateReportText("м ", true);
  text += TwoDigits(static_cast<int>(s)) + TranslateReportText("с ", true);
  return text;
}

// Looks for the same translated unit marks that DurationText writes, so both must change together.
// Days are not required, since they are written only when nonzero. Neither the order of the marks
// nor the numbers are checked.
bool IsDurationText(std::string_view text) {
  return PosText(TranslateReportText("ч ", true), text) > 0 && PosText(TranslateReportText("м ", true), text) > 0 &&
         PosText(TranslateReportText("с ", true), text) > 0;
}

// --- dates

namespace {

enum DateGroup { kDay, kMonth, kYear, kHour, kMinute, kSecond, kGroups };
using DateGroups = std::array<std::string, kGroups>;

// The digit groups of a free date text in order day, month, year, hour,
// minute, second ("0" where missing); a month name goes into the month.
DateGroups SplitDateGroups(std::string_view text) {
  DateGroups groups;
  groups.fill("0");
  // A text of digits alone is taken as a year, so "2024" leaves day and month at "0".
  int current = IsDigitsOnly(text) ? kYear : kDay;
  bool inWord = false, afterDigit = false;
  for (char c : text) {
    if (IsDigit(c)) {
      if (current < kGroups) groups[current] += c;
      afterDigit = true;
      continue;
    }
    if (inWord && current == kMonth && c != ' ') groups[kMonth] += c;
    if (afterDigit) ++current;
    // A space in the month position opens a name and the next one closes it. In "5 мая 2024" the
    // first space moves to the month, the letters collect as "0мая", and the second space moves on
    // to the year. With "05 03 2024" the digits themselves advance the group.
    if (c == ' ' && current == kMonth) {
      inWord = !inWord;
      if (!inWord) ++current;
    }
    afterDigit = false;
  }
  return groups;
}

// A missing year is this year's; two digits are 2000-2030 or 1931-1999.
int YearOf(const DateGroups& groups) {
  int year = static_cast<int>(std::min<long long>(GroupValue(groups[kYear]), 3000));
  if (year <= 0) {
    // Only the year is used; month and day are required outputs of the call.
    int m, d;
    DecodeDate(Now(), year, m, d);
  } else if (year <= 30) {
    year += 2000;
  } else if (year <= 99) {
    year += 1900;
  }
  return year;
}

long long MonthOf(const DateGroups& groups) {
  const long long month = GroupValue(groups[kMonth]);
  // A named month such as "0мая" has the numeric value 0, which triggers the lookup by name. The
  // result can exceed 12, so callers check the range before narrowing it.
  return month > 0 ? month : MonthByName(groups[kMonth]);
}

}  // namespace

bool IsDateText(std::string_view text) {
  if (IsBlank(text)) return false;
  const DateGroups groups = SplitDateGroups(text);
  // Tested on the raw group because YearOf caps at 3000 and would hide a larger number.
  if (GroupValue(groups[kYear]) > 3000) return false;
  const int year = YearOf(groups);
  const long long month = MonthOf(groups);
  const long long day = GroupValue(groups[kDay]);
  TDateTime date;
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  if (!TryEncodeDate(year, static_cast<int>(month), static_cast<int>(day), date)) return false;
  return GroupValue(groups[kHour]) < 24 && GroupValue(groups[kMinute]) < 60 && GroupValue(groups[kSecond]) < 60;
}

// Blank text means the current moment, whereas IsDateText refuses it. Without strict, "2024"
// becomes 1 January 2024; with strict, its missing month and day return the current moment.
TDateTime ParseDateTime(std::string_view text, bool strict) {
  if (IsBlank(text)) return Now();
  const DateGroups groups = SplitDateGroups(text);

  bool invalid = false;
  const TDateTime now = Now();
  const int year = YearOf(groups);

  long long month = MonthOf(groups);
  if (month < 1 || month > 12) {
    invalid = true;
    month = month < 1 ? 1 : 12;
  }

  long long day = GroupValue(groups[kDay]);
  if (day < 1 || day > 31) invalid = true;
  if (day <= 0) day = 1;
  // Shortening to the end of February does not set invalid, so 30.02.2023 becomes 28.02.2023 in
  // strict mode too.
  const int dayLimit = month == 2 ? (IsLeapYear(year) ? 29 : 28) : 31;
  if (day > dayLimit) day = dayLimit;

  long long hour = GroupValue(groups[kHour]);
  // Time errors never set invalid: an hour of 24 or more becomes 0, while minutes and seconds stop
  // at 59.
  if (hour >= 24) hour = 0;
  long long minute = std::min<long long>(GroupValue(groups[kMinute]), 59);
  long long second = std::min<long long>(GroupValue(groups[kSecond]), 59);

  if (strict && invalid) return now;
  TDateTime date;
  if (!TryEncodeDate(year, static_cast<int>(month), static_cast<int>(day), date)) return now;
  return date + EncodeTime(static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second));
}

std::string FormatRegattaDate(TDateTime value) {
  bool withTime;
  return RegattaDate(value, withTime);
}

std::string DateTimeText(TDateTime value) {
  bool withTime;
  std::string text = RegattaDate(value, withTime);
  int h, n, s, ms;
  DecodeTime(value, h, n, s, ms);
  // The system date format already carries the time of day; it is not
  // written twice.
  if (withTime || (h == 0 && n == 0 && s == 0)) return text;
  char separator = SystemLocale().TimeSeparator;
  // A missing separator would run the numbers together, and a digit would read as part of them.
  if (separator == '\0' || IsDigit(separator)) separator = ':';
  return text + ' ' + TwoDigits(h) + separator + TwoDigits(n) + separator + TwoDigits(s);
}
