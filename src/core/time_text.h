#pragma once
// Numbers, durations, dates and times as the grids, reports and files show
// them, and dates read back from free text.
#include <functional>
#include <string>
#include <string_view>

#include "core/datetime.h"

// The date format chosen in the settings; DDmmmYYYY also stands for "none
// chosen".
enum class RegattaDateFormat { System, DDMMYYYY, DDmmmYYYY, DDmmmmYYYY, DDMM };

// The regatta and settings values these texts depend on.
struct TimeTextSettings {
  int etCalcDigits = 4;         // decimals of elapsed-time texts
  bool international = false;   // English month names
  RegattaDateFormat dateFormat = RegattaDateFormat::System;
};

// The shell installs a reader of the current values (the regatta's
// ETCalcDigits and RegInternational, the settings' date format); until then
// the defaults above apply.
void SetTimeTextSettingsReader(std::function<TimeTextSettings()> reader);
TimeTextSettings CurrentTimeTextSettings();

// Fixed-point text with |n| decimals in the system's decimal separator
// (15 significant digits at most, halves rounded away from zero); for n < 0
// trailing zeros and then a trailing separator are cut.
std::string FloatToStrDigits(int n, double value);
bool SameAtDigits(int n, double a, double b);

// Decimal hours, with ETCalcDigits decimals, of a text of up to three digit
// groups (hours, minutes, seconds); 0 for a text without digits.
std::string HmsTextToHours(std::string_view text);
// The fraction of a day as decimal hours, with ETCalcDigits decimals.
std::string DayFractionToHours(double dayFraction);

struct DurationParts {
  int days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};
// "1д 1ч 30м 00с " style text of decimal hours; `parts` receives the numbers.
std::string DurationText(double hours, DurationParts* parts = nullptr);
// Whether the text holds all three (translated) unit words of hours,
// minutes and seconds.
bool IsDurationText(std::string_view text);

// Date and time read from the digit groups of a free text (day, month,
// year, hour, minute, second; the month may be a three-letter name). A blank
// text, a date that does not exist, or with `strict` a text with values out
// of range, gives the current date and time. Never fails.
TDateTime ParseDateTime(std::string_view text, bool strict = false);
// Whether the text names a day that exists (day and month, by number or
// name; the year may be left out): "31.02.2026" and "abc" do not.
bool IsDateText(std::string_view text);
// The date in the chosen format and language.
std::string FormatRegattaDate(TDateTime value);
// FormatRegattaDate plus the time of day when it is not midnight.
std::string DateTimeText(TDateTime value);
