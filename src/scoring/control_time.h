#pragma once
// The control time of a cruising race: the limit read from the race's
// parameters (a percentage of the race's reference time, or an absolute end
// date and time) and the DNF of every yacht beyond it.
#include <string>

#include "scoring/race_stage_params.h"

struct TScoringRun;

struct TControlTime {
  bool Percentage = true;
  // The limit text as read; blank became "130%".
  std::string LimitText = "130%";
  float LimitET = 0;  // decimal hours; 0 none
  float LimitCT = 0;  // 0 none
  // Reference of the last group measured (1e9 when no yacht had a time).
  float MinET = 1e9f;
  float MinCT = 1e9f;
  // The limit as every DNF line describes it, and the race header's line.
  std::string ControlTimeText;
  std::string ControlTimeLabel;
};

// Reads the limit text: blank is 130%; up to four characters a percentage
// ("130%" and "130" alike); longer an absolute date-time, measured from the
// race date and start time.
TControlTime ReadTimeLimit(const std::string& limitText, const std::string& raceDate, const TRaceStageParams& params);

// Makes every yacht beyond the limit DNF and explains each in
// `raceCorrections`. Yachts with a protest-protocol line, and points typed
// by hand, are left alone.
void ApplyControlTime(TScoringRun& run, int col, const TRaceStageParams& params, const TGroupProtestEntries& entries,
                      TControlTime& limit, std::string& raceCorrections);

// The yacht's own main group: the first group of the participant index,
// other than a combined group, with the same country and sail; empty when
// there is none.
std::string OwnMainGroup(TScoringRun& run, int row);
