// Commands on the rows of the races table that need no race dialog:
// deletion, duplication, row moves, the qualification-race deletion of a
// class grid and the races-grid hint.
#include "core/fixed_words.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/keywords.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/main_form.h"
#include "document/race_record.h"
#include "core/presenter.h"
#include "platform/message_form.h"
#include "races/race_commands_state.h"
#include "races/races_cursor.h"
#include "races/race_group_cells.h"
#include "races/rotation_warning.h"

namespace {

// True for rows below the header and inside the grid: with one fixed row and five rows in all,
// rows 1 to 4.
bool IsDataRow(const TAdvStringGrid* grid, int row) { return row >= grid->FixedRows() && row < grid->RowCount(); }

// Beep and Activate go through callbacks kept in the form's state; while a callback is not set,
// the call does nothing.
void Beep(TMainForm& form) {
  if (form.State<TRaceCommandsState>().Beep) form.State<TRaceCommandsState>().Beep();
}

// Direction 0 takes the race out of the results and 1 puts it in.
void Activate(TMainForm& form, TComponent* sender, int row, int direction, bool recalc, bool save, bool temporary) {
  const auto& activate = form.State<TRaceCommandsState>().Activate;
  if (activate) activate(form, sender, row, direction, recalc, save, temporary);
}

}  // namespace

// Deletes the current race after a confirmation. The race leaves the results while its row still
// exists, because Activate finds it by row number; only then is the row removed and the document
// saved.
void TMainForm::RaceDelExecute(TComponent* sender) {
  TAdvStringGrid* races = RacesGrid;
  const int row = races->Row();
  if (!IsDataRow(races, row)) return;
  // Taken before the row is selected, so that Restore can bring back the cursor as the user had
  // it.
  const RacesCursor cursor(races, races->Col(), row);
  races->SelectRows(row, 1);
  // A row without a state button text holds no race to delete.
  if (IsBlank(getgridcell(races, COL_RACEBUTTON, row))) {
    Beep(*this);
    return;
  }
  const bool cup = IsKubok();
  const int answer = MessageForm().SayMessage(
      std::string(cup ? "Вы уверены в необходимости удалить этап" : "Вы уверены в необходимости удалить гонку") +
          "\n<b>" + EscapeHtml(getgridcell(races, COL_RACENAME, row)) + "\n\n<b>Это действие необратимо!",
      cup ? "Удаление этапа" : "Удаление гонки", 1);
  if (answer != mrYes) return;
  // Taken out of the results whether held or not: a fleet start takes the
  // other starts of its series out with it.
  Activate(*this, sender, row, 0, true, false, false);
  if (races->RowCount() - races->FixedRows() > 1) {
    MergeRaceGroupCells(*RacesGrid, IsSport(), false);
    races->RemoveRows(row, 1);
    MergeRaceGroupCells(*RacesGrid, IsSport(), true);
  } else {
    // The last remaining row is emptied rather than removed, and its button is reset with an empty
    // state.
    for (int r = races->FixedRows(); r < races->RowCount(); ++r) {
      for (int c = 0; c < races->ColCount(); ++c) races->SetCells(c, r, "");
      SetRaceStateButton(RacesGrid, IsKubok(), r, "", true);
    }
  }
  ParamsChange();
  SaveTemp();
  cursor.Restore();
}

