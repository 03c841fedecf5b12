#pragma once
// A regatta with one class page shown, its race column groups and the
// settings store, for the tests of the class grids' display and events.
#include <string>
#include <vector>

#include "core/races_columns.h"
#include "core/text.h"
#include "document/entry_rows.h"
#include "document/race_columns.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "settings/setup_form.h"
#include "shell_document.h"

class ClassGridTest : public ShellDocumentTest {
 protected:
  TSetupForm setup;
  TAdvStringGrid* grid = nullptr;

  ClassGridTest();

  // A class of `kind` with `entries` participants and races with the ids
  // given, shown as the active page.
  void MakeClass(int kind, int entries, const std::vector<std::string>& raceIds, const std::string& params = {}) {
    NewRegatta(kind);
    grid = AddClass("Лазер", params);
    for (int i = 0; i < entries; ++i) SetEntry(grid, i, "RUS", std::to_string(i + 1), "", "Иванов " + std::to_string(i));
    for (const std::string& id : raceIds) AddRaceGroup(id);
    ShowClassPage();
  }

  void ShowClassPage();

  // A races-table row named `name` for the class grids' race headers.
  void AddRaceRow(const std::string& name) {
    TAdvStringGrid* races = RacesGrid();
    int row = races->RowCount();
    if (races->RowCount() == races->FixedRows() + 1 && IsBlank(races->Cells(COL_RACENAME, races->FixedRows())))
      row = races->FixedRows();
    else
      races->SetRowCount(row + 1);
    races->SetCells(COL_RACENAME, row, name);
  }

  int Row(int n) const { return grid->FixedRows() + n; }
  int RaceCol(int race, int k = 0) const { return FirstRaceCol() + race * ColsPerRace() + k; }
  void Put(int col, int row, const std::string& text) { grid->SetCells(col, row, text); }
};
