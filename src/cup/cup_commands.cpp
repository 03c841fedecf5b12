#include "cup/cup_commands.h"

std::vector<MenuDecl> CupMenus(TMainForm&) { return {}; }

void BindCupCommands(TMainForm&) {}
