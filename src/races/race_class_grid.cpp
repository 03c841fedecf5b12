// The class and fleet grid of a sport regatta with fleets: one row per
// class (or per fleet, or per pair of fleets), ticked by the race's classes,
// with the fleets' check controls and the distribution variant.
#include "races/race_class_grid.h"

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/cp1251.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "core/text.h"
#include "platform/grid_table.h"

// FleetsOn finds a control by the exact text up to TRUE and takes the fleet from the ID attribute,
// so a change to this markup has to be made there as well. The fleet name serves both as ID and as
// caption.
std::string FleetControl(const std::string& fleet, bool on) {
  return "<CONTROL CONTROLVALUE=\"" + std::string(on ? "TRUE" : "FALSE") + "\" TYPE=\"CHECK\" WIDTH=\"15\" ID=\"" +
         fleet + "\">" + fleet + "   </b>";
}

namespace {

// The pieces are copied into strings of their own, so the result stays valid when `text` is a
// temporary, as it is for the fleet entries below.
std::vector<std::string> Fields(const std::string& text, std::string_view delims) {
  std::vector<std::string> fields;
  for (std::string_view field : SplitCharMode(text, delims)) fields.emplace_back(field);
  return fields;
}

}  // namespace

std::vector<std::string> ClassFleets(const TAdvStringGrid& classList, const std::string& name) {
  const int row = ClassListRow(classList, name);
  std::vector<std::string> fleets;
  if (row < 0) return fleets;
  // Both line delimiters become one, so that the line count below holds for either form of the
  // cell.
  const std::string cell = ReplaceAll(classList.Cells(COL_DIVISION, row), PARDELIMITER, WRAPDELIMITER);
  int line = 0;
  for (std::string_view text : SplitCharMode(cell, WRAPDELIMITER)) {
    if (++line <= 2) continue;
    const std::string fleet = Trim(ExtractField(text, "|", 1));
    if (!fleet.empty()) fleets.push_back(fleet);
  }
  return fleets;
}

int ClassListRow(const TAdvStringGrid& classList, const std::string& name) {
  const TAdvStringGrid* list = &classList;
  // Footer rows are left out of the search. The name must match exactly, letter case included, and
  // the first match wins.
  for (int r = list->FixedRows(); r < list->RowCount() - list->FixedFooters(); ++r)
    if (list->Cells(COL_CLASS, r) == name) return r;
  return -1;
}

// The fleets whose control in a "Флоты" cell is on.
std::vector<std::string> FleetsOn(const std::string& cell) {
  std::vector<std::string> on;
  // A control that is off has FALSE in this place, so the search passes over it.
  const std::string mark = "<CONTROL CONTROLVALUE=\"TRUE\"";
  for (size_t at = cell.find(mark); at != std::string::npos; at = cell.find(mark, at + 1)) {
    const size_t id = cell.find("ID=\"", at);
    if (id == std::string::npos) break;
    // The 4 is the length of the text ID=" so the name runs from there to the next quote.
    const size_t end = cell.find('"', id + 4);
    if (end == std::string::npos) break;
    on.push_back(cell.substr(id + 4, end - id - 4));
  }
  return on;
}

bool HasItem(const std::string& list, const std::string& item, bool ignoreCase) {
  // Splitting the list keeps a part of a name from matching: "Gold" is not found in
  // "Gold2;Silver". The parts are trimmed but `item` is not, so it has to come without outer
  // blanks.
  std::string text = ReplaceAll(ReplaceAll(list, PARDELIMITER, ";"), WRAPDELIMITER, ";");
  for (std::string_view part : SplitCharMode(text, ";")) {
    const std::string p = Trim(part);
    if (ignoreCase ? Cp1251UpperCase(p) == Cp1251UpperCase(item) : p == item) return true;
  }
  return false;
}

