// The add, insert and edit commands of the races table: each makes the race
// dialog for one use, fills it from the regatta and the row, shows it and
// writes what was confirmed through the race row writer.
#include "races/race_dialog_commands.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/fixed_words.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/cp1251.h"
#include "core/keywords.h"
#include "core/presenter.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/class_row_cells.h"
#include "document/main_form.h"
#include "document/participant_index.h"
#include "document/progress_steps.h"
#include "document/race_record.h"
#include "fleets/fleet_variants.h"
#include "platform/message_form.h"
#include "settings/setup_form.h"
#include "platform/progress_form.h"
#include "races/protocol_cells.h"
#include "races/race_class_grid.h"
#include "races/race_commands_state.h"
#include "races/race_form.h"
#include "races/race_row_input.h"
#include "races/race_slots.h"
#include "races/races_cursor.h"
#include "races/weather_form.h"

namespace {

// Dialog result that has the input written as mrOk does, but in the add and edit commands brings
// the dialog back for another round.
constexpr int kRetry = 4;
// A protocol of more lines than this loads under the progress window.
constexpr int kProgressLines = 30;

// Keeps the insert and edit commands off the header rows and off a row index outside the grid.
bool IsDataRow(const TAdvStringGrid* grid, int row) { return row >= grid->FixedRows() && row < grid->RowCount(); }

std::string GroupCalcType(TMainForm& form, const std::string& group) {
  const int row = ClassListRow(*form.RegClasses, group);
  return row < 0 ? std::string() : form.RegClasses->Cells(COL_CALCTYPE, row);
}

}  // namespace

// The switches, digit counts and race names are taken once, at this call, while the look-ups read
// the form each time they run. FillRaceNames therefore has to run before the dialog is made, and
// the context must not outlive the form, which the look-ups hold by reference.
TRaceFormContext RaceFormContext(TMainForm& form) {
  TRaceFormContext c;
  c.Cruising = form.IsOffshore();
  c.BowNumbers = form.BowNumbers->Checked();
  c.CountryAsName = form.CountryAsName->Checked();
  c.ShortCodeList = form.RegScoresScira->Checked();
  c.EtDigits = form.ETCalcDigits->Value();
  c.CtDigits = form.CTCalcDigits->Value();
  c.OffshorePointsDigits = form.OffshorePointsDigits->Value();
  c.RaceNames = form.RaceNames;
  c.GroupOfYacht = [&form](const std::string& letters, const std::string& number) {
    const TYachtList& entries = form.ParticipantIndex().IndexEntries;
    const int found = form.findyacht(entries, clYacht("", letters, number));
    // Both a negative position and an empty slot in the list give a blank group, so the caller
    // cannot tell an unknown yacht from one without a group.
    return found >= 0 && entries[static_cast<size_t>(found)] ? entries[static_cast<size_t>(found)]->ClassName
                                                               : std::string();
  };
  c.EntriesOfGroup = [&form](const std::string& group) { return form.NumYachtsInGroup(group); };
  c.GroupCalcType = [&form](const std::string& group) { return GroupCalcType(form, group); };
  c.FleetVariants = [&form] {
    std::vector<std::string> names;
    const TAdvStringGrid& store = *form.FleetsGrid;
    // The names of the variants stand in row 0 of the store; the columns before
    // FIRST_FLEET_VARIANT_COL are not variants.
    for (int col = FIRST_FLEET_VARIANT_COL; col < store.ColCount(); ++col) names.push_back(store.Cells(col, 0));
    return names;
  };
  c.Index = &form.ParticipantIndex();
  c.ShowDoubleYachts = Settings().ShowDoubleYachts->Checked();
  c.ClassNames = form.ClassNames;
  c.ClassShortNames = form.ClassShortNames;
  c.PaintFleetColours = Settings().PaintProtocolToFleetColor->Checked();
  c.FleetColour = [&form](const std::string& className, const std::string& fleet) {
    // Every class-list row of the class names fleets; the first of the name wins.
    const TAdvStringGrid& list = *form.RegClasses;
    for (int r = list.FixedRows(); r < list.RowCount(); ++r) {
      if (list.Cells(COL_CLASS, r) != className) continue;
      for (const TFleetLine& line : ReadFleetsCell(list.Cells(COL_DIVISION, r)).Fleets)
        if (line.Name == Trim(fleet)) return line.Colour;
    }
    return std::string();
  };
  c.Regatta = RegattaTitleOf(form);
  c.Timers = form.State<TRaceCommandsState>().Timers;
  c.Clock = form.State<TRaceCommandsState>().Clock;
  return c;
}

