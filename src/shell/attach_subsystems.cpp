/*
 * Fills the program-wide hooks with small functions and then lets each subsystem bind its commands
 * to the main form. The functions capture nothing: where a form is needed it arrives as an
 * argument. The hooks other than the report settings writer are set before the form creates its
 * commands and grid events, so these already find them in place.
 */
#include "shell/attach_subsystems.h"

#include "cup/cup_commands.h"
#include "dictionaries/dictionary_commands.h"
#include "dictionaries/sailor_form.h"
#include "document/main_form.h"
#include "document/subsystem_hooks.h"
#include "core/text.h"
#include "exchange/class_choice_form.h"
#include "exchange/exchange_commands.h"
#include "participants/import_form.h"
#include "participants/participant_commands.h"
#include "races/race_dialog_commands.h"
#include "reports/create_report.h"
#include "reports/report_commands.h"
#include "rotation/rotation_commands.h"
#include "scoring/scoring_commands.h"
#include "shell/find_replace.h"

void AttachSubsystems(TMainForm& form) {
  SubsystemHooks& hooks = Subsystems();
  hooks.SaveSettings = [](TMainForm& main) { main.SaveSetupFile(); };
  hooks.SaveHistory = [](TMainForm& main) { main.SaveHistorySetup(); };
  // Joins two layers in one hook: the form binds the display events and the participants' layer
  // adds its own to the same grid.
  hooks.BindClassGrid = [](TMainForm& main, TAdvStringGrid* grid) {
    main.BindGridDisplayEvents(grid);
    BindParticipantGridEvents(main, grid);
  };
  hooks.SetClassListButtons = [](TMainForm& main) { main.SetRegClasesButton(); };
  hooks.ApplyFonts = [](TMainForm& main) { main.SetFonts(); };
  hooks.MayQuit = [](TMainForm& main) { return QueryUnsavedDictionaries(main); };
  // The class name comes from the imported file: shown as text.
  ImportClassChoiceHook() = [](const std::string& fileClass, const std::vector<std::string>& names) {
    return ChooseClassForImport(EscapeHtml(fileClass), names);
  };
  DictionarySearchHook() = [](TMainForm* regatta, TAdvStringGrid& grid, bool replace) {
    OpenSearchInGrid(regatta, grid, replace);
  };
  form.CreateShellCommands();
  form.CreateGridEvents();
  // Bottom up, as the subsystems stand on each other.
  BindRaceCommands(form);
  BindScoringCommands(form);
  BindDictionaryCommands(form);
  BindParticipantCommands(form);
  BindRotationCommands(form);
  BindCupCommands(form);
  BindReportCommands(form);
  // The last argument of AddSetup is fixed here, so the report code passes only the settings and
  // lines.
  ReportSettingsWriter() = [](TMainForm& m, const auto& s, const auto& lines) { return m.AddSetup(s, lines, false); };
  BindExchangeCommands(form);
}
