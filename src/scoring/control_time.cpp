/*
 * Turns a race's time limit into figures and scores the yachts that exceeded it as DNF.
 * ReadTimeLimit works from the limit's text and the start alone, so it can finish an absolute
 * limit but not a percentage. ApplyControlTime completes a percentage from a reference yacht in
 * the grid, then goes through the rows again to mark those over the limit and add a note for each.
 * The TControlTime object carries the figures between the two and is updated by the second.
 */
#include "scoring/control_time.h"

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/datetime.h"
#include "core/keywords.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/cell_access.h"
#include "document/class_lists.h"
#include "document/participant_index.h"
#include "document/race_record.h"
#include "document/yacht.h"
#include "races/time_limit.h"
#include "scoring/run_stages.h"

namespace {

const std::string Q = "\"";

std::string DateTimeString(TDateTime value) {
  const SystemLocaleInfo& locale = SystemLocale();
  return FormatDateTime(locale.ShortDateFormat + " " + locale.LongTimeFormat, value);
}

// A time text that holds a time: greater than "0" as text, so "", "0" and
// "----" are not present.
bool Present(const std::string& text) { return text > "0"; }

// The yacht cell may hold several lines; only the first goes into the notes.
std::string YachtLine(const TAdvStringGrid* grid, int row) { return FirstLine(std::string(GridCellView(grid, COL_YACHT, row))); }

}  // namespace

TControlTime ReadTimeLimit(const std::string& limitText, const std::string& raceDate, const TRaceStageParams& params) {
  TControlTime limit;
  // Read as the race dialog wrote it: the hours in brackets are no part of the end.
  const TTimeLimitText read = ReadTimeLimitText(limitText);
  limit.LimitText = read.Text;
  if (!read.Percentage) {
    limit.Percentage = false;
    // The start is put together from the race date and the stage's hour, minute and second, while
    // the end comes complete from the limit's text.
    const TDateTime start = ParseDateTime(raceDate + " " + params.StartHour + " " + params.StartMinute + " " +
                                          params.StartSecond);
    const TDateTime end = read.End;
    // The difference of the two dates is a fraction of a day, turned into hours: a start at 10:00
    // and an end at 13:30 the same day give 3.5.
    float hours = static_cast<float>(StrToFloatLenient(DayFractionToHours(end - start)));
    // Going through text and back rounds the hours to EtDigits, so LimitET holds the rounded
    // figure and not the raw difference.
    hours = static_cast<float>(StrToFloatLenient(FloatToStrDigits(params.EtDigits, hours)));
    limit.LimitET = hours;
    limit.ControlTimeText = FloatToStrDigits(params.CtDigits, hours) + " (" + DurationText(hours) + ")" + " : (с " +
                            DateTimeString(start) + " по " + DateTimeString(end) + ")";
    limit.ControlTimeLabel = "КВ " + DateTimeString(end) + WRAPDELIMITER + "ЕТкв=" + FloatToStrDigits(-9, hours);
  } else {
    // A percentage gives no hours yet. They depend on the reference yacht, which ApplyControlTime
    // finds.
    limit.ControlTimeLabel = "КВ " + limit.LimitText;
  }
  return limit;
}

// Looks the row up by country and sail among all entries and returns the first class that is not a
// combined one. The result is empty without a participant index or a match, and the caller then
// leaves the row out of every main group.
std::string OwnMainGroup(TScoringRun& run, int row) {
  const std::string_view country = GridCellView(&run.grid, COL_COUNTRY, row);
  const std::string_view sail = GridCellView(&run.grid, COL_SAIL, row);
  if (!run.Inputs.Participants) return {};
  const TClassKinds kinds = run.Inputs.Kinds();
  for (const auto& entry : run.Inputs.Participants->IndexAllEntries)
    if (entry && entry->Country == country && entry->Sail == sail && !IsCommonGroupClass(kinds, entry->ClassName))
      return entry->ClassName;
  return {};
}

