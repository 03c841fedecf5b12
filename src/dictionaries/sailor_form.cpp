/*
 * Builds the window around one grid and a TSailorDictionary that works directly on that grid's
 * cells, so the cells themselves are the data being edited. Button, menu, mouse and key handlers
 * change rows, and the grid's change signal then sets SailorsChanged, which decides whether
 * closing must ask first. Reading the file runs under a loading flag so that its own writes do not
 * count as edits. Columns can be dragged, so handlers ask the dictionary where a column stands
 * each time instead of remembering a number. Row selection is a separate mode, entered by clicking
 * a fixed cell and left by clicking a data cell or by moving to the first data cell.
 */
#include "dictionaries/sailor_form.h"

#include <algorithm>

#include "core/default_lists.h"
#include "dictionaries/dictionary_sort.h"
#include "platform/key_codes.h"
#include "platform/message_form.h"
#include "platform/window_layout.h"

namespace {

// Both letters are tested against the whole shift state, so they act with Ctrl alone:
// Ctrl+Shift+S, for one, is let through.
constexpr int kLockKey = 'L', kSaveKey = 'S';

const char* const kLockHeaderHint = "Клик на ячейке переключает признак обновления данных при загрузке";

}  // namespace

// The static lives inside the function, so it is constructed on the first call and can be set from
// another unit's start-up code. Callers assign through the returned reference.
std::function<void(TMainForm* regatta, TAdvStringGrid& grid, bool replace)>& DictionarySearchHook() {
  static std::function<void(TMainForm*, TAdvStringGrid&, bool)> hook;
  return hook;
}

