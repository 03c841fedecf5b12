#include "participants/participant_commands.h"

#include "document/main_form.h"
#include "participants/participant_slots.h"

MenuDecl ClassesMenu(TMainForm& f) {
  return {"", "&Классы", {SlotCommand(f.GridCommands, ClassAddSlot, "Добавить класс...")}, nullptr, false};
}

void BindParticipantCommands(TMainForm&) {}
