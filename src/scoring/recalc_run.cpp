// The recalculation run of one class grid (TMainForm::ResultsRecalc): it
// unwraps the race cells, counts the statistics and calls the race stage of
// every race column group, then the series stages, and for a sport class
// the closing steps: the class's first place, the re-sort, the places of
// the extra scorings and the medal and final sort offsets taken away.

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/class_columns.h"
#include "core/keywords.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/cell_access.h"
#include "document/error_mark.h"
#include "document/main_form.h"
#include "document/subsystem_hooks.h"
#include "platform/menus.h"
#include "platform/progress_form.h"
#include "races/race_processing_state.h"
#include "scoring/cell_values.h"
#include "scoring/closing_steps.h"
#include "scoring/points_systems.h"
#include "scoring/race_statistics.h"
#include "scoring/run_stages.h"

namespace {

// Row passes of the series stages and closing steps the bar makes room for.
constexpr int kSeriesPasses = 8;

std::string ParticipantIdentity(const TAdvStringGrid& grid, int row) {
  if (row < grid.FirstDataRow() || row > grid.LastDataRow()) return {};
  return grid.Cells(COL_COUNTRY, row) + grid.Cells(COL_SAIL, row) + grid.Cells(COL_FIO, row);
}

// Whether a data row's identity is `identity`, read in place: the search
// for the remembered participant goes over every row of the class.
bool HasIdentity(const TAdvStringGrid& grid, int row, std::string_view identity) {
  for (const int col : {COL_COUNTRY, COL_SAIL, COL_FIO}) {
    const std::string_view part = grid.CellView(col, row);
    if (identity.substr(0, part.size()) != part) return false;
    identity.remove_prefix(part.size());
  }
  return identity.empty();
}

// The grid model counts the last header row as a data row when there is
// no other; a class grid's headers are its first two rows.
bool HasDataRows(const TAdvStringGrid& grid) {
  return grid.FirstDataRow() > ROW_RACENAME && grid.LastDataRow() >= grid.FirstDataRow();
}

bool IsQualifyingGroup(const TAdvStringGrid& grid, int col) {
  return IsQualifyingRaceId(grid.Cells(col, ROW_RACESID));
}

// The race column groups in column order.
std::vector<int> RaceGroups(const TMainForm& form, const TAdvStringGrid& grid) {
  std::vector<int> groups;
  if (form.RaceCount < 1 || form.ColsPerRace < 1) return groups;
  for (int c = form.FirstRaceCol; c <= form.LastRaceCol && c + form.ColsPerRace <= grid.ColCount();
       c += form.ColsPerRace)
    groups.push_back(c);
  return groups;
}

std::vector<char> RowsWithEntry(const TRunInputs& in, const TAdvStringGrid& grid) {
  std::vector<char> rows(grid.RowCount(), 0);
  for (int row = grid.FirstDataRow(); row <= grid.LastDataRow(); ++row) rows[row] = RunRowHasEntry(in, grid, row);
  return rows;
}

// A class without races: places and numeric totals become "-".
void NoRaces(TMainForm& form, TAdvStringGrid& grid) {
  const bool sport = !form.IsOffshore();
  for (int row = grid.FirstDataRow(); row <= grid.LastDataRow(); ++row) {
    ProgressForm().ProgressNext(1);
    SetGridCell(&grid, COL_PLACE, row, "-");
    if (sport) {
      for (size_t i = 0; i < form.CurDopNames.size(); ++i) {
        const int col = COL_PLACE + 1 + static_cast<int>(i);
        if (col < grid.ColCount() && !IsBlank(grid.Cells(col, row))) SetGridCell(&grid, col, row, "-");
      }
    }
    if (!HasNonNumericChars(grid.Cells(COL_POINTS, row))) SetGridCell(&grid, COL_POINTS, row, "-");
    if (!sport) SetGridCell(&grid, COL_SUMCTET, row, "");
  }
}

// Whether every byte is a digit, a point or a comma (an empty text too).
bool OnlyNumberChars(std::string_view text) {
  for (char c : text)
    if ((c < '0' || c > '9') && c != '.' && c != ',') return false;
  return true;
}

// Discard marks off and codes re-spelled in every cell of the groups that
// take part; the discards stage puts the marks back.
void Unwrap(TMainForm& form, TAdvStringGrid& grid, const std::vector<int>& groups, bool withQualifying) {
  std::vector<int> cols;
  for (int c : groups) {
    if (!withQualifying && IsQualifyingGroup(grid, c)) continue;
    for (int k = 0; k < form.ColsPerRace; ++k) cols.push_back(c + k);
  }
  StepRunRows(grid);
  // The same few codes fill a class's cells: each text is respelled once.
  std::unordered_map<std::string, std::string> respelled;
  for (int row = grid.FirstDataRow(); row <= grid.LastDataRow(); ++row) {
    for (int col : cols) {
      const std::string_view text = grid.CellView(col, row);
      // A plain number has neither marks nor codes.
      if (OnlyNumberChars(text)) continue;
      // A discarded plain number loses its marks and needs no respelling.
      if (const std::string_view inner = DiscardedPlainNumber(text); !inner.empty()) {
        // Copied out before the cell changes; a plain number needs no string.
        char bare[16];
        if (inner.size() <= sizeof bare) {
          std::memcpy(bare, inner.data(), inner.size());
          grid.SetCells(col, row, std::string_view(bare, inner.size()));
        } else {
          grid.SetCells(col, row, std::string(inner));
        }
        continue;
      }
      auto found = respelled.find(std::string(text));
      if (found == respelled.end())
        found = respelled.emplace(std::string(text), RespellResultCodes(UnmarkDiscarded(text))).first;
      if (found->second != text) SetGridCell(&grid, col, row, found->second);
    }
  }
}

std::string ProgressCaption(TComponent* sender) {
  if (auto* item = dynamic_cast<TMenuItem*>(sender)) return item->Caption;
  return "Пересчет результатов";
}

void StartProgress(TMainForm& form, const TAdvStringGrid& grid, TComponent* sender, bool racePoints, int passes) {
  TProgressForm& p = ProgressForm();
  p.Caption = ProgressCaption(sender);
  p.Header1.Caption = "Пересчет результатов <" + (form.CurClassPage ? form.CurClassPage->Caption : std::string()) + ">";
  if (form.IsOffshore())
    p.Header2.Caption = form.State<TRaceProcessingState>().RecalcRaceNumber >= 0
                            ? "полный пересчет с расчетом CT и начислением очков за места,"
                            : "";
  else
    p.Header2.Caption = racePoints ? "полный пересчет с начислением очков за места," : "";
  p.Header3.Caption = "пересчет выбросов, суммы очков и итоговых мест";
  BeginProgress();
  p.ProgressBar.Max = std::max(1, (grid.LastDataRow() - grid.FirstDataRow() + 1) * passes);
}

void WrapUp(TMainForm& form, TAdvStringGrid& grid, const std::string& remembered) {
  grid.AutoNumberCol(COL_NN);
  grid.SortSettings.Column = -1;
  grid.SortSettings.Show = false;
  form.SetClassgridColsRows();
  EndProgress();
  form.IsChanged->SetChecked(true);
  // Values at the no-value level raise the grid's error mark at once, not
  // at the next paint.
  NoteClassGridErrors(form);
  // The cursor goes back to the participant it stood on, wherever the sort
  // put the row, else to the first data row.
  if (grid.LastDataRow() < grid.FirstDataRow()) return;
  grid.SetCol(std::min(grid.FixedCols(), grid.ColCount() - 1));
  grid.SetRow(grid.FirstDataRow());
  if (remembered.empty()) return;
  for (int row = grid.FirstDataRow(); row <= grid.LastDataRow(); ++row) {
    if (HasIdentity(grid, row, remembered)) {
      grid.SetRow(row);
      break;
    }
  }
}

// The place a class's results start at (the class list may move it on).
int ClassFirstPlace(const TMainForm& form) {
  const TAdvStringGrid* classes = form.RegClasses;
  if (!classes || !form.CurClassPage) return 1;
  for (int row = classes->FixedRows(); row < classes->RowCount(); ++row)
    if (classes->Cells(COL_CLASS, row) == form.CurClassPage->Caption) return std::max(1, form.CurBegPlace);
  return 1;
}

}  // namespace

