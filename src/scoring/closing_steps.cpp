#include "scoring/closing_steps.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/class_columns.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/cell_access.h"
#include "platform/progress_form.h"
#include "scoring/discards.h"
#include "scoring/final_places.h"
#include "scoring/race_statistics.h"
#include "scoring/run_stages.h"

namespace {

void ShiftPlaces(TScoringRun& run, int firstPlace) {
  if (firstPlace <= 1) return;
  TAdvStringGrid& grid = run.grid;
  for (int row = grid.FirstDataRow(); row <= grid.LastDataRow(); ++row) {
    ProgressForm().ProgressNext(1);
    const std::string& place = grid.Cells(COL_PLACE, row);
    if (StrToFloatLenient(place) == 0) continue;
    SetGridCell(&grid, COL_PLACE, row, std::to_string(StrToIntLenient(place) + firstPlace - 1));
  }
}

// Places within an extra scoring: its members in the order of the main
// places, tied main places sharing a number (1, 2, 2, 4).
void ExtraScoringPlaces(TScoringRun& run, size_t index) {
  const TRunInputs& in = run.Inputs;
  TAdvStringGrid& grid = run.grid;
  const int col = COL_PLACE + 1 + static_cast<int>(index);
  if (col >= grid.ColCount()) return;
  int next = 1;
  if (index < in.CurDopBegPlaces.size()) next = std::max(1, StrToIntLenient(in.CurDopBegPlaces[index]));
  std::string lastPlace;
  int lastNumber = 0;
  for (int row = grid.FirstDataRow(); row <= grid.LastDataRow(); ++row) {
    ProgressForm().ProgressNext(1);
    const std::string place = grid.Cells(COL_PLACE, row);
    if (!RunRowHasEntry(run.Inputs, grid, row) || StrToFloatLenient(place) == 0 || IsBlank(grid.Cells(col, row)))
      continue;
    if (place == lastPlace) {
      SetGridCell(&grid, col, row, std::to_string(lastNumber));
    } else {
      SetGridCell(&grid, col, row, std::to_string(next));
      lastPlace = place;
      lastNumber = next;
    }
    ++next;
  }
}

// The totals step ranks participants left out of a medal race below, and
// those of a final race above, everyone else by an offset added to their
// totals; the shown totals lose exactly that offset again.
void RemoveMarkerOffsets(TScoringRun& run) {
  TAdvStringGrid& grid = run.grid;
  const std::vector<TRaceGroup>& races = RunRaceGroups(run);
  StepRunRows(grid);
  for (int row = grid.FirstDataRow(); row <= grid.LastDataRow(); ++row) {
    // Only a marker place has an offset, and only its points are cleared:
    // a row without one is left as it is.
    if (std::none_of(races.begin(), races.end(),
                     [&](const TRaceGroup& race) { return IsRaceMarkerPlace(grid.CellView(race.Col, row)); }))
      continue;
    float offset = 0;
    for (const TRaceGroup& race : races) offset += SortOffsetOfRace(grid.CellView(race.Col, row), grid.CellView(race.Col + 1, row));
    // A total the totals step did not write (typed, a note, no place) keeps
    // its text.
    const std::string total = grid.Cells(COL_POINTS, row);
    if (offset != 0 && RunRowHasEntry(run.Inputs, grid, row) && ReadsAsNumber(total) && !HasNonNumericChars(total) &&
        !HasOwnMark(total)) {
      const float value = static_cast<float>(StrToFloatLenient(total)) - offset;
      SetGridCell(&grid, COL_POINTS, row, FloatToStrDigits(run.PointsPrecision, value));
    }
    for (const TRaceGroup& race : races)
      if (IsRaceMarkerPlace(grid.CellView(race.Col, row))) SetGridCell(&grid, race.Col + 1, row, "");
  }
}

}  // namespace

void SportClosingSteps(TScoringRun& run) {
  ShiftPlaces(run, run.Inputs.FirstPlace);
  run.grid.SortByColumn(COL_PLACE, true);
  for (size_t i = 0; i < run.Inputs.CurDopNames.size(); ++i) ExtraScoringPlaces(run, i);
  RemoveMarkerOffsets(run);
}