namespace {

void FillRaceNames(TMainForm& form, int except) {
  // The list is rebuilt from the table on each call. An `except` of -1 matches no row and takes
  // every named race; the row of a race being edited leaves its own name out.
  form.RaceNames.clear();
  TAdvStringGrid* races = form.RacesGrid;
  for (int r = races->FixedRows(); r < races->RowCount(); ++r)
    if (r != except && !IsBlank(races->Cells(COL_RACENAME, r))) form.RaceNames.push_back(races->Cells(COL_RACENAME, r));
}

}  // namespace

// Sets up one of three forms of class input: a table of parameters for each group offshore, the
// fleet grid for a regatta with fleets, or a plain check list. ReadRaceDialog tells them apart by
// which control is visible, so the visibility set here decides what is read back. A raceRow of -1
// stands for a new race.
void FillRaceParticipants(TMainForm& form, TRaceForm& dialog, int raceRow) {
  if (form.IsOffshore()) {
    dialog.RaceClasses->Visible = false;
    dialog.RaceGroups->Visible = true;
    TAdvStringGrid* g = dialog.RaceGroups;
    // The header and at least one row below it are kept even without classes: 0 classes give 2
    // rows, 5 give 6.
    g->SetRowCount(1 + std::max<int>(1, static_cast<int>(form.ClassNames.size())));
    const std::string classesCell = raceRow < 0 ? std::string() : form.RacesGrid->Cells(COL_CLASSES, raceRow);
    for (size_t i = 0; i < form.ClassNames.size(); ++i) {
      const int r = 1 + static_cast<int>(i);
      const std::string& group = form.ClassNames[i];
      g->SetCells(0, r, group);
      if (raceRow >= 0) {
        // A fresh set of parameters for each group keeps the values of one group from showing in
        // the row of the next.
        RaceGroupParams p;
        GetRaceClassParams(classesCell, group, p);
        const std::string cells[] = {p.admitted, p.courseType, p.distance, p.distanceCoefficient, p.startHour,
                                     p.startMinute, p.startSecond, p.timeLimit};
        // Columns 1 to 8 follow the order of this array and 10 to 12 are set after it.
        // ReadRaceDialog hands the rows on by column number, so a column moved here moves in the
        // writer's input too.
        for (int c = 0; c < 8; ++c) g->SetCells(c + 1, r, cells[c]);
        g->SetCells(10, r, p.formula);
        g->SetCells(11, r, p.wind);
        g->SetCells(12, r, p.rpoCourseType);
      }
      // Column 9 comes from the class, not from the race, so a new race gets it as well. A class
      // beyond the end of ClassStartGroups gets a blank.
      g->SetCells(9, r, i < form.ClassStartGroups.size() ? form.ClassStartGroups[i] : std::string());
    }
    dialog.ClassesGroupBox->Caption =
        "Параметры гонки для каждой из участвующих групп (Ctrl+Delete - очистка строки)";
    return;
  }
  dialog.ClassesGroupBox->Caption = "Участвующие классы";
  if (form.Is_Regata_With_Fleets()) {
    dialog.RaceClasses->Visible = false;
    // This call also makes the fleet grid visible, which the reading back depends on.
    CreateClassRaceGrid(*form.RegClasses, form.ClassNames, *form.RacesGrid, raceRow, dialog.RaceClassesGrid);
    return;
  }
  TCheckListBox* list = dialog.RaceClasses;
  list->Clear();
  // ALL_TEXT has to stay item 0, with the classes from item 1 on, as ReadRaceDialog reads the list
  // by these positions. For a new race everything starts ticked.
  list->AddItem(ALL_TEXT, raceRow < 0);
  for (const std::string& name : form.ClassNames) list->AddItem(name, raceRow < 0);
  if (raceRow < 0) return;
  const std::string cell = form.RacesGrid->Cells(COL_CLASSES, raceRow);
  const bool all = HasItem(cell, ALL_TEXT, false);
  // ALL_TEXT in the row ticks every item. Otherwise each class is looked up as a whole name with
  // its letter case, and item 0 stays off.
  for (int i = 0; i < list->Count(); ++i) list->SetChecked(i, all || HasItem(cell, list->Item(i).Text, false));
}