void StepRunRows(const TAdvStringGrid& grid) {
  ProgressForm().ProgressNext(grid.LastDataRow() - grid.FirstDataRow() + 1);
}

bool RunRowHasEntry(const TRunInputs& inputs, const TAdvStringGrid& grid, int row) {
  return RowHasEntry(grid, row, inputs.Options.Offshore);
}

TRunInputs ReadRunInputs(TMainForm& form) {
  TRunInputs in;
  in.Options = ReadScoringOptions(form);
  in.ClassName = form.CurClassName;
  in.CalcType = form.CurCalcType;
  in.HasClassPage = form.CurClassPage != nullptr;
  if (form.CurClassPage) in.ClassPageCaption = form.CurClassPage->Caption;
  in.RacesGrid = form.RacesGrid;
  in.RegClasses = form.RegClasses;
  in.Participants = &form.ParticipantIndex();
  in.ClassNames = form.ClassNames;
  in.ClassCalcTypes = form.ClassCalcTypes;
  in.ClassGroupTypes = form.ClassGroupTypes;
  in.RaceCount = form.RaceCount;
  in.ColsPerRace = form.ColsPerRace;
  in.FirstRaceCol = form.FirstRaceCol;
  in.LastRaceCol = form.LastRaceCol;
  in.FirstPlace = ClassFirstPlace(form);
  in.CurDopNames = form.CurDopNames;
  in.CurDopBegPlaces = form.CurDopBegPlaces;
  in.CurDoska = form.CurDoska;
  in.CurFleetSailors = form.CurFleetSailors;
  in.Rpo = IsCalcTypeRpo(in.CalcType);
  in.EtOnlyCells = IsCommonEtGroupClass(in.Kinds(), in.ClassName) || IsCalcTypeCtEt(in.CalcType);
  in.HeaderSettings = RaceHeaderSourceOf(form);
  in.HeaderSettings.Classes = {};
  in.FindFooterRow = [&form](const std::string& name) { return form.FindFooterRow(name); };
  in.AddFooterRow = [&form](const std::string& name) { return form.AddFooterRow(name, -1); };
  return in;
}

