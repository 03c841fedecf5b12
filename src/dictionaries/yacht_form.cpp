/*
 * Shows the yacht dictionary in a grid and works in two modes, chosen by the Select box: editing
 * the dictionary, or picking one yacht for a caller. The constructor builds the controls, puts a
 * TYachtDictionary over the grid, wires the handlers and loads the file last. User actions become
 * calls on the dictionary, which keeps the rows, the numbering and the file. In picking, FormShow
 * takes the wanted yacht from the exchange edits and cursor moves refill them, so they hold the
 * chosen row when the window ends with mrOk.
 */
#include "dictionaries/yacht_form.h"

#include "dictionaries/dictionary_sort.h"
#include "platform/key_codes.h"
#include "platform/message_form.h"
#include "platform/window_layout.h"

TDicYachtForm::TDicYachtForm(const std::string& fileName) : TForm("DicYachtForm") {
  Layout.Kind = TLayoutKind::Column;
  auto* top = Add<TComponent>("TPanel", "TopPanel");
  top->Layout.Kind = TLayoutKind::Row;
  AcceptButton = top->Add<TButton>("AcceptButton", "Выбрать");
  AcceptButton->Hint = "Выбрать текущую яхту";
  AcceptButton->ModalResult = mrOk;
  RegImportButton = top->Add<TButton>("RegImportButton", "Внести данные текущей регаты");
  RegImportButton->Hint = "Согласовать данные с данными текущей регаты";
  RegImportButton->OnClick = [this](TComponent&) { RegLoadClick(); };
  LoadORC = top->Add<TButton>("LoadORC", "Загрузить данные ORC из CSV");
  LoadORC->Hint = "Загрузить данные ORC из RSV, CSV";
  LoadORC->OnClick = [this](TComponent&) { LoadORCClick(); };
  LoadRsButton = top->Add<TButton>("LoadRsButton", "Внести данные RS-2000");
  LoadRsButton->Hint = "Загрузть данные RS-2000 из файла MsExcel";
  LoadRsButton->Visible = false;
  LoadRsButton->OnClick = [this](TComponent&) { LoadRsButtonClick(); };
  LoadTotdButton = top->Add<TButton>("LoadTotdButton", "Загрузить TOTD");
  LoadTotdButton->Visible = false;
  LoadTotdButton->OnClick = [](TComponent&) {
    CurrentPresenter().ShowPlainMessage("Упс.., а загрузку TOTD я еще не сделал \n :(");
  };
  SaveButton = top->Add<TButton>("SaveButton", "Сохранить");
  SaveButton->Hint = "Записать данные справочника на диск";
  // The result can be ignored: after a failed write YachtsChanged stays set, so closing still
  // asks.
  SaveButton->OnClick = [this](TComponent&) { Dic->SaveButtonClick(); };
  CancelButton = top->Add<TButton>("CancelButton", "Закрыть");
  CancelButton->Hint = "Выход без сохранения изменений";
  CancelButton->ModalResult = mrCancel;
  Select = top->Add<TCheckBox>("Select", "Select");
  Select->Hint = "Выбрать яхту и сохранить текущие данные";
  Select->Visible = false;

  YachtsGrid = Add<TAdvStringGrid>("YachtsGrid", YACHT_COLUMN_COUNT, 3);
  YachtsGrid->Place.Stretch = 1;
  // Tall and wide enough to pick from many yachts at once.
  YachtsGrid->SizeHint.MinChars = 120;
  YachtsGrid->SizeHint.VisibleRows = 18;
  YachtsGrid->EditInPlace = true;
  YachtsGrid->SortSettings.Show = true;
  // The keys go to the grid when the window shows.
  ActiveControl = YachtsGrid;
  // The dictionary keeps a reference to the grid, so the grid must exist first and outlive it. The
  // handlers below reach the dictionary through Dic.
  Dic = std::make_unique<TYachtDictionary>(*YachtsGrid);
  StatusBar = Add<TStatusBar>("StatusBar");
  // The status bar shows plain text.
  StatusBar->AddPanel("Ctrl+Insert - вставить строку,  Ctrl+Delete - удалить строку,  Ctrl+Enter - взять яхту", 600);
  // The window keeps its place and size between showings; the column
  // widths follow the texts of each load.
  KeepsLayout = true;

  YachtsGridMenu = std::make_unique<TMenuItem>("YachtsGridMenu");
  YachtsGridInsertRow = YachtsGridMenu->Add<TMenuItem>("YachtsGridInsertRow", "Вставить строку");
  YachtsGridInsertRow->OnClick = [this](TMenuItem&) { YachtsGridInsertRowClick(); };
  YachtsGridDeleteRow = YachtsGridMenu->Add<TMenuItem>("YachtsGridDeleteRow", "Удалить строку");
  YachtsGridDeleteRow->OnClick = [this](TMenuItem&) { YachtsGridDeleteRowClick(); };
  YachtsGrid->PopupMenu = YachtsGridMenu.get();

  TAdvStringGrid& g = *YachtsGrid;
  g.OnKeyDown = [this](TAdvStringGrid*, int& key, TShiftState shift) { YachtsGridKeyDown(key, shift); };
  // Copies the row the cursor is about to enter into the exchange edits; header rows are skipped
  // so that their texts never pass for a yacht.
  g.OnCellChanging = [this](TAdvStringGrid*, int, int, int newRow, int, bool&) {
    if (newRow >= YachtsGrid->FirstDataRow() && newRow <= YachtsGrid->LastDataRow()) Dic->RowToEdits(newRow);
  };
  g.OnDblClickCell = [this](TAdvStringGrid*, int row, int) {
    if (Select->Checked() && row >= YachtsGrid->FirstDataRow()) ModalResult = mrOk;
  };
  g.OnRightClickCell = [this](TAdvStringGrid*, int row, int col) { YachtsGridRightClickCell(row, col); };
  // The dictionary fixes five columns, so editing in place starts at grid column 5, whichever
  // entry stands there.
  g.OnCanEditCell = [](TAdvStringGrid* grid, int row, int col, bool& canEdit) {
    canEdit = row >= grid->FirstDataRow() && col >= grid->FixedCols();
  };
  // Col is read at each call, since a reload may find country and name in other grid columns.
  g.OnGetFormat = [this](TAdvStringGrid*, int col, TSortStyle& style, std::string&, std::string&) {
    style = col == Dic->Col[ycCountry] || col == Dic->Col[ycName] ? ssAutomatic : ssRaw;
  };
  g.OnRawCompare = [](TAdvStringGrid* grid, int col, int row1, int row2, int& result) {
    result = DictionaryRawCompare(grid->CellView(col, row1), grid->CellView(col, row2));
  };
  g.OnGetSortKey = [](TAdvStringGrid* grid, int col, int row, std::string& key) {
    key = DictionarySortKey(grid->CellView(col, row));
  };
  BindDictionarySort(g, [this] { Dic->RenumberRows(); });
  // The scorer may put a yacht elsewhere by dragging its fixed cells; the
  // file keeps the rows in the order shown.
  g.RowMoving = true;
  g.OnRowMoved = [this](TAdvStringGrid*, int, int) { YachtsGridRowMoved(); };
  // Every change of the cells by the user marks the dictionary changed.
  editDone_ = g.OnModelChanged.Connect([this] {
    if (!loading_) Dic->YachtsChanged = true;
  });
  OnCloseQuery = [this](int) { return FormCloseQuery(); };

  // The load rewrites the grid through the same signal as a user's edit; the flag keeps that from
  // counting as a change.
  loading_ = true;
  Dic->CreateYachtsDic(fileName);
  loading_ = false;
  Caption = "Справочник крейсерских яхт;  " + Dic->YachtsFileName;
}

