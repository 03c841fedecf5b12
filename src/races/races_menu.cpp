#include "races/races_menu.h"

#include "document/main_form.h"
#include "races/race_slots.h"

// The add, insert and edit commands keep their places until the race dialog
// comes; the others run on the races table's current row.
MenuDecl RacesMenu(TMainForm& f) {
  // Registered commands only: the races layer runs them through the registry.
  auto has = [&f](GridCommandSlot command) { return f.HasGridCommand(command); };
  auto run = [&f](GridCommandSlot command, int arg) { f.RunGridCommand(command, arg); };
  auto onRow = [&f] {
    TAdvStringGrid* races = f.RacesGrid;
    return races->Row() >= races->FixedRows() && races->Row() < races->RowCount();
  };
  // Both keys are the races table's own; the menu only shows them.
  CommandDecl del = Command("Удалить гонку...", [run] { run(RaceDelSlot, 0); }, "Ctrl+Del");
  del.KeyOfGrid = true;
  del.IsEnabled = [has, onRow] { return onRow() && has(RaceDelSlot); };
  CommandDecl twice = Command("Дублировать гонку", [&f] { f.RaceDoubleExecute(nullptr); });
  twice.IsEnabled = onRow;
  CommandDecl toggle =
      Command("Провести/отменить гонку", [&f, run] { run(RaceActivateSlot, f.RacesGrid->Row()); }, "Ctrl+Return");
  toggle.KeyOfGrid = true;
  toggle.IsEnabled = [has, onRow] { return onRow() && has(RaceActivateSlot); };
  return {"",
          "&Гонки",
          {Placeholder("Добавить гонку..."), Placeholder("Вставить гонку..."), Placeholder("Изменить гонку..."), del,
           twice, Separator(), toggle},
          nullptr,
          false};
}
