// The main window driven through its grids: remembered cursors, clicks,
// double clicks, keys, the tool buttons, page switching by keys and the
// fleet and rotation buttons of the class list. Commands of other
// subsystems are reached through GridCommands.
#include <algorithm>

#include "core/colour.h"
#include "core/cell_marks.h"
#include "core/fixed_words.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/text.h"
#include "document/cell_text.h"
#include "cup/stage_slots.h"
#include "document/main_form.h"
#include "participants/participant_slots.h"
#include "platform/key_codes.h"
#include "platform/window_layout.h"
#include "races/race_slots.h"
#include "shell/find_replace.h"
#include "shell/grid_positions.h"
#include "scoring/stage_activation_slot.h"
#include "shell/tool_button_command.h"

namespace {

// The copy key is compared as a plain letter code, and the test on it also demands that Ctrl be
// the sole modifier held.
constexpr int kCopyKey = 'C';
// What a push button's frame and margins add to its caption's width.
constexpr int kButtonFrame = 16;

// Masks out everything except Shift, Alt and Ctrl, so that exact tests such as "equals ssCtrl" or
// "equals 0" are not upset by other bits the shift state may carry.
TShiftState Modifiers(TShiftState shift) { return shift & (ssShift | ssAlt | ssCtrl); }

// Header rows lie above the data and footer rows below it. With 10 rows, 1 fixed row and 1 footer,
// rows 1 to 8 pass and rows 0 and 9 do not.
bool IsDataRow(const TAdvStringGrid* grid, int row) {
  return row >= grid->FixedRows() && row < grid->RowCount() - grid->FixedFooters();
}

// Clamps the remembered cell into the grid's data area and moves the
// cursor there.
void Restore(TAdvStringGrid* grid, int& col, int& row, int lastRow) {
  // Both arguments are references into the remembered positions, so the clamped values are kept as
  // well as used. With 5 columns of which 1 is fixed, a remembered 9 becomes 4 and a remembered 0
  // becomes 1.
  col = std::min(grid->ColCount() - 1, std::max(col, grid->FixedCols()));
  // The outer limit of 0 matters when lastRow is negative, as it is for a table without rows: the
  // cursor is then sent to row 0 and not to -1.
  row = std::max(0, std::min(lastRow, std::max(row, grid->FixedRows())));
  grid->SetCol(col);
  grid->SetRow(row);
}

// A zero column or row means "where the grid's cursor is now", each judged on its own. Without a
// grid the zero itself is stored, and Restore later lifts it to the first data cell.
void Store(const TAdvStringGrid* grid, int col, int row, int& storedCol, int& storedRow) {
  storedCol = col == 0 && grid ? grid->Col() : col;
  storedRow = row == 0 && grid ? grid->Row() : row;
}

}  // namespace

// What the add, edit and delete buttons run on the page shown: the class
// list, the races table or a class page.
GridCommandSlot ToolButtonCommand(const TMainForm& f, const TSpeedButton* button) {
  // Page 0 is the class list, page 1 the races table, and every other index is treated as a class
  // page.
  const int page = f.RegattaPageControl->ActivePageIndex();
  // The cup setting changes the add and edit commands of page 1; deletion there runs the same
  // command either way.
  const bool kubok = f.IsKubok();
  if (button == f.AddButton)
    return page == 0 ? ClassAddSlot : page == 1 ? (kubok ? RegataAddSlot : RaceAddSlot) : SailorAddSlot;
  if (button == f.EditButton)
    return page == 0   ? ClassEditSlot
           : page == 1 ? (kubok ? RegataEditSlot : RaceEditSlot)
                       : (f.IsOffshore() ? YachtEditSlot : SailorEditSlot);
  // Reached for a button that is neither Add nor Edit, so the Delete button needs no test of its
  // own.
  return page == 0 ? ClassDelSlot : page == 1 ? RaceDelSlot : SailorDelSlot;
}

// --- remembered cursors

void TMainForm::StoreClassGridPos(int col, int row) {
  TGridPositions& pos = State<TGridPositions>();
  Store(CurClassGrid, col, row, pos.ClassGridCol, pos.ClassGridRow);
}

