#pragma once
// A race (a cup stage) is one row of the races table; these read that row.
// The participants cell COL_CLASSES of a cruising race (and of a cup stage)
// holds a name list and a record list: "g1;g2;" + line break + two field
// separators + one RaceGroupParams line per group. When every group races,
// the names are separated by ";" + line break and the list starts with
// "(Все)", a line break and two field separators.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/class_lists.h"

class TAdvStringGrid;
class TMainForm;

// The race parameters of one scoring group: one line of the record list,
// twelve fields each followed by PARDELIMITER. A line of at most four fields
// is the older short form: admitted, start hour, minute, second.
struct RaceGroupParams {
  std::string admitted;    // yachts admitted; 0 or not a number: the group does not race
  std::string courseType;  // course name or ORC option text
  std::string distance;    // nautical miles
  std::string distanceCoefficient;
  std::string startHour;
  std::string startMinute;
  std::string startSecond;
  std::string timeLimit;   // "N%" or an absolute date and time
  std::string formula;     // rating method of this race only; empty: the group's own
  std::string wind;        // knots
  std::string rpoCourseType;

  // The record line (without its line break); the start-group field is
  // always written empty.
  std::string Line() const;
};

// Finds the group's record in a participants cell. False, with every field
// empty, when the group is not listed.
bool GetRaceClassParams(std::string_view classesCell, std::string_view groupName, RaceGroupParams& params);

// A cup stage's mapping of one cup class: the fields after the class name
// of its record line (eight fields, each followed by PARDELIMITER).
struct StageClassParams {
  std::string used;        // "1": the cup class takes results from the stage
  std::string stageClass;  // the class's name in the stage file
  std::string condition;   // extra condition on the participants
  std::string count;       // participants of the class in the stage
  std::string coefficient; // a number, "+" and a number, or "=" and a formula
  std::string formula;     // points formula
  std::string sourceRace;  // the stage race whose places count; blank: totals

  std::string Entry(std::string_view cupClass) const;
};

// The one reader of a stage's class mapping. False, with every field empty,
// when the cup class is not listed; names are compared whole.
bool GetStageClassParams(std::string_view classesCell, std::string_view cupClass, StageClassParams& params);

// The participants cell of a cruising race or cup stage from its groups and
// their record lines, in order; `everyGroup` when every group of the dialog
// takes part.
std::string ComposeRaceClassesCell(const std::vector<std::pair<std::string, std::string>>& groups,
                                   bool everyGroup);

// The text before the first line break, or the whole text.
std::string FirstLine(std::string_view text);
// The same, in place in the text.
std::string_view FirstLineView(std::string_view text);

// The race identifier (full = false) or the full header text (full = true)
// of the race column group of row `row` of the form's races table in a class
// grid. An admitted count of -1 means none; `calcType` is the group's rating
// method.
std::string RaceHeaderText(const TMainForm& form, int row, bool full, const std::string& className = {},
                           const std::string& calcType = {}, int admitted = -1,
                           const std::string& extraLine = {}, bool ignoreSeries = false, int seriesPart = 0);

// What a race header is made of besides the races table's row: the regatta's
// kind, its weather and combined-group settings and the class kinds. Read
// from the form by RaceHeaderSourceOf; the form's RaceHeaderText is the same
// text over it.
struct TRaceHeaderSource {
  const TAdvStringGrid* Races = nullptr;
  bool Sport = false;
  bool Offshore = false;
  bool Kubok = false;
  bool Weather = false;                 // the weather goes into the header
  bool IgnoreCommonRaceParams = false;  // an RPO combined group ignores its own race records
  bool CommonKAsOne = false;            // an RPO combined group takes K as 1
  TClassKinds Classes;
};
TRaceHeaderSource RaceHeaderSourceOf(const TMainForm& form);
std::string RaceHeaderText(const TRaceHeaderSource& source, int row, bool full, const std::string& className = {},
                           const std::string& calcType = {}, int admitted = -1, const std::string& extraLine = {},
                           bool ignoreSeries = false, int seriesPart = 0);

// A race by its name in the races table (its first row of that name; a name
// not there is none of these): a medal race, a race whose results are never
// discarded (a medal race is one), and the first place of a final race (0
// for any other race). The form's is_MedalRace, is_DoNotOutRace and
// begplace_FinalRace read its own table through these.
bool IsMedalRaceIn(const TAdvStringGrid* races, const std::string& raceName);
bool IsKeptWholeRaceIn(const TAdvStringGrid* races, const std::string& raceName);
int FinalRaceFirstPlaceIn(const TAdvStringGrid* races, const std::string& raceName);
// The three of them with the race's row found once, for a caller that asks
// them of every race of a class.
struct TRaceFlags {
  bool Medal = false;
  bool KeptWhole = false;
  int FinalFirstPlace = 0;
};
TRaceFlags RaceFlagsIn(const TAdvStringGrid* races, const std::string& raceName);

// The COL_RACEFLEET entry of the class in that row of `grid` (empty when
// the class is not listed).
std::string GetRaceClassValue(std::string_view className, const TAdvStringGrid& grid, int row);

// Whether the class or group takes part in the race of row `row` of the
// races table.
bool IsClassInRace(const TAdvStringGrid* races, std::string_view className, int row);

// Whether the row's status list holds the lock flag.
bool IsRaceLocked(const TAdvStringGrid* races, int row);

// Sets the state cell and the action button of row `row` of the races
// table; a cup's button adds a stage rather than a race.
void SetRaceStateButton(TAdvStringGrid* races, bool cup, int row, const std::string& state, bool create);
