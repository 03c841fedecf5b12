#pragma once
// A regatta with classes, participants and races-table rows holding
// protocols, for the tests of protocol processing.
#include <string>
#include <vector>

#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "document/document_fixture.h"
#include "document/race_record.h"
#include "platform/grid_table.h"
#include "races/protocol_cells.h"
#include "races/race_cells.h"

class ProtocolTest : public DocumentTest {
 protected:
  struct Protocols {
    std::vector<ProtocolRow> zone, start, finish, protests;
  };

  // A held race in a new races-table row; returns the row.
  int AddRace(const std::string& name, const std::string& classes, const Protocols& p, int fillers = 1) {
    TAdvStringGrid* races = form.RacesGrid;
    int row = races->FixedRows();
    while (row < races->RowCount() && !IsBlank(races->Cells(COL_RACENAME, row))) ++row;
    if (row >= races->RowCount()) races->SetRowCount(row + 1);
    SetCell(races, COL_RACEBUTTON, row, name + ACTIVE_RACE);
    SetCell(races, COL_RACENAME, row, name);
    SetCell(races, COL_CLASSES, row, classes);
    SetProtocols(row, p, fillers);
    return row;
  }

  void SetProtocols(int row, const Protocols& p, int fillers = 1) {
    TAdvStringGrid* races = form.RacesGrid;
    SetCell(races, COL_ZONE, row, ComposeProtocolCell(p.zone, fillers));
    SetCell(races, COL_START, row, ComposeProtocolCell(p.start, fillers));
    SetCell(races, COL_FINISH, row, ComposeProtocolCell(p.finish, fillers));
    SetCell(races, COL_UMPAIR, row, ComposeProtocolCell(p.protests, fillers));
  }

  // Processes the race for the class and binds the class page.
  void Process(const std::string& className, int raceRow, int part = 1) {
    form.SelectClassPage(className, false, "");
    form.CalcProtocol(className, false, part, "", raceRow);
    form.SelectClassPage(className, false, "");
  }

  // The place column of the race's group in the current class grid.
  int GroupOf(int raceRow, int part = 1) {
    return FindRaceColumnGroup(form.CurClassGrid, {form.FirstRaceCol, form.LastRaceCol, form.ColsPerRace, form.RaceCount},
                               RaceHeaderText(form, raceRow, false, {}, {}, -1, {}, false, part));
  }

  // A race cell of data row n (0-based): offset 0 place, 1 points, 2 ET/CT.
  std::string RaceCellOf(int raceRow, int n, int offset = 0) {
    const int col = GroupOf(raceRow);
    if (col < 0) return "<no group>";
    return form.CurClassGrid->Cells(col + offset, form.CurClassGrid->FixedRows() + n);
  }
  std::vector<std::string> Places(int raceRow, int offset = 0) {
    std::vector<std::string> cells;
    const TAdvStringGrid* grid = form.CurClassGrid;
    for (int n = 0; n <= grid->LastDataRow() - grid->FixedRows(); ++n) cells.push_back(RaceCellOf(raceRow, n, offset));
    return cells;
  }

  // Every cell of a grid, to tell whether a run changed any.
  static std::vector<std::string> Snapshot(const TAdvStringGrid* grid) {
    std::vector<std::string> cells;
    for (int r = 0; r < grid->RowCount(); ++r)
      for (int c = 0; c < grid->ColCount(); ++c) cells.push_back(grid->Cells(c, r));
    return cells;
  }

  // Sport participants "RUS 1" ... of a class, with crews.
  TAdvStringGrid* SportClass(const std::string& name, int entries, const std::string& fleets = {}) {
    TAdvStringGrid* grid = AddClass(name, {}, {}, fleets);
    for (int n = 0; n < entries; ++n)
      SetEntry(grid, n, "RUS", std::to_string(n + 1), std::to_string(100 + n), "Яхтсмен " + std::to_string(n + 1));
    return grid;
  }

  static ProtocolRow Line(std::vector<std::string> cells) { return cells; }
};