void TMainForm::RestoreClassGridPos() {
  // CurClassGrid may be null, and Restore uses its grid without a check, so the test has to stay
  // here.
  if (!CurClassGrid) return;
  TGridPositions& pos = State<TGridPositions>();
  // Footers are taken off the limit, so the cursor cannot land on a totals row: with 12 rows and 1
  // footer the last row allowed is 10.
  Restore(CurClassGrid, pos.ClassGridCol, pos.ClassGridRow, CurClassGrid->RowCount() - CurClassGrid->FixedFooters() - 1);
}

void TMainForm::storeracesgridpos(int col, int row) {
  TGridPositions& pos = State<TGridPositions>();
  Store(RacesGrid, col, row, pos.RacesGridCol, pos.RacesGridRow);
}

void TMainForm::restoreracesgridpos() {
  TGridPositions& pos = State<TGridPositions>();
  Restore(RacesGrid, pos.RacesGridCol, pos.RacesGridRow, RacesGrid->RowCount() - 1);
  // In a sport regatta the group column's merged cells are taken apart and then merged anew. The
  // split has to come first, as the other order would leave the column unmerged.
  if (IsSport()) {
    RacesGrid->SplitColumnCells(COL_RACEGROUP);
    RacesGrid->MergeColumnCells(COL_RACEGROUP);
  }
}

void TMainForm::storeregclassespos(int col, int row) {
  TGridPositions& pos = State<TGridPositions>();
  Store(RegClasses, col, row, pos.RegClassesCol, pos.RegClassesRow);
}

void TMainForm::restoreregclassespos() {
  TGridPositions& pos = State<TGridPositions>();
  Restore(RegClasses, pos.RegClassesCol, pos.RegClassesRow, RegClasses->RowCount() - 1);
}

// --- pages

void TMainForm::SelectNextPage(int direction) {
  // Steps one page and wraps at both ends. With 5 pages, going forward from page 4 gives 5 and
  // then 0, and going back from page 0 gives -1 and then 4.
  const int count = RegattaPageControl->PageCount();
  if (count == 0) return;
  // The sign alone counts: any positive direction moves one page forward, while zero or a negative
  // one moves one page back.
  int index = RegattaPageControl->ActivePageIndex() + (direction > 0 ? 1 : -1);
  if (index >= count) index = 0;
  if (index < 0) index = count - 1;
  TTabSheet* page = RegattaPageControl->Page(index);
  // Pages from index 2 on belong to classes. Their parameters are set before the page becomes
  // active and before the change handler runs, so keep these three calls in this order.
  if (index >= 2) SetClassParams(page);
  RegattaPageControl->SetActivePage(page);
  RegattaPageControlChange();
}

namespace {

// The keys that switch pages, common to the three grids.
void PageKeys(TMainForm& form, int key, TShiftState shift) {
  // The key arrives by value, so the grid's own handler still sees it afterwards. That does no
  // harm while the page keys stay different from the keys those handlers test.
  const TShiftState mods = Modifiers(shift);
  if (key == kKeyTab) {
    // Tab compares the modifiers exactly: plain Tab goes forward, Shift+Tab goes back and Ctrl+Tab
    // does nothing. The Ctrl+Page and Alt+arrow pairs below also accept further modifiers.
    if (mods == ssShift) form.SelectNextPage(-1);
    if (mods == 0) form.SelectNextPage(1);
  } else if ((key == kKeyPageUp || key == kKeyPageDown) && (mods & ssCtrl)) {
    form.SelectNextPage(key == kKeyPageUp ? -1 : 1);
  } else if ((key == kKeyLeft || key == kKeyRight) && (mods & ssAlt)) {
    form.SelectNextPage(key == kKeyLeft ? -1 : 1);
  }
}

}  // namespace

// --- class grids

void TMainForm::ClassClickCell(TAdvStringGrid*, int ARow, int ACol) {
  // The handlers of class grids work on the current class's grid and leave the sender unused. A
  // click on a header or footer row returns here and keeps the remembered cell.
  TAdvStringGrid* grid = CurClassGrid;
  if (!grid || !IsDataRow(grid, ARow)) return;
  // A click in a fixed column picks the whole row but keeps the remembered column. If column 4 of
  // row 7 was remembered, clicking the fixed cell of row 9 stores column 4 of row 9.
  if (ACol >= 0 && ACol < grid->FixedCols()) {
    grid->SelectRows(ARow, 1);
    StoreClassGridPos(State<TGridPositions>().ClassGridCol, ARow);
  } else {
    StoreClassGridPos(ACol, ARow);
  }
}

