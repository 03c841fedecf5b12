#pragma once
// The classes menu, and the class, sailor and yacht commands behind the
// menus, tool buttons, popups and the slots of participant_slots.h.
#include "platform/command_decl.h"

class TMainForm;

MenuDecl ClassesMenu(TMainForm& form);
// Registers the commands with the main form.
void BindParticipantCommands(TMainForm& form);
