#include "shell/attach_subsystems.h"

#include "document/main_form.h"
#include "document/subsystem_hooks.h"
#include "exchange/add_regatta_command.h"
#include "scoring/scoring_commands.h"

void AttachSubsystems(TMainForm& form) {
  SubsystemHooks& hooks = Subsystems();
  hooks.SaveSettings = [](TMainForm& main) { main.SaveSetupFile(); };
  hooks.SaveHistory = [](TMainForm& main) { main.SaveHistorySetup(); };
  hooks.BindClassGrid = [](TMainForm& main, TAdvStringGrid* grid) { main.BindGridDisplayEvents(grid); };
  form.CreateShellCommands();
  form.CreateGridEvents();
  BindAddRegattaCommand(form);
  BindScoringCommands(form);
}
