#pragma once
// The import and exchange commands: adding another regatta's data, the
// federation's service, certificate downloads and the mail hand-off.
#include <vector>

#include "platform/command_decl.h"

class TMainForm;

std::vector<MenuDecl> ExchangeMenus(TMainForm& form);
void BindExchangeCommands(TMainForm& form);