// Follows each cursor move, by keys as well as by mouse. The unnamed flag is left as the grid set
// it, so the move is not vetoed here.
void TMainForm::ClassGridCellChanging(TAdvStringGrid*, int, int, int NewRow, int NewCol, bool&) {
  StoreClassGridPos(NewCol, NewRow);
}

void TMainForm::ClassDblClickCell(TAdvStringGrid*, int ARow, int ACol) {
  TAdvStringGrid* grid = CurClassGrid;
  if (!grid || !IsDataRow(grid, ARow)) return;
  // Stored before the command runs, so that the restore after it has the double-clicked cell to go
  // back to, clamped if the grid has become smaller meanwhile.
  StoreClassGridPos(ACol, ARow);
  grid->SelectRows(ARow, 1);
  RunGridCommand(IsOffshore() ? YachtEditSlot : SailorEditSlot);
  RestoreClassGridPos();
}

// Enter and F2 open the participant, or with Ctrl the cell itself. Deletion needs Ctrl, so a bare
// Delete does nothing. The copy branch zeroes Key, a reference, so the caller finds no key left to
// handle.
void TMainForm::ClassGridKey(TAdvStringGrid*, int& Key, TShiftState Shift) {
  PageKeys(*this, Key, Shift);
  const bool ctrl = (Shift & ssCtrl) != 0;
  if (Key == kKeyEnter || Key == kKeyF2) {
    if (ctrl)
      EditCellClick();
    else
      RunGridCommand(IsOffshore() ? YachtEditSlot : SailorEditSlot);
  } else if (Key == kKeyInsert) {
    RunGridCommand(SailorAddSlot);
  } else if (Key == kKeyDelete && ctrl) {
    RunGridCommand(SailorDelSlot);
  } else if (Key == kCopyKey && Modifiers(Shift) == ssCtrl) {
    // The participant command's own key, shown beside it in the menu: it
    // copies the participant, not the cell's text.
    Key = 0;
    RunGridCommand(SailorCopySlot);
  }
}

void TMainForm::ClassGridKeyPress(TAdvStringGrid*, char& Key) {
  // Where char is signed, Cyrillic letters of a one-byte code page are negative. Without this cast
  // they would pass the "32 or less" test below and be dropped instead of starting a search.
  const unsigned char code = static_cast<unsigned char>(Key);
  // Codes 6 and 8 are let through although they lie below the printable range. They open the
  // search with an empty text, and 8 also sets the flag passed before it.
  if (code <= 32 && code != 6 && code != 8) return;
  const bool typed = code != 6 && code != 8;
  OpenSearchFromMainWindow(*this, code == 8, typed ? std::string(1, Key) : std::string());
}

void TMainForm::GridExit(TAdvStringGrid*) {
  // The class list shows its selection only while it has the focus.
  if (RegattaPageControl->ActivePageIndex() == 0) RegClassesExit(RegClasses);
}

// --- races grid

void TMainForm::RacesGridClickCell(TAdvStringGrid*, int ARow, int ACol) {
  // Column 0 is left out altogether: such a click neither moves the remembered cell nor selects a
  // row.
  if (ACol == 0) return;
  // A click in row 0 passes a zero row, which Store replaces with the row the cursor is on, so the
  // header is not remembered as a position.
  storeracesgridpos(ACol, ARow);
  // Every race row, the first one included, can be picked by its fixed cell.
  if (ACol < RacesGrid->FixedCols() && ARow >= RacesGrid->FixedRows()) RacesGrid->SelectRows(ARow, 1);
}

void TMainForm::RacesGridDblClickCell(TAdvStringGrid*, int ARow, int ACol) {
  if (ARow < RacesGrid->FixedRows() || ACol == 0) return;
  RunGridCommand(IsKubok() ? RegataEditSlot : RaceEditSlot);
}

void TMainForm::PActiveRaceClick() {
  const int row = RacesGrid->Row();
  // The command works on the cursor's row and not on a clicked one, so a cursor standing in the
  // header has to be turned away first.
  if (row < RacesGrid->FixedRows()) return;
  RacesGrid->SelectRows(row, 1);
  RunGridCommand(RaceActivateSlot, row);
}