// The order matters: the dictionary is built over the finished grid, the handlers use both, and
// the file is read last, when everything it may trigger is in place.
TDicSailorsForm::TDicSailorsForm(const std::string& fileName) : TForm("DicSailorsForm") {
  Layout.Kind = TLayoutKind::Column;
  auto* top = Add<TComponent>("TPanel", "TopPanel");
  top->Layout.Kind = TLayoutKind::Row;
  RegLoadButton = top->Add<TButton>("RegLoadButton", "Внести данные текущей регаты");
  RegLoadButton->Hint = "Внести данные текущей регаты";
  RegLoadButton->OnClick = [this](TComponent&) { RegLoadButtonClick(); };
  LoadButton = top->Add<TButton>("LoadButton", "Добавить внешний справочник");
  LoadButton->OnClick = [](TComponent&) {
    CurrentPresenter().ShowPlainMessage("Упс.., а загрузку внешних справочников я еще не сделал \n :(");
  };
  FindButton = top->Add<TButton>("FindButton", "Поиск...");
  FindButton->Hint = "Поиск (Ctrl+F)...";
  FindButton->OnClick = [this](TComponent&) {
    // Regatta is read at the click, not captured here: it is still null while the constructor runs
    // and may be assigned later.
    if (DictionarySearchHook()) DictionarySearchHook()(Regatta, *SailorsGrid, false);
  };
  ReplaceButton = top->Add<TButton>("ReplaceButton", "Замена...");
  ReplaceButton->Hint = "Замена (Ctrl+H)...";
  ReplaceButton->OnClick = [this](TComponent&) {
    if (DictionarySearchHook()) DictionarySearchHook()(Regatta, *SailorsGrid, true);
  };
  SaveButton = top->Add<TButton>("SaveButton", "Сохранить");
  SaveButton->Hint = "Записать данные справочника на диск";
  SaveButton->OnClick = [this](TComponent&) { Dic->SaveButtonClick(); };
  CancelButton = top->Add<TButton>("CancelButton", "Выход");
  CancelButton->Hint = "Выход без сохранения изменений";
  CancelButton->ModalResult = mrCancel;

  SailorsGrid = Add<TAdvStringGrid>("SailorsGrid", SAILOR_COLUMN_COUNT, 2);
  SailorsGrid->Place.Stretch = 1;
  // Wide enough for the columns a sailor is told by, within 1024x700.
  SailorsGrid->SizeHint.MinChars = 120;
  SailorsGrid->SizeHint.VisibleRows = 18;
  SailorsGrid->EditInPlace = true;
  SailorsGrid->SortSettings.Show = true;
  // The keys go to the grid when the window shows.
  ActiveControl = SailorsGrid;
  Dic = std::make_unique<TSailorDictionary>(*SailorsGrid);

  HTMLStatusBar1 = Add<TStatusBar>("HTMLStatusBar1");
  // The status bar shows plain text.
  HTMLStatusBar1->AddPanel("Ctrl+Insert - вставить строку,  Ctrl+Delete - удалить строку,  Ctrl+Enter - взять яхтсмена",
                           600);

  SailorsGridMenu = std::make_unique<TMenuItem>("SailorsGridMenu");
  SailorsGridInsertRow = SailorsGridMenu->Add<TMenuItem>("SailorsGridInsertRow", "Вставить строку");
  SailorsGridInsertRow->OnClick = [this](TMenuItem&) { SailorsGridInsertRowClick(); };
  SailorsGridDeleteRow = SailorsGridMenu->Add<TMenuItem>("SailorsGridDeleteRow", "Удалить строку");
  SailorsGridDeleteRow->OnClick = [this](TMenuItem&) { SailorsGridDeleteRowClick(); };
  SailorsGrid->PopupMenu = SailorsGridMenu.get();

  // The events do not share one argument order: click, edit, alignment and hint handlers take the
  // row first, while display text, editor type and the sorting handlers take the column first.
  TAdvStringGrid& g = *SailorsGrid;
  g.OnKeyDown = [this](TAdvStringGrid*, int& key, TShiftState shift) { SailorsGridKeyDown(key, shift, true); };
  g.OnClickCell = [this](TAdvStringGrid*, int row, int col) { SailorsGridClickCell(row, col); };
  g.OnRightClickCell = [this](TAdvStringGrid*, int row, int col) { SailorsGridRightClickCell(row, col); };
  // The header and the fixed columns refuse the editor. The lock stands among the fixed columns,
  // so it is changed through ToggleLock instead.
  g.OnCanEditCell = [](TAdvStringGrid* grid, int row, int col, bool& canEdit) {
    canEdit = row >= grid->FirstDataRow() && col >= grid->FixedCols();
  };
  g.OnGetAlignment = [this](TAdvStringGrid*, int row, int col, TAlignment& align, TVAlignment&) {
    const bool centred = row == 0 || col == Dic->Column(scYear) || col == Dic->Column(scRank) || col == Dic->Column(scSex);
    align = centred ? taCenter : taLeftJustify;
  };
  // The stored lock stays "1" or anything else; only its face is a word.
  g.OnGetDisplText = [this](TAdvStringGrid*, int col, int row, std::string& value) {
    if (col == Dic->Column(scLock) && row >= SailorsGrid->FirstDataRow()) value = value == "1" ? "Не обновлять!" : " ";
  };
  g.OnGridHint = [this](TAdvStringGrid*, int row, int col, std::string& hint) {
    if (col != Dic->Column(scLock)) return;
    if (row < SailorsGrid->FirstDataRow())
      hint = kLockHeaderHint;
    else
      hint = std::string("Эта строка ") + (Dic->IsRowUpdatable(row) ? "" : "НЕ") +
             " будет обновлена при загрузке данных в справочник";
  };
  // The drop-down list belongs to the grid and is shared by its columns, so it is emptied first;
  // otherwise the ranks would still be offered in the next column edited.
  g.OnGetEditorType = [this](TAdvStringGrid* grid, int col, int, TEditorType& type) {
    grid->ClearComboString();
    std::vector<std::string> items;
    if (col == Dic->Column(scRank)) {
      // With no box attached this is false, which gives the national list.
      const bool international = International && International->Checked();
      FillDefaultRanks(items, !international, false);
    } else if (col == Dic->Column(scQualification)) {
      FillDefaultQualifications(items);
    } else if (col == Dic->Column(scPosition)) {
      FillDefaultRoles(items);
    } else if (col == Dic->Column(scSex)) {
      items = {"м", "ж", "ю", "д"};
    } else {
      type = edNormal;
      return;
    }
    type = edComboEdit;
    for (const std::string& item : items) grid->AddComboString(item);
  };
  // Every column sorts through CompareRows, so rows equal in the clicked
  // column are ordered by the columns to its right.
  g.OnGetFormat = [](TAdvStringGrid*, int, TSortStyle& style, std::string&, std::string&) { style = ssRaw; };
  g.OnRawCompare = [this](TAdvStringGrid*, int col, int row1, int row2, int& result) {
    result = CompareRows(col, row1, row2);
  };
  g.OnGetSortKey = [this](TAdvStringGrid*, int col, int row, std::string& key) { key = RowSortKey(col, row); };
  BindDictionarySort(g, [this] { Dic->RenumberRows(); });
  // Every change of the cells (edits, rows added or removed, a lock turned
  // over, a sort) marks the dictionary changed.
  gridChanged_ = g.OnModelChanged.Connect([this] {
    // Without this test a dictionary that was only opened would count as changed, and closing it
    // would ask about lost changes.
    if (!loading_) Dic->SailorsChanged = true;
  });
  // The user may move the data columns; the file keeps their new order.
  g.ColMoving = true;
  // The window keeps its place, size and column widths between showings.
  KeepsLayout = true;
  LayoutGrids = {SailorsGrid};
  g.OnColMoved = [this](TAdvStringGrid*, int, int) { Dic->LocateColumns(); };
  OnCloseQuery = [this](int) { return FormCloseQuery(); };
  // Ctrl+S saves the dictionary while its window has the keys, a value
  // still being typed included.
  OnKeyDown = [this](int& key, int shift) {
    if (key != kSaveKey || shift != ssCtrl) return;
    // A zeroed key tells the caller that it has been dealt with.
    key = 0;
    SailorsGrid->HideInplaceEdit();
    Dic->SaveButtonClick();
  };

  CreateSailorsDic(fileName);
}