// The class and fleet grid of a sport regatta with fleets; row -1 for a new race.
void CreateClassRaceGrid(const TAdvStringGrid& classList, const std::vector<std::string>& classNames,
                         const TAdvStringGrid& races, int raceRow, TAdvStringGrid* grid) {
  grid->Visible = true;
  grid->SetRowCount(1);
  const std::string classesCell = raceRow < 0 ? std::string() : races.Cells(COL_CLASSES, raceRow);
  // The added semicolons make ALL_TEXT match as a whole item, also at either end of the cell.
  const bool allTicked = raceRow < 0 || (";" + classesCell + ";").find(";" + ALL_TEXT + ";") != std::string::npos;
  auto addRow = [&](const std::string& name, const std::string& fleets) {
    // The row count before the growth is the index of the new row.
    const int r = grid->RowCount();
    grid->SetRowCount(r + 1);
    grid->SetCells(0, r, name);
    grid->AddCheckBox(0, r, allTicked);
    grid->SetCells(1, r, fleets);
  };
  for (const std::string& name : classNames) {
    const std::vector<std::string> fleets = ClassFleets(classList, name);
    const int listRow = ClassListRow(classList, name);
    const bool separate = listRow >= 0 && Cp1251UpperCase(Trim(classList.Cells(COL_SEPARATED, listRow))) == "ДА";
    if (fleets.empty()) {
      addRow(name, "");
    } else if (separate) {
      // A class marked as separated gets a row for each fleet, with that fleet's control already
      // on.
      for (const std::string& fleet : fleets) addRow(name, FleetControl(fleet, true));
    } else {
      std::string controls;
      for (const std::string& fleet : fleets) controls += FleetControl(fleet, false);
      // An even number of fleets gives half as many rows: 4 fleets make 2 rows, 6 make 3. An odd
      // number gives a single row. Each row offers the controls of all the fleets, switched off.
      const int rows = fleets.size() % 2 == 0 ? static_cast<int>(fleets.size()) / 2 : 1;
      for (int i = 0; i < rows; ++i) addRow(name, controls);
    }
  }
  if (raceRow < 0) return;
  // An existing race: its entries, in order, tick the rows they name.
  const std::string fleetCell = races.Cells(COL_RACEFLEET, raceRow);
  // The fleet column has one entry for each class entry, matched by position; inside an entry
  // commas part the fleets. The variants column is matched the same way but is itself parted by
  // commas.
  const std::vector<std::string> fleetEntries = Fields(ReplaceAll(fleetCell, WRAPDELIMITER, ";"), ";");
  const std::vector<std::string> variants = Fields(races.Cells(COL_RACEFLEETVARIANT, raceRow), ",");
  const std::string entriesText = ReplaceAll(ReplaceAll(classesCell, PARDELIMITER, ";"), WRAPDELIMITER, ";");
  std::vector<bool> used(static_cast<size_t>(grid->RowCount()), false);
  int searchFrom = grid->FixedRows();
  int n = 0;
  for (std::string_view part : SplitCharMode(entriesText, ";")) {
    const std::string entry = Trim(part);
    if (entry.empty()) continue;
    // The position is used up even when the class has no row in the grid, so that the entries
    // after it still meet their own fleets and variant.
    const int index = n++;
    int r = searchFrom;
    while (r < grid->RowCount() && grid->Cells(0, r) != entry) ++r;
    // An entry without a row from searchFrom on, such as ALL_TEXT, ticks nothing and leaves
    // searchFrom where it was. With ALL_TEXT the rows are ticked already by addRow.
    if (r >= grid->RowCount()) continue;
    if (used[static_cast<size_t>(r)]) {
      grid->InsertRows(r + 1, 1);
      used.insert(used.begin() + r + 1, false);
      grid->SetCells(1, r + 1, grid->Cells(1, r));
      ++r;
    }
    used[static_cast<size_t>(r)] = true;
    grid->SetCells(0, r, entry);
    grid->AddCheckBox(0, r, true);
    const std::vector<std::string> fleets = ClassFleets(classList, entry);
    if (!fleets.empty()) {
      grid->SetCells(2, r, index < static_cast<int>(variants.size()) ? variants[static_cast<size_t>(index)] : "");
      const std::string fleetsOfEntry = index < static_cast<int>(fleetEntries.size()) ? fleetEntries[static_cast<size_t>(index)] : "";
      const int listRow = ClassListRow(classList, entry);
      const bool separate =
          listRow >= 0 && Cp1251UpperCase(Trim(classList.Cells(COL_SEPARATED, listRow))) == "ДА";
      if (separate) {
        const std::string cell = grid->Cells(1, r);
        for (const std::string& fleet : fleets) {
          if (cell.find(fleet) == std::string::npos) continue;
          grid->SetCells(1, r, FleetControl(fleet, HasItem(fleetCell, fleet, true)));
          break;
        }
      } else {
        // The controls are built anew from this entry alone: "Gold,Silver" switches on those two
        // and leaves a third fleet off.
        std::string controls;
        for (const std::string& fleet : fleets)
          controls += FleetControl(fleet, HasItem(ReplaceAll(fleetsOfEntry, ",", ";"), fleet, true));
        grid->SetCells(1, r, controls);
      }
    }
    // The next search starts below this row, so a class named twice takes its rows in turn: with
    // rows 3 and 4 for one class, the first entry goes to row 3 and the second to row 4.
    searchFrom = r + 1;
  }
}
