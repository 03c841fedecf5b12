#include "scoring/race_statistics.h"

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "platform/grid_table.h"
#include "platform/progress_form.h"
#include "races/race_cells.h"
#include "scoring/cell_values.h"

bool IsRaceMarkerPlace(std::string_view place) { return place == MES_MEDALRACE || place == MES_FINALRACE; }

std::string PlaceValue(std::string_view place) {
  return IsNotDiscardable(place) ? StripNotDiscardableMark(place) : Trim(place);
}

namespace {

void CountSport(TScoringRun& run, int col, const std::vector<char>& hasEntry, TRaceStats& stats) {
  const TRunInputs& in = run.Inputs;
  TAdvStringGrid& grid = run.grid;
  const int fleetSize = in.CurFleetSailors;
  const bool ruleA5 = run.Inputs.Options.RuleA5;
  StepRunRows(grid);
  const int last = grid.LastDataRow();
  for (int row = grid.FirstDataRow(); row <= last; ++row) {
    if (!hasEntry[row]) continue;
    // A place that is a plain number, outside a fleet race: in the start
    // area, started and finished, with no copy of its text.
    if (fleetSize < 1 && IsPlainNumberCell(grid.CellView(col, row))) {
      ++stats.EntriesCount;
      ++stats.InRaceCount;
      ++stats.InZoneCount;
      ++stats.StartersCount;
      ++stats.FinishersCount;
      continue;
    }
    std::string_view place = grid.CellView(col, row);
    if (IsRaceMarkerPlace(place)) continue;
    if (fleetSize >= 1) {
      // A fleet race has its fixed size whatever the cells hold.
      stats = {fleetSize, fleetSize, fleetSize, fleetSize, fleetSize};
      if (IsBlank(place)) SetGridCell(&grid, col, row, ResultCodeTextDNC());
      continue;
    }
    if (IsNoResultCell(place)) continue;
    ++stats.EntriesCount;
    ++stats.InRaceCount;
    if (IsPlainNumberCell(place)) {
      // A place: in the start area, started and finished.
      ++stats.InZoneCount;
      ++stats.StartersCount;
      ++stats.FinishersCount;
      continue;
    }
    // An entry without any result in a held race did not come.
    if (IsBlank(place)) SetGridCell(&grid, col, row, ResultCodeTextDNC());
    const TResultCodeRules& rules = run.PlaceCodes.Rules(grid.RowCells(row)[static_cast<size_t>(col)]);
    if (!ruleA5 || rules.InStartArea) ++stats.InZoneCount;
    if (rules.Started) ++stats.StartersCount;
    if (rules.Finished) ++stats.FinishersCount;
  }
}

std::string DncLine(TAdvStringGrid& grid, int row) {
  std::string line = "\"" + grid.Cells(COL_YACHT, row) + "\", " + grid.Cells(COL_SAIL, row);
  return ReplaceAll(line, WRAPDELIMITER, " ") + "\n";
}

void CountCruising(TScoringRun& run, int col, const std::vector<char>& hasEntry, TRaceStats& stats) {
  const TRunInputs& in = run.Inputs;
  TAdvStringGrid& grid = run.grid;
  const bool ruleA9 = run.Inputs.Options.OffshoreRuleA9;
  const bool allInRace = run.Inputs.Options.OffshoreAllInRace;
  // Only the ПКГ system leaves DNC entries out of the start area whatever
  // the rule says.
  const bool dncOutOfZone = ruleA9 || in.Options.CruisingSystem == TCruisingSystem::Pkg;
  const int etCol = col + 2;
  StepRunRows(grid);
  for (int row = grid.FirstDataRow(); row <= grid.LastDataRow(); ++row) {
    if (!hasEntry[row]) continue;
    const std::string place = grid.Cells(col, row);
    if (IsRaceMarkerPlace(place)) continue;
    ++stats.EntriesCount;
    if (IsNoResultCell(place)) continue;
    const std::string etct = etCol < grid.ColCount() ? grid.Cells(etCol, row) : std::string();
    if (IsBlank(place) && IsBlank(etct)) {
      // Neither a place nor a time: not in this race.
      SetGridCell(&grid, col, row, RACE_NO_RESULT, true);
      if (etCol < grid.ColCount()) SetGridCell(&grid, etCol, row, RACE_NO_RESULT, true);
      if (allInRace) ++stats.InRaceCount;
      continue;
    }
    if (StrToFloatLenient(in.Et(etct)) > 0) ++stats.FinishersCount;
    const bool dnc = ResultCodeRules(PlaceValue(place)).Cruising == TCruisingCodeKind::NotSailed;
    if (!(dnc && dncOutOfZone)) ++stats.InZoneCount;
    ++stats.InRaceCount;
    if (dnc) run.DncYachtList += DncLine(grid, row);
  }
}

}  // namespace

TRaceStats CountRaceStats(TScoringRun& run, int col, const std::vector<char>& hasEntry) {
  TRaceStats stats;
  run.DncYachtList.clear();
  if (run.Inputs.Options.Offshore)
    CountCruising(run, col, hasEntry, stats);
  else
    CountSport(run, col, hasEntry, stats);
  return stats;
}
