#pragma once
// What the cruising race stage knows of one race column group before it
// walks the yachts: the race's parameters for the current scoring group,
// settled with a message where one is missing, and the protest-protocol
// lines that concern the group.
#include <string>
#include <vector>

struct TRaceStats;
struct TScoringRun;

struct TRaceStageParams {
  std::string RaceName;
  std::string ClassesCell;
  // The last races-table row that matched the race name; -1 when none did.
  int RaceRow = -1;
  int Admitted = 0;
  std::string CourseType;
  float Distance = 0;             // D, nautical miles
  float DistanceCoefficient = 0;  // K
  std::string StartHour, StartMinute, StartSecond;
  std::string TimeLimit = "130%";
  std::string Formula;
  int Wind = 0;
  std::string RpoCourseType;
  int EtDigits = 4;
  int CtDigits = 4;
};

// One protest-protocol line of the group; the last four slots are the
// penalty pass's work values.
struct TProtestEntry {
  std::string Key;  // country + sail + field separator
  std::string Group;
  std::string Place;
  std::string Et;
  std::string Ct;
  std::string Penalty;
  std::string Reference;
  std::string PenaltyPlace;
  std::string PenaltyPlaceText;
  std::string PrePenaltyPlace;
  std::string PenaltyPoints;
};
using TGroupProtestEntries = std::vector<TProtestEntry>;

// The lines of a protest protocol (the COL_UMPAIR text) that concern the
// group, appended in line order: lines for any group, all groups or this
// one, with a sail number, and with a penalty or with times.
void GroupProtestEntries(const std::string& protocol, const std::string& group, TGroupProtestEntries& entries);

// The row's key as protest entries hold it: country + sail + separator.
std::string RowProtestKey(const TScoringRun& run, int row);
// Whether an entry of the list has the row's key (letter case aside).
bool HasProtestEntry(const TScoringRun& run, const TGroupProtestEntries& entries, int row);

// Country, sail number and yacht name of a class-grid row: the yacht in
// messages.
std::string StageYachtLabel(const TScoringRun& run, int row);

// The parameters of the group in races-table row `raceRow` (the race
// record's fields, the formula falling back to the group's own method,
// digits chosen by the formula).
void ReadRaceRowParams(TScoringRun& run, int raceRow, TRaceStageParams& params);

// The admitted count brought to the count of yachts in the race by the
// protocols, with the message that says why.
void SettleAdmittedCount(const TScoringRun& run, TRaceStageParams& params, const TRaceStats& stats,
                         const std::string& dncYachtList);

// The defaults of a race without a distance coefficient, a distance or (RPO)
// a wind, each with its message. A combined group scored by RPO settles
// them per yacht and gets none here.
void ApplyRaceDefaults(const TScoringRun& run, TRaceStageParams& params);

// " <b>"race"</b> ... group" tail shared by the stage's messages.
std::string RaceGroupTail(const TRaceStageParams& params, const std::string& group);
// Shows an error message; returns the modal result.
int StageMessage(const std::string& text, int buttons = 0);
