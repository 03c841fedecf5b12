#pragma once
// The main window's menus and tool bar as the subsystems declare them, and
// the shell's own entries among them.
#include <vector>

#include "platform/command_decl.h"

class TMainForm;

// The whole menu bar and tool bar, in order.
WindowCommands MainWindowCommands(TMainForm& form);

MenuDecl EditMenu(TMainForm& form);
std::vector<CommandDecl> SearchToolButtons(TMainForm& form);
MenuDecl ServiceMenu(TMainForm& form);
MenuDecl HelpMenu(TMainForm& form);
