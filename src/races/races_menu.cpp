#include "races/races_menu.h"

#include "document/grid_commands.h"
#include "platform/grid_table.h"
#include "races/race_slots.h"
#include "races/races_regatta.h"

// The add, insert and edit commands open the race dialog; the others run on
// the races table's current row.
MenuDecl RacesMenu(TMainForm& form) {
  const TRacesRegatta regatta(form);
  // Registered commands only: the races layer runs them through the registry.
  TGridCommands* commands = &regatta.Commands();
  auto has = [commands](GridCommandSlot command) { return commands->Has(command); };
  auto run = [commands](GridCommandSlot command, int arg) { commands->Run(command, arg); };
  auto onRow = [regatta] {
    TAdvStringGrid* races = regatta.RacesGrid();
    return races->Row() >= races->FixedRows() && races->Row() < races->RowCount();
  };
  // Both keys are the races table's own; the menu only shows them.
  CommandDecl del = Command("Удалить гонку...", [run] { run(RaceDelSlot, 0); }, "Ctrl+Del");
  del.KeyOfGrid = true;
  del.IsEnabled = [has, onRow] { return onRow() && has(RaceDelSlot); };
  CommandDecl twice = Command("Дублировать гонку", [regatta] { regatta.DoubleRace(); });
  twice.IsEnabled = onRow;
  CommandDecl toggle =
      Command("Провести/отменить гонку", [regatta, run] { run(RaceActivateSlot, regatta.RacesGrid()->Row()); }, "Ctrl+Return");
  toggle.KeyOfGrid = true;
  toggle.IsEnabled = [has, onRow] { return onRow() && has(RaceActivateSlot); };
  // In a cup the entries run the stage commands (insertion adds a stage),
  // or stay disabled while those are not there.
  auto either = [regatta, commands, has, run](GridCommandSlot race, GridCommandSlot stage, const char* caption) {
    CommandDecl entry = SlotCommand(*commands, race, caption);
    entry.Run = [regatta, run, race, stage] { run(regatta.IsKubok() ? stage : race, 0); };
    entry.IsEnabled = [regatta, has, race, stage] { return has(regatta.IsKubok() ? stage : race); };
    return entry;
  };
  twice.IsEnabled = [regatta, onRow] { return onRow() && !regatta.IsKubok(); };
  return {"",
          "&Гонки",
          {either(RaceAddSlot, RegataAddSlot, "Добавить гонку..."),
           either(RaceInsertSlot, RegataAddSlot, "Вставить гонку..."),
           either(RaceEditSlot, RegataEditSlot, "Изменить гонку..."), del,
           twice, Separator(), toggle},
          nullptr,
          false};
}