// Announced while the members still exist: the dictionary and the menu are destroyed right after
// this body, before the base destructor runs.
TDicSailorsForm::~TDicSailorsForm() { AnnounceDestroyed(); }

void TDicSailorsForm::CreateSailorsDic(const std::string& fileName) {
  loading_ = true;
  Dic->CreateSailorsDic(fileName);
  loading_ = false;
  rowSelect_ = false;
  // The cursor starts on a cell the keys can edit, not in the fixed
  // columns, which the keys cannot leave.
  if (SailorsGrid->Col() < SailorsGrid->FixedCols()) SailorsGrid->SetCol(SailorsGrid->FixedCols());
  // The name comes from the dictionary, not from the argument, which is empty when the standard
  // file is meant.
  Caption = "Справочник яхтсменов;  " + Dic->SailorsFileName;
}

TSortStyle TDicSailorsForm::SortStyle(int col) const {
  // Grades and years are compared as written, the rest numbers first.
  return col == Dic->Column(scRank) || col == Dic->Column(scYear) ? ssAlphabetic : ssAutomatic;
}

// Columns left of the clicked one take no part. Sorting by column 3, two rows equal there but
// different in column 4 are ordered by column 4; 0 means equal from `col` to the last column.
// Moving a column therefore changes how ties are settled.
int TDicSailorsForm::CompareRows(int col, int row1, int row2) const {
  for (int c = col; c < SailorsGrid->ColCount(); ++c)
    if (const int order = CompareGridCells(SailorsGrid->Cells(c, row1), SailorsGrid->Cells(c, row2), SortStyle(c)))
      return order;
  return 0;
}

// Must walk the same columns with the same SortStyle as CompareRows; a change to one needs the
// same change in the other, or the two would order rows differently.
std::string TDicSailorsForm::RowSortKey(int col, int row) const {
  std::string key;
  for (int c = col; c < SailorsGrid->ColCount(); ++c) key += GridSortKey(SailorsGrid->CellView(c, row), SortStyle(c));
  return key;
}

// True lets the window close. Any answer but yes keeps it open with the edits untouched.
bool TDicSailorsForm::FormCloseQuery() {
  if (!Dic->SailorsChanged) return true;
  if (MessageForm().SayMessage("Закрыть справочник с потерей всех изменений ?", "Данные справочника были изменены", 1) !=
      mrYes)
    return false;
  // As the question says: the changes are dropped, the file read again.
  CreateSailorsDic(Dic->SailorsFileName);
  return true;
}

// Leaves row selection and moves only the column; the current row stays.
void TDicSailorsForm::SelectFirstDataCell() {
  rowSelect_ = false;
  SailorsGrid->SetCol(SailorsGrid->FixedCols());
  SailorsGrid->SelectRange(SailorsGrid->FixedCols(), SailorsGrid->FixedCols(), SailorsGrid->Row(), SailorsGrid->Row());
}

void TDicSailorsForm::InsertRowAt(int row) {
  // The upper bound is RowCount, not the last row, so that a row can be added at the end. With the
  // first data row 1 and RowCount 5, row 0 becomes 1 and row 9 becomes 5, just after the last row,
  // 4.
  row = std::clamp(row, SailorsGrid->FirstDataRow(), SailorsGrid->RowCount());
  SailorsGrid->InsertRows(row, 1);
  SailorsGrid->ClearRows(row, 1);
  SailorsGrid->SetRow(row);
  Dic->RenumberRows();
  Dic->SailorsChanged = true;
}

