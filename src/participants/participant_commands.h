#pragma once
// The classes menu, and the class, sailor and yacht commands behind the
// menus, tool buttons, popups and the slots of participant_slots.h.
#include "platform/command_decl.h"

class TAdvStringGrid;
class TMainForm;

MenuDecl ClassesMenu(TMainForm& form);
// Registers the commands with the main form.
void BindParticipantCommands(TMainForm& form);
// The participant events of a class grid (moving rows), for every grid
// made after the commands were registered.
void BindParticipantGridEvents(TMainForm& form, TAdvStringGrid* grid);
