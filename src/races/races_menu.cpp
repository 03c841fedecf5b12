#include "races/races_menu.h"

#include "document/main_form.h"

// The add, insert and edit commands keep their places until the race dialog
// comes; the others run on the races table's current row.
MenuDecl RacesMenu(TMainForm& f) {
  using G = TMainForm::GridCommand;
  auto onRow = [&f] {
    TAdvStringGrid* races = f.RacesGrid;
    return races->Row() >= races->FixedRows() && races->Row() < races->RowCount();
  };
  CommandDecl del = Command("Удалить гонку (Ctrl+Del)...", [&f] { f.RunGridCommand(G::RaceDel); });
  del.IsEnabled = [&f, onRow] { return onRow() && f.HasGridCommand(G::RaceDel); };
  CommandDecl twice = Command("Дублировать гонку", [&f] { f.RaceDoubleExecute(nullptr); });
  twice.IsEnabled = onRow;
  CommandDecl toggle =
      Command("Провести/отменить гонку (Ctrl+Enter)", [&f] { f.RunGridCommand(G::RaceActivate, f.RacesGrid->Row()); });
  toggle.IsEnabled = [&f, onRow] { return onRow() && f.HasGridCommand(G::RaceActivate); };
  return {"",
          "&Гонки",
          {Placeholder("Добавить гонку..."), Placeholder("Вставить гонку..."), Placeholder("Изменить гонку..."), del,
           twice, Separator(), toggle},
          nullptr,
          false};
}