namespace {

void FillFromRow(TMainForm& form, TRaceForm& dialog, int row) {
  TAdvStringGrid* races = form.RacesGrid;
  dialog.RaceName->SetText(races->Cells(COL_RACENAME, row));
  dialog.RaceGroupName->SetText(races->Cells(COL_RACEGROUP, row));
  dialog.RaceDate->SetText(races->Cells(COL_RACEDATE, row));
  dialog.RaceWeather->SetText(races->Cells(COL_WEATHER, row));
  dialog.RaceNote->SetText(races->Cells(COL_NOTE, row));
  dialog.RaceDoNotOut->SetChecked(races->Cells(COL_VIBROS, row) == "Да");
  // One column holds three cases: "Да" is a medal race, another text is a final race with its
  // place number, and blank is neither. A cell of "10" ticks the final race and sets the place to
  // 10. Nothing is unticked here, so the dialog has to be a new one.
  const std::string medal = races->Cells(COL_MEDALRACE, row);
  if (medal == "Да") {
    dialog.MedalRace->SetChecked(true);
  } else if (!IsBlank(medal)) {
    dialog.FinalRace->SetChecked(true);
    dialog.FinalRacePlace->SetValue(StrToIntLenient(medal));
  }
}

// Loads the four protocols of a row; a long one under the progress window.
// True when the progress window was shown: it closes just before the dialog shows.
bool LoadProtocols(TMainForm& form, TRaceForm& dialog, int row) {
  TAdvStringGrid* races = form.RacesGrid;
  const struct {
    TAdvStringGrid* grid;
    int col;
    const char* name;
  } protocols[] = {
      {dialog.ZoneProtocol, COL_ZONE, "Пришедшие в зону старта"},
      {dialog.StartProtocol, COL_START, "Стартовый"},
      {dialog.FinishProtocol, COL_FINISH, "Финишный"},
      {dialog.UmpairProtocol, COL_UMPAIR, "Протестовый и без места на финише"},
  };
  bool progress = false;
  for (const auto& p : protocols) {
    const std::vector<std::vector<std::string>> rows = ProtocolGridRows(races->Cells(p.col, row));
    // The limit itself still loads plainly: 30 lines go without the window, 31 open it.
    if (static_cast<int>(rows.size()) > kProgressLines) {
      BeginStepProgress("Загрузка данных ", "Загрузка гонки <" + races->Cells(COL_RACENAME, row) + ">",
                        " - загрузка протокола <" + std::string(p.name) + ">", "", static_cast<int>(rows.size()));
      // One long protocol is enough to set the flag, and later short ones do not clear it. The
      // window is left open on return; the caller has to end it.
      progress = true;
      dialog.LoadProtocol(p.grid, rows, [] { ProgressForm().ProgressNext(1); });
    } else {
      dialog.LoadProtocol(p.grid, rows);
    }
    // A cruising protocol's columns take the width of what it holds.
    if (form.IsOffshore() && !rows.empty()) p.grid->AutoSizeColumns(false, 4);
  }
  return progress;
}

std::unique_ptr<TRaceForm> MakeDialog(TMainForm& form, const std::string& title, const std::string& confirm) {
  auto dialog = std::make_unique<TRaceForm>(RaceFormContext(form));
  dialog->Caption = title;
  dialog->ConfirmButton->Caption = confirm;
  dialog->ActiveControl = dialog->RaceName;
  // The handler needs a plain pointer because the owning pointer moves out to the caller. The
  // handler is held by the dialog itself, so the pointer is good for as long as the handler is.
  TRaceForm* raw = dialog.get();
  dialog->OnWeatherButton = [&form, raw] {
    RunWeatherDialog(*raw->RaceWeather, form.State<TRaceCommandsState>().LastWeather);
  };
  return dialog;
}

// A variant chosen in the fleet grid makes the look-ups of the race at
// `raceRow` follow that distribution.
void FollowVariants(TMainForm& form, TRaceForm& dialog, int raceRow) {
  // The row is captured by value and stays fixed for the life of the dialog. The call is the one
  // the commands make themselves, except that they pass blank variants.
  dialog.SetVariantsChosen([&form, raceRow](const std::string& variants) {
    form.CreateYachtsList("", "", "", "", raceRow, false, true, raceRow, variants);
  });
}

// The participant index was just rebuilt: the dialog's lists are built
// again from it, and the dialog opens with its findings.
void OpenWithFindings(TRaceForm& dialog) {
  dialog.ClearParticipants();
  dialog.CheckProtocols(true);
}

// A class-grid header naming the race by its old identifier gets the new
// full header, in every class that sails races.
void RenameRaceHeaders(TMainForm& form, const std::string& oldId, int row) {
  // A blank identifier would equal the first line of every blank header and overwrite them all.
  if (IsBlank(oldId)) return;
  // The loop below selects one class page after another, so the page the user was on is remembered
  // here and selected again at the end.
  TTabSheet* before = form.RegattaPageControl->ActivePage();
  // A copy is walked, so the loop does not depend on the form's list staying unchanged while pages
  // are selected.
  const std::vector<std::string> names = form.ClassNames;
  for (const std::string& name : names) {
    // The page has to be selected before anything else is read: the race count, grid, column
    // range, class name and calculation type used below are those of the current class.
    if (!form.SelectClassPage(name, false, "Не выбрать страницу") || form.RaceCount <= 0) continue;
    TAdvStringGrid* grid = form.CurClassGrid;
    if (!grid) continue;
    // The header is made anew for each class because its name and calculation type go into it. The
    // race's row must already hold the new name.
    const std::string header = RaceHeaderText(form, row, true, form.CurClassName, form.CurCalcType, -1, "", false, 0);
    for (int c = form.FirstRaceCol; c <= form.LastRaceCol && c < grid->ColCount(); ++c)
      if (FirstLine(grid->Cells(c, ROW_RACENAME)) == oldId) grid->SetCells(c, ROW_RACENAME, header);
  }
  form.SelectPage(0, before, true);
}

// With no handler installed this does nothing, and the edit command then just writes the row
// without taking the race out and back.
void Activate(TMainForm& form, int row, int direction, bool recalc, bool save, bool temporary) {
  const auto& activate = form.State<TRaceCommandsState>().Activate;
  if (activate) activate(form, nullptr, row, direction, recalc, save, temporary);
}

}  // namespace

