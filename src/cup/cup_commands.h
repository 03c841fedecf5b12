#pragma once
// The class cup's commands: its stages (other regattas), their scoring and
// the cup totals; the stage slots of stage_slots.h and the stage
// activation of scoring/stage_activation_slot.h.
#include <vector>

#include "platform/command_decl.h"

class TMainForm;

std::vector<MenuDecl> CupMenus(TMainForm& form);
void BindCupCommands(TMainForm& form);
