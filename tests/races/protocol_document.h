#pragma once
// The regatta of a protocol test, made by the document out of the test's
// sight: classes, entries and races-table rows laid out through the
// helpers, a race's protocols processed as the races menu processes them,
// and the grids read back. Only protocol_document.cpp includes the form's
// header; a test that sets the regatta's own parameters includes it itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>

class ScratchProgramFolder;
class ScriptedPresenter;
class TAdvStringGrid;
class TMainForm;
class TSetupForm;
struct TRaceProcessingState;

class ProtocolDocumentTest : public ::testing::Test {
 protected:
  ProtocolDocumentTest();
  ~ProtocolDocumentTest() override;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;

 protected:
  // Edits write the recovery copy: into this folder, never the current one.
  ScratchProgramFolder& scratch;
  ScriptedPresenter& presenter;
  // The test's own settings store: what a test sets there ends with it.
  TSetupForm& settings;
  TMainForm& form;

  // A cleared document switched to the kind, as a new regatta is made.
  void NewRegatta(int kind);
  // A class with the default layout; `params` as the class dialog passes it.
  TAdvStringGrid* AddClass(const std::string& name, const std::string& params = {},
                           const std::string& extraScorings = {}, const std::string& fleets = {});
  // Appends a race column group with the id to the shown class.
  void AddRaceGroup(const std::string& id);
  // A cell of any grid, the column counted from the right when negative.
  std::string Cell(TAdvStringGrid* grid, int col, int row);
  void SetCell(TAdvStringGrid* grid, int col, int row, const std::string& text);

  TAdvStringGrid* RacesGrid() const;
  // The fleet variants' store.
  TAdvStringGrid* FleetsGrid() const;
  TAdvStringGrid* ShownClassGrid() const;
  // The class lists made again from the classes.
  void IndexClasses();
  // What the protocol processing keeps between its steps.
  TRaceProcessingState& Processing();

  // Processes the race for the class and binds the class page.
  void Process(const std::string& className, int raceRow, int part = 1);
  // The place column of the race's group in the shown class grid.
  int GroupOf(int raceRow, int part = 1);
};
