// The class dialog's two lists: fleets with their colours, and extra
// scorings. Each row keeps, in a hidden last column, the position of the
// stored entry it came from, so that rows inserted or removed in between
// never hand one entry's data to another.
#include <algorithm>

#include "core/colours.h"
#include "core/presenter.h"
#include "core/text.h"
#include "participants/class_form.h"
#include "participants/fleet_colours.h"
#include "platform/key_codes.h"

namespace {

// The fleet grid holds the name in column 0 and the colour in column 1; the extra-scoring grid
// holds the name, the first place and the removal text in columns 0 to 2, so its origin sits one
// column further.
constexpr int kFleetOriginCol = 2, kDopOriginCol = 3;

int DataRows(const TAdvStringGrid& grid) { return grid.RowCount() - grid.FixedRows(); }

// The lower bound of 0 turns a negative number into the mark of a row that has no stored entry
// behind it.
int OriginOf(const TAdvStringGrid& grid, int col, int row) { return std::max(0, StrToIntLenient(grid.Cells(col, row))); }

}  // namespace

// Empties the origin column as well, so a row reused for a new entry loses its link to the stored
// one.
void TAddClassForm::ClearGridRow(TAdvStringGrid& grid, int row) {
  for (int c = 0; c < grid.ColCount(); ++c) grid.SetCells(c, row, "");
}

// Removes the row when another data row remains; otherwise empties it. The
// row at the same place (or the last) becomes the current one.
void TAddClassForm::RemoveGridRow(TAdvStringGrid& grid, int row) {
  if (row < grid.FixedRows() || row >= grid.RowCount()) return;
  // For the only data row this is the whole effect: it stays as a blank row to type into.
  ClearGridRow(grid, row);
  if (DataRows(grid) > 1) grid.RemoveRows(row, 1);
  // With one header row and RowCount 4, removing row 3 leaves RowCount 3, and min(3, 2) makes row
  // 2 current.
  grid.SetRow(std::min(row, grid.RowCount() - 1));
}

// --- typing into the lists

void TAddClassForm::BindGridEditing() {
  FleetGrid->EditInPlace = true;
  DopGrid->EditInPlace = true;
  // The origin columns are the program's own; the action column is set by
  // the delete button only.
  FleetGrid->OnCanEditCell = [](TAdvStringGrid*, int, int col, bool& canEdit) { canEdit = col < kFleetOriginCol; };
  DopGrid->OnCanEditCell = [](TAdvStringGrid*, int, int col, bool& canEdit) { canEdit = col < 2; };
  DopGrid->SetColumnEditor(1, edNumeric);
  // The choices are worked out when the grid asks for the editor, so they follow the names the
  // other rows hold at that moment.
  FleetGrid->OnGetEditorType = [this](TAdvStringGrid* grid, int col, int row, TEditorType& type) {
    if (col != 0) return;
    type = edComboEdit;
    for (const std::string& word : FleetNameChoices(row)) grid->AddComboString(word);
  };
  FleetGrid->OnCellValidate = [](TAdvStringGrid* grid, int col, int row, std::string& value, bool&, std::string&) {
    if (col != 0) return;
    value = CleanFleetName(value);
    // A colour word chosen as the name brings its colour along.
    const TColor colour = FleetColourByName(value);
    // clWindow means that the name brings no colour. Comparing with the text in the cell keeps a
    // colour picked by hand when the same name is merely confirmed again.
    if (colour != clWindow && Trim(value) != Trim(grid->Cells(0, row)))
      grid->SetCells(1, row, FleetColourText(colour));
  };
}

// --- fleets

void TAddClassForm::SetFleetColourButtons() {
  // Has to run after rows are added, inserted or removed, so that each data row has its button.
  // The old button is taken off first, which lets the method run repeatedly over the same rows.
  for (int r = FleetGrid->FixedRows(); r < FleetGrid->RowCount(); ++r) {
    FleetGrid->RemoveButton(1, r);
    FleetGrid->AddButton(1, r, FleetGrid->ColWidths(1), FleetGrid->RowHeights(FleetGrid->FixedRows()), "...");
  }
  FleetGrid->SetCol(0);
}

