// The class grid's error mark: the notice cell that tells the scorer a
// total or a race value cannot be right. A grid that shows such a value
// turns it on; the results recalculation turns it off before it starts.
#include "document/error_mark.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/main_form.h"
#include "settings/setup_form.h"
#include "platform/grid_table.h"

void TMainForm::SayErrors(bool on) {
  if (!CurClassGrid) return;
  const std::string mark = on ? "Ошибки" : "";
  // Asked after every command: write only when the mark changes.
  if (CurClassGrid->Cells(COL_PERROR, ROW_ERROR) != mark) setgridcell(CurClassGrid, COL_PERROR, ROW_ERROR, mark);
}

namespace {

// Whether a total may read at the no-value level, which has as many digits
// as the bad-result mark: a shorter text has fewer digits and cannot reach
// it, unless it holds an exponent. Most totals are short, and reading them
// as numbers was most of the search.
bool MayReadAsNoValue(std::string_view total) {
  return total.size() >= BADRESULT.size() || total.find_first_of("eE") != std::string_view::npos;
}

}  // namespace

bool ClassGridHasErrors(const TAdvStringGrid& grid, const RaceColumnSpan& races) {
  const bool withRaces = races.count > 0 && races.perRace > 0;
  const int lastRaceCol = withRaces ? std::min(races.last + races.perRace - 1, grid.ColCount() - 1) : -1;
  // The race columns to look at: those of races that are not qualifying,
  // known from their group's id once, not again for every row.
  std::vector<int> looked;
  for (int col = std::max(races.first, 0); col <= lastRaceCol; ++col) {
    const int group = col - (col - races.first) % races.perRace;
    if (!IsQualifyingRaceId(grid.Cells(group, ROW_RACESID))) looked.push_back(col);
  }
  for (int row = grid.FirstDataRow(); row <= grid.LastDataRow(); ++row) {
    const std::string_view total = grid.CellView(COL_POINTS, row);
    if (MayReadAsNoValue(total) && IsNoValue(StrToFloatLenient(total))) return true;
    // The row's cells read in place, every column looked at lying inside it.
    const std::span<const CompactText> cells = grid.RowCells(row);
    for (int col : looked) {
      // Most race cells are shorter than the marker and cannot hold it.
      const std::string_view cell = cells[static_cast<size_t>(col)].View();
      if (cell.size() >= BADRESULT.size() && cell.find(BADRESULT) != std::string_view::npos) return true;
    }
  }
  return false;
}

void NoteClassGridErrors(TMainForm& form) {
  const TAdvStringGrid* grid = form.CurClassGrid;
  // With the plain look the grid never showed its errors in colour, nor
  // raised the mark.
  if (!grid || Settings().NotUseSkins->Checked()) return;
  if (ClassGridHasErrors(*grid, {form.FirstRaceCol, form.LastRaceCol, form.ColsPerRace, form.RaceCount}))
    form.SayErrors(true);
}
