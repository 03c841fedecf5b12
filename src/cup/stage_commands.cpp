// The stage commands of a cup: adding and editing a stage through the stage
// dialog, which is made for each use and read back before it goes.
#include <cmath>

#include "core/constants.h"
#include "core/datetime.h"
#include "core/keywords.h"
#include "core/presenter.h"
#include "core/text.h"
#include "core/time_text.h"
#include "cup/cup_class_grid.h"
#include "cup/cup_regatta.h"
#include "cup/stage_form.h"
#include "cup/stage_row.h"
#include "document/cell_access.h"
#include "document/race_record.h"
#include "core/races_columns.h"
#include "core/class_columns.h"

namespace {

// The fixed rows at the top are headers, so a selection there or past the end names no stage.
bool IsDataRow(const TAdvStringGrid& g, int row) { return row >= g.FixedRows() && row < g.RowCount(); }

// The names of the stages, but for the one in row `except`.
std::vector<std::string> StageNames(const TCupRegatta& regatta, int except) {
  // Names are trimmed and rows with a blank name are left out, so an empty row never counts as a
  // name already taken.
  std::vector<std::string> names;
  TAdvStringGrid* races = regatta.RacesGrid();
  for (int r = races->FixedRows(); r < races->RowCount(); ++r)
    if (r != except && !IsBlank(races->Cells(COL_RACENAME, r))) names.push_back(Trim(races->Cells(COL_RACENAME, r)));
  return names;
}

// One mapping row a cup class, unused, with what the stored cell gives.
void FillClasses(const TCupRegatta& regatta, TRegatsForm& d, const std::string& classesCell) {
  TAdvStringGrid* g = d.RegataClasses;
  const std::vector<std::string>& classNames = regatta.ClassNames();
  // At least one row stays below the headers even when the cup has no classes.
  g->SetRowCount(g->FixedRows() + std::max<int>(1, static_cast<int>(classNames.size())));
  for (size_t i = 0; i < classNames.size(); ++i) {
    const int r = g->FixedRows() + static_cast<int>(i);
    const std::string& name = classNames[i];
    StageClassParams p;
    // A class the stored cell does not mention is shown as unused, "0"; an empty cell, as for a
    // new stage, is passed through the same way.
    const bool found = GetStageClassParams(classesCell, name, p);
    // The order here is the column order of the mapping grid, 0 to 7; a new value needs its place
    // here and a higher bound in the loop below.
    const std::string cells[] = {name, found ? p.used : "0", p.stageClass, p.condition, p.count,
                                 p.coefficient, p.formula, p.sourceRace};
    for (int c = 0; c < 8; ++c) g->SetCells(c, r, cells[c]);
  }
}

StageRowInput InputOf(const TRegatsForm& d) {
  StageRowInput in;
  in.name = d.RegataName->Text();
  in.date = FormatRegattaDate(d.RegataDate->Date());
  in.note = d.RegataNote->Text();
  in.file = d.RegataFile->Text();
  in.type = d.RegataType->Text();
  in.neverDiscarded = d.RegataDoNotOut->Checked();
  in.classRows = d.ClassRows();
  in.results = d.ResultRows();
  return in;
}

// The headers of the stage's column groups in every cup class, renamed.
void RenewStageHeaders(const TCupRegatta& regatta, int row, const std::string& oldName) {
  for (const std::string& name : regatta.ClassNames()) {
    // The class page is selected and rebound before its grid and columns are asked for; a class
    // where either step fails, or which has no races, is passed over.
    if (!regatta.SelectClassPage(name, false, "") || !regatta.RebindClass() || regatta.RaceCount() <= 0) continue;
    TAdvStringGrid* grid = regatta.ClassGrid();
    // Steps from group to group, since the stage name is looked up in the first column of each:
    // with first column 5, last 13 and 3 columns a race, it visits 5, 8 and 11. A blank old name
    // matches no header.
    for (int c = regatta.FirstRaceCol(); c <= regatta.LastRaceCol(); c += regatta.ColsPerRace())
      if (!IsBlank(oldName) && FirstLine(GetGridCell(grid, c, ROW_RACENAME)) == oldName)
        SetGridCell(grid, c, ROW_RACENAME, RaceHeaderText(regatta.RaceHeaders(), row, true, name), false);
  }
}

}  // namespace