void TMainForm::RacesGridKey(TAdvStringGrid*, int& Key, TShiftState Shift) {
  PageKeys(*this, Key, Shift);
  const bool ctrl = (Shift & ssCtrl) != 0;
  if (Key == kKeyEnter || Key == kKeyF2) {
    if (ctrl)
      RunGridCommand(RaceActivateSlot, RacesGrid->Row());
    else
      RunGridCommand(IsKubok() ? RegataEditSlot : RaceEditSlot);
  } else if (Key == kKeyInsert) {
    // Ctrl+Insert runs the insert command in any regatta, whereas plain Insert runs the add
    // command and differs for a cup.
    if (ctrl)
      RunGridCommand(RaceInsertSlot);
    else
      RunGridCommand(IsKubok() ? RegataAddSlot : RaceAddSlot);
  } else if (Key == kKeyDelete && ctrl) {
    RunGridCommand(RaceDelSlot);
  }
}

void TMainForm::RacesGridCanEditCell(TAdvStringGrid*, int ARow, int ACol, bool& CanEdit) {
  // Only cells that carry a button accept editing. Mind the order: the event gives the row first,
  // while HasButton takes the column first.
  CanEdit = RacesGrid->HasButton(ACol, ARow);
}

// --- class list

void TMainForm::RegClassesDblClickCell(TAdvStringGrid*, int ARow, int ACol) {
  if (ARow < RegClasses->FixedRows() || ACol < RegClasses->FixedCols()) return;
  const std::string name = RegClasses->Cells(COL_CLASS, RegClasses->Row());
  // A double click on a row without a class name starts a new class. For a named one the class's
  // page has to be selected first, and if that fails the edit command is not run.
  if (IsBlank(name)) {
    RunGridCommand(ClassAddSlot);
  } else if (SelectClassPage(name, false, "")) {
    RunGridCommand(ClassEditSlot);
  }
}

void TMainForm::RegClassesKey(TAdvStringGrid*, int& Key, TShiftState Shift) {
  PageKeys(*this, Key, Shift);
  if (Key == kKeyEnter || Key == kKeyF2)
    RunGridCommand(ClassEditSlot);
  else if (Key == kKeyInsert)
    RunGridCommand(ClassAddSlot);
  else if (Key == kKeyDelete && (Shift & ssCtrl))
    RunGridCommand(ClassDelSlot);
}

void TMainForm::RegClassesEnter(TAdvStringGrid*) {}
void TMainForm::RegClassesExit(TAdvStringGrid*) {}

void TMainForm::RegClassesCanEditCell(TAdvStringGrid*, int ARow, int ACol, bool& CanEdit) {
  CanEdit = RegClasses->HasButton(ACol, ARow);
}

// --- tool buttons

void TMainForm::AddButtonClick() { RunGridCommand(ToolButtonCommand(*this, AddButton)); }

void TMainForm::EditButtonClick() { RunGridCommand(ToolButtonCommand(*this, EditButton)); }

void TMainForm::DeleteButtonClick() { RunGridCommand(ToolButtonCommand(*this, DeleteButton)); }

// --- fleet and rotation buttons of the class list

