#pragma once
// Date-time values and the system locale's date, time and number texts.
// A date-time is a number of days since 30 December 1899; its fraction is the
// time of day.
#include <array>
#include <string>
#include <string_view>

using TDateTime = double;

// The locale the program formats with. It is our own description (the
// program is Russian), not read from the operating system.
struct SystemLocaleInfo {
  char DecimalSeparator = ',';
  char TimeSeparator = ':';
  // Format texts: d/dd day, m/mm month, mmm/mmmm month name, yy/yyyy year,
  // h/hh hour, n/nn minute, s/ss second; any other character stands as is.
  std::string ShortDateFormat = "dd.mm.yyyy";
  std::string LongTimeFormat = "hh:nn:ss";
  std::array<std::string, 12> ShortMonthNames = {"Янв", "Фев", "Мар", "Апр", "Май", "Июн",
                                                 "Июл", "Авг", "Сен", "Окт", "Ноя", "Дек"};
  std::array<std::string, 12> LongMonthNames = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                                "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
};

const SystemLocaleInfo& SystemLocale();
void SetSystemLocale(const SystemLocaleInfo& locale);

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// False (and `result` untouched) when the date does not exist.
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
// Time of day as a fraction of a day.
TDateTime EncodeTime(int hour, int minute, int second, int millisecond = 0);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
// The time of day rounded to whole milliseconds.
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);
// The current local date and time, and the current date alone.
TDateTime Now();
TDateTime Today();
// `value` written by a format text of the tokens described above.
std::string FormatDateTime(std::string_view format, TDateTime value,
                           const SystemLocaleInfo& locale = SystemLocale());
