/*
 * Shows the saved fleet variants in a read-only grid and deletes the one in the current column.
 * The grid is a copy of the regatta's fleet store: ReadStore fills it cell for cell, so a column
 * index means the same in both. Deletion works on the store and leaves the copy alone, so the
 * window needs another ReadStore to show the result. Cell colours are looked up at drawing time
 * from the fleets of the current class.
 */
#include "rotation/fleets_window.h"

#include <algorithm>

#include "core/colours.h"
#include "core/presenter.h"
#include "core/text.h"
#include "fleets/fleet_variant_menu.h"
#include "fleets/fleet_variants.h"
#include "platform/key_codes.h"
#include "platform/message_form.h"
#include "rotation/fleet_colours.h"
#include "rotation/rotation_state.h"
#include "settings/skin.h"

TFleetsForm::TFleetsForm(TMainForm& main) : TForm("FleetsForm", "TFleetsForm"), regatta_(main) {
  Caption = "Распределение по флотам";
  KeepsLayout = true;
  FleetsGrid = Add<TAdvStringGrid>("FleetsGrid", 4, 1);
  FleetsGrid->SizeHint = {100, 0, 15};
  FleetsGrid->Place.Stretch = 1;
  DelFleet = Add<TButton>("DelFleet", "Удалить текущее распределение");
  DelFleet->OnClick = [this](TComponent&) { DelFleetClick(); };
  FleetsGrid->OnCanEditCell = [](TAdvStringGrid*, int, int, bool& canEdit) { canEdit = false; };
  FleetsGrid->OnGetCellColor = [this](TAdvStringGrid*, int row, int col, TGridDrawState, TBrush& brush, TFont&) {
    FleetsGridGetCellColor(row, col, brush);
  };
  // Zeroing the key marks Escape as handled; the window is modeless, so it closes through the
  // presenter and not by a modal result.
  OnKeyDown = [this](int& key, int) {
    if (key != kKeyEscape) return;
    key = 0;
    CurrentPresenter().CloseModeless(*this);
  };
  LayoutGrids.push_back(FleetsGrid);
  ApplySkinFont(*this);
  ApplyGridSkin(*FleetsGrid);
  ReadStore();
}

void TFleetsForm::ReadStore() {
  const TAdvStringGrid& store = regatta_.FleetsStore();
  // The position is taken before the resizing below can move it, and clamped at the end because
  // the store may have shrunk.
  const int col = FleetsGrid->Col(), row = FleetsGrid->Row();
  // Fixed counts must stay below the total counts, so they drop to zero while the size changes and
  // come back once the cells are filled.
  FleetsGrid->SetFixedRows(0);
  FleetsGrid->SetFixedCols(0);
  FleetsGrid->SetColCount(std::max(1, store.ColCount()));
  FleetsGrid->SetRowCount(std::max(1, store.RowCount()));
  for (int r = 0; r < store.RowCount(); ++r)
    for (int c = 0; c < store.ColCount(); ++c) FleetsGrid->SetCells(c, r, store.CellView(c, r));
  // A cleared store has no headers over the participant's columns.
  const char* const headers[] = {"Класс", "Страна", "Парус", "Участник"};
  // Only blank headers are filled in. The array has four entries, so FIRST_FLEET_VARIANT_COL must
  // not grow past 4 without more of them.
  for (int c = 0; c < FIRST_FLEET_VARIANT_COL && c < FleetsGrid->ColCount(); ++c)
    if (IsBlank(FleetsGrid->CellView(c, 0))) FleetsGrid->SetCells(c, 0, headers[c]);
  // At least one column stays scrollable: a one-column grid gets no fixed column whatever the
  // store says.
  FleetsGrid->SetFixedCols(std::min(store.FixedCols(), FleetsGrid->ColCount() - 1));
  FleetsGrid->SetFixedRows(std::min(store.FixedRows(), FleetsGrid->RowCount() - 1));
  FleetsGrid->SetCol(std::clamp(col, 0, FleetsGrid->ColCount() - 1));
  FleetsGrid->SetRow(std::clamp(row, 0, FleetsGrid->RowCount() - 1));
}

void TFleetsForm::FormShow() {
  ReadStore();
  FleetsGrid->AutoSizeColumns(true, 4);
  FleetsGrid->AutoSizeRows(true, 2);
  ActiveControl = FleetsGrid;
}

void TFleetsForm::FleetsGridGetCellColor(int row, int col, TBrush& brush) {
  if (col < FleetsGrid->FixedCols()) return;
  if (!FleetColour(regatta_.Fleets(), regatta_.FleetColors(), std::string(FleetsGrid->CellView(col, row)), brush.Color))
    brush.Color = clWindow;
}

void TFleetsForm::DelFleetClick() {
  TAdvStringGrid& store = regatta_.FleetsStore();
  const int col = FleetsGrid->Col();
  // The upper bound matters because the grid keeps one column even for an empty store, and may
  // still show columns the store has lost.
  if (col < FIRST_FLEET_VARIANT_COL || col >= store.ColCount()) {
    MessageForm().SayMessage("Выберите колонку распределения, которое нужно удалить.", "w", 0);
    return;
  }
  const std::string name = store.Cells(col, 0);
  const TVariantRaces races = RacesUsingVariant(regatta_.Form(), name);
  // Races in the results block the deletion; the other races that use the variant are only listed
  // in the question.
  if (!IsBlank(races.held)) {
    MessageForm().SayMessage("Нельзя удалить вариант распределения <b>\"" + EscapeHtml(name) +
                                 "\"</b><br><br>Он используется в гонках включенных в результаты:<br>" +
                                 EscapeHtml(races.held),
                             "e", 0);
    return;
  }
  std::string question = "Удалить вариант распределения <b>\"" + EscapeHtml(name) + "\"</b>?<br>";
  if (!races.other.empty()) {
    question += "<br>Он используется в не проведенных гонках:<br>";
    question += EscapeHtml(races.other);
  }
  if (MessageForm().SayMessage(question, "Удаление распределения", 4) != mrYes) return;
  store.RemoveCols(col, 1);
  // With the last variant gone only the participant's columns remain, and fixed ones need a
  // scrollable column beside them.
  if (store.ColCount() <= FIRST_FLEET_VARIANT_COL) store.SetFixedCols(0);
  regatta_.MarkChanged();
  regatta_.SaveTemp();
}

void ShowFleetsWindow(TMainForm& form) {
  TFleetsForm& window = RotationState(form).FleetsWindow();
  window.FormShow();
  CurrentPresenter().ShowModeless(window);
}
