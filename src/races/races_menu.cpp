#include "races/races_menu.h"

#include "document/main_form.h"

// The add, insert and edit commands keep their places until the race dialog
// comes; the others run on the races table's current row.
MenuDecl RacesMenu(TMainForm& f) {
  using G = TMainForm::GridCommand;
  // Registered commands only: the races layer runs them through the registry.
  auto has = [&f](G command) { return static_cast<bool>(f.GridCommands[static_cast<size_t>(command)]); };
  auto run = [&f](G command, int arg) {
    if (const auto& handler = f.GridCommands[static_cast<size_t>(command)]) handler(arg);
  };
  auto onRow = [&f] {
    TAdvStringGrid* races = f.RacesGrid;
    return races->Row() >= races->FixedRows() && races->Row() < races->RowCount();
  };
  // Both keys are the races table's own; the menu only shows them.
  CommandDecl del = Command("Удалить гонку...", [run] { run(G::RaceDel, 0); }, "Ctrl+Del");
  del.KeyOfGrid = true;
  del.IsEnabled = [has, onRow] { return onRow() && has(G::RaceDel); };
  CommandDecl twice = Command("Дублировать гонку", [&f] { f.RaceDoubleExecute(nullptr); });
  twice.IsEnabled = onRow;
  CommandDecl toggle =
      Command("Провести/отменить гонку", [&f, run] { run(G::RaceActivate, f.RacesGrid->Row()); }, "Ctrl+Return");
  toggle.KeyOfGrid = true;
  toggle.IsEnabled = [has, onRow] { return onRow() && has(G::RaceActivate); };
  return {"",
          "&Гонки",
          {Placeholder("Добавить гонку..."), Placeholder("Вставить гонку..."), Placeholder("Изменить гонку..."), del,
           twice, Separator(), toggle},
          nullptr,
          false};
}