void TAddClassForm::AddFleetClick() {
  int target = -1;
  const int first = FleetGrid->FixedRows();
  // An empty list still shows one blank data row; the new fleet takes that row instead of leaving
  // it blank above.
  if (DataRows(*FleetGrid) == 1 && IsBlank(FleetGrid->Cells(0, first))) target = first;
  if (target < 0) {
    FleetGrid->SetRowCount(FleetGrid->RowCount() + 1);
    target = FleetGrid->RowCount() - 1;
  }
  FleetGrid->SetRow(target);
  ClearGridRow(*FleetGrid, target);
  // The suggested name goes by the place in the list: with one header row, target 3 gives position
  // 2, the third colour word. Past the end of the words the row stays blank.
  const size_t position = static_cast<size_t>(target - first);
  const std::vector<std::string>& words = FleetColourWords();
  if (position < words.size()) {
    FleetGrid->SetCells(0, target, words[position]);
    FleetGrid->SetCells(1, target, FleetColourText(FleetColourByName(words[position])));
  }
  SetFleetColourButtons();
}

void TAddClassForm::DelFleetClick() {
  RemoveGridRow(*FleetGrid, FleetGrid->Row());
  SetFleetColourButtons();
}

// Handled keys run on to the end, where the key is zeroed; any other key returns early with its
// value untouched, so the grid can still act on it.
TAddClassForm::TListKey TAddClassForm::ListGridKeyDown(TAdvStringGrid& grid, int& key, TShiftState shift) {
  const bool ctrl = shift & ssCtrl;
  TListKey done = TListKey::None;
  if (key == kKeyEnter) {
    // Bound to the same condition as the button, so a name that ParamChange refused cannot be
    // confirmed from a list. Enter without Ctrl is used up and does nothing.
    if (ctrl && Append->Enabled) ModalResult = mrOk;
  } else if (key == kKeyEscape) {
    // Kept from the dialog, so a slip of the key in a list closes nothing.
  } else if (key == kKeyDown && !ctrl && grid.Row() == grid.RowCount() - 1) {
    // Reached only from the last row; higher up, Down falls through to the final branch and stays
    // ordinary movement.
    grid.SetRowCount(grid.RowCount() + 1);
    grid.SetRow(grid.RowCount() - 1);
    ClearGridRow(grid, grid.Row());
    done = TListKey::Appended;
  } else if (key == kKeyInsert && ctrl) {
    // With the header current (row 0, one fixed row) the new row goes in at 1, never above the
    // header.
    const int row = std::max(grid.Row(), grid.FixedRows());
    grid.InsertRows(row, 1);
    ClearGridRow(grid, row);
    grid.SetRow(row);
    done = TListKey::Inserted;
  } else if (key == kKeyDelete && ctrl) {
    RemoveGridRow(grid, grid.Row());
    Beep();
    done = TListKey::Removed;
  } else {
    return TListKey::None;
  }
  key = 0;
  return done;
}

void TAddClassForm::FleetGridKeyDown(int& key, TShiftState shift) {
  if (ListGridKeyDown(*FleetGrid, key, shift) != TListKey::None) SetFleetColourButtons();
}

void TAddClassForm::FleetGridButtonClick(int col, int row) {
  if (row < FleetGrid->FixedRows() || row >= FleetGrid->RowCount()) return;
  FleetGrid->SetCol(col);
  // The picker opens on the colour in the cell; if that gives clWindow, on the one that goes with
  // the fleet's name.
  TColor start = HtmlToColor(FleetGrid->Cells(1, row), clWindow);
  if (start == clWindow) start = FleetColourByName(FleetGrid->Cells(0, row));
  const std::optional<TColor> chosen = CurrentPresenter().ChooseColour(start);
  if (!chosen) return;
  FleetGrid->SetCells(1, row, FleetColourText(*chosen));
}

// The row's own name is left out of the comparison, so the word it already uses stays among its
// choices.
std::vector<std::string> TAddClassForm::FleetNameChoices(int row) const {
  std::vector<std::string> choices;
  for (const std::string& word : FleetColourWords()) {
    bool used = false;
    for (int r = FleetGrid->FixedRows(); r < FleetGrid->RowCount(); ++r)
      if (r != row && Trim(FleetGrid->Cells(0, r)) == word) used = true;
    if (!used) choices.push_back(word);
  }
  return choices;
}

