#include "rotation/rotation_commands.h"

std::vector<MenuDecl> RotationMenus(TMainForm&) { return {}; }

void BindRotationCommands(TMainForm&) {}
