#pragma once
// The time limit of a cruising race group as stored in its race record:
// blank is 130%; a text of up to four characters is a percentage ("130%"
// and "130" alike); a longer one is the date and time the limit ends,
// which the race dialog writes with the hours from the start in brackets
// after it. The dialog and the control time both read it here.
#include <string>
#include <string_view>

#include "core/datetime.h"

struct TTimeLimitText {
  // The text as stored; blank became "130%".
  std::string Text = "130%";
  bool Percentage = true;
  // The end of the limit, when it is not a percentage.
  TDateTime End = 0;
};

// Reads a stored limit; the bracketed hours the dialog adds are not part
// of the end moment.
TTimeLimitText ReadTimeLimitText(std::string_view text);

// The text the dialog stores for what the user typed into the limit cell,
// the group starting at `start`: "N%" for a percentage (typed with "%", or
// a stored text of at most four characters when `entering`), otherwise the
// end moment (a date and time, or decimal hours after the start) as a date
// and time with the hours in brackets. False, and `stored` untouched, when
// the text is neither a percentage, nor hours, nor a date and time.
bool TimeLimitForDialog(std::string_view typed, TDateTime start, int ctDigits, bool entering, std::string& stored);
