#pragma once
// A regatta made by the document for a report test, out of the test's
// sight: the test lays out classes and entries through the helpers, runs
// the report commands by their slots and reads the grids, as a scorer
// would from the menu. Only report_document.cpp includes the form's header;
// a test that reads the form's own controls includes it itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/grid_commands.h"

class ScratchProgramFolder;
class ScriptedPresenter;
class TAdvStringGrid;
class TMainForm;
class TSetupForm;

class ReportDocumentTest : public ::testing::Test {
 protected:
  ReportDocumentTest();
  ~ReportDocumentTest() override;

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

  // A command of the menus, run as its menu item runs it.
  void RunCommand(GridCommandSlot slot);
  // Finds the class page with the caption, shown when `activate`; false
  // when there is none.
  bool SelectClass(const std::string& caption, bool activate = true);
  // The caption of the regatta's first page and the shown class's grid.
  std::string FirstPageCaption() const;
  TAdvStringGrid* ShownClassGrid() const;
  // The regatta scored by the linear points system, or else the premial one.
  void ScoreLinear(bool linear);
  // The regatta's name, a line each.
  void SetRegattaName(const std::vector<std::string>& lines);
};
