#include "participants/entry_keys.h"

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/text.h"
#include "document/main_form.h"
#include "fleets/fleet_variants.h"
#include "participants/class_renames.h"
#include "settings/setup_form.h"
#include "platform/grid_table.h"

std::string ComposeEntryKey(bool cruising, bool bowNumbers, const std::string& className, const std::string& country,
                            const std::string& sail, const std::string& bow) {
  const std::string yacht = bowNumbers ? country + " " + sail + PARDELIMITER + Trim(bow)
                                       : country + PARDELIMITER + Trim(sail);
  return cruising ? yacht : className + PARDELIMITER + yacht;
}

std::string ProtocolEntryKey(TMainForm& form, int row) {
  TAdvStringGrid* grid = form.CurClassGrid;
  return ComposeEntryKey(form.IsOffshore(), form.BowNumbers->Checked(), form.CurClassName,
                         form.getgridcell(grid, COL_COUNTRY, row), form.getgridcell(grid, COL_SAIL, row),
                         form.getgridcell(grid, COL_BOW, row));
}

void RewriteProtocolKeys(TMainForm& form, const std::string& oldKey, const std::string& newKey) {
  if (oldKey == newKey) return;
  TAdvStringGrid* races = form.RacesGrid;
  for (int r = races->FixedRows(); r < races->RowCount(); ++r)
    for (int col : {COL_ZONE, COL_START, COL_FINISH, COL_UMPAIR}) {
      if (col == RACE_COL_NONE || !races->IsCell(col, r)) continue;
      const std::string cell = races->Cells(col, r);
      const std::string renamed = ReplaceProtocolKey(cell, oldKey, newKey);
      if (renamed != cell) races->SetCells(col, r, renamed);
    }
}

TEntryBefore EntryBefore(TMainForm& form, int row) {
  TAdvStringGrid* grid = form.CurClassGrid;
  return {ProtocolEntryKey(form, row), form.getgridcell(grid, COL_COUNTRY, row), form.getgridcell(grid, COL_SAIL, row),
          form.getgridcell(grid, COL_FIO, row)};
}

bool CarryEntryChange(TMainForm& form, int row, const TEntryBefore& before) {
  TAdvStringGrid* grid = form.CurClassGrid;
  const std::string key = ProtocolEntryKey(form, row);
  const std::string fio = form.getgridcell(grid, COL_FIO, row);
  const bool keyChanged = key != before.Key;
  RewriteProtocolKeys(form, before.Key, key);
  if (!form.CurFleets.empty() && (keyChanged || fio != before.Fio))
    RewriteFleetVariantRows(form, form.CurClassName, before.Country, before.Sail,
                            form.getgridcell(grid, COL_COUNTRY, row), form.getgridcell(grid, COL_SAIL, row), fio);
  return keyChanged;
}

void ResortClassGrid(TAdvStringGrid& grid) {
  if (grid.SortSettings.Column > 0 && Settings().AutoResort->Checked())
    grid.SortByColumn(grid.SortSettings.Column, grid.SortSettings.Ascending);
  else
    grid.SortSettings.Column = -1;
  grid.AutoNumberCol(COL_NN);
}
