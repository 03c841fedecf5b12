/*
 * Converts a race group's time limit between typed text, stored text and the moment it ends. Both
 * directions cut the text at the first opening bracket, so the hours TimeLimitForDialog appends
 * are dropped again on reading.
 */
#include "races/time_limit.h"

#include <cmath>

#include "core/text.h"
#include "core/time_text.h"

namespace {

std::string BeforeBracket(std::string_view text) {
  const size_t bracket = text.find('(');
  return Trim(text.substr(0, bracket == std::string_view::npos ? text.size() : bracket));
}

bool HasDigit(std::string_view text) {
  for (char c : text)
    if (c >= '0' && c <= '9') return true;
  return false;
}

// Decimal hours: digits with at most one separator and nothing else.
bool IsHoursText(std::string_view text) {
  int separators = 0;
  for (char c : text) {
    if (c == '.' || c == ',') {
      if (++separators > 1) return false;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  // A lone separator or an empty text passes the loop, so at least one digit is required here.
  return HasDigit(text);
}

}  // namespace

TTimeLimitText ReadTimeLimitText(std::string_view text) {
  TTimeLimitText limit;
  limit.Text = IsBlank(text) ? std::string("130%") : std::string(text);
  if (Trim(limit.Text).size() > 4) {
    limit.Percentage = false;
    limit.End = ParseDateTime(BeforeBracket(limit.Text));
  }
  return limit;
}

bool TimeLimitForDialog(std::string_view typed, TDateTime start, int ctDigits, bool entering, std::string& stored) {
  const std::string text = BeforeBracket(typed);
  if (text.empty()) return false;
  // While entering, "12" becomes "12%"; otherwise the same text means twelve hours after the
  // start.
  if (text.find('%') != std::string::npos || (entering && text.size() <= 4)) {
    const std::string number = Trim(text.substr(0, text.find('%')));
    // A percentage must be whole: "12,5%" is refused, and so is "%" with no digits before it.
    if (!IsHoursText(number) || number.find_first_of(".,") != std::string::npos) return false;
    stored = std::to_string(StrToIntLenient(number)) + "%";
    return true;
  }
  TDateTime end = 0;
  if (IsHoursText(text)) {
    const double hours = StrToFloatLenient(text);
    // Fractions of a second are cut off: "1.5" gives 5400 seconds, or 0.0625 of a day.
    const long long seconds = static_cast<long long>(hours * 3600);
    end = start + static_cast<double>(seconds) / 86400.0;
  } else if (text.size() > 5 && IsDateText(text)) {
    end = ParseDateTime(text);
  } else {
    return false;
  }
  const double hours = (end - start) * 24.0;
  stored = DateTimeText(end) + " (" + FloatToStrDigits(ctDigits, hours) + ")";
  return true;
}
