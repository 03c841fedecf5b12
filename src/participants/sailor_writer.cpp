// Writing a sport participant row from the sailor dialog.
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/cp1251.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "participants/participants_regatta.h"
#include "participants/entry_keys.h"
#include "participants/sailor_commands.h"
#include "participants/sailor_form.h"
#include "settings/setup_form.h"

// Writes the values of a confirmed dialog into the class grid, as a new row or over an existing
// one, then re-sorts and recalculates or lays out the grid. AddSailor expects CrewTexts to be
// filled already by AppendClick. The mark chosen here, which depends on whether there are races,
// fills the result cells of a new entry and of a newly joined extra scoring.
std::string StartMark(const TParticipantsRegatta& regatta) { return regatta.RaceCount() > 0 ? "?" : "-"; }

namespace {

// A new participant's row: the first empty data row, or one put in front
// of the footer rows.
int NewEntryRow(TMainForm& form) {
  const TParticipantsRegatta regatta(form);
  TAdvStringGrid* grid = regatta.ClassGrid();
  for (int r = grid->FixedRows(); r <= grid->LastDataRow(); ++r)
    if (!RowHasEntry(*grid, r, regatta.IsOffshore())) return r;
  const int row = grid->LastDataRow() + 1;
  grid->InsertRows(row, 1);
  grid->SetRow(row);
  return row;
}

std::string NamesText(TMainForm& form, const std::string& names) {
  const TParticipantsRegatta regatta(form);
  const std::string text = Trim(names);
  // With upper-case surnames the typed capitals are kept; otherwise the text is lowered first, so
  // a name typed in capitals loses them before its words are capitalized.
  if (regatta.NamesUpper()) return CapitalizeSurnames(CapitalizeWords(text));
  return CapitalizeWords(Cp1251LowerCase(text));
}

}  // namespace

bool AddSailor(TMainForm& form, TAddSailorForm& dialog, int row) {
  const TParticipantsRegatta regatta(form);
  // The page has to be selected before ClassGrid is asked for, since the grid belongs to the
  // selected class. Failure here is the only case that returns false, with nothing written.
  if (!regatta.SelectClassPage(dialog.Class->Text(), true, "Невозможно добавить/изменить участника")) return false;
  TAdvStringGrid* grid = regatta.ClassGrid();
  // Must be noted before row is replaced by a real index, since later steps treat new entries
  // differently.
  const bool isNew = row < 0;
  if (isNew) row = NewEntryRow(form);
  // Taken before the first write, because CarryEntryChange needs the old values next to the new
  // ones.
  const TEntryBefore before = EntryBefore(form, row);
  const auto put = [&](int col, const std::string& value) { SetGridCell(grid, col, row, value); };
  put(COL_COUNTRY, Trim(dialog.Country->Text()));
  put(COL_SAIL, Trim(dialog.SailNum->Text()));
  put(COL_BOW, Trim(dialog.BowNum->Text()));
  put(COL_FLEET, Trim(dialog.Fleet->Text()));
  const std::string names = NamesText(form, dialog.CrewTexts[0]);
  put(COL_FIO, names);
  if (regatta.CountryAsName()) put(COL_COUNTRY, ExtractField(names, WRAPDELIMITER, 1));
  const auto columns = CrewCellColumns();
  for (int c = 1; c < kCrewColumns; ++c) put(columns[c], Trim(dialog.CrewTexts[c]));
  const std::string mark = StartMark(regatta);
  if (isNew) {
    put(COL_PLACE, mark);
    put(COL_POINTS, mark);
    if (regatta.IsOffshore()) put(COL_SUMCTET, "");
  }
  bool dopChanged = false;
  // Extra scoring i sits in column COL_PLACE + 1 + i. Only a changed tick is written, so a place
  // already standing in a ticked scoring survives the edit.
  for (int i = 0; i < static_cast<int>(regatta.DopNames().size()) && i < dialog.DopZachet->Count(); ++i) {
    const int col = COL_PLACE + 1 + i;
    const bool blank = IsBlank(GetGridCell(grid, col, row));
    if (dialog.DopZachet->Item(i).Checked && blank) {
      put(col, mark);
      dopChanged = true;
    } else if (!dialog.DopZachet->Item(i).Checked && !blank) {
      put(col, "");
      dopChanged = true;
    }
  }
  if (!isNew) {
    // Has to come before the re-sort, after which row may point at another entry.
    CarryEntryChange(form, row, before);
  }
  ResortClassGrid(*grid);
  if (regatta.RaceCount() > 0 && (isNew || dopChanged))
    regatta.AutoRecalc(false, false, true);
  else
    regatta.LayOutClassGrid();
  return true;
}
