/*
 * Builds the text key that ties a participant to the race protocols and carries edits of a row
 * into the stored data. An edit takes three steps: EntryBefore records the row, the caller writes
 * it, and CarryEntryChange compares the two states. The record has to come first, because the old
 * key cannot be composed from a rewritten row.
 */
#include "participants/entry_keys.h"

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "fleets/fleet_variants.h"
#include "participants/class_renames.h"
#include "participants/participants_regatta.h"
#include "settings/setup_form.h"
#include "platform/grid_table.h"

std::string ComposeEntryKey(bool cruising, bool bowNumbers, const std::string& className, const std::string& country,
                            const std::string& sail, const std::string& bow) {
  // For "RUS", sail "12" and bow "7" the key ends in "RUS 12" and "7" with bow numbers, or in
  // "RUS" and "12" without, the parts joined by PARDELIMITER.
  const std::string yacht = bowNumbers ? country + " " + sail + PARDELIMITER + Trim(bow)
                                       : country + PARDELIMITER + Trim(sail);
  return cruising ? yacht : className + PARDELIMITER + yacht;
}

std::string ProtocolEntryKey(TMainForm& form, int row) {
  const TParticipantsRegatta regatta(form);
  const TAdvStringGrid* grid = regatta.ClassGrid();
  return ComposeEntryKey(regatta.IsOffshore(), regatta.BowNumbers(), regatta.ClassName(),
                         GetGridCell(grid, COL_COUNTRY, row), GetGridCell(grid, COL_SAIL, row),
                         GetGridCell(grid, COL_BOW, row));
}

void RewriteProtocolKeys(TMainForm& form, const std::string& oldKey, const std::string& newKey) {
  if (oldKey == newKey) return;
  TAdvStringGrid* races = &TParticipantsRegatta(form).RacesGrid();
  for (int r = races->FixedRows(); r < races->RowCount(); ++r)
    for (int col : {COL_ZONE, COL_START, COL_FINISH, COL_UMPAIR}) {
      // RACE_COL_NONE is no real column, so it is tested before the value is used as an index.
      if (col == RACE_COL_NONE || !races->IsCell(col, r)) continue;
      const std::string cell = races->Cells(col, r);
      const std::string renamed = ReplaceProtocolKey(cell, oldKey, newKey);
      if (renamed != cell) races->SetCells(col, r, renamed);
    }
}

TEntryBefore EntryBefore(TMainForm& form, int row) {
  const TAdvStringGrid* grid = TParticipantsRegatta(form).ClassGrid();
  return {ProtocolEntryKey(form, row), GetGridCell(grid, COL_COUNTRY, row), GetGridCell(grid, COL_SAIL, row),
          GetGridCell(grid, COL_FIO, row)};
}

bool CarryEntryChange(TMainForm& form, int row, const TEntryBefore& before) {
  const TParticipantsRegatta regatta(form);
  const TAdvStringGrid* grid = regatta.ClassGrid();
  const std::string key = ProtocolEntryKey(form, row);
  const std::string fio = GetGridCell(grid, COL_FIO, row);
  const bool keyChanged = key != before.Key;
  RewriteProtocolKeys(form, before.Key, key);
  // The saved variants also take the crew text, so a changed name alone is enough to rewrite them,
  // though the key and the result stay the same.
  if (!regatta.Fleets().empty() && (keyChanged || fio != before.Fio))
    RewriteFleetVariantRows(form, regatta.ClassName(), before.Country, before.Sail,
                            GetGridCell(grid, COL_COUNTRY, row), GetGridCell(grid, COL_SAIL, row), fio);
  return keyChanged;
}

void ResortClassGrid(TAdvStringGrid& grid) {
  if (grid.SortSettings.Column > 0 && Settings().AutoResort->Checked())
    grid.SortByColumn(grid.SortSettings.Column, grid.SortSettings.Ascending);
  else
    grid.SortSettings.Column = -1;
  // Numbered after sorting, so the numbers follow the final row order.
  grid.AutoNumberCol(COL_NN);
}
