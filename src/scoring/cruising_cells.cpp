/*
 * Finishes a cruising race whose points and times already stand in the grid, with points in col +
 * 1 and the ET/CT text in col + 2. The ПКГ bonus is added to the raw points, so it has to come
 * before the distance coefficient, which then multiplies both. The coefficient is applied in
 * place: a second pass over the same points would multiply them again. The footer step uses only
 * the collected explanation text and the footer callbacks of the run.
 */
#include "scoring/cruising_cells.h"

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/keywords.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/cell_access.h"
#include "platform/grid_table.h"
#include "races/race_cells.h"
#include "scoring/run_stages.h"

void PkgBonus(TScoringRun& run, int col, const TGroupProtestEntries& entries) {
  const TRunInputs& in = run.Inputs;
  TAdvStringGrid* grid = &run.grid;
  const int last = grid->LastDataRow();
  // Only points the stage has just written get the bonus: a row without an
  // entry keeps what it holds from run to run, and a bonus added to it would
  // be added again at every run. Without a finisher there is no winner.
  int first = grid->FirstDataRow();
  while (first <= last && !RunRowHasEntry(in, *grid, first)) ++first;
  if (first > last) return;
  // The first row with an entry is taken as the winner, so the rows must already be in order of
  // place. Ties are found by comparing the points as text.
  const std::string winner = GetGridCell(grid, col + 1, first);
  if (winner == "----" || IsBlank(winner)) return;
  std::vector<int> rows;
  for (int row = first; row <= last; ++row) {
    if (!RunRowHasEntry(in, *grid, row) || GetGridCell(grid, col + 1, row) != winner) continue;
    const std::string key = RowProtestKey(run, row);
    bool penalised = false;
    for (const TProtestEntry& entry : entries)
      if (SameText(entry.Key, key) && !IsResultCodeRDGC(entry.Penalty)) penalised = true;
    if (!penalised) rows.push_back(row);
  }
  // When every yacht with the winning points is penalised, nobody gets the bonus; it does not pass
  // to the next yacht.
  if (rows.empty()) return;
  const int digits = run.Inputs.Options.OffshorePointsDigits;
  // Penalised yachts are left out of the divisor: of three tied yachts with one penalised, the
  // other two get 0.125 each.
  const double share = 0.25 / static_cast<double>(rows.size());
  for (int row : rows) {
    const double points = StrToFloatLenient(GetGridCell(grid, col + 1, row));
    SetGridCell(grid, col + 1, row, FloatToStrDigits(digits, points + share), true);
  }
}

void DisplayCellsAndCoefficient(TScoringRun& run, int col, const TRaceStageParams& params) {
  const TRunInputs& in = run.Inputs;
  TAdvStringGrid* grid = &run.grid;
  const bool rpo = IsCalcTypeRpo(params.Formula);
  const int digits = rpo ? run.Inputs.Options.RpoDigits : run.Inputs.Options.CtShownDigits;
  const int pointsDigits = run.Inputs.Options.OffshorePointsDigits;
  for (int row = grid->FirstDataRow(); row <= grid->LastDataRow(); ++row) {
    if (!RunRowHasEntry(in, *grid, row)) continue;
    const std::string points = GetGridCell(grid, col + 1, row);
    // Marked points and BADRESULT keep both cells exactly as they are.
    if (HasOwnMark(points) || points == BADRESULT) continue;
    const std::string cell = GetGridCell(grid, col + 2, row);
    const std::string etText = in.Et(cell);
    const std::string ctText = in.Ct(cell);
    const double et = StrToFloatLenient(etText);
    const double ct = StrToFloatLenient(ctText);
    // For RPO the CT is an index and not a time, so the duration line shows the ET. The ORC text
    // is taken from the old cell here because the next step overwrites it.
    const std::string tail = CellOrcText(cell) + WRAPDELIMITER + DurationText(rpo ? et : ct);
    if (ct > 0 && et > 0) SetGridCell(grid, col + 2, row, in.EtCt(etText, FloatToStrDigits(digits, ct)) + tail, true);
    // This does not depend on the times above: a row with zero ET or CT keeps its time cell but
    // still has its points multiplied. With a coefficient of 2, 12.25 becomes 24.5.
    if (IsResultValue(points)) {
      const double value = StrToFloatLenient(points) * params.DistanceCoefficient;
      SetGridCell(grid, col + 1, row, FloatToStrDigits(pointsDigits, value), true);
    }
  }
}

void WriteRaceFooter(TScoringRun& run, const std::string& raceName, const std::string& raceCorrections) {
  TAdvStringGrid* grid = &run.grid;
  const TRunInputs& in = run.Inputs;
  if (!in.AddFooterRow || !in.FindFooterRow) return;
  if (!IsBlank(raceCorrections)) {
    // The title row has to exist before the first race row, hence the test for zero footers.
    if (grid->FixedFooters() == 0) in.AddFooterRow(RACE_CORRECTIONS_FOOTER);
    const int row = in.AddFooterRow(raceName);
    if (row < 0) return;
    // The grid cell gets plain text, so the markup meant for messages is removed, and so is the
    // own-mark character.
    const std::string text = DeleteChars(OWN_SMB, StripHtml(raceCorrections));
    grid->SetCells(COL_YACHT, row, text);
    grid->AutoSizeRow(row);
    return;
  }
  const int row = in.FindFooterRow(raceName);
  if (row < 0) return;
  grid->RemoveRows(row, 1);
  grid->SetFixedFooters(grid->FixedFooters() - 1);
  // A single remaining footer is the title row. It is the last row of the grid, so it is removed
  // by position.
  if (grid->FixedFooters() == 1) {
    grid->RemoveRows(grid->RowCount() - 1, 1);
    grid->SetFixedFooters(0);
  }
}
