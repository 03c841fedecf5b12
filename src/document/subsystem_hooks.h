#pragma once
// What the document asks of the layers above it. They install these when
// they attach to the main form (the shell's AttachSubsystems); an unset hook
// does nothing, so the document alone runs headless.
#include <functional>
#include <string>

class TAdvStringGrid;
class TComponent;
class TMainForm;

struct SubsystemHooks {
  // Writes the settings file, which keeps the column layout and the history.
  std::function<void(TMainForm&)> SaveSettings;
  // Writes only the recent files and the last regatta into the settings
  // file, as soon as they change.
  std::function<void(TMainForm&)> SaveHistory;
  // Gives a new class grid its display and event handlers.
  std::function<void(TMainForm&, TAdvStringGrid*)> BindClassGrid;
  // Scores the current class of a cup regatta (its totals over the
  // stages), in place of the recalculation run; same arguments as the run.
  std::function<void(TMainForm&, TComponent*, bool)> KubokResultsRecalc;
  // Protocol processing of a cup regatta: merges the stage of races-table
  // row `raceRow` into the class grid (class name, activate, caption, row).
  std::function<void(TMainForm&, const std::string&, bool, const std::string&, int)> KubokCalcProtocol;
  // Runs a recalculation now: all classes or the current one, with the
  // protocols processed again or not (the scoring commands install it).
  std::function<void(TMainForm&, bool allClasses, bool withProtocols)> RecalculateNow;
  // Applies the "country as name" option to the participants and the stored
  // protocols (the participants commands install it); same arguments as
  // TMainForm::CountryAsNameSet.
  std::function<void(TMainForm&, TComponent* sender, bool force)> CountryAsNameSet;
  // Puts the class list's fleet and rotation-table buttons in the fleets
  // cells (the shell installs it): after a regatta is read, and after one
  // is built from the federation's entries.
  std::function<void(TMainForm&)> SetClassListButtons;
  // Applies the settings' fonts and skins to the window and every class
  // grid again (the shell installs it).
  std::function<void(TMainForm&)> ApplyFonts;
  // Asked when the program quits, after the regatta: the subsystems' own
  // unsaved work (the dictionaries). False keeps the program open.
  std::function<bool(TMainForm&)> MayQuit;
};

SubsystemHooks& Subsystems();