void ApplyControlTime(TScoringRun& run, int col, const TRaceStageParams& params, const TGroupProtestEntries& entries,
                      TControlTime& limit, std::string& raceCorrections) {
  const TRunInputs& in = run.Inputs;
  TAdvStringGrid* grid = &run.grid;
  const TScoringOptions& options = run.Inputs.Options;
  const bool combined = IsCommonGroupClass(run.Inputs.Kinds(), run.Inputs.ClassName);
  // Leaves the grid, the limit and the notes as they were.
  if (combined && options.NoCombinedTimeLimit) return;
  const bool bestCt = options.LimitFromBestCt;
  // The RPO index grows with speed, so a limit on it would spare the slow:
  // an RPO race is limited on ET.
  const bool bestEt = options.LimitFromBestEt || IsCalcTypeRpo(params.Formula);
  const bool showTimes = options.KeepTimesOverLimit;

  // A combined RPO group is measured per main group: each main group gets a
  // limit of its own reference yacht, never the one of the group before.
  const bool perMainGroup = combined && IsCalcTypeRpo(params.Formula);
  std::vector<std::string> groups;
  if (perMainGroup) {
    const TAdvStringGrid* classes = in.RegClasses;
    for (int r = classes->FixedRows(); r < classes->RowCount(); ++r) {
      const std::string name = Trim(GetGridCell(classes, COL_CLASS, r));
      if (!IsBlank(name) && !IsCommonGroupClass(run.Inputs.Kinds(), name)) groups.push_back(name);
    }
  } else {
    // The ordinary case runs the loop once with an empty name, which belongs does not look at.
    groups.emplace_back();
  }

  const int first = grid->FirstDataRow();
  const int last = grid->LastDataRow();
  for (const std::string& group : groups) {
    auto belongs = [&](int row) {
      if (!perMainGroup) return RunRowHasEntry(in, *grid, row);
      const std::string own = OwnMainGroup(run, row);
      return !own.empty() && own == group;
    };
    // Start values above real times, set anew for each group so that one group's best time cannot
    // serve the next.
    limit.MinCT = 1e9f;
    limit.MinET = 1e9f;
    std::string base;
    for (int row = first; row <= last; ++row) {
      if (!belongs(row) || GetGridCell(grid, col + 1, row) == BADRESULT) continue;
      const std::string cell = GetGridCell(grid, col + 2, row);
      const float ct = static_cast<float>(StrToFloatLenient(in.Ct(cell)));
      const float et = static_cast<float>(StrToFloatLenient(in.Et(cell)));
      const std::string yacht = YachtLine(grid, row);
      // The reference is the best CT only when that option stands alone; otherwise it is the best
      // ET, and the other time is taken from the same yacht. Take A with ET 2.0 and CT 2.4, and B
      // with ET 2.2 and CT 2.1. Best CT picks B and a CT of 2.1; no option picks A but keeps its
      // CT of 2.4; best ET picks A and its ET of 2.0. On equal times the earlier row stays.
      if (bestCt && !bestEt) {
        if (ct > 0 && ct < limit.MinCT) {
          limit.MinCT = ct;
          limit.MinET = et;
          base = " от " + FloatToStrDigits(params.CtDigits, ct) + " (" + DurationText(ct) + ")" + "[" + yacht + "])";
        }
      } else if (et > 0 && et < limit.MinET) {
        limit.MinET = et;
        limit.MinCT = ct;
        base = bestEt ? " от " + FloatToStrDigits(params.EtDigits, et) + " (" + DurationText(et) + ")[" + yacht + "])"
                      : " от " + FloatToStrDigits(params.CtDigits, ct) + " (" + DurationText(et) + ")[" + yacht + "])";
      }
    }
    // Without any yacht with a time there is no reference and no limit.
    const bool haveReference = !base.empty();
    // A CT limit already present in the object passed in is kept rather than computed again. Main
    // groups are exempt, as each needs its own.
    if (limit.Percentage && !IsBlank(limit.LimitText) && (perMainGroup || limit.LimitCT == 0)) {
      const double p = StrToFloatLenient(limit.LimitText);
      if (bestEt) {
        // 150 percent of a best ET of 2.0 gives 3.0. Without a reference the limit becomes 0,
        // which the tests below read as no limit.
        limit.LimitET = haveReference ? static_cast<float>(p * 0.01 * limit.MinET) : 0;
        limit.ControlTimeText = FloatToStrDigits(params.EtDigits, limit.LimitET) + " (" +
                                DurationText(limit.LimitET) + ")" + " (" + limit.LimitText + base;
      } else {
        limit.LimitCT = haveReference ? static_cast<float>(p * 0.01 * limit.MinCT) : 0;
        limit.ControlTimeText = FloatToStrDigits(params.CtDigits, limit.LimitCT) + " (" +
                                DurationText(limit.LimitCT) + ")" + " (" + limit.LimitText + base;
      }
    }
    // A second pass, because the reference must be known from all rows before the first one is
    // judged or overwritten.
    for (int row = first; row <= last; ++row) {
      if (!belongs(row)) continue;
      if (HasProtestEntry(run, entries, row)) continue;
      const std::string points = GetGridCell(grid, col + 1, row);
      // Points bearing an own mark and bad results are left alone, as are rows with a protest
      // entry above.
      if (HasOwnMark(points) || points == BADRESULT) continue;
      const std::string cell = GetGridCell(grid, col + 2, row);
      const std::string etText = in.Et(cell);
      const std::string ctText = in.Ct(cell);
      const float et = static_cast<float>(StrToFloatLenient(etText));
      const float ct = static_cast<float>(StrToFloatLenient(ctText));
      std::string kind;
      // An absolute limit is compared with ET whatever the options say. The comparison is strict:
      // with a limit of 3.0, a time of 3.0 stays and a longer one is over.
      if (!limit.Percentage) {
        if (Present(etText) && et > limit.LimitET && limit.LimitET > 0) kind = " - превышено абс.контрольное время ";
      } else if (bestEt) {
        if (Present(etText) && et > limit.LimitET && limit.LimitET > 0) kind = " - превышено контрольное EТ=";
      } else if (Present(ctText) && ct > limit.LimitCT && limit.LimitCT > 0) {
        kind = " - превышено контрольное СТ=";
      }
      if (kind.empty()) continue;
      if (!IsBlank(raceCorrections)) raceCorrections += WRAPDELIMITER;
      raceCorrections += "<b>" + GetGridCell(grid, COL_COUNTRY, row) + " " + GetGridCell(grid, COL_SAIL, row) + " " +
                         Q + YachtLine(grid, row) + Q + kind + limit.ControlTimeText + "</b>";
      // The times go into the note only when their cell is about to be replaced by dashes below;
      // otherwise they can still be read in the grid.
      if (!showTimes) {
        raceCorrections += limit.Percentage ? ": (время яхты ЕТ=" + etText + ", СТ=" + ctText + " (" + DurationText(ct) + "))"
                                            : ": (время яхты ЕТ=" + etText + " (" + DurationText(et) + "))";
      }
      // The code replaces the place and the points are emptied, so no earlier score stays beside
      // the DNF.
      SetGridCell(grid, col, row, ResultCodeTextDNF(), true);
      SetGridCell(grid, col + 1, row, "", true);
      if (!showTimes) SetGridCell(grid, col + 2, row, "----", true);
    }
  }
}
