/*
 * Runs the scoring of one race from its parameters to its footer, leaving the results in the
 * race's three grid columns. Each yacht's elapsed time is turned into a corrected time, which is
 * stored beside it and also put in the points column as the sort key. The later steps then work on
 * those cells in a fixed order: control time, places and points, penalties, bonus, display. One
 * race object is shared by the whole yacht pass, and the course values it holds at the end go back
 * into the parameters. If the scorer declines a question, the stage is marked failed, its cells
 * are emptied and none of the later steps run.
 */
#include "scoring/cruising_race_stage.h"

#include <cmath>
#include <functional>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/keywords.h"
#include "core/presenter.h"
#include "core/races_columns.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/cell_access.h"
#include "document/class_lists.h"
#include "document/race_record.h"
#include "platform/grid_table.h"
#include "platform/message_form.h"
#include "platform/progress_form.h"
#include "scoring/control_time.h"
#include "scoring/cruising_cells.h"
#include "scoring/cruising_penalties.h"
#include "scoring/cruising_points.h"
#include "scoring/run_stages.h"
#include "scoring/tie_breaks.h"

namespace {

TCtGroupRecord CtRecord(const RaceGroupParams& record) {
  TCtGroupRecord r;
  r.CourseType = record.courseType;
  r.Distance = record.distance;
  r.K = record.distanceCoefficient;
  r.Wind = record.wind;
  r.RpoCourseType = record.rpoCourseType;
  return r;
}

// The race's course values go to the rating methods, and what the methods
// settled (a default course, a combined RPO group's last K) comes back for
// the places, points and penalties. The RPO course type is the race's own
// and is not settled by them.
void TakeCourse(TCtRace& race, const TRaceStageParams& params) {
  race.CourseType = params.CourseType;
  race.Distance = params.Distance;
  race.K = params.DistanceCoefficient;
  race.Wind = params.Wind;
  race.RpoCourseType = params.RpoCourseType;
}

void KeepSettledCourse(TRaceStageParams& params, const TCtRace& race) {
  params.CourseType = race.CourseType;
  params.Distance = static_cast<float>(race.Distance);
  params.DistanceCoefficient = static_cast<float>(race.K);
  params.Wind = race.Wind;
}

// The cells of a yacht without a usable elapsed time: a hand-given ET/CT
// cell gives its CT as the sort key, anything else no time.
void WriteNoTime(const TRunInputs& in, TAdvStringGrid* grid, int col, int row, const std::string& cell, int ctDigits) {
  // The key is written without the mark, so a yacht with a hand-given time is sorted by it like
  // the others.
  if (HasOwnMark(cell)) {
    SetGridCell(grid, col + 1, row, FloatToStrDigits(ctDigits, StrToFloatLenient(in.Ct(cell))), true);
    return;
  }
  if (IsBlank(cell)) SetGridCell(grid, col + 2, row, "----", true);
  // Dashes as the key sort behind every number, and the places pass skips them. Text other than a
  // blank stays in the time cell as it was.
  SetGridCell(grid, col + 1, row, "----", true);
}

void Step() { ProgressForm().ProgressNext(1); }

}  // namespace

TCtYacht StageCtYacht(TScoringRun& run, const TRaceStageParams& params, int col, int row) {
  const TRunInputs& in = run.Inputs;
  TAdvStringGrid* grid = &run.grid;
  TCtYacht yacht;
  yacht.Row = row;
  yacht.Label = StageYachtLabel(run, row);
  yacht.Name = FirstLine(GetGridCell(grid, COL_YACHT, row));
  yacht.Certificate = GetGridCell(grid, COL_KOF, row);
  const std::string cell = GetGridCell(grid, col + 2, row);
  // Blank and hand-marked cells leave the elapsed time at its default, and a negative time is
  // raised to 0.
  if (!IsBlank(cell) && !HasOwnMark(cell)) yacht.Et = std::max(0.0, StrToFloatLenient(in.Et(cell)));
  // Only a combined group under RPO needs this: its yachts are rated with the formula and course
  // record of their own main group, not those of the combined one.
  if (IsCommonGroupClass(run.Inputs.Kinds(), run.Inputs.ClassName) && IsCalcTypeRpo(params.Formula)) {
    const std::string own = OwnMainGroup(run, row);
    if (!own.empty()) {
      yacht.OwnGroup.Found = true;
      yacht.OwnGroup.Name = own;
      // Names and formulas are parallel lists, so the loop stops at the end of the shorter one. A
      // group not found keeps the default formula.
      for (size_t i = 0; i < in.ClassNames.size() && i < in.ClassCalcTypes.size(); ++i)
        if (in.ClassNames[i] == own) {
          yacht.OwnGroup.CalcType = in.ClassCalcTypes[i];
          break;
        }
      RaceGroupParams record;
      // The record comes from this same race's classes cell, looked up under the yacht's own
      // group.
      GetRaceClassParams(params.ClassesCell, own, record);
      yacht.OwnGroup.Record = CtRecord(record);
    }
  }
  return yacht;
}

