/*
 * Works out a yacht's hours under way, taken as typed or as the finish moment minus the group's
 * start. GroupStartTime supplies that start, possibly none, and FinishElapsedTime takes it with
 * the protocol line. Failures come back as an outcome with hours at 0, so the outcome must be
 * tested first.
 */
#include "races/protocol_elapsed.h"

#include <cmath>

#include "core/text.h"
#include "core/time_text.h"
#include "document/race_record.h"
#include "races/protocol_cells.h"

namespace {

// A blank time field counts as 0, so the fields after it keep their meaning.
std::string TimeField(const std::string& text) { return IsBlank(text) ? std::string("0") : text; }

}  // namespace

std::optional<TDateTime> GroupStartTime(std::string_view raceDate, const RaceGroupParams& params) {
  if (!IsDateText(raceDate)) return std::nullopt;
  return ParseDateTime(std::string(raceDate) + " " + TimeField(params.startHour) + " " +
                       TimeField(params.startMinute) + " " + TimeField(params.startSecond));
}

ElapsedTime FinishElapsedTime(const ProtocolLine& line, const std::optional<TDateTime>& start) {
  using namespace protocol_field;
  std::string time[3], date[3];
  for (int i = 0; i < 3; ++i) {
    time[i] = line.Field(CruisingFinishHour + i);
    date[i] = line.Field(CruisingFinishDay + i);
  }
  ElapsedTime result;
  if (IsBlank(time[0] + time[1] + time[2])) return result;
  if (IsBlank(date[0] + date[1] + date[2])) {
    result.outcome = ElapsedOutcome::Elapsed;
    // The hours are not limited to a day: 26, 30 and 0 give 26 + 30/60 = 26.5.
    result.hours = StrToIntLenient(time[0]) + StrToIntLenient(time[1]) / 60.0 + StrToIntLenient(time[2]) / 3600.0;
    if (result.hours < 0) result = {ElapsedOutcome::BeforeStart, 0};
    return result;
  }
  const std::string dateText = date[0] + "." + date[1] + "." + date[2];
  if (!IsDateText(dateText)) {
    result.outcome = ElapsedOutcome::BadDate;
    return result;
  }
  // Tested after the date, so a date that does not exist is reported as such even when the group
  // has no start.
  if (!start) {
    result.outcome = ElapsedOutcome::NoStart;
    return result;
  }
  const TDateTime finish =
      ParseDateTime(dateText + " " + TimeField(time[0]) + " " + TimeField(time[1]) + " " + TimeField(time[2]));
  // Date-times count in days: a start at 12:00 and a finish at 06:00 next day differ by 0.75,
  // which is 18 hours.
  const double hours = (finish - *start) * 24;
  if (!std::isfinite(hours) || hours < 0) {
    result.outcome = ElapsedOutcome::BeforeStart;
    return result;
  }
  result.outcome = ElapsedOutcome::Elapsed;
  result.hours = hours;
  return result;
}
