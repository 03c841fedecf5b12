#pragma once
// What the stage dialog, the stage commands and the stage rows read and do
// of the open regatta: its kind, the races table, the class list and the
// class bound now, the cup's options and its own kept state, the races
// commands' warning sound, and the document steps after a change. They
// reach the regatta through this, so they do not depend on the whole main
// form; every read goes to the form at the time of the call.
#include <string>
#include <vector>

class TAdvStringGrid;
class TGridCommands;
class TMainForm;
struct TCupState;
struct TRaceHeaderSource;

class TCupRegatta {
 public:
  explicit TCupRegatta(TMainForm& form) : form_(form) {}

  bool IsKubok() const;
  // The races table and the class list (nullptr before the form's controls
  // are made).
  TAdvStringGrid* RacesGrid() const;
  const TAdvStringGrid* ClassList() const;
  const std::vector<std::string>& ClassNames() const;
  // What the races' column headers are made of.
  TRaceHeaderSource RaceHeaders() const;
  // Binds the class (false when it has no page), showing its page when
  // `activate`; binds the class shown again.
  bool SelectClassPage(const std::string& name, bool activate, const std::string& extraText = {}) const;
  bool RebindClass() const;
  // The class bound now: its grid, its races and where their column groups
  // lie (the first, the last group's first, the columns of a group).
  TAdvStringGrid* ClassGrid() const;
  int RaceCount() const;
  int FirstRaceCol() const;
  int LastRaceCol() const;
  int ColsPerRace() const;
  // The cup's options: places counted again over the stages' participants,
  // and the digits of cup points (0 without the control).
  bool RecalcPlaces() const;
  int PointsDigits() const;
  TCupState& State() const;
  // The warning sound of the races commands, when one is set.
  void Beep() const;
  TGridCommands& Commands() const;
  // Ticks the regatta's change mark; writes the recovery copy.
  void MarkChanged() const;
  bool SaveTemp() const;

 private:
  TMainForm& form_;
};