// Turns the controls into plain data, so that the writer gets the whole input in one value. The
// class input is read from one control alone, tested in the order groups table, fleet grid, check
// list.
TRaceRowInput ReadRaceDialog(const TRaceForm& d) {
  TRaceRowInput in;
  in.Name = d.RaceName->Text();
  in.Series = d.RaceGroupName->Text();
  // Passed along with the text so that a series left blank can be told from a field that was not
  // shown.
  in.SeriesShown = d.RaceGroupName->Visible;
  in.Date = d.RaceDate->Text();
  in.Weather = d.RaceWeather->Text();
  in.Note = d.RaceNote->Text();
  in.DoNotDiscard = d.RaceDoNotOut->Checked();
  in.Medal = d.MedalRace->Checked();
  in.Final = d.FinalRace->Checked();
  in.FinalPlace = d.FinalRacePlace->Value();
  if (d.RaceGroups->Visible) {
    const TAdvStringGrid* g = d.RaceGroups;
    for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
      std::vector<std::string> cells;
      // Whole rows are taken, blank ones included; no group is left out at this stage.
      for (int c = 0; c < g->ColCount(); ++c) cells.push_back(g->Cells(c, r));
      in.GroupRows.push_back(std::move(cells));
    }
  } else if (d.RaceClassesGrid->Visible) {
    const TAdvStringGrid* g = d.RaceClassesGrid;
    for (int r = g->FixedRows(); r < g->RowCount(); ++r) {
      TRaceRowInput::FleetRow fleetRow;
      bool ticked = false;
      // A row counts as ticked only when the call succeeds and also reports the box as on.
      fleetRow.Ticked = g->GetCheckBoxState(0, r, ticked) && ticked;
      fleetRow.ClassName = g->Cells(0, r);
      fleetRow.FleetsOn = FleetsOn(g->Cells(1, r));
      fleetRow.Variant = g->Cells(2, r);
      in.FleetRows.push_back(std::move(fleetRow));
    }
  } else {
    const TCheckListBox* list = d.RaceClasses;
    // The item for all classes goes into a flag of its own and not into Classes. When everything
    // is ticked, the flag is set and the classes are listed too.
    in.AllClasses = list->Count() > 0 && list->Item(0).Checked;
    for (int i = 1; i < list->Count(); ++i)
      if (list->Item(i).Checked) in.Classes.push_back(list->Item(i).Text);
  }
  in.Zone = d.ProtocolRows(d.ZoneProtocol);
  in.Start = d.ProtocolRows(d.StartProtocol);
  in.Finish = d.ProtocolRows(d.FinishProtocol);
  in.Protests = d.ProtocolRows(d.UmpairProtocol);
  return in;
}

