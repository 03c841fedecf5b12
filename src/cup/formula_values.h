#pragma once
// Number, date and time conversions of the cup's formula language. Standard
// library only: the formulas reach nothing but their values and the clock.
//
// A stamp is a date and time held as one number: days since 1899-12-30 with
// the time of day as the fraction; before that day the fraction counts away
// from zero (-1.25 is 1899-12-29 06:00). Texts are cp1251.
#include <cstdint>
#include <stdexcept>
#include <string>

// A computation the formula language cannot finish: a value outside a
// function's domain, an overflow, a year past 9999.
struct FormulaFault : std::runtime_error {
  FormulaFault() : std::runtime_error("formula fault") {}
};

// The text trimmed, "," read as ".", one leading and one trailing double
// quote removed, read as a plain decimal number (sign, fraction, exponent);
// false when the whole text does not read or the number does not fit.
bool MStrToFloat(const std::string& text, double& value);
// The same reading without removing quotes: how a formula value is read as
// a number.
bool ReadPlainNumber(const std::string& text, double& value);

// The number with up to 12 decimals, trailing zeros and a final ".0" cut;
// the point is always ".". Throws FormulaFault for a non-finite number.
std::string MFloatToStr(double value);

// "2024/05/08", "09:05:07.003", "2024/05/08 09:05:07.003". Throw FormulaFault
// for a stamp outside the years 1 to 9999.
std::string MDateToStr(double stamp);
std::string MTimeToStr(double stamp);
std::string MDateTimeToStr(double stamp);

// Lenient readers: a text that does not start as a date or time gives 0.
// Throw FormulaFault for a year past 9999.
double MStrToDate(const std::string& text);
double MStrToTime(const std::string& text);
double MStrToDateTime(const std::string& text);

// Digits of the integer in the base (2..16), most significant first; the
// empty text for another base.
std::string NumBase(std::int64_t number, int base);
// The value of the digits in the base (2..16); -1 for another base, a
// character that is no digit or a value too large.
std::int64_t BaseNum(const std::string& text, int base);

// Days in the stamp's month; 0 for 0001-01-01 and stamps outside the years.
int DaysInMonth(double stamp);

// The stamp of a calendar date and the calendar date of a stamp (its whole
// days); false when the stamp lies outside the years 1 to 9999.
double EncodeStampDate(int year, int month, int day);
bool DecodeStampDate(double stamp, int& year, int& month, int& day);
// Monday 1 .. Sunday 7.
int StampWeekday(double stamp);
// Milliseconds of the stamp's time of day, 0 .. 86399999.
std::int64_t StampMilliseconds(double stamp);

// Texts in the locale's order, case-sensitive: letters compare by their
// letter first, then lower case before upper case.
int CompareLocaleText(const std::string& a, const std::string& b);
// Upper and lower case of Latin and Cyrillic letters.
std::string UpperText(std::string text);
std::string LowerText(std::string text);
// "*" any run, "?" one character, "[a-z]" a set, "[!a]" an excluded one;
// the case of Latin letters is ignored.
bool WildcardMatch(const std::string& text, const std::string& pattern);