// Appends a copy of the current race at the end of the table, under a name not yet taken and
// outside the results.
void TMainForm::RaceDoubleExecute(TComponent*) {
  TAdvStringGrid* races = RacesGrid;
  const int source = races->Row();
  if (!IsDataRow(races, source) || IsBlank(races->Cells(COL_RACENAME, source))) return;
  const int copy = races->RowCount();
  races->SetRowCount(copy + 1);
  for (int c = 0; c < races->ColCount(); ++c) races->SetCells(c, copy, races->Cells(c, source));

  const std::string name = races->Cells(COL_RACENAME, source);
  int n = 1;
  // Looks for the first free copy number. The scan repeats until a whole pass finds no match,
  // because a taken number may stand higher up: with copy 2 above copy 1, the first pass raises n
  // to 2, the second to 3, and the third finds nothing.
  for (bool found = true; found;) {
    found = false;
    for (int r = races->FixedRows(); r < races->RowCount(); ++r) {
      if (races->Cells(COL_RACENAME, r) == name + " : копия " + std::to_string(n)) {
        ++n;
        found = true;
      }
    }
  }
  // The copy's series gets the same number, so it does not join the source's series. A blank
  // series stays blank.
  const std::string series = races->Cells(COL_RACEGROUP, source);
  // The state copied from the source is wiped, then set to NOTACTIVE_RACE: the copy has not been
  // counted in any class.
  races->SetCells(COL_RACEBUTTON, copy, "");
  setgridcell(races, COL_RACENAME, copy, name + " : копия " + std::to_string(n), false);
  setgridcell(races, COL_RACEGROUP, copy, IsBlank(series) ? std::string() : series + " : копия " + std::to_string(n),
              false);
  SetRaceStateButton(RacesGrid, IsKubok(), copy, NOTACTIVE_RACE, true);
  races->SelectRows(source, 1);
  races->SetCol(COL_RACENAME);
  races->AutoSizeCol(COL_RACENAME);
  if (IsSport()) races->AutoSizeCol(COL_RACEGROUP);
  ParamsChange();
}

// Row moves are refused while even one race is in the results; the first one found is enough to
// stop and tell the user.
void TMainForm::RacesGridRowMove(TComponent*, int, bool& allow) {
  TAdvStringGrid* races = RacesGrid;
  for (int r = races->FixedRows(); r < races->RowCount(); ++r) {
    if (!IsActiveRace(races->Cells(COL_RACEBUTTON, r))) continue;
    allow = false;
    MessageForm().SayMessage(
        "Перед изменением порядка гонок, необходимо исключить из результатов все гонки всех классов.", "E", 0);
    return;
  }
  allow = true;
}

void TMainForm::RacesGridRowMoved(TComponent* sender, int, int toRow) {
  WarnRotationChanged(RacesGrid, CurClassName, CurCircle, true);
  // An active race is taken out and put back at its new row. Only the second call recalculates and
  // saves, so this is done once, with the race in place.
  if (IsDataRow(RacesGrid, toRow) && IsActiveRace(RacesGrid->Cells(COL_RACEBUTTON, toRow))) {
    Activate(*this, sender, toRow, 0, false, false, false);
    Activate(*this, sender, toRow, 1, true, true, false);
  }
  ParamsChange();
  MergeRaceGroupCells(*RacesGrid, IsSport(), false);
  MergeRaceGroupCells(*RacesGrid, IsSport(), true);
}

void TMainForm::DelKvalRaceClick(TComponent*) {
  TAdvStringGrid* grid = CurClassGrid;
  if (!grid) return;
  const int col = grid->Col();
  if (!grid->IsCell(col, ROW_RACESID) || !IsQualifyingRaceId(grid->Cells(col, ROW_RACESID))) return;
  // Near the right edge fewer columns than a full race may remain; the smaller count keeps the
  // removal inside the grid.
  grid->RemoveCols(col, std::min(ColsPerRace, grid->ColCount() - col));
  SetClassParams(CurClassPage);
}

// Adds to the hint, for each registered class sailing this race, the race's ordinal among that
// class's races.
void TMainForm::RacesGridGridHint(TComponent*, int row, std::string& hint, int) {
  TAdvStringGrid* races = RacesGrid;
  if (!IsDataRow(races, row)) return;
  const std::string name = races->Cells(COL_RACENAME, row);
  for (int c = RegClasses->FixedRows(); c < RegClasses->RowCount() - RegClasses->FixedFooters(); ++c) {
    const std::string className = RegClasses->Cells(COL_CLASS, c);
    if (IsBlank(className) || !IsClassInRace(RacesGrid, className, row)) continue;
    int count = 0;
    // Counts the class's races from the top down to this row, itself included. A class sailing in
    // rows 1, 3 and 4 gets 3 for row 4.
    for (int r = races->FixedRows(); r <= row; ++r)
      if (IsClassInRace(RacesGrid, className, r)) ++count;
    if (count <= 0) continue;
    if (!hint.empty()) hint += "<br>";
    // The hint is HTML, so names are escaped before they are joined to it.
    hint += "\"" + EscapeHtml(className) + "\" - гонка \"" + EscapeHtml(name) + "\" порядковый номер " + std::to_string(count) +
            " среди гонок класса ";
  }
}
