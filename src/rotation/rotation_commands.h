#pragma once
// The fleet distribution, saved fleet variants, fleet schedule and
// boat-rotation commands: the items of the document's fleets menu and of
// the class list's buttons, and the menus of their own.
#include <vector>

#include "platform/command_decl.h"

class TMainForm;

std::vector<MenuDecl> RotationMenus(TMainForm& form);
void BindRotationCommands(TMainForm& form);
