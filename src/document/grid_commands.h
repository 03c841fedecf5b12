#pragma once
// Commands that grid events, popup items and tool buttons lead to, filled
// in by the subsystem that owns each. A slot is declared as a constant in
// the folder of the subsystem that owns the command (or, when a lower one
// leads to it, of that lower one), so a new command never edits the
// document's headers. An empty slot does nothing, and the controls that lead
// to it stay disabled.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/command_decl.h"

struct GridCommandSlot {
  std::string_view Name;
};

class TGridCommands {
 public:
  using Handler = std::function<void(int)>;
  // The argument is the races-table row for the activation slots, else unused.
  void Set(GridCommandSlot slot, Handler run);
  bool Has(GridCommandSlot slot) const;
  // The registered command, or none.
  Handler Get(GridCommandSlot slot) const;
  // Runs the slot's command; false when none is registered.
  bool Run(GridCommandSlot slot, int arg = 0) const;

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
};

// A menu entry or tool button that runs the slot's command: usable while a
// subsystem has registered one, shown disabled in its place until then.
CommandDecl SlotCommand(const TGridCommands& commands, GridCommandSlot slot, std::string caption,
                        std::string shortcut = {}, std::string icon = {});
