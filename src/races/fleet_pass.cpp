/*
 * Works out which participants of a class one pass over a race start has to fill.
 * ClassFleetEntries takes the class's fleet lists out of the race row, and MakeFleetPass turns one
 * of them into a pass: either the fleets it owns or, for a start counted in several series races,
 * the fleets it leaves to other starts. Concerns then tests a participant's fleet against
 * whichever list is filled.
 */
#include "races/fleet_pass.h"

#include "core/cell_marks.h"
#include "core/races_columns.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/race_record.h"
#include "platform/grid_table.h"

namespace {

const std::string kListDelimiters = ";" + WRAPDELIMITER + PARDELIMITER;

bool IsWordOf(std::string_view fleet, std::string_view words) {
  const std::string wanted = Trim(fleet);
  for (std::string_view word : SplitCharMode(words, APPENDDELIMITER))
    if (Trim(word) == wanted) return true;
  return false;
}

}  // namespace

std::vector<std::string> ClassFleetEntries(std::string_view className, std::string_view classesCell,
                                           std::string_view fleetsCell) {
  const std::vector<std::string_view> classes = SplitCharMode(classesCell, kListDelimiters);
  const std::vector<std::string_view> fleets = SplitCharMode(fleetsCell, kListDelimiters);
  std::vector<std::string> entries;
  // A fleets list shorter than the classes list gives an empty entry: for class A, classes A;B;A
  // with fleets x;y give x and an empty string.
  for (size_t i = 0; i < classes.size(); ++i)
    if (classes[i] == className) entries.emplace_back(i < fleets.size() ? fleets[i] : std::string_view());
  return entries;
}

bool FleetPass::Concerns(std::string_view fleet) const {
  if (!IsBlank(own) && !IsWordOf(fleet, own)) return false;
  if (!IsBlank(others) && IsWordOf(fleet, others)) return false;
  return true;
}

FleetPass MakeFleetPass(const TRaceHeaderSource& source, const std::string& className, int raceRow, int racePart,
                        const std::string& entry) {
  FleetPass pass;
  const std::string whole = RaceHeaderText(source, raceRow, false, {}, {}, -1, {}, false, 0);
  if (whole.find('-') == std::string::npos) {
    pass.own = entry;
    return pass;
  }
  const std::string race = RaceHeaderText(source, raceRow, false, {}, {}, -1, {}, false, racePart);
  const TAdvStringGrid* races = source.Races;
  for (int row = races->FixedRows(); row < races->RowCount(); ++row) {
    if (row == raceRow || IsBlank(GetGridCell(races, COL_RACENAME, row)) || !IsClassInRace(races, className, row))
      continue;
    // Parts 1 and 2 of the other row are both tried, since that start may itself count for two
    // races and share just one of them with this one.
    if (RaceHeaderText(source, row, false, {}, {}, -1, {}, false, 1) != race &&
        RaceHeaderText(source, row, false, {}, {}, -1, {}, false, 2) != race)
      continue;
    pass.others += GetRaceClassValue(className, *races, row) + APPENDDELIMITER;
  }
  return pass;
}
