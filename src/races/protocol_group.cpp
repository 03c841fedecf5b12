/*
 * Finds the columns of a race in the current class grid or makes room for them, then gives a
 * cruising race its footer row. FindOrInsertRaceGroup returns an existing group untouched;
 * otherwise it counts the held races above to choose the column and notes the last of them that
 * has a footer row. EnsureRaceFooter takes that result, so it runs second, while the grid still
 * has the earlier footers.
 */
#include "races/protocol_group.h"

#include <algorithm>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/keywords.h"
#include "core/races_columns.h"
#include "core/text.h"
#include "document/main_form.h"
#include "document/race_record.h"
#include "platform/grid_table.h"
#include "races/race_cells.h"

namespace {

// The races of the class held above its row (the row itself too in a class
// with fleets, whose earlier starts of the same race may be held): a series
// counts once for its consecutive starts. In cruising tables there are no
// series, so every held race counts on its own.
int CountEarlierRaces(TMainForm& form, const std::string& className, int raceRow, std::string& lastFooter) {
  TAdvStringGrid* races = form.RacesGrid;
  const int last = form.CurFleets.empty() ? raceRow - 1 : raceRow;
  int count = 0;
  bool anySeries = false;
  std::string lastSeries;
  for (int row = races->FixedRows(); row <= last && row < races->RowCount(); ++row) {
    if (!IsActiveRace(form.getgridcell(races, COL_RACEBUTTON, row)) || !IsClassInRace(form.RacesGrid, className, row)) continue;
    const std::string series = form.getgridcell(races, COL_RACEGROUP, row);
    if (IsBlank(series)) {
      ++count;
    } else {
      const std::string first = ExtractField(series, "-", 1);
      // Neighbouring starts are compared by the part before the dash: "2-1" and "2-2" count once,
      // but "2-1", "3-1", "2-1" count three times. A race without a series in between does not end
      // the run.
      if (anySeries && first == lastSeries) continue;
      anySeries = true;
      lastSeries = first;
      ++count;
    }
    if (form.IsOffshore()) {
      const std::string name = FirstLine(form.getgridcell(races, COL_RACENAME, row));
      // Later rows overwrite the name, so the nearest earlier race with a footer row wins; races
      // without one are passed over.
      if (form.FindFooterRow(name) >= 0) lastFooter = name;
    }
  }
  return count;
}

}  // namespace

RaceGroupPlace FindOrInsertRaceGroup(TMainForm& form, const std::string& className, const std::string& identity,
                                     int raceRow) {
  RaceGroupPlace place;
  place.col = FindRaceColumnGroup(
      form.CurClassGrid, {form.FirstRaceCol, form.LastRaceCol, form.ColsPerRace, form.RaceCount}, identity);
  if (place.col >= 0) return place;

  int at = form.NewRaceCol;
  if (form.RaceCount > 0) {
    const int earlier = CountEarlierRaces(form, className, raceRow, place.earlierFooter);
    // With the first race column at 10, two columns a race, two earlier races and no
    // KvalRaceCount, the group goes in at 10 + 2 * 2 = 14. The minimum keeps it from landing
    // beyond NewRaceCol when more races are held than have columns.
    at = std::min(form.NewRaceCol, form.FirstRaceCol + (earlier + form.KvalRaceCount) * form.ColsPerRace);
  }
  TAdvStringGrid* grid = form.CurClassGrid;
  const bool cruising = form.IsOffshore();
  if (cruising) form.MergeFooterRows(false);
  grid->InsertCols(at, form.ColsPerRace);
  for (int col = at; col < at + form.ColsPerRace; ++col)
    for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) grid->SetCells(col, row, "");
  if (cruising) form.MergeFooterRows(true);
  form.setgridcell(grid, at, ROW_HEADERS, RACEPLACEHEADER + std::to_string(form.RaceCount + 1), false);
  form.setgridcell(grid, at + 1, ROW_HEADERS, RACEPOINTSHEADER, false);
  if (cruising) form.setgridcell(grid, at + 2, ROW_HEADERS, form.CreateEtCt(RACEETHEADER, RACECTHEADER, "/"), false);
  place.col = at;
  place.created = true;
  return place;
}

void EnsureRaceFooter(TMainForm& form, const std::string& identity, const RaceGroupPlace& place) {
  TAdvStringGrid* grid = form.CurClassGrid;
  if (!grid || !form.IsOffshore()) return;
  if (grid->FixedFooters() == 0) form.AddFooterRow(RACE_CORRECTIONS_FOOTER, -1);
  if (form.FindFooterRow(identity) >= 0) return;
  int position = -1;
  if (place.created) {
    position = 0;
    const int earlier = place.earlierFooter.empty() ? -1 : form.FindFooterRow(place.earlierFooter);
    // Turns a grid row into an index among the footers: with 40 rows, 3 of them footers, row 38
    // becomes 38 - 37 = 1. Without an earlier footer the position stays 0, and for a group that
    // already existed it stays -1.
    if (earlier >= 0) position = earlier - (grid->RowCount() - grid->FixedFooters());
  }
  form.AddFooterRow(identity, position);
}
