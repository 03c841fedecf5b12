#include "exchange/exchange_commands.h"

#include "exchange/add_regatta_command.h"

std::vector<MenuDecl> ExchangeMenus(TMainForm&) { return {}; }

void BindExchangeCommands(TMainForm& form) { BindAddRegattaCommand(form); }