// Adds a race and may go on editing it. `written` is -1 until the writer has accepted the input
// once; from then on it is the row of the new race, and later rounds rewrite that row instead of
// adding another.
void RaceAddExecute(TMainForm& form) {
  if (form.IsKubok()) return;
  TAdvStringGrid* races = form.RacesGrid;
  // Remembered before the work starts, for a dialog that ends without a written race.
  const RacesCursor cursor(races, races->Col(), races->Row());
  FillRaceNames(form, -1);
  auto dialog = MakeDialog(form, "Добавление гонки", "Добавить гонку");
  // Today's date alone: the start time belongs to the groups.
  const TDateTime now = form.State<TRaceCommandsState>().Clock ? form.State<TRaceCommandsState>().Clock() : Now();
  // A date value counts whole days with the time as the fraction, so floor leaves midnight:
  // 45000.75 becomes 45000.
  dialog->RaceDate->SetText(FormatRegattaDate(std::floor(now)));
  // RowCount is one past the last row, the index a row added at the end would get: with rows 0 to
  // 4 it is 5.
  form.CreateYachtsList("", "", "", "", races->RowCount(), false, true, races->RowCount(), "");
  FillRaceParticipants(form, *dialog, -1);
  FollowVariants(form, *dialog, races->RowCount());
  int written = -1;
  for (;;) {
    OpenWithFindings(*dialog);
    const int result = dialog->Show();
    if (result != mrOk && result != kRetry) break;
    // A refusal of the writer keeps the dialog open with what was typed.
    if (!form.addrace(nullptr, written, false, ReadRaceDialog(*dialog))) continue;
    // This relies on the writer leaving the grid's cursor on the row it wrote; the next round
    // passes that row back to it.
    written = races->Row();
    form.ParamsChange();
    // Each accepted round is saved at once, so cancelling a later round does not take back what an
    // earlier one wrote.
    form.SaveTemp();
    if (result == mrOk) break;
    // Further confirmations rewrite the row just written.
    FillRaceNames(form, written);
    dialog->SetRaceNames(form.RaceNames);
    dialog->Caption = "Изменение гонки";
    dialog->ConfirmButton->Caption = "Изменить гонку";
  }
  // After a write the cursor stays on the new race; it goes back only when none was added.
  if (written < 0) cursor.Restore();
}

// Inserts a race at the selected row. The class input is filled as for a new race, while the
// participant index is built for the row of the insertion.
void RaceInsertExecute(TMainForm& form) {
  if (form.IsKubok()) return;
  TAdvStringGrid* races = form.RacesGrid;
  const int row = races->Row();
  if (!IsDataRow(races, row)) return;
  FillRaceNames(form, -1);
  auto dialog = MakeDialog(form, "Вставка гонки", "Вставить гонку");
  form.CreateYachtsList("", "", "", "", row, false, true, row, "");
  FillRaceParticipants(form, *dialog, -1);
  FollowVariants(form, *dialog, row);
  // The loop repeats only on a refusal by the writer. An accepted race ends it, so one use of the
  // command cannot insert the race twice.
  for (;;) {
    OpenWithFindings(*dialog);
    const int result = dialog->Show();
    if (result != mrOk) return;
    if (form.addrace(nullptr, row, true, ReadRaceDialog(*dialog))) break;
  }
  // Reached only after an accepted write; cancelling has already returned.
  form.ParamsChange();
  form.SaveTemp();
}

