// The sailor dialog's crew grid: its editors and look-ups, the defaults of
// a typed name, its row keys and commands, and filling a crew row from the
// sailors dictionary.
#include <algorithm>

#include "core/default_lists.h"
#include "core/text.h"
#include "dictionaries/dictionaries_state.h"
#include "participants/participants_regatta.h"
#include "document/participant_index.h"
#include "participants/crew_grid_rows.h"
#include "participants/sailor_form.h"
#include "platform/grid_editing.h"
#include "settings/setup_form.h"

namespace {
// Connects the crew grid and the sail number field to the sailors dictionary and to values already
// in use. When a cell editor opens, its list is rebuilt; when the cell is validated, a text equal
// to a listed entry is traced back to its dictionary row, which then fills the whole crew row.
// That link depends on link_ still holding the list made for the open cell. Bulk filling raises
// filling_ so that ParamChange runs once at the end.
bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

// The two lists are emptied together because an index found in DisplayList is used directly in
// ValueList.
void myEditLink::Clear() {
  edit_.Lookup.DisplayList.clear();
  edit_.Lookup.ValueList.clear();
  ++edit_.Lookup.Revision;
}

// Compares the whole text exactly and returns the first match, so a name typed by hand without the
// details and row suffix is not taken for a choice.
std::optional<int> myEditLink::ChosenEntry(const std::string& text) const {
  const auto& shown = edit_.Lookup.DisplayList;
  const auto at = std::find(shown.begin(), shown.end(), text);
  if (at == shown.end()) return std::nullopt;
  return static_cast<int>(at - shown.begin());
}

// Searches from the right, since the value or details may contain colons themselves. For example
// "value (details):12" gives 12, while a text ending in a colon, or with a space after it, gives
// -1.
int myEditLink::EntryRow(const std::string& shown) {
  const size_t colon = shown.rfind(':');
  if (colon == std::string::npos || !AllDigits(shown.substr(colon + 1))) return -1;
  return StrToIntLenient(shown.substr(colon + 1));
}

// Runs at the end of the constructor, when the controls exist and hold their first values, so
// setting them up does not tick any of the change boxes.
void TAddSailorForm::BindHandlers() {
  for (TComponent* control : std::initializer_list<TComponent*>{BowNum, SailNum})
    control->OnChange = [this](TComponent&) { ParamChange(); };
  Class->OnChange = [this](TComponent&) { ClassChange(); };
  // A change in one of these fields also ticks its companion box, which marks the field as
  // altered, before the values are checked again.
  const auto ticking = [this](TComponent* control, TCheckBox* check) {
    control->OnChange = [this, check](TComponent&) {
      check->SetChecked(true);
      ParamChange();
    };
  };
  ticking(Country, CountryCheck);
  ticking(Coach, CoachCheck);
  ticking(Town, TownCheck);
  ticking(Team, TeamCheck);
  DopZachet->OnClickCheck = [this](TCheckListBox&, int index) {
    // A click on an extra scoring settles it for the whole group, so the flag that showed the
    // members as differing is dropped.
    if (index >= 0 && index < static_cast<int>(DopGrayed.size())) DopGrayed[static_cast<size_t>(index)] = false;
  };
  SailNum->OnLookupSelect = [this](TComponent&, int index, const std::string&) {
    SailNumLookupIndexSelect(SailNum->Lookup.DisplayList.at(static_cast<size_t>(index)));
  };
  CrewGrid->OnGetEditorType = [this](TAdvStringGrid*, int col, int row, TEditorType& type) {
    CrewGridGetEditorType(col, row, type);
  };
  // The validity flag and message offered by the grid are left alone; the handler may only replace
  // the value. Whether the dialog can be confirmed is decided by ParamChange, run when editing is
  // done.
  CrewGrid->OnCellValidate = [this](TAdvStringGrid*, int col, int row, std::string& value, bool&, std::string&) {
    CrewGridCellValidate(col, row, value);
  };
  CrewGrid->OnEditingDone = [this](TAdvStringGrid*, int, int) { ParamChange(); };
  CrewGrid->OnKeyDown = [this](TAdvStringGrid*, int& key, TShiftState shift) { CrewGridKeyDown(key, shift); };
  OnKeyDown = [this](int& key, int shift) { FormKeyDown(key, shift); };
}

// Clears the look-up first for whichever column opens, so entries from an earlier name cell cannot
// match a text validated later.
void TAddSailorForm::CrewGridGetEditorType(int col, int, TEditorType& type) {
  link_.Clear();
  const TParticipantIndex& index = regatta_.Index();
  TSailorDictionary* dic = Dictionary();
  // Values already used in the regatta come first, then those of the dictionary; duplicates are
  // merged and blanks dropped.
  const auto lookupOf = [this](const std::vector<std::string>& used, std::vector<std::string> known) {
    std::vector<std::string> values;
    AddDistinctLinesOfList(values, used, false);
    AddDistinctLinesOfList(values, known, false);
    for (const std::string& value : values)
      if (!IsBlank(value)) CrewGrid->AddComboString(Trim(value));
  };
  std::vector<std::string> list;
  switch (col) {
    case 0:
    case 5: {
      TAdvEdit& edit = link_.GetEditControl();
      // Names and ids go into one list, used by both columns 0 and 5, so a sailor can be found by
      // either from either cell.
      FillEditLookup(edit, dicNames_, dicYears_, dicIds_, dicTowns_, 0, "", true);
      FillEditLookup(edit, dicIds_, dicNames_, dicYears_, dicTowns_, 0, "", false);
      for (const std::string& shown : link_.DisplayList()) CrewGrid->AddComboString(shown);
      type = edLookup;
      break;
    }
    case 2:
      for (const char* sex : {"м", "ж", "ю", "д"}) CrewGrid->AddComboString(sex);
      type = edComboEdit;
      break;
    case 3:
      FillDefaultRanks(list, !regatta_.International(), false);
      AddDistinctLinesOfList(list, index.LookupRanks, false);
      for (const std::string& rank : list) CrewGrid->AddComboString(rank);
      type = edComboEdit;
      break;
    case 4:
      FillDefaultRoles(list);
      AddDistinctLinesOfList(list, index.LookupRoles, false);
      for (const std::string& role : list) CrewGrid->AddComboString(role);
      type = edComboEdit;
      break;
    case 6:
      if (dic) dic->GetCoaches(&list, true);
      lookupOf(index.LookupCoaches, list);
      type = edLookup;
      break;
    case 7:
      if (dic) dic->GetTowns(&list, true);
      lookupOf(index.LookupTowns, list);
      type = edLookup;
      break;
    case 8:
      if (dic) dic->GetTeams(&list, true);
      lookupOf(index.LookupTeams, list);
      type = edLookup;
      break;
    default:
      type = edNormal;
      break;
  }
}

void TAddSailorForm::CrewGridCellValidate(int col, int row, std::string& value) {
  if (col == 0 || col == 5) {
    // A dictionary entry chosen from the list fills the whole crew row.
    if (const std::optional<int> chosen = link_.ChosenEntry(value)) {
      const std::string shown = link_.DisplayList()[static_cast<size_t>(*chosen)];
      const int dicRow = myEditLink::EntryRow(shown);
      // If no dictionary row can be read from the entry, the cell still gets the bare value
      // instead of the text with its details.
      value = link_.GetEditControl().Lookup.ValueList[static_cast<size_t>(*chosen)];
      if (!IsBlank(value) && dicRow >= 0) {
        FillCrewRowFromDictionary(dicRow, row, false);
        // The value is read back because the chosen entry may belong to the other column: picking
        // a name in the id column first yields the name here, and after the row is filled the id
        // is what must stay in the cell.
        value = CrewGrid->Cells(col, row);
      }
    }
  }
  if (col != 0) return;
  const int first = CrewGrid->FixedRows();
  if (row == first && !IsBlank(value) && regatta_.CountryAsName()) Country->SetText(Trim(value));
  // Only blank roles get a default, so a role filled from the dictionary just above is kept. The
  // first crew row becomes helmsman and the second one crew; later rows get none.
  if (row == first && IsBlank(CrewGrid->Cells(4, row))) CrewGrid->SetCells(4, row, "рулевой");
  if (row == first + 1 && IsBlank(CrewGrid->Cells(4, row))) CrewGrid->SetCells(4, row, "шкотовый");
}

// Dictionary rows are counted from 0 without the header, so with one fixed row entry 12 is grid
// row 13. A negative or too large row, or no dictionary, leaves the dialog untouched.
void TAddSailorForm::FillCrewRowFromDictionary(int dictionaryRow, int targetRow, bool clear) {
  TSailorDictionary* dic = Dictionary();
  if (!dic) return;
  const TAdvStringGrid& grid = dic->SailorsGrid;
  const int source = grid.FixedRows() + dictionaryRow;
  if (dictionaryRow < 0 || source >= grid.RowCount()) return;
  const auto cell = [&](SailorColumn column) {
    const int c = dic->Column(column);
    // A dictionary that lacks the column yields an empty text.
    return c >= 0 && c < grid.ColCount() ? Trim(grid.Cells(c, source)) : std::string();
  };
  // Holds back the check that each changed field would start; it must be released before the
  // ParamChange at the end, which would otherwise return at once.
  filling_ = true;
  if (clear) {
    for (int r = CrewGrid->FixedRows(); r < CrewGrid->RowCount(); ++r)
      for (int c = 0; c < CrewGrid->ColCount(); ++c) CrewGrid->SetCells(c, r, "");
  }
  // Adding a crew member keeps a sail number already entered, together with its country; they are
  // taken when the sail is blank or everything is replaced.
  if (clear || IsBlank(SailNum->Text())) {
    Country->SetText(cell(scCountry));
    SailNum->SetText(cell(scSail));
  }
  const int row = targetRow < CrewGrid->FixedRows() ? CrewGrid->FixedRows() : targetRow;
  const SailorColumn columns[kCrewColumns] = {scName, scYear, scSex, scRank, scPosition, scId, scCoach, scTown, scTeam};
  // All nine cells are written, so blank dictionary cells erase what the row held.
  for (int c = 0; c < kCrewColumns; ++c) CrewGrid->SetCells(c, row, cell(columns[c]));
  filling_ = false;
  ParamChange();
}

// Offers the dictionary's sail numbers with class, name and year as details, but only when the
// AutoDic setting is on and a dictionary exists.
void TAddSailorForm::SailNumEnter() {
  TSailorDictionary* dic = Dictionary();
  if (!Settings().AutoDic->Checked() || !dic) return;
  std::vector<std::string> sails, classes, names, years;
  dic->GetSails(&sails);
  dic->GetValue(scClass, &classes, false);
  dic->GetNames(&names);
  dic->GetYears(&years);
  FillEditLookup(*SailNum, sails, classes, names, years, 0, Class->Text(), true);
}

void TAddSailorForm::SailNumLookupIndexSelect(const std::string& shown) {
  if (!Settings().AutoDic->Checked()) return;
  const int row = myEditLink::EntryRow(shown);
  // The -1 stands for the first crew row; the other crew rows are emptied.
  if (row >= 0) FillCrewRowFromDictionary(row, -1, true);
}

void TAddSailorForm::CrewGridKeyDown(int& key, int shift) {
  if (CrewGridKey(*CrewGrid, key, shift)) ParamChange();
}

void TAddSailorForm::CrewGridInsertRowClick() { InsertCrewRow(*CrewGrid); }

void TAddSailorForm::CrewGridCopyRowClick() {
  CopyCrewRow(*CrewGrid);
  ParamChange();
}

void TAddSailorForm::CrewGridDeleteRowClick() {
  DeleteCrewRow(*CrewGrid);
  // Removing the last filled row leaves a blank crew, so the check has to run again.
  ParamChange();
}