void TMainForm::SetRegClasesButton() {
  if (!IsSport()) return;
  // Each row is done from scratch, so the method can be called again after the division cells
  // change.
  for (int row = RegClasses->FixedRows(); row < RegClasses->RowCount(); ++row) {
    // The old button goes before the row is sized anew, so that a row whose button is no longer
    // wanted gets back the height the sizing gives it.
    RegClasses->RemoveButton(COL_DIVISION, row);
    RegClasses->AutoSizeRow(row);
    const std::vector<std::string> lines = CellLines(getgridcell(RegClasses, COL_DIVISION, row));
    bool fleets = false;
    // The first two lines of the cell are passed over. One later line with a filled first field is
    // enough to make the row a fleets row.
    for (size_t i = 2; i < lines.size(); ++i) fleets = fleets || !IsBlank(ExtractField(lines[i], TEXTDELIMITER, 1));
    // The rotation mark counts only as the whole first line. The test for an empty list comes
    // first, because lines[0] must not be read without it.
    const bool rotation = !lines.empty() && lines[0] == PERESADKA_TEXT;
    std::string caption;
    if (fleets)
      caption = std::string("Открыть(Создать)\nтаблицу гонок\nфлотов") + (rotation ? "\nи пересадок " : "");
    else if (rotation)
      caption = "Открыть(Создать)\nтаблицу\nпересадок";
    // Neither fleets nor rotation: the row keeps its automatic height and stays without a button.
    if (caption.empty()) continue;
    const int captionLines = FieldCount(caption, "\n");
    // Allows 20 pixels for each caption line and never lowers the row. The caption with both parts
    // has 4 lines, so a row of 50 grows to 80, while one of 95 stays at 95.
    const int height = std::max(RegClasses->RowHeights(row), 20 * captionLines);
    // Its widest line in the screen's font, with room for the button's frame.
    int width = 0;
    // Fields are counted from 1, hence the loop from 1 up to and including the number of lines.
    for (int line = 1; line <= captionLines; ++line)
      width = std::max(width, MeasureText(ExtractField(caption, "\n", line), false) + kButtonFrame);
    RegClasses->SetRowHeights(row, height);
    // The column can only widen during the loop, so it ends up fitting its widest button. A line
    // measuring 120 gives a width of 136 with the frame and a column of at least 141.
    RegClasses->SetColWidths(COL_DIVISION, std::max(RegClasses->ColWidths(COL_DIVISION), width + 5));
    // The button is 5 pixels lower than its row: a row of 80 holds a button of 75.
    RegClasses->AddButton(COL_DIVISION, row, width + 5, height - 5, caption);
  }
}

// --- bindings

void TMainForm::BindGridDisplayEvents(TAdvStringGrid* grid) {
  using G = TAdvStringGrid;
  // Each handler below keeps a bare pointer to this form, so the form has to live as long as the
  // grid can raise events.
  grid->OnGetCellColor = [this](G* s, int r, int c, TGridDrawState st, TBrush& b, TFont& f) {
    ClassGridGetCellColor(s, r, c, st, b, f);
  };
  grid->OnGetCellBorder = [this](G* s, int r, int c, TPen& p, TCellBorders& b) { ClassGridGetCellBorder(s, r, c, p, b); };
  grid->OnGetCellBorderProp = [this](G* s, int r, int c, TPen& l, TPen& t, TPen& rt, TPen& b) {
    ClassGridGetCellBorderProp(s, r, c, l, t, rt, b);
  };
  // This event gives the column before the row, unlike the colour, border, hint and click events
  // around it. The types are the same, so a swap would compile unnoticed.
  grid->OnGetDisplText = [this](G* s, int c, int r, std::string& v) { ClassGridDisplText(s, c, r, v); };
  grid->OnGridHint = [this](G* s, int r, int c, std::string& h) { ClassGridHint(s, r, c, h); };
  grid->OnGetFormat = [this](G* s, int c, TSortStyle& st, std::string& p, std::string& x) {
    ClassGridGetSortFormat(s, c, st, p, x);
  };
  grid->OnRawCompare = [this](G* s, int c, int r1, int r2, int& res) { ClassGridRawCompare(s, c, r1, r2, res); };
  grid->OnCanSort = [this](G* s, int c, bool& d) { ClassGridOnCanSort(s, c, d); };
  grid->OnClickSort = [this](G* s, int c) { ClassGridOnClickSort(s, c); };
  grid->OnClickCell = [this](G* s, int r, int c) { ClassClickCell(s, r, c); };
  grid->OnDblClickCell = [this](G* s, int r, int c) { ClassDblClickCell(s, r, c); };
  grid->OnRightClickCell = [this](G* s, int r, int c) { ClassGridRightClickCell(s, r, c); };
  grid->PopupMenu = ClassGridMenu;
  // The old cell comes first and the new one after it, each as row then column.
  grid->OnCellChanging = [this](G* s, int orow, int ocol, int nrow, int ncol, bool& a) {
    ClassGridCellChanging(s, orow, ocol, nrow, ncol, a);
  };
  grid->OnKeyDown = [this](G* s, int& k, TShiftState sh) { ClassGridKey(s, k, sh); };
  grid->OnKeyPress = [this](G* s, char& k) { ClassGridKeyPress(s, k); };
  grid->OnExit = [this](G* s) { GridExit(s); };
}
