#pragma once
// What the races-table commands keep for the main form: the hand-over to
// race activation (the scoring commands install it, as activation rescores
// the classes), the beep of a refused click, the report options the weather
// lines read, the weather last entered in this run, and the race dialog's
// timers and clock.
#include <array>
#include <functional>
#include <string>

#include "core/datetime.h"
#include "platform/timer.h"

class TComponent;
class TMainForm;

struct TRaceCommandsState {
  // RaceActivate with its flags: row, direction (1 include, 0 exclude,
  // -1 toggle), recalculate after exclusion, write the recovery copy, with
  // temporary rows. Unset: the commands that exclude do it without scoring.
  std::function<void(TMainForm&, TComponent*, int, int, bool, bool, bool)> Activate;
  // The short signal of a click on a row that holds no race.
  std::function<void()> Beep;
  // Report options read by the weather lines: race names in the headers,
  // and otherwise the header text put before the race number.
  std::function<bool()> RacesNamesInHeaders;
  std::function<std::string()> RacesHeadersText;
  // Direction, force, waves, temperature, clouds, precipitation as last
  // entered, without units.
  std::array<std::string, 6> LastWeather;
  // The timers of the race dialog's finish clock (the face installs real
  // ones; without any the clock cannot be switched on) and the clock the
  // dialog reads the moment from (none: the system clock).
  TimerFactory Timers;
  std::function<TDateTime()> Clock;
};
