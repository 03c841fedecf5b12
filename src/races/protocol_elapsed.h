#pragma once
// The elapsed time of a yacht from a line of the cruising finish protocol:
// fields 3-5 the finish date, 6-8 the finish time of day; with the date left
// blank the time fields are the elapsed time itself.
#include <optional>
#include <string>
#include <string_view>

#include "core/datetime.h"

struct ProtocolLine;
struct RaceGroupParams;

enum class ElapsedOutcome {
  NoTime,       // no finish time: the yacht has no elapsed time
  Elapsed,      // hours holds the elapsed time
  NoStart,      // a finish date and time, but the group has no start
  BadDate,      // the finish date does not exist
  BeforeStart,  // the finish lies before the start
};

struct ElapsedTime {
  ElapsedOutcome outcome = ElapsedOutcome::NoTime;
  double hours = 0;  // finite whenever outcome is Elapsed
};

// The start of a group: the race date with the start hour, minute and second
// of the group's race parameters; none when the date is not a date.
std::optional<TDateTime> GroupStartTime(std::string_view raceDate, const RaceGroupParams& params);

ElapsedTime FinishElapsedTime(const ProtocolLine& line, const std::optional<TDateTime>& start);
