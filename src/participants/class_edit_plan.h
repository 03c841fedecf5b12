#pragma once
// What an edit of a sport class changes in its class grid and fleets, worked
// out from the stored row and the dialog's rows before anything is touched.
#include <string>
#include <vector>

#include "document/class_row_cells.h"
#include "participants/class_form.h"

struct TExtraScoringPlan {
  // Positions (0-based, among the stored scorings) whose columns go,
  // highest first so that each deletion leaves the others in place.
  std::vector<int> Removed;
  struct Entry {
    std::string Name;
    std::string FirstPlace;
    int Origin = 0;  // 1-based stored position, 0 for a new column
  };
  // The scorings after the edit, in column order.
  std::vector<Entry> Kept;
};

// A stored scoring goes when its row is marked removed or is no longer in
// the list; a kept row whose name was cleared keeps its stored name. New
// rows get a column where they stand. Stored scorings keep their order (the
// dialog cannot move rows), so the columns are walked left to right.
TExtraScoringPlan PlanExtraScorings(const std::vector<std::string>& stored, const std::vector<TDopRow>& rows);

struct TFleetRename {
  std::string From;
  std::string To;
};

// One rename per stored fleet whose row now holds another non-blank name.
std::vector<TFleetRename> PlanFleetRenames(const std::vector<TFleetLine>& stored, const std::vector<TFleetRow>& rows);
// The name the renames give a fleet cell (each cell renamed once, so two
// fleets may trade names); the name itself when no rename applies.
const std::string& RenamedFleet(const std::vector<TFleetRename>& renames, const std::string& name);