void RegataAddExecute(TMainForm& form) {
  const TCupRegatta regatta(form);
  TRegatsForm d(form);
  d.Caption = "Добавление этапа";
  d.ConfirmButton->Caption = "Добавить этап";
  // No row has the number -1, so the names of all stages are taken.
  d.OtherNames = StageNames(regatta, -1);
  d.RegataDate->SetDate(std::floor(Now()));
  FillClasses(regatta, d, "");
  d.ParamChange();
  d.Showing = true;
  const int result = d.ShowModal();
  // Runs before the result is looked at, so a cancelled dialog goes through it too.
  d.FormRegistry(false);
  if (result != mrOk) return;
  // The dialog's controls are read here, while d is still in scope; -1 stands where an edit passes
  // the row of its stage.
  WriteStageRow(regatta, -1, InputOf(d));
  regatta.MarkChanged();
  regatta.SaveTemp();
}

void RegataEditExecute(TMainForm& form) {
  const TCupRegatta regatta(form);
  TAdvStringGrid* races = regatta.RacesGrid();
  const int row = races->Row();
  if (!IsDataRow(*races, row)) return;
  // A row without a name has no stage to edit, so the command turns into adding one; the row
  // number is not handed on.
  if (IsBlank(races->Cells(COL_RACENAME, row))) {
    RegataAddExecute(form);
    return;
  }
  // Taken before WriteStageRow replaces the cell, because the class headers still carry this name
  // and are found by it. Cut to the first line, as the headers are when compared.
  const std::string oldName = FirstLine(races->Cells(COL_RACENAME, row));
  TRegatsForm d(form);
  d.Caption = "Изменение этапа";
  d.ConfirmButton->Caption = "Изменить этап";
  // The stage's own row is left out, so keeping its name does not clash with itself.
  d.OtherNames = StageNames(regatta, row);
  d.RegataName->SetText(races->Cells(COL_RACENAME, row));
  const std::string date = Trim(races->Cells(COL_RACEDATE, row));
  d.RegataDate->SetDate(IsBlank(date) ? std::floor(Now()) : ParseDateTime(date));
  d.RegataNote->SetText(Trim(races->Cells(COL_NOTE, row)));
  d.RegataFile->SetText(Trim(races->Cells(COL_FILE, row)));
  d.RegataType->SetText(Trim(races->Cells(COL_REGTYPE, row)));
  d.RegataDoNotOut->SetChecked(races->Cells(COL_VIBROS, row) == "Да");
  FillClasses(regatta, d, races->Cells(COL_CLASSES, row));
  d.SetResultRows(ReadStageProtocol(races->Cells(COL_RESULTS, row)));
  d.ParamChange();
  d.Showing = true;
  const int result = d.ShowModal();
  d.FormRegistry(false);
  if (result != mrOk) return;

  // Read before the row is rewritten, so it tells the stage's state as it was when the dialog was
  // confirmed.
  const bool held = IsActiveRace(races->Cells(COL_RACEBUTTON, row));
  const bool again = held && d.RegataToRecalc->Checked();
  // A recalculation wraps the write: the call with 0 still sees the old row, the call with 1 after
  // it sees the new one. Swapping either with the write would make it work from the wrong data.
  if (again) RegataActivate(form, row, 0, false, false);
  WriteStageRow(regatta, row, InputOf(d));
  if (!again) RenewStageHeaders(regatta, row, oldName);
  if (again) RegataActivate(form, row, 1, true, false);
  regatta.MarkChanged();
  regatta.SaveTemp();
}
