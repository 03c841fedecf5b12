/*
 * Declares the exchange menu and connects its commands, and two controls of the main form, to
 * their handlers. ExchangeMenus only returns declarations; BindExchangeCommands sets handlers on
 * controls that must already exist.
 */
#include "exchange/exchange_commands.h"

#include "exchange/add_regatta_command.h"
#include "exchange/exchange_regatta.h"
#include "exchange/vfps_commands.h"

std::vector<MenuDecl> ExchangeMenus(TMainForm& form) {
  // Each lambda copies this pointer and runs after the function has returned, so the form must
  // outlive the menu.
  TMainForm* f = &form;
  MenuDecl menu;
  menu.Name = "ExchangeMenu";
  menu.Caption = "Об&мен";
  CommandDecl load = Command("Загрузить с сайта ВФПС...", [f] { LoadFromVFPSClick(*f); });
  load.Name = "LoadFromVFPS";
  CommandDecl send = Command("Отправить результаты в ВФПС...", [f] { SendVfpsItemClick(*f); });
  send.Name = "SendVfpsItem";
  CommandDecl mail = Command("Отправить файл регаты по почте разработчику...", [f] { SendItemClick(*f); });
  mail.Name = "SendItem";
  menu.Items = {load, send, Separator(), mail};
  return {menu};
}

void BindExchangeCommands(TMainForm& form) {
  BindAddRegattaCommand(form);
  // The regatta page's button beside the federation code: the menu's load.
  TExchangeRegatta(form).OnLoadButton([&form] { LoadFromVFPSClick(form); });
}