void TDicSailorsForm::DeleteCurrentRow() {
  const int row = SailorsGrid->Row();
  Dic->DeleteRow(row);
  // The cursor keeps its index unless that is now past the end: after deleting row 5 of 1 to 5 the
  // last row is 4, so the cursor goes to 4.
  SailorsGrid->SetRow(std::min(row, SailorsGrid->LastDataRow()));
  Dic->SailorsChanged = true;
}

void TDicSailorsForm::SailorsGridKeyDown(int& key, TShiftState shift, bool fromGrid) {
  const bool ctrl = (shift & ssCtrl) != 0;
  // Sorting keys are tried first; one that is taken there does not reach the branches below.
  if (fromGrid && DictionarySortKeyDown(*SailorsGrid, key, shift)) return;
  if (key == kLockKey && shift == ssCtrl && fromGrid) {
    // The keyboard's way to the lock, which the mouse turns in its column.
    key = 0;
    ToggleLock(SailorsGrid->Row());
    return;
  }
  // Ctrl+Enter is deliberately not matched here, and its key code is left intact for whoever
  // handles it.
  if (key == kKeyEnter && !ctrl) {
    if (rowSelect_) SelectFirstDataCell();
  } else if (key == kKeyDown && !ctrl && fromGrid) {
    // Down appends a row only from the last one; elsewhere the key is left to the grid.
    if (SailorsGrid->Row() == SailorsGrid->LastDataRow()) {
      SailorsGrid->SetRowCount(SailorsGrid->RowCount() + 1);
      SailorsGrid->SetRow(SailorsGrid->LastDataRow());
      Dic->RenumberRows();
    }
  } else if (key == kKeyInsert && ctrl) {
    key = 0;
    InsertRowAt(SailorsGrid->Row());
    SelectFirstDataCell();
  } else if (key == kKeyDelete && ctrl) {
    key = 0;
    DeleteCurrentRow();
    SelectFirstDataCell();
  }
}

void TDicSailorsForm::SailorsGridClickCell(int row, int col) {
  if (row < SailorsGrid->FirstDataRow() || row > SailorsGrid->LastDataRow()) return;
  // A click on any fixed cell selects the whole row; in the lock column it also turns the lock
  // over.
  if (col < SailorsGrid->FixedCols()) {
    rowSelect_ = true;
    SailorsGrid->SetRow(row);
    SailorsGrid->SelectRows(row, 1);
    if (col == Dic->Column(scLock)) ToggleLock(row);
    return;
  }
  rowSelect_ = false;
  SailorsGrid->SetRow(row);
  SailorsGrid->SetCol(col);
  SailorsGrid->SelectRange(col, col, row, row);
}

void TDicSailorsForm::ToggleLock(int row) {
  // Needed because Ctrl+L passes the current row without checking it.
  if (row < SailorsGrid->FirstDataRow() || row > SailorsGrid->LastDataRow()) return;
  // An updatable row gets "1" and becomes locked, a locked one gets "0". A blank lock counts as
  // open, so its first toggle stores "1" and the next "0".
  SailorsGrid->SetCells(Dic->Column(scLock), row, Dic->IsRowUpdatable(row) ? "1" : "0");
}

void TDicSailorsForm::SailorsGridRightClickCell(int row, int col) {
  if (row < SailorsGrid->FirstDataRow()) {
    // The disabled state outlasts this click, so the data-row path below has to switch the item on
    // again. Inserting stays available and uses the current row.
    SailorsGridDeleteRow->Enabled = false;
    return;
  }
  SailorsGridDeleteRow->Enabled = true;
  SailorsGridDeleteRow->Caption = "Удалить строку <" + SailorsGrid->Cells(Dic->NameCol(), row) + " ...>";
  SailorsGrid->HideInplaceEdit();
  // The menu item deletes the current row, so the clicked row must become current, or the caption
  // would name one sailor and the command remove another.
  SailorsGrid->SetRow(row);
  SailorsGrid->SetCol(col);
  SailorsGrid->SelectRange(col, col, row, row);
}

void TDicSailorsForm::SailorsGridInsertRowClick() { InsertRowAt(SailorsGrid->Row()); }

void TDicSailorsForm::SailorsGridDeleteRowClick() { DeleteCurrentRow(); }