void TAddClassForm::FillFleets(const std::vector<TFleetLine>& fleets) {
  const int first = FleetGrid->FixedRows();
  // At least one data row is kept even without fleets; the clearing below empties it of what an
  // earlier fill may have left.
  FleetGrid->SetRowCount(first + std::max<int>(1, static_cast<int>(fleets.size())));
  ClearGridRow(*FleetGrid, first);
  for (size_t i = 0; i < fleets.size(); ++i) {
    const int row = first + static_cast<int>(i);
    FleetGrid->SetCells(0, row, fleets[i].Name);
    FleetGrid->SetCells(1, row, fleets[i].Colour);
    // Counted from 1, because 0 marks a row added in the dialog.
    FleetGrid->SetCells(kFleetOriginCol, row, std::to_string(i + 1));
  }
  SetFleetColourButtons();
}

// Rows with a blank name are dropped, so a place in the result need not match the stored place. If
// the second of three stored fleets is deleted, the result has two rows with origins 1 and 3.
std::vector<TFleetRow> TAddClassForm::FleetRows() const {
  std::vector<TFleetRow> rows;
  for (int r = FleetGrid->FixedRows(); r < FleetGrid->RowCount(); ++r) {
    // Names may not hold the separators of the cell they are stored in.
    const std::string name = Trim(CleanFleetName(FleetGrid->Cells(0, r)));
    if (IsBlank(name)) continue;
    rows.push_back({name, Trim(FleetGrid->Cells(1, r)), OriginOf(*FleetGrid, kFleetOriginCol, r)});
  }
  return rows;
}

// --- extra scorings

void TAddClassForm::AddDopClick() {
  DopGrid->SetRowCount(DopGrid->RowCount() + 1);
  const int row = DopGrid->RowCount() - 1;
  DopGrid->SetRow(row);
  ClearGridRow(*DopGrid, row);
  // The suggested first place; the origin stays blank, as the row has no stored scoring yet.
  DopGrid->SetCells(1, row, "1");
}

// Only marks the row: it keeps its name and origin, and DopRows returns it with Removed set, so
// the caller can tell which stored scoring is meant.
void TAddClassForm::DelDopClick() {
  const int row = DopGrid->Row();
  if (row < DopGrid->FixedRows() || row >= DopGrid->RowCount()) return;
  DopGrid->SetCells(2, row, DOP_REMOVED_TEXT);
}

// ListGridKeyDown has already made the inserted row current, so Row() is the one to complete.
void TAddClassForm::DopGridKeyDown(int& key, TShiftState shift) {
  // An inserted extra scoring starts at first place 1; an appended one blank.
  if (ListGridKeyDown(*DopGrid, key, shift) == TListKey::Inserted) DopGrid->SetCells(1, DopGrid->Row(), "1");
}

void TAddClassForm::FillDops(const std::vector<std::string>& names, const std::vector<std::string>& firstPlaces) {
  const int first = DopGrid->FixedRows();
  DopGrid->SetRowCount(first + std::max<int>(1, static_cast<int>(names.size())));
  ClearGridRow(*DopGrid, first);
  for (size_t i = 0; i < names.size(); ++i) {
    const int row = first + static_cast<int>(i);
    DopGrid->SetCells(0, row, names[i]);
    // The list of first places may be shorter than the names: with three names and two places, the
    // third cell stays blank.
    DopGrid->SetCells(1, row, i < firstPlaces.size() ? firstPlaces[i] : std::string());
    DopGrid->SetCells(kDopOriginCol, row, std::to_string(i + 1));
  }
}

std::vector<TDopRow> TAddClassForm::DopRows() const {
  std::vector<TDopRow> rows;
  for (int r = DopGrid->FixedRows(); r < DopGrid->RowCount(); ++r) {
    const std::string name = Trim(DopGrid->Cells(0, r));
    if (IsBlank(name)) continue;
    // The values follow the field order of TDopRow. Removed depends on the exact text that
    // DelDopClick writes.
    rows.push_back({name, Trim(DopGrid->Cells(1, r)), Trim(DopGrid->Cells(2, r)) == DOP_REMOVED_TEXT,
                    OriginOf(*DopGrid, kDopOriginCol, r)});
  }
  return rows;
}