void TMainForm::ResultsRecalc(TComponent* Sender, bool recalcRacePoints) {
  if (IsKubok()) {
    if (Subsystems().KubokResultsRecalc) Subsystems().KubokResultsRecalc(*this, Sender, recalcRacePoints);
    return;
  }
  TAdvStringGrid* gridPtr = CurClassGrid;
  if (!gridPtr) return;
  TAdvStringGrid& grid = *gridPtr;
  if (!HasDataRows(grid)) return;

  const std::string remembered = ParticipantIdentity(grid, grid.Row());
  TScoringRun run{ReadRunInputs(*this), grid, SportPointsPrecision(*this), {}, false};
  SayErrors(false);

  const bool offshore = IsOffshore();
  int& recalcRaceNumber = State<TRaceProcessingState>().RecalcRaceNumber;
  const bool racePoints = recalcRacePoints && !(offshore && recalcRaceNumber < 0);
  const std::vector<int> groups = RaceGroups(*this, grid);
  int scored = 0;
  for (int c : groups) scored += !IsQualifyingGroup(grid, c);
  const int passes = 1 + (racePoints ? 2 * scored : 0) + kSeriesPasses + static_cast<int>(CurDopNames.size());
  StartProgress(*this, grid, Sender, racePoints, passes);

  if (RaceCount < 1 || groups.empty()) {
    NoRaces(*this, grid);
    WrapUp(*this, grid, remembered);
    return;
  }

  Unwrap(*this, grid, groups, run.Inputs.Options.DiscardQualifying);
  run.RaceValues.Reset(grid, FirstRaceCol, ColsPerRace, (LastRaceCol - FirstRaceCol) / std::max(1, ColsPerRace) + 1);

  if (racePoints) {
    const std::vector<char> hasEntry = RowsWithEntry(run.Inputs, grid);
    for (int c : groups) {
      if (IsQualifyingGroup(grid, c)) continue;
      const TRaceStats stats = CountRaceStats(run, c, hasEntry);
      if (offshore) {
        const int ordinal = (c - FirstRaceCol) / ColsPerRace + 1;
        if (recalcRaceNumber == 0 || recalcRaceNumber == ordinal) CruisingRaceStage(run, c, stats);
      } else {
        SportRacePoints(run, c, stats);
      }
      if (run.RaceStageFailed) break;
    }
  }
  recalcRaceNumber = -1;

  if (!run.RaceStageFailed) {
    CalcRedress(run);
    StepRunRows(grid);
    CalcDiscards(run);
    StepRunRows(grid);
    if (offshore) {
      CalcCruisingTotals(run);
      StepRunRows(grid);
    } else {
      CalcSportTotals(run);
      StepRunRows(grid);
      SportClosingSteps(run);
    }
  }
  run.RaceValues.Clear();
  WrapUp(*this, grid, remembered);
}
