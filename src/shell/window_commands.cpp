// The main window's menu bar and tool bar, assembled from what each
// subsystem declares. Menus and buttons of commands still to come keep
// their places, disabled.
#include "shell/window_commands.h"

#include "document/window_commands.h"
#include "races/races_menu.h"

namespace {

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

WindowCommands MainWindowCommands(TMainForm& f) {
  WindowCommands commands;
  std::vector<MenuDecl>& menus = commands.Menus;
  menus = {FileMenu(f), PageMenu(f), EditMenu(f), RacesMenu(f),
           MenuDecl{"", "&Классы", {Placeholder("Добавить класс...")}, nullptr, false}};
  Append(menus, DocumentModelMenus(f));
  menus.push_back({"",
                   "С&правочники",
                   {Placeholder("Справочник спортсменов..."), Placeholder("Справочник крейсерских яхт...")},
                   nullptr,
                   false});
  menus.push_back(ServiceMenu(f));
  menus.push_back(HelpMenu(f));

  std::vector<CommandDecl>& bar = commands.ToolBar;
  for (const auto& group :
       {FileToolButtons(f), EditToolButtons(f), SearchToolButtons(f), ResultsToolButtons(f),
        std::vector<CommandDecl>{Placeholder("Результаты", "results"), Placeholder("Официальные", "official")},
        std::vector<CommandDecl>{Placeholder("Яхтсмены", "sailors"), Placeholder("Яхты", "yachts")},
        ModeToolButtons(f)}) {
    if (!bar.empty()) bar.push_back(Separator());
    Append(bar, group);
  }
  return commands;
}
