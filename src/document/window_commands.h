#pragma once
// The document's own entries of the main window: the file menu, the page
// menu, the menus of the document's command models and its tool buttons.
#include <vector>

#include "platform/command_decl.h"

class TMainForm;

MenuDecl FileMenu(TMainForm& form);
MenuDecl PageMenu(TMainForm& form);
// The results, fleets and report menus, each showing its model's items.
std::vector<MenuDecl> DocumentModelMenus(TMainForm& form);

// Tool buttons, group by group.
std::vector<CommandDecl> FileToolButtons(TMainForm& form);
std::vector<CommandDecl> EditToolButtons(TMainForm& form);
std::vector<CommandDecl> ResultsToolButtons(TMainForm& form);
std::vector<CommandDecl> ModeToolButtons(TMainForm& form);
