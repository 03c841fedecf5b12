/*
 * Builds the classes menu and fills the command slots that the menu, grid events and class list
 * buttons run. The menu entries and the handlers meet in the form's TGridCommands under the same
 * slot names, so neither refers to the other directly. Binding also hooks the country-as-name
 * option, the subsystem hook for it, and row moving on the class grids that exist at that moment.
 */
#include "participants/participant_commands.h"

#include "document/grid_commands.h"
#include "document/subsystem_hooks.h"
#include "participants/class_commands.h"
#include "participants/participant_slots.h"
#include "participants/participants_regatta.h"
#include "participants/sailor_commands.h"
#include "participants/yacht_commands.h"
#include "platform/grid_table.h"

namespace {

// A participant entry whose key the class grid handles itself.
CommandDecl GridKeyCommand(const TGridCommands& commands, GridCommandSlot slot, const char* caption, const char* key) {
  CommandDecl decl = SlotCommand(commands, slot, caption, key);
  decl.KeyOfGrid = true;
  return decl;
}

}  // namespace

MenuDecl ClassesMenu(TMainForm& f) {
  const TGridCommands& commands = TParticipantsRegatta(f).Commands();
  CommandDecl separator;
  separator.Separator = true;
  return {"",
          "&Классы",
          {SlotCommand(commands, ClassAddSlot, "Добавить класс..."),
           SlotCommand(commands, ClassEditSlot, "Изменить класс..."),
           SlotCommand(commands, ClassDelSlot, "Удалить класс..."), separator,
           GridKeyCommand(commands, SailorAddSlot, "Добавить участника...", "Ins"),
           GridKeyCommand(commands, SailorEditSlot, "Изменить участника...", "Enter"),
           GridKeyCommand(commands, SailorDelSlot, "Удалить участника...", "Ctrl+Del"),
           GridKeyCommand(commands, SailorCopySlot, "Копировать участника...", "Ctrl+C"),
           SlotCommand(commands, SailorImportSlot, "Добавить участников из другой регаты (заявки)")},
          nullptr,
          false};
}

// The handlers stored here hold the form by reference and run long after this function returns, so
// the form must outlive them.
void BindParticipantCommands(TMainForm& form) {
  const TParticipantsRegatta regatta(form);
  TGridCommands& commands = regatta.Commands();
  commands.Set(ClassAddSlot, [&form](int) { ClassAddExecute(form); });
  commands.Set(ClassEditSlot, [&form](int) { ClassEditExecute(form); });
  commands.Set(ClassDelSlot, [&form](int) { ClassDelExecute(form); });
  commands.Set(SailorAddSlot, [&form](int) { SailorAddExecute(form); });
  commands.Set(SailorEditSlot, [&form](int) { SailorEditExecute(form); });
  commands.Set(YachtEditSlot, [&form](int) { YachtEditExecute(form); });
  commands.Set(SailorDelSlot, [&form](int) { SailorDelExecute(form); });
  commands.Set(SailorCopySlot, [&form](int) { SailorCopyExecute(form); });
  commands.Set(SailorImportSlot, [&form](int) { ImportItemClick(form); });
  // The option acts on an open regatta only: loading a file sets it silently.
  regatta.OnCountryAsNameChange([&form, regatta] {
    if (regatta.Shown()) CountryAsNameClick(form);
  });
  Subsystems().CountryAsNameSet = [](TMainForm& main, TComponent* sender, bool force) {
    CountryAsNameSet(main, sender, force);
  };
  for (TAdvStringGrid* grid : regatta.ClassGrids()) BindParticipantGridEvents(form, grid);
  // The class list's own buttons on the parameters page.
  TGridCommands* run = &commands;
  // The buttons go through the slots instead of calling the dialogs, so they run whatever handler
  // the slot holds when clicked. The pointer is copied into each lambda, and the command table it
  // points to must stay in place.
  regatta.OnClassListButtons([run] { run->Run(ClassAddSlot); }, [run] { run->Run(ClassDelSlot); });
}

// ClassGridRowMove decides beforehand, through allow, whether the row may move; ClassGridRowMoved
// follows up afterwards and gets no row numbers, just the form.
void BindParticipantGridEvents(TMainForm& form, TAdvStringGrid* grid) {
  grid->OnRowMove = [&form](TAdvStringGrid*, int row, bool& allow) { allow = ClassGridRowMove(form, row); };
  grid->OnRowMoved = [&form](TAdvStringGrid*, int, int) { ClassGridRowMoved(form); };
}
