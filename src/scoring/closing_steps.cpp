#include "scoring/closing_steps.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/class_columns.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/cell_access.h"
#include "document/main_form.h"
#include "platform/progress_form.h"
#include "scoring/discards.h"
#include "scoring/final_places.h"
#include "scoring/race_statistics.h"
#include "scoring/run_stages.h"

namespace {

// The place a class's results start at (the class list may move it on).
int ClassFirstPlace(TMainForm& form) {
  const TAdvStringGrid* classes = form.RegClasses;
  if (!classes || !form.CurClassPage) return 1;
  for (int row = classes->FixedRows(); row < classes->RowCount(); ++row)
    if (classes->Cells(COL_CLASS, row) == form.CurClassPage->Caption) return std::max(1, form.CurBegPlace);
  return 1;
}

void ShiftPlaces(TScoringRun& run, int firstPlace) {
  if (firstPlace <= 1) return;
  TAdvStringGrid& grid = run.grid;
  for (int row = grid.FirstDataRow(); row <= grid.LastDataRow(); ++row) {
    ProgressForm().ProgressNext(1);
    const std::string& place = grid.Cells(COL_PLACE, row);
    if (StrToFloatLenient(place) == 0) continue;
    run.form.setgridcell(&grid, COL_PLACE, row, std::to_string(StrToIntLenient(place) + firstPlace - 1));
  }
}

// Places within an extra scoring: its members in the order of the main
// places, tied main places sharing a number (1, 2, 2, 4).
void ExtraScoringPlaces(TScoringRun& run, size_t index) {
  TMainForm& form = run.form;
  TAdvStringGrid& grid = run.grid;
  const int col = COL_PLACE + 1 + static_cast<int>(index);
  if (col >= grid.ColCount()) return;
  int next = 1;
  if (index < form.CurDopBegPlaces.size()) next = std::max(1, StrToIntLenient(form.CurDopBegPlaces[index]));
  std::string lastPlace;
  int lastNumber = 0;
  for (int row = grid.FirstDataRow(); row <= grid.LastDataRow(); ++row) {
    ProgressForm().ProgressNext(1);
    const std::string place = grid.Cells(COL_PLACE, row);
    if (!RunRowHasEntry(run.form, grid, row) || StrToFloatLenient(place) == 0 || IsBlank(grid.Cells(col, row))) continue;
    if (place == lastPlace) {
      form.setgridcell(&grid, col, row, std::to_string(lastNumber));
    } else {
      form.setgridcell(&grid, col, row, std::to_string(next));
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
  TMainForm& form = run.form;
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
    if (offset != 0 && RunRowHasEntry(run.form, grid, row) && ReadsAsNumber(total) && !HasNonNumericChars(total) &&
        !HasOwnMark(total)) {
      const float value = static_cast<float>(StrToFloatLenient(total)) - offset;
      form.setgridcell(&grid, COL_POINTS, row, FloatToStrDigits(run.PointsPrecision, value));
    }
    for (const TRaceGroup& race : races)
      if (IsRaceMarkerPlace(grid.CellView(race.Col, row))) form.setgridcell(&grid, race.Col + 1, row, "");
  }
}

}  // namespace

void SportClosingSteps(TScoringRun& run) {
  ShiftPlaces(run, ClassFirstPlace(run.form));
  run.grid.SortByColumn(COL_PLACE, true);
  for (size_t i = 0; i < run.form.CurDopNames.size(); ++i) ExtraScoringPlaces(run, i);
  RemoveMarkerOffsets(run);
}
