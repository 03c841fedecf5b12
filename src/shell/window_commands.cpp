// The main window's menu bar and tool bar, assembled from what each
// subsystem declares. Menus and buttons of commands still to come keep
// their places, disabled.
#include "shell/window_commands.h"

#include "cup/cup_commands.h"
#include "dictionaries/dictionary_commands.h"
#include "document/window_commands.h"
#include "exchange/exchange_commands.h"
#include "participants/participant_commands.h"
#include "races/races_menu.h"
#include "reports/report_commands.h"
#include "rotation/rotation_commands.h"

namespace {

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

WindowCommands MainWindowCommands(TMainForm& f) {
  WindowCommands commands;
  std::vector<MenuDecl>& menus = commands.Menus;
  menus = {FileMenu(f), PageMenu(f), EditMenu(f), RacesMenu(f), ClassesMenu(f)};
  Append(menus, DocumentModelMenus(f));
  Append(menus, RotationMenus(f));
  Append(menus, CupMenus(f));
  Append(menus, ExchangeMenus(f));
  menus.push_back(DictionariesMenu(f));
  menus.push_back(ServiceMenu(f));
  menus.push_back(HelpMenu(f));

  std::vector<CommandDecl>& bar = commands.ToolBar;
  for (const auto& group : {FileToolButtons(f), EditToolButtons(f), SearchToolButtons(f), ResultsToolButtons(f),
                            ReportToolButtons(f), DictionaryToolButtons(f), ModeToolButtons(f)}) {
    if (!bar.empty()) bar.push_back(Separator());
    Append(bar, group);
  }
  return commands;
}
