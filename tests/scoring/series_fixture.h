#pragma once
// A class of a new regatta with its race column groups, boats whose race
// cells a test writes as they would stand after the race stages, and the
// series stages called on it through a scoring run.
#include <string>
#include <vector>

#include "core/class_columns.h"
#include "core/races_columns.h"
#include "document/document_fixture.h"
#include "platform/grid_table.h"
#include "scoring/run_stages.h"

class SeriesTest : public DocumentTest {
 protected:
  // A class of the kind with `races` race column groups named "Г1", "Г2" ...;
  // a race id may be given for each (qualifying ids start with "K_").
  // `extraScorings`: the class's extra scorings, one a line.
  void MakeClass(int kind, int races, const std::vector<std::string>& ids = {}, const std::string& extraScorings = {}) {
    NewRegatta(kind);
    AddClass("Лазер", {}, extraScorings);
    for (int i = 0; i < races; ++i) AddRaceGroup(i < static_cast<int>(ids.size()) ? ids[i] : "R_");
    Bind();
    for (int i = 0; i < races; ++i) grid()->SetCells(RaceCol(i), ROW_RACENAME, "Г" + std::to_string(i + 1));
    races_ = races;
    boats_ = 0;
  }
  // Binds the class again after its columns or its class-list row changed.
  void Bind() { ASSERT_TRUE(form.SetClassParams(form.CurClassPage)); }

  TAdvStringGrid* grid() { return form.CurClassGrid; }
  int RaceCol(int race) { return form.FirstRaceCol + race * form.ColsPerRace; }

  // A boat with its race cells: place and points (and, cruising, ET/CT) of
  // every race in turn; a missing cell stays blank.
  void Boat(const std::string& sail, const std::vector<std::string>& cells) {
    const int n = boats_++;
    SetEntry(grid(), n, "RUS", sail, "", "Иванов " + sail);
    if (form.IsOffshore()) grid()->SetCells(COL_YACHT, grid()->FixedRows() + n, "Яхта " + sail);
    for (size_t i = 0; i < cells.size(); ++i)
      grid()->SetCells(form.FirstRaceCol + static_cast<int>(i), grid()->FixedRows() + n, cells[i]);
  }

  // The row of the boat with the sail number; -1 when none.
  int RowOf(const std::string& sail) {
    for (int r = grid()->FirstDataRow(); r <= grid()->LastDataRow(); ++r)
      if (grid()->Cells(COL_SAIL, r) == sail) return r;
    return -1;
  }
  std::string Place(const std::string& sail) { return grid()->Cells(COL_PLACE, RowOf(sail)); }
  std::string Total(const std::string& sail) { return grid()->Cells(COL_POINTS, RowOf(sail)); }
  // Cell `i` of a boat's race cells, counted as in Boat().
  std::string RaceCell(const std::string& sail, int i) { return grid()->Cells(form.FirstRaceCol + i, RowOf(sail)); }
  // The sail numbers from top to bottom.
  std::vector<std::string> Order() {
    std::vector<std::string> sails;
    for (int r = grid()->FirstDataRow(); r <= grid()->LastDataRow(); ++r)
      if (!grid()->Cells(COL_SAIL, r).empty()) sails.push_back(grid()->Cells(COL_SAIL, r));
    return sails;
  }

  // A row of the races table for race `name` (one of the class's race names).
  void RaceRow(const std::string& name, bool medal, bool keptWhole) {
    TAdvStringGrid* races = form.RacesGrid;
    const int row = races->RowCount();
    races->SetRowCount(row + 1);
    races->SetCells(COL_RACENAME, row, name);
    races->SetCells(COL_MEDALRACE, row, medal ? "Да" : "");
    races->SetCells(COL_VIBROS, row, keptWhole ? "Да" : "");
  }

  TScoringRun Run(int precision = -2) {
    return TScoringRun{form, *grid(), precision, {}, false};
  }
  // The series stages of a sport run, in the run's order.
  void ScoreSport(int precision = -2) {
    TScoringRun run = Run(precision);
    CalcRedress(run);
    CalcDiscards(run);
    CalcSportTotals(run);
  }

  template <class Box>
  static void Check(Box* box, bool on) {
    box->SetChecked(on);
  }

 private:
  int boats_ = 0;
  int races_ = 0;
};
