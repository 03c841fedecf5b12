#pragma once
// The regatta of a fleet or rotation test, made by the document out of the
// test's sight: classes and races-table rows laid out through the helpers,
// the store of fleet variants and the grids read back. Only
// rotation_document.cpp includes the form's header; a test that drives the
// form's own menus and controls includes it itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ScratchProgramFolder;
class ScriptedPresenter;
class TAdvStringGrid;
class TMainForm;
class TSetupForm;

class RotationDocumentTest : public ::testing::Test {
 protected:
  RotationDocumentTest();
  ~RotationDocumentTest() override;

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
  // A class with the default layout and the fleets cell given.
  TAdvStringGrid* AddClass(const std::string& name, const std::string& params = {},
                           const std::string& extraScorings = {}, const std::string& fleets = {});
  // Appends a race column group with the id to the shown class.
  void AddRaceGroup(const std::string& id);
  // A cell of any grid, the column counted from the right when negative.
  std::string Cell(TAdvStringGrid* grid, int col, int row);
  void SetCell(TAdvStringGrid* grid, int col, int row, const std::string& text);

  // Binds the class page with the name; false when there is none.
  bool SelectClass(const std::string& name);
  TAdvStringGrid* RacesGrid() const;
  // The fleet variants' store.
  TAdvStringGrid* FleetsGrid() const;
  // Whether the regatta has changes not yet saved.
  bool IsChanged() const;
  // The class's fleets of the variants, as a race of those variants asks.
  void SetFleetVariant(const std::string& variants, const std::string& className);
  // The regatta's name (a line each), place and chief umpire.
  void SetRegattaHeads(const std::vector<std::string>& name, const std::string& place, const std::string& umpire);
};
