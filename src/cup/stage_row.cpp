/*
 * Moves a cup stage between the dialog's values and its row in the races grid. WriteStageRow finds
 * or adds the row, fills the cells and renews the state button, while StageProtocolText and
 * StageClassesCell pack the results and the class mapping into one cell each. ReadStageProtocol
 * unpacks the results cell, so it and StageProtocolText must agree on the separators and the
 * marker line.
 */
#include "cup/stage_row.h"

#include "core/constants.h"
#include "core/keywords.h"
#include "core/text.h"
#include "core/time_text.h"
#include "cup/cup_regatta.h"
#include "document/cell_access.h"
#include "document/race_record.h"
#include "platform/grid_table.h"
#include "core/races_columns.h"
#include "core/fixed_words.h"
#include "core/cell_marks.h"

std::string StageProtocolText(const std::vector<std::vector<std::string>>& results) {
  std::string lines;
  for (const std::vector<std::string>& cells : results) {
    std::string line;
    for (const std::string& cell : cells) line += Trim(cell) + PARDELIMITER;
    // A row with nothing left but separators is dropped, so results that are all blank give the
    // NET_TEXT marker, just as an empty list does.
    if (IsBlank(DeleteChars(PARDELIMITER, line))) continue;
    // Breaks inside cells are replaced before the line's own break is added; otherwise the reader
    // would cut one result into several.
    lines += ReplaceAll(line, WRAPDELIMITER, TEXTDELIMITER) + WRAPDELIMITER;
  }
  return (lines.empty() ? NET_TEXT : EST_TEXT) + " " + WRAPDELIMITER + lines;
}

std::vector<std::vector<std::string>> ReadStageProtocol(std::string_view cell, size_t columns) {
  std::vector<std::vector<std::string>> rows;
  for (std::string_view rest = cell; !rest.empty();) {
    const size_t end = rest.find(WRAPDELIMITER[0]);
    const std::string line = Trim(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.empty() || line == EST_TEXT || line == NET_TEXT) continue;
    // Two cells stored with their separators count as three fields, and the loop takes fields 1
    // and 2.
    const int fields = FieldCount(line, PARDELIMITER);
    std::vector<std::string> cells;
    // A line ends with its separator: the field after it is no cell.
    for (int f = 1; f < fields && cells.size() < columns; ++f)
      cells.push_back(ReplaceAll(ExtractField(line, PARDELIMITER, f), TEXTDELIMITER, WRAPDELIMITER));
    rows.push_back(std::move(cells));
  }
  return rows;
}

std::string StageClassesCell(const std::vector<std::vector<std::string>>& classRows) {
  std::vector<std::pair<std::string, std::string>> used;
  for (const std::vector<std::string>& cells : classRows) {
    if (cells.size() < 2 || cells[1] != "1") continue;
    std::string entry;
    for (const std::string& cell : cells) entry += cell + PARDELIMITER;
    used.emplace_back(cells[0], entry);
  }
  // The flag is true when every class row is used and there is at least one.
  return ComposeRaceClassesCell(used, used.size() == classRows.size() && !used.empty());
}

int WriteStageRow(const TCupRegatta& regatta, int row, const StageRowInput& in) {
  TAdvStringGrid* races = regatta.RacesGrid();
  const bool fresh = row < 0;
  if (fresh) {
    // With one fixed row and names in rows 1 to 3 of a four-row grid, the search stops at 4 and
    // the grid grows to five rows.
    row = races->FixedRows();
    while (row < races->RowCount() && !IsBlank(races->Cells(COL_RACENAME, row))) ++row;
    if (row >= races->RowCount()) races->SetRowCount(row + 1);
  }
  auto put = [&](int col, const std::string& text) { SetGridCell(races, col, row, text, false); };
  put(COL_RACENAME, Trim(in.name));
  put(COL_RACEDATE, IsBlank(in.date) ? std::string() : FormatRegattaDate(ParseDateTime(Trim(in.date))));
  put(COL_NOTE, Trim(in.note));
  put(COL_FILE, Trim(in.file));
  put(COL_REGTYPE, Trim(in.type));
  put(COL_VIBROS, in.neverDiscarded ? "Да" : "");
  put(COL_RESULTS, StageProtocolText(in.results));
  put(COL_CLASSES, StageClassesCell(in.classRows));
  // The state cell carries the stage's name: it is renewed with the row.
  const std::string state = races->Cells(COL_RACEBUTTON, row);
  // An existing row keeps its state unless that is blank or special; then, as for a fresh row, it
  // becomes NOTACTIVE_RACE.
  SetRaceStateButton(races, regatta.IsKubok(), row, fresh || IsBlank(state) || IsSpecialRaceState(state) ? NOTACTIVE_RACE : state, true);
  races->SetRow(row);
  races->SetCol(COL_RACENAME);
  return row;
}
