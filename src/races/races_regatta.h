#pragma once
// What the races commands and the protocol reading read and do of the open
// regatta: its kind, the races table, the races' own processing state, the
// grid commands, and the race doubling. They reach the regatta through
// this, so they do not depend on the whole main form; every read goes to
// the form at the time of the call.
class TAdvStringGrid;
class TGridCommands;
class TMainForm;
struct TRaceProcessingState;

class TRacesRegatta {
 public:
  explicit TRacesRegatta(TMainForm& form) : form_(form) {}

  bool IsKubok() const;
  // The races table (nullptr before the form's controls are made).
  TAdvStringGrid* RacesGrid() const;
  TRaceProcessingState& Processing() const;
  TGridCommands& Commands() const;
  // Doubles the races table's current row.
  void DoubleRace() const;

 private:
  TMainForm& form_;
};
