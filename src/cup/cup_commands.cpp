/*
 * Connects the cup's functions to the form's grid command slots and to the hooks through which the
 * document asks for a stage merge or a recalculation.
 */
#include "cup/cup_commands.h"

#include "cup/cup_class_grid.h"
#include "cup/cup_option_handlers.h"
#include "cup/cup_regatta.h"
#include "cup/stage_form.h"
#include "cup/stage_slots.h"
#include "document/grid_commands.h"
#include "document/subsystem_hooks.h"
#include "scoring/stage_activation_slot.h"

std::vector<MenuDecl> CupMenus(TMainForm&) { return {}; }

void BindCupCommands(TMainForm& form) {
  BindCupOptionHandlers(form);
  // The TCupRegatta is a temporary, but Commands() refers to the form's own object, so the
  // reference outlives it.
  TGridCommands& commands = TCupRegatta(form).Commands();
  commands.Set(RegataAddSlot, [&form](int) { RegataAddExecute(form); });
  commands.Set(RegataEditSlot, [&form](int) { RegataEditExecute(form); });
  // The action button of a stage row includes or excludes it, asking first.
  commands.Set(RegataActivateSlot, [&form](int row) { RegataActivate(form, row, -1, true, true); });
  // These hooks capture nothing and work on the form passed in, while the slots above hold `form`
  // by reference.
  Subsystems().KubokCalcProtocol = [](TMainForm& main, const std::string& cupClass, bool flag,
                                      const std::string& caption, int stageRow) {
    KubokCalcProtocol(main, cupClass, flag, caption, stageRow);
  };
  Subsystems().KubokResultsRecalc = [](TMainForm& main, TComponent* sender, bool flag) {
    KubokResultsRecalc(main, sender, flag);
  };
}
