/*
 * Saves the current fleet of each participant in a class under a name, so that the distribution
 * can be used again, and answers the related menu clicks. SaveFleets asks for the name in a small
 * dialog, then writes to a store with a row per participant and a column per variant. Each refusal
 * returns before the store is touched. Only after the column is filled is the variant applied, the
 * regatta marked as changed and the temporary copy saved.
 */
#include "rotation/fleet_variant_commands.h"

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/presenter.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "platform/grid_table.h"
#include "fleets/fleet_variants.h"
#include "platform/message_form.h"
#include "rotation/fleets_window.h"
#include "rotation/rotation_regatta.h"

namespace {

// Characters that cannot stand in a variant's name: they separate names in
// a race's list and cells in the regatta file.
std::string ForbiddenNameCharacters() { return ";," + PARDELIMITER; }

// The store column whose name is the variant's, appended when missing.
int VariantColumn(TAdvStringGrid& store, const std::string& name) {
  for (int col = FIRST_FLEET_VARIANT_COL; col < store.ColCount(); ++col)
    if (store.Cells(col, 0) == name) return col;
  // A store still narrower than FIRST_FLEET_VARIANT_COL is widened past it, so the first variant
  // cannot land in the columns that describe the participant.
  const int col = std::max(store.ColCount(), FIRST_FLEET_VARIANT_COL);
  store.SetColCount(col + 1);
  store.SetCells(col, 0, name);
  return col;
}

// The store row of a participant, appended when missing.
int ParticipantRow(TAdvStringGrid& store, const std::string& className, const std::string& country,
                   const std::string& sail, const std::string& crew) {
  // Class, country and sail identify a participant. The crew is left out of the match, so a
  // changed crew finds the same row, and the crew stored there stays as first written.
  for (int row = 1; row < store.RowCount(); ++row)
    if (store.CellView(0, row) == className && store.CellView(1, row) == country && store.CellView(2, row) == sail)
      return row;
  const int row = store.RowCount();
  store.SetRowCount(row + 1);
  store.SetCells(0, row, className);
  store.SetCells(1, row, country);
  store.SetCells(2, row, sail);
  store.SetCells(3, row, crew);
  return row;
}

}  // namespace

TFleetVariantNameForm::TFleetVariantNameForm() : TForm("EditForm") {
  Caption = "Новое распределение";
  Text = Add<TLabel>("Text", "<br><b>Задайте уникальное наименование распределения<br>для дальнейшего использования в гонках");
  EditText = Add<TEdit>("EditText");
  EditText->SizeHint = {30, 40, 0};
  TComponent* buttons = Add<TPanel>("PanelButtons");
  buttons->Layout.Kind = TLayoutKind::Row;
  YesButton = buttons->Add<TButton>("YesButton", "OK");
  YesButton->ModalResult = mrOk;
  YesButton->Font.Style = fsBold;
  CancelButton = buttons->Add<TButton>("CancelButton", "Отмена");
  CancelButton->ModalResult = mrCancel;
  EditText->OnChange = [this](TComponent&) {
    const std::string stripped = DeleteChars(ForbiddenNameCharacters(), EditText->Text());
    // The text is set only when something was stripped, so a change event raised by SetText itself
    // would find nothing more to do.
    if (stripped != EditText->Text()) EditText->SetText(stripped);
  };
  ActiveControl = EditText;
  OnKeyDown = [this](int& key, int) {
    if (key == 27) {
      // Escape works like the cancel button; zeroing the key marks it as handled.
      key = 0;
      ModalResult = mrCancel;
    }
  };
}

void SayNoFleets(const std::string& className) {
  MessageForm().SayMessage("В классе <b>\"" + EscapeHtml(className) + "\"</b> нет флотов.", "w", 0);
}

bool SaveFleets(TMainForm& form) {
  const TRotationRegatta regatta(form);
  if (regatta.Fleets().empty()) {
    SayNoFleets(regatta.ClassName());
    return false;
  }
  TFleetVariantNameForm dialog;
  dialog.EditText->SetText(regatta.ClassName() + "_день_");
  const int result = dialog.ShowModal();
  // Stripped again here because the proposed text contains the class name, which may bring in
  // forbidden characters without the user typing anything. A name made only of such characters
  // ends up blank and is refused below.
  const std::string name = DeleteChars(ForbiddenNameCharacters(), dialog.EditText->Text());
  if (result != mrOk || IsBlank(name)) {
    MessageForm().SayMessage("Новое распределение не сохранено.", "e", 0);
    return false;
  }
  // A name already in use may be saved over, unless races counted in the results rely on it: a new
  // distribution would change the fleets behind them.
  const TVariantRaces races = RacesUsingVariant(form, name);
  if (!IsBlank(races.held)) {
    MessageForm().SayMessage("Нельзя заменить вариант распределения <b>\"" + EscapeHtml(name) +
                                 "\"</b><br><br>Он используется в гонках включенных в результаты:<br>" +
                                 EscapeHtml(races.held),
                             "e", 0);
    return false;
  }

  regatta.SetFleetVariant(name);
  TAdvStringGrid& store = regatta.FleetsStore();
  // An existing name gives back its own column, so saving again overwrites the fleets of the
  // participants in the grid. Rows of other classes in the store are not touched.
  const int col = VariantColumn(store, name);
  const TAdvStringGrid* grid = regatta.ClassGrid();
  if (grid) {
    // Footer rows hold no participant, and a row naming no boat has no one
    // to keep a fleet for.
    for (int row = grid->FixedRows(); row <= grid->LastDataRow(); ++row) {
      const std::string country = GetGridCell(grid, COL_COUNTRY, row);
      const std::string sail = GetGridCell(grid, COL_SAIL, row);
      if (IsBlank(country) && IsBlank(sail)) continue;
      const int at = ParticipantRow(store, regatta.ClassName(), country, sail, GetGridCell(grid, COL_FIO, row));
      store.SetCells(col, at, GetGridCell(grid, COL_FLEET, row));
    }
  }
  // Set after the store has grown, since a grid needs more columns and rows than it has fixed
  // ones. A store with only its header row skips the second call.
  if (store.ColCount() > FIRST_FLEET_VARIANT_COL) store.SetFixedCols(FIRST_FLEET_VARIANT_COL);
  if (store.RowCount() > 1) store.SetFixedRows(1);
  regatta.ApplyFleetVariant(name);
  MessageForm().SayMessage("Новое распределение сохранено <b>" + EscapeHtml(name) + "</b>", "w", 0);
  regatta.MarkChanged();
  regatta.SaveTemp();
  return true;
}

void FleetsSelectMenuClick(TMainForm& form) {
  const TRotationRegatta regatta(form);
  if (regatta.Fleets().empty()) SayNoFleets(regatta.ClassName());
}

void FleetsGridShowClick(TMainForm& form) {
  const TRotationRegatta regatta(form);
  if (regatta.Fleets().empty()) {
    SayNoFleets(regatta.ClassName());
    return;
  }
  ShowFleetsWindow(form);
}