// Announced while the members of this class still exist; they are destroyed only after this body
// ends.
TDicYachtForm::~TDicYachtForm() { AnnounceDestroyed(); }

// Changes only the column: the cursor stays in its current row and goes to the first cell past the
// fixed ones.
void TDicYachtForm::SelectFirstDataCell() {
  YachtsGrid->SetCol(YachtsGrid->FixedCols());
  YachtsGrid->SelectRange(YachtsGrid->FixedCols(), YachtsGrid->FixedCols(), YachtsGrid->Row(), YachtsGrid->Row());
}

void TDicYachtForm::FormShow(int mainWidth, int mainHeight) {
  const bool select = Select->Checked();
  AcceptButton->Visible = select;
  AcceptButton->Enabled = select;
  rowHighlight_ = false;
  // Editing wants room for the many coefficient columns; picking keeps the
  // size the user left the window at.
  ShowWidth = select ? 0 : mainWidth * 95 / 100;
  // The multiplication must come first in integers: 1080 * 95 / 100 is 1026, while 95 / 100 alone
  // is 0.
  ShowHeight = select ? 0 : mainHeight * 95 / 100;
  if (!select) {
    // The cursor starts on a cell the keys can edit, not in the fixed
    // columns, which the keys cannot leave.
    if (YachtsGrid->Col() < YachtsGrid->FixedCols()) YachtsGrid->SetCol(YachtsGrid->FixedCols());
    return;
  }
  // Blank edits match anything, so with all three blank the first data row is found. A match also
  // refills the exchange edits from its row.
  int row = Dic->FoundYacht(Dic->Edit("YachtCountry"), Dic->Edit("YachtSail"), Dic->Edit("YachtName"));
  if (row < 0) {
    row = YachtsGrid->FirstDataRow();
    // FoundYacht leaves the edits alone when nothing matches, so they are filled here to agree
    // with the row shown.
    Dic->RowToEdits(row);
  }
  YachtsGrid->SetRow(row);
  YachtsGrid->SetCol(YachtsGrid->FixedCols());
  YachtsGrid->SelectRows(row, 1);
  rowHighlight_ = true;
}

