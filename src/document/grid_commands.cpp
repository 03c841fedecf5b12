/*
 * Commands are stored under the slot's name, so two slots with the same name share one command.
 * SlotCommand looks it up at each click and each enabled check, so its entry can be built before
 * the command is registered.
 */
#include "document/grid_commands.h"

void TGridCommands::Set(GridCommandSlot slot, Handler run) {
  // An empty handler removes the entry, so finding the name is enough to know a command can run.
  if (run)
    handlers_[std::string(slot.Name)] = std::move(run);
  else
    handlers_.erase(std::string(slot.Name));
}

bool TGridCommands::Has(GridCommandSlot slot) const { return handlers_.find(slot.Name) != handlers_.end(); }

bool TGridCommands::Run(GridCommandSlot slot, int arg) const {
  auto found = handlers_.find(slot.Name);
  if (found == handlers_.end()) return false;
  // A copy: the command may register or drop handlers while it runs.
  Handler run = found->second;
  run(arg);
  return true;
}

TGridCommands::Handler TGridCommands::Get(GridCommandSlot slot) const {
  auto found = handlers_.find(slot.Name);
  return found == handlers_.end() ? Handler{} : found->second;
}

CommandDecl SlotCommand(const TGridCommands& commands, GridCommandSlot slot, std::string caption,
                        std::string shortcut, std::string icon) {
  // The lambdas keep a reference, so the registry must outlive the entry.
  CommandDecl decl = Command(std::move(caption), [&commands, slot] { commands.Run(slot); }, std::move(shortcut));
  decl.Icon = std::move(icon);
  decl.IsEnabled = [&commands, slot] { return commands.Has(slot); };
  return decl;
}
