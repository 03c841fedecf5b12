#include "participants/class_edit_plan.h"

#include <set>

#include "core/text.h"

TExtraScoringPlan PlanExtraScorings(const std::vector<std::string>& stored, const std::vector<TDopRow>& rows) {
  TExtraScoringPlan plan;
  const int count = static_cast<int>(stored.size());
  std::set<int> kept;
  for (const TDopRow& row : rows) {
    int origin = row.Origin;
    // A row can stand for a stored scoring once; anything else is new.
    if (origin < 1 || origin > count || kept.count(origin)) origin = 0;
    if (row.Removed) continue;
    std::string name = Trim(row.Name);
    if (IsBlank(name)) {
      if (origin == 0) continue;
      name = stored[origin - 1];
    }
    // Stored scorings must stay in column order: one met after a later one
    // cannot keep its column and comes as a new one.
    if (origin != 0 && !kept.empty() && origin < *kept.rbegin()) origin = 0;
    if (origin != 0) kept.insert(origin);
    plan.Kept.push_back({name, Trim(row.FirstPlace), origin});
  }
  for (int i = count; i >= 1; --i)
    if (!kept.count(i)) plan.Removed.push_back(i - 1);
  return plan;
}

std::vector<TFleetRename> PlanFleetRenames(const std::vector<TFleetLine>& stored, const std::vector<TFleetRow>& rows) {
  std::vector<TFleetRename> renames;
  for (const TFleetRow& row : rows) {
    if (row.Origin < 1 || row.Origin > static_cast<int>(stored.size())) continue;
    const std::string& from = stored[row.Origin - 1].Name;
    if (IsBlank(from) || IsBlank(row.Name) || from == row.Name) continue;
    bool seen = false;
    for (const TFleetRename& rename : renames) seen = seen || rename.From == from;
    if (!seen) renames.push_back({from, row.Name});
  }
  return renames;
}

const std::string& RenamedFleet(const std::vector<TFleetRename>& renames, const std::string& name) {
  for (const TFleetRename& rename : renames)
    if (rename.From == name) return rename.To;
  return name;
}
