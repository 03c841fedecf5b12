#pragma once
// A sport class of a few entries and races on a fresh regatta, with helpers
// to fill race cells, run the recalculation and read the cells back by sail
// number (the run re-sorts the rows). It builds on a document fixture,
// `Document`, that lays out the regatta and gives the few values of the form
// it needs: SpellCodesAsTheRegatta, SetPointsDigits, BindShownClass,
// RaceColumns, RacesGrid, RecalcShownClass and ScoreByOwnTable. The tests
// that reach the form themselves take it over the document test
// (scoring_fixture.h); the scoring tests over the held document
// (sport_run.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "core/result_codes.h"
#include "document/entry_rows.h"
#include "document/race_columns.h"
#include "own_points_fixture.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"

template <class Document>
class SportClassFixture : public Document {
 protected:
  TAdvStringGrid* grid = nullptr;

  // Result codes are spelled as this regatta's parameters say.
  void SetUp() override { this->SpellCodesAsTheRegatta(); }
  void TearDown() override { SetResultCodeSettingsReader(nullptr); }

  // A sport class (decimal comma, as the program's locale) of `entries` participants (sail numbers 1, 2, ...) and
  // `races` race column groups with the given ids ("R_" when none given).
  void SportClass(int entries, int races, const std::vector<std::string>& ids = {},
                  const std::string& extraScorings = {}) {
    this->NewRegatta(REGATTA_KIND_SPORT);
    // Points printed as the points system prints them best.
    this->SetPointsDigits(0);
    grid = this->AddClass("Лазер", {}, extraScorings);
    for (int r = 0; r < races; ++r)
      this->AddRaceGroup(r < static_cast<int>(ids.size()) ? ids[r] : "R_" + std::to_string(r + 1));
    for (int e = 0; e < entries; ++e) SetEntry(grid, e, "RUS", std::to_string(e + 1), "", "Гонщик " + std::to_string(e + 1));
    ASSERT_TRUE(this->BindShownClass());
  }

  // The data row of the participant with the sail number.
  int RowOf(int sail) {
    for (int row = grid->FirstDataRow(); row <= grid->LastDataRow(); ++row)
      if (grid->Cells(COL_SAIL, row) == std::to_string(sail)) return row;
    ADD_FAILURE() << "no row for sail " << sail;
    return grid->FirstDataRow();
  }
  int PlaceCol(int race) const {
    const auto columns = this->RaceColumns();
    return columns.first + race * columns.perRace;
  }

  std::string Place(int sail, int race = 0) { return grid->Cells(PlaceCol(race), RowOf(sail)); }
  std::string Points(int sail, int race = 0) { return grid->Cells(PlaceCol(race) + 1, RowOf(sail)); }
  void SetPlace(int sail, const std::string& text, int race = 0) { grid->SetCells(PlaceCol(race), RowOf(sail), text); }
  void SetPoints(int sail, const std::string& text, int race = 0) {
    grid->SetCells(PlaceCol(race) + 1, RowOf(sail), text);
  }
  // Place cells of race 0 for sails 1, 2, ... in order.
  void SetPlaces(const std::vector<std::string>& places, int race = 0) {
    for (size_t i = 0; i < places.size(); ++i) SetPlace(static_cast<int>(i) + 1, places[i], race);
  }
  std::vector<std::string> AllPoints(int count, int race = 0) {
    std::vector<std::string> points;
    for (int sail = 1; sail <= count; ++sail) points.push_back(Points(sail, race));
    return points;
  }

  void Recalc(bool racePoints = true) { this->RecalcShownClass(racePoints); }

  // Messages shown so far.
  int Messages() const { return static_cast<int>(this->presenter.messages.size()); }

  // Every cell of the grid, to compare two states.
  std::vector<std::string> Snapshot() const {
    std::vector<std::string> cells;
    for (int row = 0; row < grid->RowCount(); ++row)
      for (int col = 0; col < grid->ColCount(); ++col) cells.push_back(grid->Cells(col, row));
    return cells;
  }

  // A race of the races table, named in the race's header cell of the
  // class grid; `medal` is the races table's medal/final value.
  void NameRace(int race, const std::string& name, const std::string& medal = {}) {
    TAdvStringGrid* races = this->RacesGrid();
    const int row = races->RowCount();
    races->SetRowCount(row + 1);
    races->SetCells(COL_RACEBUTTON, row, name + ACTIVE_RACE);
    races->SetCells(COL_RACENAME, row, name);
    races->SetCells(COL_CLASSES, row, ALL_TEXT);
    races->SetCells(COL_MEDALRACE, row, medal);
    grid->SetCells(PlaceCol(race), ROW_RACENAME, name);
  }

  // The own points table of the settings: rows of result, points, modifier.
  void OwnTable(const std::vector<std::vector<std::string>>& rows) {
    FillOwnPointsTable(this->settings, rows);
    this->ScoreByOwnTable();
  }
};