void RaceEditExecute(TMainForm& form) {
  if (form.IsKubok()) return;
  TAdvStringGrid* races = form.RacesGrid;
  const int row = races->Row();
  if (!IsDataRow(races, row)) return;
  // A locked race can still be edited, but only on an explicit yes; any other answer leaves the
  // row untouched.
  if (IsRaceLocked(form.RacesGrid, row) &&
      MessageForm().SayMessage("<b>Изменение этой гонки запрещено<br>(по разным причинам)</b>"
                               "<br><br><b><font color=\"clRed\">Не выполняйте эту операцию<br>если не уверены в том "
                               "что делаете!</font></b><br><br><b>Тем не менее изменить эту гонку ?</b>",
                               "Изменение егонки", 4) != mrYes)
    return;
  // A row without a name holds no race to edit, so the command turns into adding one.
  if (IsBlank(races->Cells(COL_RACENAME, row))) {
    RaceAddExecute(form);
    return;
  }
  const RacesCursor cursor(races, races->Col(), row);
  // The old first line has to be kept before the row is written, as it is the only key to the
  // headers the classes still show.
  const std::string oldId = FirstLine(races->Cells(COL_RACENAME, row));
  FillRaceNames(form, row);
  auto dialog = MakeDialog(form, "Изменение гонки", "Изменить гонку");
  FillFromRow(form, *dialog, row);
  bool progress = LoadProtocols(form, *dialog, row);
  FillRaceParticipants(form, *dialog, row);
  FollowVariants(form, *dialog, row);
  // Replaces the race name, which MakeDialog chose as the field to start in.
  dialog->ActiveControl = dialog->FinishProtocol;
  // The identifier the class headers carry now, renewed after each write. If a race goes from "R1"
  // to "R2" and in the next round to "R3", the second renaming has to look for "R2".
  std::string currentId = oldId;
  for (;;) {
    // Built again in each round, so that the checks after a write or a refusal do not run on an
    // index made before it.
    form.CreateYachtsList("", "", "", "", row, false, true, row, "");
    OpenWithFindings(*dialog);
    // The window stays up through the checks and closes before the dialog shows. Clearing the flag
    // keeps a later round from ending it a second time.
    if (progress) EndProgress();
    progress = false;
    const int result = dialog->Show();
    if (result != mrOk && result != kRetry) break;
    form.setgridcell(races, COL_STATUS, row, "", false);
    const bool held = IsActiveRace(races->Cells(COL_RACEBUTTON, row));
    // Only a race that is active and has RaceToRecalc ticked is taken out and put back; otherwise
    // the row is written without touching the activation.
    const bool excluded = held && dialog->RaceToRecalc->Checked();
    // The exclusion sees the row as it was before the write and the inclusion sees it afterwards.
    // The order therefore has to stay: exclude, write, include.
    if (excluded) Activate(form, row, 0, false, false, true);
    if (!form.addrace(nullptr, row, false, ReadRaceDialog(*dialog))) {
      // Nothing was written: the race goes back as it was.
      if (excluded) Activate(form, row, 1, true, false, true);
      continue;
    }
    // Comes after the write, because the new header is made from the row, and before the race is
    // included again, so that the headers already carry the new identifier when Activate runs.
    RenameRaceHeaders(form, currentId, row);
    currentId = FirstLine(races->Cells(COL_RACENAME, row));
    if (excluded) Activate(form, row, 1, true, false, true);
    form.ParamsChange();
    form.SaveTemp();
    if (result == mrOk) break;
    dialog->RaceContinueEdit->SetChecked(true);
  }
  // Renaming walks through the class pages and the writer may move the cursor, so the old position
  // is set again whether the race was changed or cancelled.
  cursor.Restore();
}

// The handlers hold the form by reference, so they must not be called after it is gone. The number
// a slot passes is ignored: insert and edit work on the row the races grid's cursor is on.
void BindRaceCommands(TMainForm& form) {
  form.GridCommands.Set(RaceAddSlot, [&form](int) { RaceAddExecute(form); });
  form.GridCommands.Set(RaceInsertSlot, [&form](int) { RaceInsertExecute(form); });
  form.GridCommands.Set(RaceEditSlot, [&form](int) { RaceEditExecute(form); });
}
