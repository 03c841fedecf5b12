#include "scoring/cruising_race_stage.h"

#include <cmath>

#include "core/constants.h"
#include "core/keywords.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/cell_access.h"
#include "document/class_lists.h"
#include "document/main_form.h"
#include "document/race_record.h"
#include "platform/grid_table.h"
#include "platform/progress_form.h"
#include "scoring/control_time.h"
#include "scoring/cruising_cells.h"
#include "scoring/cruising_penalties.h"
#include "scoring/cruising_points.h"
#include "scoring/run_stages.h"

namespace {

const std::string Q = "\"";

float Single(double value) { return static_cast<float>(value); }

// Elapsed time back from a corrected time, the inverse of the forward
// formula.
float BackConvertedEt(TMainForm& form, int row, const TRaceStageParams& params, float ct) {
  const std::string cert = form.getgridcell(form.CurClassGrid, COL_KOF, row);
  if (IsCalcTypeTod(params.Formula)) {
    const double b = StrToFloatLenient(cert);
    return Single((ct * 3600.0 + b * params.Distance) / 3600.0);
  }
  return ct;
}

// Rows of the places, points and ET/CT cells written when the yacht pass
// could not give a corrected time.
void WriteNoTime(TMainForm& form, int col, int row, const std::string& cell, int ctDigits) {
  TAdvStringGrid* grid = form.CurClassGrid;
  if (HasOwnMark(cell)) {
    form.setgridcell(grid, col + 1, row, FloatToStrDigits(ctDigits, StrToFloatLenient(form.GetCt(cell))), true);
    return;
  }
  if (IsBlank(cell)) form.setgridcell(grid, col + 2, row, "----", true);
  form.setgridcell(grid, col + 1, row, "----", true);
}

void Step() { ProgressForm().ProgressNext(1); }

}  // namespace

TYachtTime StageCorrectedTime(TMainForm& form, int row, float et, TRaceStageParams& params) {
  TYachtTime time;
  time.Et = et;
  time.Ct = et;
  const std::string cert = form.getgridcell(form.CurClassGrid, COL_KOF, row);
  if (IsCalcTypeTod(params.Formula)) {
    const double b = StrToFloatLenient(cert);
    time.Ct = Single((et * 3600.0 - b * params.Distance) / 3600.0);
  }
  return time;
}

void ClearCancelledRace(TMainForm& form, int col) {
  TAdvStringGrid* grid = form.CurClassGrid;
  for (int row = grid->FirstDataRow(); row <= grid->LastDataRow(); ++row) {
    form.setgridcell(grid, COL_PLACE, row, "");
    form.setgridcell(grid, COL_POINTS, row, "");
    form.setgridcell(grid, COL_SUMCTET, row, "");
    for (int c = col; c < col + 3; ++c) form.setgridcell(grid, c, row, "", true);
  }
}

void CruisingRaceStage(TScoringRun& run, int col, const TRaceStats& stats) {
  TMainForm& form = run.form;
  TAdvStringGrid* grid = form.CurClassGrid;
  if (!grid) return;

  TRaceStageParams params;
  params.EtDigits = form.ETCalcDigits->Value();
  params.CtDigits = form.CTCalcDigits->Value();
  params.RaceName = ExtractField(form.getgridcell(grid, col, ROW_RACENAME), WRAPDELIMITER, 1);
  TGroupProtestEntries entries;
  TControlTime limit = ReadTimeLimit("", "", params);

  TAdvStringGrid* races = form.RacesGrid;
  for (int raceRow = races->FixedRows(); raceRow < races->RowCount(); ++raceRow) {
    Step();
    // A row without a name (the add row) names no race.
    if (IsBlank(form.getgridcell(races, COL_RACENAME, raceRow))) continue;
    if (RaceHeaderText(raceRow, false) != params.RaceName) continue;
    ReadRaceRowParams(form, raceRow, params);
    SettleAdmittedCount(form, params, stats, run.DncYachtList);
    limit = ReadTimeLimit(params.TimeLimit, form.getgridcell(races, COL_RACEDATE, raceRow), params);
    form.setgridcell(grid, col, ROW_RACENAME,
                     RaceHeaderText(raceRow, true, form.CurClassName, params.Formula, params.Admitted,
                                    limit.ControlTimeLabel));
    GroupProtestEntries(form.getgridcell(races, COL_UMPAIR, raceRow), form.CurClassName, entries);
  }
  // A race no row names still scores the yachts the protocols gave it.
  if (params.RaceRow < 0) params.Admitted = stats.InRaceCount;

  const bool combined = IsCommonGroupClass(form.CurClassName);
  if (!(IsCalcTypeRpo(params.Formula) && combined)) ApplyRaceDefaults(form, params);

  // The yacht pass.
  for (int row = grid->FirstDataRow(); row <= grid->LastDataRow(); ++row) {
    Step();
    grid->RemoveComment(col + 2, row);
    if (!RowHasEntry(row)) continue;
    const std::string cell = form.getgridcell(grid, col + 2, row);
    const float et = Single(StrToFloatLenient(form.GetEt(cell)));
    if (!(et > 0) || IsBlank(cell) || HasOwnMark(cell)) {
      WriteNoTime(form, col, row, cell, params.CtDigits);
      continue;
    }
    TYachtTime time = StageCorrectedTime(form, row, et, params);
    if (time.Cancelled) {
      run.RaceStageFailed = true;
      break;
    }
    if (IsCommonEtGroupClass(form.CurClassName)) time.Ct = time.Et;
    if (!std::isfinite(time.Ct) || !std::isfinite(time.Et)) {
      StageMessage("Не удалось рассчитать СТ" + RaceGroupTail(params, form.CurClassName) + "<br>Яхта <b>" + Q +
                   StageYachtLabel(form, row) + Q + "</b>");
      form.setgridcell(grid, col + 1, row, BADRESULT, true);
      continue;
    }
    form.setgridcell(grid, col + 2, row,
                     form.CreateEtCt(FloatToStrDigits(params.EtDigits, time.Et),
                                     FloatToStrDigits(params.CtDigits, time.Ct)) +
                         time.OrcLine,
                     true);
    form.setgridcell(grid, col + 1, row, FloatToStrDigits(params.CtDigits, time.Ct), true);
    if (!time.OrcExplanation.empty()) grid->AddComment(col + 2, row, time.OrcExplanation);
  }
  if (run.RaceStageFailed) {
    ClearCancelledRace(form, col);
    return;
  }

  const TCruisingSystem system = CruisingSystem(form, form.CurCalcPoints);
  std::string corrections;
  ApplyControlTime(form, col, params, entries, limit, corrections);
  CruisingPlacesAndPoints(form, col, params, stats, system);
  ApplyCruisingPenalties(form, col, params, stats, system, entries, corrections, &BackConvertedEt);
  if (system == TCruisingSystem::Pkg) PkgBonus(form, col, entries);
  DisplayCellsAndCoefficient(form, col, params);
  WriteRaceFooter(form, params.RaceName, corrections);
}
