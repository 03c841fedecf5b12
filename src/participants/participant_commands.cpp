#include "participants/participant_commands.h"

#include "document/main_form.h"
#include "document/subsystem_hooks.h"
#include "participants/class_commands.h"
#include "participants/participant_slots.h"
#include "participants/sailor_commands.h"
#include "participants/yacht_commands.h"
#include "platform/grid_table.h"

namespace {

// A participant entry whose key the class grid handles itself.
CommandDecl GridKeyCommand(TMainForm& f, GridCommandSlot slot, const char* caption, const char* key) {
  CommandDecl decl = SlotCommand(f.GridCommands, slot, caption, key);
  decl.KeyOfGrid = true;
  return decl;
}

}  // namespace

MenuDecl ClassesMenu(TMainForm& f) {
  CommandDecl separator;
  separator.Separator = true;
  return {"",
          "&Классы",
          {SlotCommand(f.GridCommands, ClassAddSlot, "Добавить класс..."),
           SlotCommand(f.GridCommands, ClassEditSlot, "Изменить класс..."),
           SlotCommand(f.GridCommands, ClassDelSlot, "Удалить класс..."), separator,
           GridKeyCommand(f, SailorAddSlot, "Добавить участника...", "Ins"),
           GridKeyCommand(f, SailorEditSlot, "Изменить участника...", "Enter"),
           GridKeyCommand(f, SailorDelSlot, "Удалить участника...", "Ctrl+Del"),
           GridKeyCommand(f, SailorCopySlot, "Копировать участника...", "Ctrl+C"),
           SlotCommand(f.GridCommands, SailorImportSlot, "Добавить участников из другой регаты (заявки)")},
          nullptr,
          false};
}

void BindParticipantCommands(TMainForm& form) {
  form.GridCommands.Set(ClassAddSlot, [&form](int) { ClassAddExecute(form); });
  form.GridCommands.Set(ClassEditSlot, [&form](int) { ClassEditExecute(form); });
  form.GridCommands.Set(ClassDelSlot, [&form](int) { ClassDelExecute(form); });
  form.GridCommands.Set(SailorAddSlot, [&form](int) { SailorAddExecute(form); });
  form.GridCommands.Set(SailorEditSlot, [&form](int) { SailorEditExecute(form); });
  form.GridCommands.Set(YachtEditSlot, [&form](int) { YachtEditExecute(form); });
  form.GridCommands.Set(SailorDelSlot, [&form](int) { SailorDelExecute(form); });
  form.GridCommands.Set(SailorCopySlot, [&form](int) { SailorCopyExecute(form); });
  form.GridCommands.Set(SailorImportSlot, [&form](int) { ImportItemClick(form); });
  // The option acts on an open regatta only: loading a file sets it silently.
  if (!form.CountryAsName->OnChange)
    form.CountryAsName->OnChange = [&form](TComponent&) {
      if (form.RegattaPageControl->Visible) CountryAsNameClick(form);
    };
  Subsystems().CountryAsNameSet = [](TMainForm& main, TComponent* sender, bool force) {
    CountryAsNameSet(main, sender, force);
  };
  for (int i = 2; i < form.RegattaPageControl->PageCount(); ++i)
    if (TAdvStringGrid* grid = TMainForm::PageClassGrid(form.RegattaPageControl->Page(i)))
      BindParticipantGridEvents(form, grid);
  // The class list's own buttons on the parameters page.
  form.AddClass->OnClick = [&form](TComponent&) { form.RunGridCommand(ClassAddSlot); };
  form.DelClass->OnClick = [&form](TComponent&) { form.RunGridCommand(ClassDelSlot); };
}

void BindParticipantGridEvents(TMainForm& form, TAdvStringGrid* grid) {
  grid->OnRowMove = [&form](TAdvStringGrid*, int row, bool& allow) { allow = ClassGridRowMove(form, row); };
  grid->OnRowMoved = [&form](TAdvStringGrid*, int, int) { ClassGridRowMoved(form); };
}