TCtRace StageCtRace(TScoringRun& run, const TRaceStageParams& params, int col) {
  const TRunInputs& in = run.Inputs;
  TCtRace race;
  race.RaceName = params.RaceName;
  race.GroupName = run.Inputs.ClassName;
  race.Formula = params.Formula;
  TakeCourse(race, params);
  race.EtDigits = params.EtDigits;
  race.CtDigits = params.CtDigits;
  race.CombinedGroup = IsCommonGroupClass(run.Inputs.Kinds(), run.Inputs.ClassName);
  race.CommonEtGroup = IsCommonEtGroupClass(run.Inputs.Kinds(), run.Inputs.ClassName);
  RaceGroupParams own;
  GetRaceClassParams(params.ClassesCell, run.Inputs.ClassName, own);
  race.CombinedRecord = CtRecord(own);
  race.CommonKDas1 = run.Inputs.Options.CommonKAsOne;
  race.IgnoreCommonRaceParams = run.Inputs.Options.IgnoreCommonRaceParams;
  const TAdvStringGrid& grid = run.grid;
  // The whole group is collected before the yacht pass rewrites any cell, so these yachts carry
  // the elapsed times as they stood before it.
  for (int row = grid.FirstDataRow(); row <= grid.LastDataRow(); ++row)
    if (RunRowHasEntry(in, grid, row)) race.Group.push_back(StageCtYacht(run, params, col, row));
  return race;
}

// Answers to plain messages are ignored. The first question not answered with Yes ends the list,
// and the messages after it are not shown.
bool ShowCtMessages(const std::vector<TCtMessage>& messages) {
  for (const TCtMessage& message : messages) {
    const int answer = MessageForm().SayMessage(message.Text, "e", message.Question ? 1 : 0);
    if (message.Question && answer != mrYes) return false;
  }
  return true;
}

void ClearCancelledRace(TScoringRun& run, int col) {
  TAdvStringGrid* grid = &run.grid;
  for (int row = grid->FirstDataRow(); row <= grid->LastDataRow(); ++row) {
    // What the scorer typed stays: a marked cell, or a note in place of
    // the total.
    SetGridCell(grid, COL_PLACE, row, "", true);
    if (!HasNonNumericChars(GetGridCell(grid, COL_POINTS, row))) SetGridCell(grid, COL_POINTS, row, "", true);
    SetGridCell(grid, COL_SUMCTET, row, "", true);
    for (int c = col; c < col + 3; ++c) SetGridCell(grid, c, row, "", true);
  }
}

