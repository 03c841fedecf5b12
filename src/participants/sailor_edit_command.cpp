// Editing participants: one row in full through the sailor dialog, or a
// group of rows together (country, coach, town, team, extra scorings).
#include <memory>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/presenter.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "participants/participants_regatta.h"
#include "participants/crew_texts.h"
#include "participants/entry_keys.h"
#include "participants/sailor_commands.h"
#include "participants/sailor_form.h"
#include "participants/yacht_commands.h"
#include "platform/message_form.h"

namespace {

// Changes participants already in the class grid. SailorEditExecute turns cup regattas away, sends
// offshore ones to the yacht command, and otherwise goes by the selection: a block of data rows to
// EditGroup, a single row to EditOne. EditOne loads the row into the sailor dialog and has
// AddSailor write it back over the same row; a blank row becomes an ordinary add. EditGroup offers
// only the fields a group can share and writes the ticked ones straight into the cells of each
// row. After either dialog the page shown before is bound again, even when the user cancelled.
void EditOne(TMainForm& form, int row) {
  const TParticipantsRegatta regatta(form);
  TAdvStringGrid* grid = regatta.ClassGrid();
  std::string all;
  // Column 0 is left out, so what stands there does not make an otherwise blank row count as
  // filled.
  for (int c = 1; c < grid->ColCount(); ++c) all += grid->Cells(c, row);
  if (IsBlank(all)) {
    SailorAddExecute(form);
    return;
  }
  TTabSheet* page = regatta.ShownPage();
  auto dialog = std::make_unique<TAddSailorForm>(form);
  dialog->Caption = "Изменение участника";
  SetSailorDialogHeaders(form, *dialog, true);
  dialog->PanelChange->Visible = false;
  dialog->PanelDopZachetCheck->Visible = false;
  dialog->Class->Enabled = false;
  dialog->Class->Color = clBtnFace;
  dialog->Class->Font.Color = clNavy;
  dialog->Class->Font.Style = fsBold;
  const auto cell = [&](int col) { return GetGridCell(grid, col, row); };
  dialog->Country->SetText(cell(COL_COUNTRY));
  dialog->SailNum->SetText(cell(COL_SAIL));
  dialog->BowNum->SetText(cell(COL_BOW));
  dialog->Fleet->SetText(cell(COL_FLEET));
  regatta.IndexEntries(regatta.ClassName(), cell(COL_COUNTRY), cell(COL_SAIL), cell(COL_BOW));
  TCrewTexts cells;
  const auto columns = CrewCellColumns();
  for (int c = 0; c < kCrewColumns; ++c) cells[c] = cell(columns[c]);
  CrewCellsToGrid(cells, *dialog->CrewGrid);
  // Box i stands for column COL_PLACE + 1 + i, and any non-blank text there means the participant
  // is in that extra scoring.
  for (int i = 0; i < dialog->DopZachet->Count(); ++i)
    dialog->DopZachet->SetChecked(i, !IsBlank(cell(COL_PLACE + 1 + i)));
  dialog->DopZachet->Enabled = dialog->DopZachet->Count() > 0;
  dialog->Append->Caption = "Изменить участника";
  dialog->ParamChange();
  const int result = dialog->ShowModal();
  // Run again after the dialog closes, as for an added sailor, so that Valid below speaks for the
  // values about to be written.
  if (result == mrOk) dialog->AppendClick();
  if (result == mrOk && dialog->Valid()) {
    // The dialog only shows the fleet: the participant keeps the one it has.
    const std::string fleet = cell(COL_FLEET);
    dialog->Fleet->Items = {fleet};
    dialog->Fleet->SetItemIndex(0);
    if (AddSailor(form, *dialog, row)) {
      regatta.MarkChanged();
      if (page) regatta.SelectClassPage(page->Caption, true);
      regatta.SaveTemp();
      return;
    }
  }
  // Reached after a cancel, after values the dialog refused, and when AddSailor found no page to
  // write to; the grid keeps the old row.
  if (page) regatta.SelectClassPage(page->Caption, true);
}

// The non-blank trimmed lines of a crew cell.
std::vector<std::string> MemoLines(const std::string& cell) {
  std::vector<std::string> lines;
  // Blank lines are dropped, so a cell written back from the group dialog may have fewer lines
  // than before.
  for (std::string_view line : SplitCharMode(cell, WRAPDELIMITER))
    if (!IsBlank(line)) lines.push_back(Trim(line));
  return lines;
}

void EditGroup(TMainForm& form, int top, int bottom) {
  const TParticipantsRegatta regatta(form);
  TAdvStringGrid* grid = regatta.ClassGrid();
  TTabSheet* page = regatta.ShownPage();
  auto dialog = std::make_unique<TAddSailorForm>(form);
  TAddSailorForm& d = *dialog;
  d.Caption = "Изменение группы участников";
  d.PanelChange->Visible = true;
  d.PanelCrew->Visible = false;
  // Everything in the top panel is hidden first and the country controls are shown again after it;
  // in the other order they would vanish too.
  for (const auto& child : d.PanelTop->Children()) child->Visible = false;
  for (TComponent* control : std::initializer_list<TComponent*>{d.Country, d.CountryLabel, d.CountryCheck})
    control->Visible = control->Enabled = true;
  for (const auto& child : d.PanelChange->Children()) child->Visible = child->Enabled = true;
  d.GroupOper->SetChecked(true);

  std::string differences;
  struct Field {
    int col;
    TComponent* control;
    TCheckBox* check;
    const char* line;
  };
  const Field fields[] = {{COL_COUNTRY, d.Country, d.CountryCheck, " - разные страны"},
                          {COL_COACH, d.Coach, d.CoachCheck, " - разные тренера"},
                          {COL_TOWN, d.Town, d.TownCheck, " - разные города"},
                          {COL_TEAM, d.Team, d.TeamCheck, " - разные команды"}};
  for (const Field& field : fields) {
    std::string reference;
    for (int r = top; r <= bottom; ++r) {
      const std::string value = GetGridCell(grid, field.col, r);
      // A blank reference gives way to the next row's value, so blank, RUS, RUS still has RUS as
      // the common value, while RUS followed by a blank counts as a difference and empties the
      // field.
      if (IsBlank(reference)) reference = value;
      if (value != reference) {
        differences += "\n<ind x=\" \">" + std::string(field.line);
        // Country is the one field here that is not a memo, so a failed cast means Country.
        if (auto* memo = dynamic_cast<TMemo*>(field.control))
          memo->ClearLines();
        else
          d.Country->SetText("");
        field.check->SetChecked(false);
        break;
      }
      if (auto* memo = dynamic_cast<TMemo*>(field.control))
        memo->SetLines(MemoLines(value));
      else
        d.Country->SetText(value);
    }
  }
  const int dops = static_cast<int>(regatta.DopNames().size());
  if (dops > 0) {
    // One entry per extra scoring, 0 for a filled cell and nothing for a blank one: marks in the
    // first and third of three give 0;;0;. Rows are compared by which cells are filled, not by
    // their text.
    const auto signature = [&](int r) {
      std::string text;
      for (int i = 0; i < dops; ++i) text += (IsBlank(GetGridCell(grid, COL_PLACE + 1 + i, r)) ? "" : "0") + std::string(";");
      return text;
    };
    const std::string first = signature(top);
    for (int r = top; r <= bottom; ++r) {
      if (signature(r) != first) {
        differences += "\n<ind x=\" \"> - разные доп.зачеты";
        d.DopZachetCheck->SetChecked(false);
        for (int i = 0; i < d.DopZachet->Count(); ++i) d.DopZachet->SetChecked(i, false);
        // All the boxes are set greyed, and a box still greyed after the dialog is passed over
        // when the rows are written, so each participant keeps the mark it has there.
        d.DopGrayed.assign(static_cast<size_t>(d.DopZachet->Count()), true);
        break;
      }
      for (int i = 0; i < d.DopZachet->Count(); ++i)
        if (!IsBlank(GetGridCell(grid, COL_PLACE + 1 + i, r))) d.DopZachet->SetChecked(i, true);
    }
  }
  d.PanelDopZachetCheck->Visible = d.DopZachet->Enabled && d.DopZachet->Count() > 0;
  // Loading the common values ticks nothing: only the user's changes count.
  for (TCheckBox* check : {d.CountryCheck, d.CoachCheck, d.TownCheck, d.TeamCheck}) check->SetChecked(false);
  if (!differences.empty()) {
    MessageForm().SayMessage(
        "У изменяемой группы (" + std::to_string(bottom - top + 1) + "уч.) есть различающиеся параметры\n" +
            differences + "\n\n<b>Если эти параметры будут изменены,\n" +
            "<b>то новые значения будут заданы для всех участников группы.\n" +
            "\n<b>Для выполнения изменений значений параметров\n<b>необходимо включить переключатели \"изменить у "
            "всех\"\n<b>у тех параметров какие надо изменить.",
        "w", 0);
  }
  d.Append->Caption = "Изменить группу участников";
  d.Append->Enabled = d.Append->Visible = true;
  SetSailorDialogHeaders(form, d, false);
  const int result = d.ShowModal();
  if (result != mrOk) {
    if (page) regatta.SelectClassPage(page->Caption, true);
    return;
  }
  bool dopChanged = false;
  for (int r = top; r <= bottom; ++r) {
    // Taken before the first cell is overwritten, because CarryEntryChange is given the row's
    // former state once the new values are in place.
    const TEntryBefore before = EntryBefore(form, r);
    if (d.CountryCheck->Checked()) SetGridCell(grid, COL_COUNTRY, r, d.Country->Text());
    const std::pair<TCheckBox*, std::pair<TMemo*, int>> memos[] = {
        {d.CoachCheck, {d.Coach, COL_COACH}}, {d.TownCheck, {d.Town, COL_TOWN}}, {d.TeamCheck, {d.Team, COL_TEAM}}};
    for (const auto& [check, memo] : memos)
      if (check->Checked()) SetGridCell(grid, memo.second, r, JoinList(memo.first->Lines(), WRAPDELIMITER));
    if (d.DopZachetCheck->Checked())
      for (int i = 0; i < dops && i < d.DopZachet->Count(); ++i) {
        if (d.DopGrayed[static_cast<size_t>(i)]) continue;
        const int col = COL_PLACE + 1 + i;
        const bool blank = IsBlank(GetGridCell(grid, col, r));
        // The mark is written only into a blank cell. A cell holding 3 stays as it is when the box
        // is ticked; with the box unticked it is emptied, which also calls for a recalculation.
        if (d.DopZachet->Item(i).Checked && blank) {
          SetGridCell(grid, col, r, "0");
          dopChanged = true;
        } else if (!d.DopZachet->Item(i).Checked && !blank) {
          SetGridCell(grid, col, r, "");
          dopChanged = true;
        }
      }
    CarryEntryChange(form, r, before);
    grid->SetRowSelect(r, false);
  }
  // New country, coach, town or team values do not start this recalculation; a changed extra
  // scoring does, and only once the class has races.
  if (dopChanged && regatta.RaceCount() > 0) regatta.AutoRecalc(true, false, false);
  regatta.MarkChanged();
  if (page) regatta.SelectClassPage(page->Caption, true);
  regatta.SaveTemp();
}

}  // namespace

void SailorEditExecute(TMainForm& form) {
  const TParticipantsRegatta regatta(form);
  if (regatta.IsKubok()) {
    MessageForm().SayMessage(
        "Операция изменения участника не предусмотрена для кубковых гонок.<br><br>Можете изменить конкретную ячейку, "
        "вызвав функцию правой кнопкой мыши",
        "w", 0);
    return;
  }
  if (regatta.IsOffshore()) {
    YachtEditExecute(form);
    return;
  }
  if (!regatta.ClassGrid()) return;
  TAdvStringGrid* grid = regatta.ClassGrid();
  const TGridRect selection = grid->Selection();
  const int row = grid->Row();
  // Both ends must be data rows; a block reaching into the headers or beyond the last data row
  // falls back to the cursor row, which is checked in turn.
  if (selection.Top != selection.Bottom && selection.Top >= grid->FixedRows() &&
      selection.Bottom <= grid->LastDataRow()) {
    EditGroup(form, selection.Top, selection.Bottom);
  } else if (row >= grid->FixedRows() && row <= grid->LastDataRow()) {
    EditOne(form, row);
  }
}
