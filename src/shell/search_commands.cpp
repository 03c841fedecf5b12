// Find and replace on the edit menu and the tool bar.
#include "shell/find_replace.h"
#include "shell/window_commands.h"

// The commands keep f by reference, so the form must outlive the menu; the flag is false for find,
// true for replace.
MenuDecl EditMenu(TMainForm& f) {
  return {"",
          "&Правка",
          {Command("Поиск...", [&f] { OpenSearchFromMainWindow(f, false, ""); }, "Ctrl+F"),
           Command("Замена...", [&f] { OpenSearchFromMainWindow(f, true, ""); }, "Ctrl+R")},
          nullptr,
          false};
}

// Makes the same calls as EditMenu; the shortcuts are given only there.
std::vector<CommandDecl> SearchToolButtons(TMainForm& f) {
  return {WithIcon(Command("Поиск", [&f] { OpenSearchFromMainWindow(f, false, ""); }), "find"),
          WithIcon(Command("Замена", [&f] { OpenSearchFromMainWindow(f, true, ""); }), "replace")};
}
