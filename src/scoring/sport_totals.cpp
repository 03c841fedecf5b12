// Series totals of a sport class, then its final places: the grid sorted by
// totals, places given, ties broken and places taken away where the rules
// give none.
#include <algorithm>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/cell_access.h"
#include "platform/progress_form.h"
#include "races/race_cells.h"
#include "scoring/cell_values.h"
#include "scoring/discards.h"
#include "scoring/final_places.h"
#include "scoring/race_statistics.h"
#include "scoring/race_values.h"
#include "scoring/run_stages.h"
#include "scoring/tie_breaks.h"

namespace {

// The sum of a row's race points not discarded, a boat left out of a medal
// or final race counting that race's sort offset instead (the closing steps
// of the run take it out of the shown total again).
float RowTotal(TScoringRun& run, const std::vector<TRaceGroup>& races, int row) {
  TRaceValues& values = run.RaceValues;
  float total = 0;
  for (const TRaceGroup& race : races) {
    // A plain place is no marker; discarded plain points count nothing.
    const TRaceCellsValue known = values.At(run.grid, race.Col, row);
    if (known.Kind == TRaceCellsKind::Plain) {
      total += known.Points;
      continue;
    }
    if (known.Kind == TRaceCellsKind::DiscardedPlain) continue;
    const std::string_view place = GridCellView(&run.grid, race.Col, row);
    const std::string_view points = GridCellView(&run.grid, race.Col + 1, row);
    // Plain points beside a place that is no marker count as they stand; a
    // discarded plain number counts nothing.
    if (IsPlainNumberCell(points) && !IsRaceMarkerPlace(place)) {
      total += RacePointsValue(points);
      continue;
    }
    if (!DiscardedPlainNumber(points).empty()) continue;
    const float offset = SortOffsetOfRace(place, points);
    if (offset != 0) {
      total += offset;
    } else if (!IsBlank(points) && !IsDiscarded(points)) {
      total += RacePointsValue(points);
    }
  }
  return total;
}

}  // namespace

void CalcSportTotals(TScoringRun& run) {
  const std::vector<TRaceGroup>& races = RunRaceGroups(run);
  static const float noValue = static_cast<float>(StrToFloatLenient(BADRESULT));
  StepRunRows(run.grid);
  for (int row = run.grid.FirstDataRow(); row <= run.grid.LastDataRow(); ++row) {
    if (!RunRowHasEntry(run.Inputs, run.grid, row)) continue;
    // A total typed by hand, or a note, keeps its text.
    const std::string_view total = GridCellView(&run.grid, COL_POINTS, row);
    if (HasNonNumericChars(total) || HasOwnMark(total)) continue;
    // A boat that gets no place has no total either, so it takes no place
    // number from the boats sorted after it.
    SetGridCell(&run.grid, COL_POINTS, row,
                BoatGetsNoPlace(run, races, row, run.Inputs.Options)
                    ? RACE_NO_RESULT
                    : FloatToStrDigits(run.PointsPrecision, std::min(RowTotal(run, races, row), noValue)));
  }
  // The rows move from here on.
  run.RaceValues.Clear();

  SortByTotals(run, run.Inputs.Options.HigherIsBetter);
  GiveProvisionalPlaces(run);
  if (run.Inputs.Options.PairwiseTies)
    BreakTiesPairwise(run, races, run.Inputs.Options);
  else
    BreakTiesByScores(run, races, run.Inputs.Options);
  TakeAwayPlaces(run, races, run.Inputs.Options);
}
