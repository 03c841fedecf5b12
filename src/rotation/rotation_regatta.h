#pragma once
// What the fleet and boat-rotation windows read and do of the open regatta:
// the class bound now (its grid, fleets, rotation, races held), the races
// table and the class list, the saved fleet distributions, the title of a
// printed table, and the document commands they run (binding a class, a new
// race row, the change mark and the recovery copy). The rotation's windows
// reach the regatta through this, so they do not depend on the whole main
// form; every read goes to the form at the time of the call.
#include <string>
#include <vector>

#include "document/regatta_title.h"

class TAdvStringGrid;
class TGridCommands;
class TMainForm;
class TMenuItem;
class TRotationState;

// The main window's menu items the fleet and rotation commands are bound to.
struct TRotationMenuItems {
  TMenuItem *FleetsMenu, *FleetsSelectMenu, *ClassGridMenu;
  TMenuItem *CircleCalc, *CircleFleetCalc, *CircleTableItem, *CircleFleetTableItem;
  TMenuItem *ClassFleetRandomItem, *ClassFleetCircleItem, *FleetsGridSave, *FleetsGridShow;
};

class TRotationRegatta {
 public:
  explicit TRotationRegatta(TMainForm& form) : form_(form) {}
  // The form, for the functions that take it whole.
  TMainForm& Form() const { return form_; }

  bool IsSport() const;
  TRegattaTitle Title() const;

  // The class bound now.
  TAdvStringGrid* ClassGrid() const;
  const std::string& ClassName() const;
  bool Circle() const;
  const std::vector<std::string>& Fleets() const;
  const std::vector<std::string>& FleetColors() const;
  const std::vector<std::string>& FleetCounts() const;
  // The class page's stored fleet race table.
  TAdvStringGrid* FleetGrid() const;
  int RaceCount() const;
  int KvalRaceCount() const;

  TAdvStringGrid& RacesGrid() const;
  TAdvStringGrid& ClassList() const;
  // The saved fleet distributions.
  TAdvStringGrid& FleetsStore() const;
  // Names the distribution in use, and then sets the bound class's fleets
  // from that saved distribution.
  void SetFleetVariant(const std::string& name) const;
  void ApplyFleetVariant(const std::string& name) const;
  // The rotation's own state.
  TRotationState& State() const;
  TRotationMenuItems MenuItems() const;
  TGridCommands& Commands() const;

  bool SelectClassPage(const std::string& name, bool activate) const;
  // A races-table row for a start of the fleet schedule; false on a name
  // conflict.
  bool NewRace(const std::string& name, const std::string& series, const std::string& classes,
               const std::string& fleets) const;
  // Ticks the regatta's change mark.
  void MarkChanged() const;
  // Writes the recovery copy and marks the regatta changed.
  bool SaveTemp() const;

 private:
  TMainForm& form_;
};
