#pragma once
// A class of a new regatta with its race column groups, boats whose race
// cells a test writes as they would stand after the race stages, and the
// series stages called on it through a scoring run. The document lays the
// grids out; a run takes the run's inputs, whose option values a test of a
// stage sets as its rule takes them. A test of what the form's controls
// give takes the form (doc.Form()) and reads the inputs from the document
// as each run starts (RunInputs).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/class_columns.h"
#include "core/races_columns.h"
#include "document/entry_rows.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "scoring/run_stages.h"
#include "settings/setup_form.h"
#include "stage_document.h"

class SeriesTest : public ::testing::Test {
 protected:
  TStageDocument doc;
  ScriptedPresenter& presenter = doc.Presenter();
  TSetupForm& settings = doc.Settings();
  // What a run of the class reads, as the document gave it when the class
  // was made or last bound.
  TRunInputs inputs;

  TScoringOptions& options() { return inputs.Options; }
  // The inputs each run starts with.
  virtual TRunInputs RunInputs() { return inputs; }

  // A class of the kind with `races` race column groups named "Г1", "Г2" ...;
  // a race id may be given for each (qualifying ids start with "K_").
  // `extraScorings`: the class's extra scorings, one a line.
  void MakeClass(int kind, int races, const std::vector<std::string>& ids = {}, const std::string& extraScorings = {}) {
    doc.NewRegatta(kind);
    doc.AddClass("Лазер", {}, extraScorings);
    for (int i = 0; i < races; ++i) doc.AddRaceGroup(i < static_cast<int>(ids.size()) ? ids[i] : "R_");
    ASSERT_TRUE(doc.Bind());
    inputs = doc.Inputs();
    for (int i = 0; i < races; ++i) grid()->SetCells(RaceCol(i), ROW_RACENAME, "Г" + std::to_string(i + 1));
    boats_ = 0;
  }
  // Binds the class again after its columns or its class-list row changed;
  // the option values a test set stay.
  void Bind() {
    ASSERT_TRUE(doc.Bind());
    const TScoringOptions kept = options();
    inputs = doc.Inputs();
    options() = kept;
  }

  TAdvStringGrid* grid() { return doc.ClassGrid(); }
  int RaceCol(int race) { return inputs.FirstRaceCol + race * inputs.ColsPerRace; }

  // A boat with its race cells: place and points (and, cruising, ET/CT) of
  // every race in turn; a missing cell stays blank.
  void Boat(const std::string& sail, const std::vector<std::string>& cells) {
    const int n = boats_++;
    SetEntry(grid(), n, "RUS", sail, "", "Иванов " + sail);
    if (inputs.Options.Offshore) grid()->SetCells(COL_YACHT, grid()->FixedRows() + n, "Яхта " + sail);
    for (size_t i = 0; i < cells.size(); ++i)
      grid()->SetCells(inputs.FirstRaceCol + static_cast<int>(i), grid()->FixedRows() + n, cells[i]);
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
  std::string RaceCell(const std::string& sail, int i) { return grid()->Cells(inputs.FirstRaceCol + i, RowOf(sail)); }
  // The sail numbers from top to bottom.
  std::vector<std::string> Order() {
    std::vector<std::string> sails;
    for (int r = grid()->FirstDataRow(); r <= grid()->LastDataRow(); ++r)
      if (!grid()->Cells(COL_SAIL, r).empty()) sails.push_back(grid()->Cells(COL_SAIL, r));
    return sails;
  }

  // A row of the races table for race `name` (one of the class's race names).
  void RaceRow(const std::string& name, bool medal, bool keptWhole) {
    TAdvStringGrid* races = doc.Races();
    const int row = races->RowCount();
    races->SetRowCount(row + 1);
    races->SetCells(COL_RACENAME, row, name);
    races->SetCells(COL_MEDALRACE, row, medal ? "Да" : "");
    races->SetCells(COL_VIBROS, row, keptWhole ? "Да" : "");
  }

  TScoringRun Run(int precision = -2) { return TScoringRun{RunInputs(), *grid(), precision, {}, false}; }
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
};

// A series test that sets the regatta's parameters on the form's controls:
// each run reads them from the document as it starts. The setters are in
// scoring_document.cpp; a test that reads the controls themselves includes
// the form's header.
class SeriesFormTest : public SeriesTest {
 protected:
  TMainForm& form = doc.Form();
  TRunInputs RunInputs() override { return doc.Inputs(); }

  // The regatta's discard thresholds, the first ones given, the rest 0.
  void SetDiscardThresholds(const std::vector<int>& values);
  // The bound class's own discard thresholds, as its class-list cell gives
  // them.
  void SetClassDiscards(const std::string& thresholds);
  // The bound cruising group's points system code.
  void SetCruisingSystem(const std::string& code);
  // Whether qualifying races take part in the discards, and whether their
  // bracketed results count among a row's discards.
  void SetQualifyingTakePart(bool takePart);
  void SetQualifyingCounted(bool counted);
  // The cruising parameters' box that leaves a group scored by rewarding
  // points without discards.
  void SetCruisingNoDiscards(bool none);
  // The sport regatta scored by the own points table, or else linearly.
  void ScoreByOwnTable(bool own);
};
