#include "races/races_menu.h"

#include "document/main_form.h"
#include "platform/grid_table.h"
#include "races/race_slots.h"

// The add, insert and edit commands open the race dialog; the others run on
// the races table's current row.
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
  // In a cup the entries run the stage commands (insertion adds a stage),
  // or stay disabled while those are not there.
  auto either = [&f, has, run](GridCommandSlot race, GridCommandSlot stage, const char* caption) {
    CommandDecl entry = SlotCommand(f.GridCommands, race, caption);
    entry.Run = [&f, run, race, stage] { run(f.IsKubok() ? stage : race, 0); };
    entry.IsEnabled = [&f, has, race, stage] { return has(f.IsKubok() ? stage : race); };
    return entry;
  };
  twice.IsEnabled = [&f, onRow] { return onRow() && !f.IsKubok(); };
  return {"",
          "&Гонки",
          {either(RaceAddSlot, RegataAddSlot, "Добавить гонку..."),
           either(RaceInsertSlot, RegataAddSlot, "Вставить гонку..."),
           either(RaceEditSlot, RegataEditSlot, "Изменить гонку..."), del,
           twice, Separator(), toggle},
          nullptr,
          false};
}