void CruisingRaceStage(TScoringRun& run, int col, const TRaceStats& stats) {
  const TRunInputs& in = run.Inputs;
  TAdvStringGrid* grid = &run.grid;

  TRaceStageParams params;
  params.EtDigits = run.Inputs.Options.EtDigits;
  params.CtDigits = run.Inputs.Options.CtDigits;
  params.RaceName = ExtractField(GetGridCell(grid, col, ROW_RACENAME), WRAPDELIMITER, 1);
  TGroupProtestEntries entries;
  // A starting value, so that the control time step has a limit even when no race row matches the
  // column.
  TControlTime limit = ReadTimeLimit("", "", params);

  TAdvStringGrid* races = in.RacesGrid;
  const TRaceHeaderSource header = in.HeaderSource();
  for (int raceRow = races->FixedRows(); raceRow < races->RowCount(); ++raceRow) {
    Step();
    // A row without a name (the add row) names no race.
    if (IsBlank(GetGridCell(races, COL_RACENAME, raceRow))) continue;
    // The loop does not stop at a match: if two rows give the same header text, the later one sets
    // the parameters.
    if (RaceHeaderText(header, raceRow, false) != params.RaceName) continue;
    // The order matters: the admitted count and the time limit are worked out from the parameters
    // read here, and the header written after them shows both.
    ReadRaceRowParams(run, raceRow, params);
    SettleAdmittedCount(run, params, stats, run.DncYachtList);
    limit = ReadTimeLimit(params.TimeLimit, GetGridCell(races, COL_RACEDATE, raceRow), params);
    SetGridCell(grid, col, ROW_RACENAME,
                RaceHeaderText(header, raceRow, true, run.Inputs.ClassName, params.Formula, params.Admitted,
                               limit.ControlTimeLabel));
    GroupProtestEntries(GetGridCell(races, COL_UMPAIR, raceRow), run.Inputs.ClassName, entries);
  }
  // A race no row names still scores the yachts the protocols gave it.
  if (params.RaceRow < 0) params.Admitted = stats.InRaceCount;

  const bool combined = IsCommonGroupClass(run.Inputs.Kinds(), run.Inputs.ClassName);
  // A combined RPO group takes no defaults here, because each of its yachts brings the record of
  // its own group. The call must come before the race object is built, which copies the course
  // values.
  if (!(IsCalcTypeRpo(params.Formula) && combined)) ApplyRaceDefaults(run, params);

  // The yacht pass. What it applied to each yacht is kept by the yacht's
  // key, for the elapsed times the penalties compute back.
  TCtRace race = StageCtRace(run, params, col);
  std::map<std::string, std::pair<TCtYacht, TCtFormula>> applied;
  for (int row = grid->FirstDataRow(); row <= grid->LastDataRow(); ++row) {
    Step();
    // Done before any row is skipped, so an explanation from an earlier run does not stay on a
    // yacht that now has no time.
    grid->RemoveComment(col + 2, row);
    if (!RunRowHasEntry(in, *grid, row)) continue;
    const std::string cell = GetGridCell(grid, col + 2, row);
    const double et = StrToFloatLenient(in.Et(cell));
    // Written as a negation so that a value that is not a number also counts as no time.
    if (!(et > 0) || IsBlank(cell) || HasOwnMark(cell)) {
      WriteNoTime(in, grid, col, row, cell, params.CtDigits);
      continue;
    }
    // Built again from the current parameters; this row's time cell has not been rewritten yet.
    const TCtYacht yacht = StageCtYacht(run, params, col, row);
    const TCtResult result = CorrectedTime(race, yacht);
    if (!ShowCtMessages(result.Messages)) {
      run.RaceStageFailed = true;
      break;
    }
    const bool bad = result.Bad || !std::isfinite(result.Ct) || !std::isfinite(result.Et);
    // When the method gives no finite elapsed time, the one read from the cell is kept, so the
    // yacht's input is not lost.
    const std::string etText = FloatToStrDigits(params.EtDigits, bad && !std::isfinite(result.Et) ? et : result.Et);
    const std::string ctText = bad ? BADRESULT : FloatToStrDigits(params.CtDigits, result.Ct);
    SetGridCell(grid, col + 2, row, in.EtCt(etText, ctText) + result.OrcLine, true);
    // This is the key the places pass sorts by. BADRESULT there makes that pass leave the yacht
    // without a place.
    SetGridCell(grid, col + 1, row, ctText, true);
    if (!result.OrcExplanation.empty()) grid->AddComment(col + 2, row, result.OrcExplanation);
    // Keyed by yacht because the places pass moves rows, so a row number from this loop would
    // later point at another yacht.
    if (!bad) applied[RowProtestKey(run, row)] = {yacht, result.Applied};
  }
  if (run.RaceStageFailed) {
    // Rows above the declined question already hold new results, so the whole race is emptied
    // rather than left half scored.
    ClearCancelledRace(run, col);
    return;
  }
  // The methods may have settled values for the rest of the race (a
  // combined RPO group's K is the one of the last yacht).
  KeepSettledCourse(params, race);

  const TCruisingSystem system = run.Inputs.Options.CruisingSystem;
  // Collects the explanations of the control time and penalty steps in that order; the footer
  // prints them, so it is written last.
  std::string corrections;
  ApplyControlTime(run, col, params, entries, limit, corrections);
  // Must come before the penalties, which move a yacht down from the place it gets here.
  CruisingPlacesAndPoints(run, col, params, stats, system);
  // Returns the corrected time unchanged when the yacht has no kept formula, as after a bad result
  // or a hand-given time, or when the way back fails. The penalty pass thus gets a number in each
  // of these cases.
  auto backConversion = [&](int row, float ct) -> float {
    const auto found = applied.find(RowProtestKey(run, row));
    if (found == applied.end()) return ct;
    const TEtResult back = ElapsedFromCorrected(race, found->second.first, found->second.second, ct);
    if (back.Bad || !std::isfinite(back.Et)) {
      if (!back.Message.empty()) StageMessage(back.Message);
      return ct;
    }
    return static_cast<float>(back.Et);
  };
  ApplyCruisingPenalties(run, col, params, stats, system, entries, corrections, backConversion);
  if (run.Inputs.Options.CruisingPkg) PkgBonus(run, col, entries);
  DisplayCellsAndCoefficient(run, col, params);
  WriteRaceFooter(run, params.RaceName, corrections);
}
