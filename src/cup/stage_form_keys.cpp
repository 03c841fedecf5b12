// The stage results grid's keys and menu: rows added, inserted and removed
// with running numbers kept, Escape closing the dialog, and the menu entry
// that names the row it would remove.
#include "core/presenter.h"
#include "cup/stage_form.h"
#include "platform/key_codes.h"
#include "platform/key_target.h"
#include "platform/menus.h"

// The menu is owned by the form, while the grid gets a bare pointer to it.
void TRegatsForm::BindProtocolMenu() {
  FinishProtocolMenu = std::make_unique<TMenuItem>("FinishProtocolMenu");
  FinishProtocolInsertRow = FinishProtocolMenu->Add<TMenuItem>("FinishProtocolInsertRow", "Вставить строку");
  FinishProtocolInsertRow->OnClick = [this](TMenuItem&) { InsertResultRow(); };
  FinishProtocolDeleteRow = FinishProtocolMenu->Add<TMenuItem>("FinishProtocolDeleteRow", "Удалить строку");
  FinishProtocolDeleteRow->OnClick = [this](TMenuItem&) { DeleteResultRow(); };
  FinishProtocol->PopupMenu = FinishProtocolMenu.get();
  FinishProtocol->OnRightClickCell = [this](TAdvStringGrid* g, int row, int col) {
    // The clicked cell becomes current first, so the delete entry names and removes the row under
    // the pointer. A click on the header leaves the current row as it was.
    if (g->IsCell(col, row) && row >= g->FixedRows()) {
      g->SetRow(row);
      g->SetCol(col);
    }
    ProtocolMenuPopup();
  };
}

void TRegatsForm::ProtocolMenuPopup() {
  TAdvStringGrid* g = FinishProtocol;
  // The cell editor is closed before the caption is built from the class, sail and helmsman cells.
  g->HideInplaceEdit();
  const int row = g->Row(), col = g->Col();
  g->SetSelection({col, row, col, row});
  FinishProtocolDeleteRow->Caption =
      "Удалить строку <" + g->Cells(1, row) + " " + g->Cells(2, row) + " " + g->Cells(3, row) + "...>";
  FinishProtocolDeleteRow->Changed();
}

void TRegatsForm::InsertResultRow() {
  TAdvStringGrid* g = FinishProtocol;
  g->HideInplaceEdit();
  // The new row goes above the current one and never above the header: a current row of 0 becomes
  // 1.
  const int row = std::max(g->Row(), g->FixedRows());
  g->InsertRows(row, 1);
  g->AutoNumberCol(0);
  g->SetRow(row);
  ParamChange();
}

void TRegatsForm::DeleteResultRow() {
  TAdvStringGrid* g = FinishProtocol;
  g->HideInplaceEdit();
  const int row = g->Row();
  if (row < g->FixedRows() || row >= g->RowCount()) return;
  // Cleared first because a sole data row is not removed below. Starting at FixedCols() spares the
  // running number.
  for (int c = g->FixedCols(); c < g->ColCount(); ++c) g->SetCells(c, row, "");
  // The only data row is emptied, never removed.
  if (g->RowCount() - g->FixedRows() > 1) g->RemoveRows(row, 1);
  g->AutoNumberCol(0);
  regatta_.Beep();
  // After the last row goes, the cursor moves up: removing row 5 of a 6-row grid leaves 5 rows, so
  // row 4 becomes current.
  g->SetRow(std::min(row, g->RowCount() - 1));
  ParamChange();
  // Set outright, as ParamChange does so only while the dialog is showing.
  Changed = true;
  g->ShowInplaceEdit();
}

// Keys handled here are set to 0 at the end; others return early and keep their value for the
// grid.
void TRegatsForm::ProtocolKey(int& key, TShiftState shift) {
  TAdvStringGrid* g = FinishProtocol;
  const int row = g->Row();
  const bool lastRow = row == g->RowCount() - 1;
  if (key == kKeyEscape) {
    // Asks first when data changed; the answer Yes closes without another.
    if (!OnCloseQuery || OnCloseQuery(mrCancel)) {
      Changed = false;
      ModalResult = mrCancel;
    }
  } else if ((key == kKeyLeft || key == kKeyRight) && shift == ssAlt) {
    g->HideInplaceEdit();
  } else if (shift == 0 && lastRow && (key == kKeyDown || (key == kKeyEnter && g->Col() == g->ColCount() - 1))) {
    g->HideInplaceEdit();
    // Down in the last row, or Enter in its last cell, adds a row. Enter continues at its first
    // editable column, while Down stays in the same column.
    g->SetRowCount(g->RowCount() + 1);
    g->AutoNumberCol(0);
    g->SetRow(g->RowCount() - 1);
    if (key == kKeyEnter) g->SetCol(g->FixedCols());
    ParamChange();
  } else if (key == kKeyInsert && (shift & ~ssCtrl) == 0) {
    // Insert works with or without Ctrl, but deleting a row requires Ctrl, so plain Delete remains
    // available for editing text.
    InsertResultRow();
  } else if (key == kKeyDelete && shift == ssCtrl) {
    DeleteResultRow();
  } else {
    return;
  }
  key = 0;
}

void TRegatsForm::FormKeyDown(int& key, TShiftState shift) {
  // Escape with a modifier, or outside the four fields below, is left unhandled here.
  if (key != kKeyEscape || shift != 0) return;
  const TComponent* target = KeyTarget;
  // Escape in a field drops what was typed and closes without asking.
  if (target == RegataName || target == RegataNote || target == RegataFile || target == RegataDate) {
    Changed = false;
    ModalResult = mrCancel;
    key = 0;
  }
}
