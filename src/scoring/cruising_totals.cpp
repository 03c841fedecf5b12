/*
 * Adds up the races of a series for each yacht and ranks the yachts by the total. The first pass
 * writes the sums, and the second takes the place from yachts that did not earn one. The rows are
 * then sorted by points and numbered 1, 2, 3, after which groups with equal totals are ranked
 * again by the tie rules. The steps pass their results on through the total cells of the grid, so
 * their order cannot be changed. Sorting moves whole rows, so no row number may be kept across a
 * sort.
 */
#include "scoring/cruising_totals.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/class_columns.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/cell_access.h"
#include "platform/grid_table.h"
#include "platform/progress_form.h"
#include "scoring/cruising_points.h"
#include "scoring/run_stages.h"
#include "scoring/tie_breaks.h"

namespace {

bool NoPlaceCode(const std::string& place) {
  return ResultCodeRules(place).NeverFinished;
}

void Step() { ProgressForm().ProgressNext(1); }

}  // namespace

void CalcCruisingTotals(TScoringRun& run) {
  const TRunInputs& in = run.Inputs;
  TAdvStringGrid* grid = &run.grid;
  const TScoringOptions& options = run.Inputs.Options;
  const int first = grid->FirstDataRow();
  const int last = grid->LastDataRow();
  const int pointsDigits = options.OffshorePointsDigits;
  const int etDigits = options.EtDigits;
  const bool rpo = in.Rpo;
  const int ctDigits = rpo ? options.RpoDigits : options.CtShownDigits;
  const bool etOnly = in.EtOnlyCells;
  const bool higherIsBetter = options.HigherIsBetter;
  std::vector<int> raceCols;
  // The check on the column step also keeps the loop from running forever on a step of 0.
  if (in.RaceCount > 0 && in.ColsPerRace > 0)
    for (int c = in.FirstRaceCol; c <= in.LastRaceCol; c += in.ColsPerRace) raceCols.push_back(c);
  auto get = [&](int col, int row) { return GetGridCell(grid, col, row); };
  auto set = [&](int col, int row, const std::string& text) { SetGridCell(grid, col, row, text); };
  auto noPlace = [&](int row) {
    set(COL_POINTS, row, "----");
    set(COL_PLACE, row, "----");
    set(COL_SUMCTET, row, "----");
  };

  // 1. Sums of points and times.
  for (int row = first; row <= last; ++row) {
    Step();
    if (!RunRowHasEntry(in, *grid, row)) {
      set(COL_PLACE, row, "");
      set(COL_POINTS, row, "");
      set(COL_SUMCTET, row, "");
      continue;
    }
    double pointsSum = 0, etSum = 0, ctSum = 0;
    bool anyPoints = false, allTimes = true;
    for (int c : raceCols) {
      const std::string points = get(c + 1, row);
      // A blank or discarded race adds neither points nor time, and its missing time does not
      // spoil the time total.
      if (IsBlank(points) || IsDiscarded(points)) continue;
      if (IsResultValue(points)) {
        // Each addition is brought back to float precision. Changing that can alter the last
        // digits of a total, and with them which yachts tie, since ties compare the printed text.
        pointsSum = static_cast<float>(pointsSum + RacePointsValue(points));
        anyPoints = true;
      }
      const std::string cell = get(c + 2, row);
      const double et = StrToFloatLenient(in.Et(cell));
      const double ct = StrToFloatLenient(in.Ct(cell));
      // One counted race without a time turns the whole time total into dashes: times in two of
      // three counted races give no sum. Where cells show elapsed time only, a missing corrected
      // time is accepted.
      if (et != 0 && (ct != 0 || etOnly)) {
        etSum = static_cast<float>(etSum + et);
        ctSum = static_cast<float>(ctSum + ct);
      } else {
        allTimes = false;
      }
    }
    // A note in place of the total is kept; the next pass gives such a row no place.
    if (HasNonNumericChars(get(COL_POINTS, row))) continue;
    set(COL_POINTS, row, anyPoints ? FloatToStrDigits(pointsDigits, pointsSum) : std::string("----"));
    std::string times = "----";
    if (allTimes)
      times = rpo ? FloatToStrDigits(ctDigits, ctSum)
                  : in.EtCt(FloatToStrDigits(etDigits, etSum), FloatToStrDigits(ctDigits, ctSum));
    set(COL_SUMCTET, row, times);
  }

  // 2.-4. Yachts without a place.
  for (int row = first; row <= last; ++row) {
    Step();
    if (!RunRowHasEntry(in, *grid, row)) continue;
    const std::string total = get(COL_POINTS, row);
    if (HasNonNumericChars(total) || !IsResultValue(total)) {
      set(COL_PLACE, row, "----");
      set(COL_SUMCTET, row, "----");
    }
    // Without races the three flags below would all stay true and every yacht would lose its
    // place.
    if (HasNonNumericChars(total) || raceCols.empty()) continue;
    bool allNoPlace = true, allDnc = true, allAbsent = true;
    for (int c : raceCols) {
      // Discarded races count here too: the mark is taken off, so one finish in a discarded race
      // is enough to keep the place.
      const std::string place = UnmarkDiscarded(get(c, row));
      allNoPlace = allNoPlace && NoPlaceCode(place);
      allDnc = allDnc && IsResultCodeDNC(place);
      allAbsent = allAbsent && place == "----";
    }
    // With the no-finish option on, the DNC option is not looked at. A yacht with dashes in every
    // race loses its place whatever the options say.
    if (options.CruisingNoFinishNoPlace ? allNoPlace : (options.CruisingAllDncNoPlace && allDnc))
      noPlace(row);
    if (allAbsent) noPlace(row);
  }

  // 5.-7. Order of points, places numbered.
  SortDataRows(*grid, COL_POINTS, higherIsBetter);
  int counter = 1;
  for (int row = first; row <= last; ++row) {
    if (!RunRowHasEntry(in, *grid, row)) continue;
    const std::string total = get(COL_POINTS, row);
    if (HasNonNumericChars(total) || !IsResultValue(total) || IsBlank(total) || !IsNumberLike(total)) continue;
    grid->SetCells(COL_PLACE, row, std::to_string(counter++));
  }
  // A note that begins with a digit sorts among the totals but gets no number; this sort moves it
  // below the placed yachts.
  SortDataRows(*grid, COL_PLACE, false);

  // 8. Ties.
  auto joins = [&](int row) {
    const std::string place = get(COL_PLACE, row);
    return RunRowHasEntry(in, *grid, row) && IsNumberLike(place) && place != "----";
  };
  auto resolve = [&](const std::vector<int>& group) {
    if (group.size() < 2) return;
    // Read before any place in the group is rewritten. Equal totals stand together, so two yachts
    // tied at places 4 and 5 give 4 here and a count of 2.
    const int firstPlace = StrToIntLenient(get(COL_PLACE, group.front()));
    std::vector<TTiedRow> rows;
    for (int row : group) {
      TTiedRow tied;
      // Counted leaves out discarded races, while Races keeps one entry for every race, so the
      // same position means the same race for all tied yachts.
      for (int c : raceCols) {
        const std::string cell = get(c + 1, row);
        if (!IsDiscarded(cell) && IsResultValue(cell) && !IsBlank(cell)) tied.Counted.push_back(RacePointsValue(cell));
        // The place of the race; a result code has none and is the worst.
        double value = 0;
        const bool placed = LeadingNumber(UnmarkDiscarded(get(c, row)), value);
        tied.Races.push_back(placed ? std::optional<float>(static_cast<float>(value)) : std::nullopt);
      }
      rows.push_back(std::move(tied));
    }
    TTieRules rules;
    rules.LastRace = options.CruisingLastRaceTies;
    rules.HigherIsBetter = higherIsBetter;
    // Races holds places, not points, so the smaller value is better even when more points win the
    // series.
    rules.LastRaceHigherIsBetter = false;
    const std::vector<int> ranks = RankTiedRows(rows, rules);
    const int n = static_cast<int>(group.size());
    for (size_t i = 0; i < group.size(); ++i)
      set(COL_PLACE, group[i], TiedPlaceText(firstPlace, n, ranks[i], options.CruisingSharedTiedPlaces));
  };
  std::vector<int> group;
  std::string groupPoints;
  for (int row = first; row <= last; ++row) {
    Step();
    if (!joins(row)) continue;
    const std::string total = get(COL_POINTS, row);
    // Totals are compared as printed, so sums that differ only beyond the shown digits are tied.
    if (!group.empty() && total == groupPoints) {
      group.push_back(row);
      continue;
    }
    resolve(group);
    group = {row};
    groupPoints = total;
  }
  // The last group has no following row to close it.
  resolve(group);
  // The tie rules may have put a lower row ahead of a higher one, so the rows are sorted by place
  // once more.
  SortDataRows(*grid, COL_PLACE, false);
  grid->SortSettings.Column = -1;
  grid->SortSettings.Ascending = true;
}
