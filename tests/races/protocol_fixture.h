#pragma once
// A regatta with classes, participants and races-table rows holding
// protocols, for the tests of protocol processing. The held document keeps
// the form out of the test's sight: the members that reach it are in
// protocol_fixture_members.h, which one source of each test program that
// builds on this fixture includes.
#include <memory>
#include <string>
#include <vector>

#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "core/text.h"
#include "document/entry_rows.h"
#include "document/race_column_span.h"
#include "document/race_columns.h"
#include "document/race_record.h"
#include "held_document.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "races/protocol_cells.h"
#include "races/race_cells.h"
#include "scratch_program_folder.h"

struct TRaceProcessingState;

class ProtocolTest : public HeldDocumentTest {
 protected:
  struct Protocols {
    std::vector<ProtocolRow> zone, start, finish, protests;
  };

  // A held race in a new races-table row; returns the row.
  int AddRace(const std::string& name, const std::string& classes, const Protocols& p, int fillers = 1) {
    TAdvStringGrid* races = RacesGrid();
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
    TAdvStringGrid* races = RacesGrid();
    SetCell(races, COL_ZONE, row, ComposeProtocolCell(p.zone, fillers));
    SetCell(races, COL_START, row, ComposeProtocolCell(p.start, fillers));
    SetCell(races, COL_FINISH, row, ComposeProtocolCell(p.finish, fillers));
    SetCell(races, COL_UMPAIR, row, ComposeProtocolCell(p.protests, fillers));
  }

  // Processes the race for the class and binds the class page.
  void Process(const std::string& className, int raceRow, int part = 1);

  // The place column of the race's group in the current class grid.
  int GroupOf(int raceRow, int part = 1);

  // A race cell of data row n (0-based): offset 0 place, 1 points, 2 ET/CT.
  std::string RaceCellOf(int raceRow, int n, int offset = 0) {
    const int col = GroupOf(raceRow);
    if (col < 0) return "<no group>";
    return ShownClassGrid()->Cells(col + offset, ShownClassGrid()->FixedRows() + n);
  }
  std::vector<std::string> Places(int raceRow, int offset = 0) {
    std::vector<std::string> cells;
    const TAdvStringGrid* grid = ShownClassGrid();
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

  // The race column groups of the shown class, as its binding left them.
  RaceColumnSpan RaceColumns() const;
  // The class lists made again from the classes, as a command does first.
  void IndexClasses();
  // The class list (short names and the rest, a row a class).
  TAdvStringGrid* ClassList() const;
  // The fleet variants' store.
  TAdvStringGrid* FleetsGrid() const;
  // Whether the regatta has changes not yet saved.
  bool IsChanged() const;
  // The races' own processing state.
  TRaceProcessingState& Processing() const;
  // The cruising regatta's digits of the elapsed and corrected times.
  void SetEtCtDigits(int et, int ct);
  // Whether every yacht of a group takes part in every race.
  void SetAllInRace(bool all);
  // Sails shown with their bow numbers.
  void SetBowNumbers(bool bowNumbers);
  // The regatta written to a file and read from one, as the file menu does.
  bool SaveRegatta(const std::string& path);
  bool LoadRegatta(const std::string& path);
  // A second form, cleared as a new regatta of the kind, alive as long as
  // the value: a file read for an import makes one while the scorer's stays.
  std::shared_ptr<TMainForm> OtherForm(int kind);
};