bool TDicYachtForm::FormCloseQuery() {
  // Picking closes without a question; edits made meanwhile stay in memory and YachtsChanged stays
  // set.
  if (!Dic->YachtsChanged || Select->Checked()) return true;
  if (MessageForm().SayMessage("Закрыть справочник с потерей всех изменений ?", "Данные справочника были изменены", 1) !=
      mrYes)
    return false;
  // As the question says: the changes are dropped, the file read again.
  loading_ = true;
  // Passing the current path rereads the same file; an empty one would select the standard file.
  // The load also clears YachtsChanged.
  Dic->CreateYachtsDic(Dic->YachtsFileName);
  loading_ = false;
  return true;
}

// A cursor in the header is moved down to the first data row, so the header is never split. The
// new row takes the cursor's place and pushes the old one down. Marking the change is left to the
// callers.
void TDicYachtForm::InsertRowAt(int row) {
  row = std::max(row, YachtsGrid->FirstDataRow());
  YachtsGrid->InsertRows(row, 1);
  YachtsGrid->ClearRows(row, 1);
  YachtsGrid->SetRow(row);
  Dic->RenumberRows();
}

void TDicYachtForm::YachtsGridKeyDown(int& key, TShiftState shift) {
  const bool ctrl = (shift & ssCtrl) != 0;
  if (DictionarySortKeyDown(*YachtsGrid, key, shift)) return;
  if (key == kKeyEnter && !ctrl) {
    // The first plain Enter after a picking window opens only turns the whole-row highlight into a
    // single cell.
    if (rowHighlight_) {
      rowHighlight_ = false;
      SelectFirstDataCell();
    }
  } else if (key == kKeyEnter && ctrl) {
    if (Select->Checked()) ModalResult = mrOk;
  } else if (key == kKeyDown && !ctrl) {
    // Down on the last row appends an empty one; if it stays blank, the save removes it.
    if (YachtsGrid->Row() == YachtsGrid->LastDataRow()) {
      YachtsGrid->SetRowCount(YachtsGrid->RowCount() + 1);
      YachtsGrid->SetRow(YachtsGrid->LastDataRow());
      Dic->RenumberRows();
    }
  } else if (key == kKeyInsert && ctrl) {
    key = 0;
    InsertRowAt(YachtsGrid->Row());
    SelectFirstDataCell();
    Dic->YachtsChanged = true;
  } else if (key == kKeyDelete && ctrl) {
    key = 0;
    YachtsGridDeleteRowClick();
    SelectFirstDataCell();
    Dic->YachtsChanged = true;
  }
}

void TDicYachtForm::YachtsGridInsertRowClick() {
  InsertRowAt(YachtsGrid->Row());
  Dic->YachtsChanged = true;
}

// The row is noted before the deletion and limited afterwards: with data rows 2 to 5, deleting row
// 5 puts the cursor on 4. The only data row is emptied, not removed, so the cursor has a row to
// stand on.
void TDicYachtForm::YachtsGridDeleteRowClick() {
  const int row = YachtsGrid->Row();
  Dic->DeleteRow(row);
  YachtsGrid->SetRow(std::min(row, YachtsGrid->LastDataRow()));
  Dic->YachtsChanged = true;
}

void TDicYachtForm::YachtsGridRowMoved() {
  Dic->RenumberRows();
  Dic->YachtsChanged = true;
}

void TDicYachtForm::YachtsGridRightClickCell(int row, int col) {
  YachtsGrid->HideInplaceEdit();
  YachtsGrid->SetRow(row);
  YachtsGrid->SetCol(col);
  // The row is read back from the grid because the delete command acts on the current row, and the
  // caption must name that same yacht.
  const int r = YachtsGrid->Row();
  YachtsGridDeleteRow->Caption = "Удалить строку <" + YachtsGrid->Cells(Dic->Col[ycCountry], r) + " " +
                                 YachtsGrid->Cells(Dic->SailCol(), r) + " " + YachtsGrid->Cells(Dic->NameCol(), r) + "...>";
}
