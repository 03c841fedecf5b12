// The column chooser of the class grids and of the races table.
#include <algorithm>
#include <memory>

#include "core/column_descriptors.h"
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/columns_form.h"
#include "document/main_form.h"
#include "core/presenter.h"
#include "platform/window_layout.h"

namespace {

bool Holds(const std::vector<std::string>& list, const std::string& key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

// Adapts the shared check-list dialog to choosing columns; `columns` is how many columns the list
// is laid out in. The caller owns the dialog, which is destroyed when the handler returns.
std::unique_ptr<TColumnsForm> MakeChooser(int columns) {
  auto form = std::make_unique<TColumnsForm>();
  form->PanelMes->Visible = false;
  form->SelectNone->Visible = false;
  form->Caption = "Список колонок таблицы";
  form->ColumnsGroupBox->Caption = "Выберите нужные колонки";
  form->Columns->Columns = columns;
  form->Columns->Clear();
  return form;
}

// `Col` is a pointer, so the column's current number is compared. The result points into the
// shared table: changing its `Hidden` changes the table itself. A column without an entry gives
// nullptr.
TRacesGridColumn* RacesColumnAt(int col) {
  for (TRacesGridColumn& entry : RacesGridColumns)
    if (*entry.Col == col) return &entry;
  return nullptr;
}

}  // namespace

// Serves the class pages (index 2 and up) and the races page (index 1); on the parameters page, or
// without a current class grid, it does nothing. Cancelling either dialog leaves the hidden
// columns as they were.
void TMainForm::SelectColumnsButtonClick() {
  const int page = RegattaPageControl->ActivePageIndex();
  if (page >= 2 && CurClassGrid) {
    std::unique_ptr<TColumnsForm> form = MakeChooser(2);
    const bool cruising = IsOffshore();
    for (ColumnDescriptor& entry : ColumnDescriptors) {
      if (!ColumnInKind(entry, cruising)) continue;
      std::string header;
      // Lower indexes stand for columns repeated in each race, as SetColumns treats them, so there
      // is no single header to read and the text stays empty.
      if (entry.index >= -500) {
        const int col = ResolveColumnIndex(CurClassGrid, entry.index);
        if (CurClassGrid->IsCell(col, ROW_HEADERS)) header = CurClassGrid->Cells(col, ROW_HEADERS);
      }
      // The caption is stored in the descriptor because the answer is traced back through it, by
      // FindColumnByChooserCaption, after the dialog closes.
      SetChooserCaption(entry, header);
      const bool autoHidden = Holds(AutoHiddenColumns, entry.key);
      const bool checked = !Holds(ColumnsOffList->Lines(), entry.key) && !autoHidden;
      // The yacht's name identifies a cruising entry and is always shown.
      const bool enabled = !autoHidden && !(cruising && entry.index == COL_YACHT);
      form->Columns->AddItem(entry.chooserCaption, checked, enabled);
    }
    if (form->ShowModal() != mrOk) return;

    std::vector<std::string> off;
    for (const TCheckListItem& item : form->Columns->Items()) {
      // Disabled items are set by the program's rules, not by the user, so they must not enter the
      // user's list of hidden columns.
      if (item.Checked || !item.Enabled) continue;
      if (const ColumnDescriptor* entry = FindColumnByChooserCaption(item.Text)) off.push_back(entry->key);
    }
    // Compared before SetLines overwrites the old list.
    const bool changed = off != ColumnsOffList->Lines();
    ColumnsOffList->SetLines(off);

    SetBusyCursor(true);
    // RelayoutClasses selects the class pages one after another, so the page the user was on is
    // remembered here and selected again afterwards.
    TTabSheet* before = RegattaPageControl->ActivePage();
    SaveSetup();
    RelayoutClasses("Установка колонок");
    SetBusyCursor(false);
    SelectPage(0, before, true);
    if (changed) {
      ParamsChange();
      SaveTemp();
    }
    return;
  }

  if (page != 1) return;
  std::unique_ptr<TColumnsForm> form = MakeChooser(1);
  TAdvStringGrid* grid = RacesGrid;
  for (int c = 0; c < grid->ColCount(); ++c) {
    const TRacesGridColumn* entry = RacesColumnAt(c);
    const std::string text = ReplaceIfFound(grid->Cells(c, 0), WRAPDELIMITER, " ");
    // The first column holds the race's state and cannot be hidden.
    form->Columns->AddItem(text, entry && !entry->Hidden, c != 0);
  }
  if (form->ShowModal() != mrOk) return;

  bool changed = false;
  // An item's index equals its grid column because the loop above added one item per column in
  // order.
  for (int c = 0; c < form->Columns->Count(); ++c) {
    const TCheckListItem& item = form->Columns->Item(c);
    TRacesGridColumn* entry = item.Enabled ? RacesColumnAt(c) : nullptr;
    // The two flags are opposites: a shown column (Hidden false) left ticked gives false == false
    // and is skipped; unticked, it gives false == true and is updated.
    if (!entry || entry->Hidden == !item.Checked) continue;
    entry->Hidden = !item.Checked;
    changed = true;
    // The layout only sizes visible columns; a column shown again starts
    // narrow and is then sized to its texts.
    if (!entry->Hidden && grid->IsHiddenColumn(c)) grid->SetColWidths(c, 2);
  }
  SaveSetup();
  SetRacesGridColsRows();
  if (changed) {
    ParamsChange();
    SaveTemp();
  }
}
