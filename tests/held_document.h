#pragma once
// A regatta made by the document for a test, with the form held out of the
// test's sight: the test lays out classes, entries and races through these
// helpers and reads the grids, and the one source of its folder that adds
// the folder's own helpers includes held_document_members.h and the form's
// header. A test that reads or drives the form's own controls includes
// document/main_form.h itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>

class ScratchProgramFolder;
class ScriptedPresenter;
class TAdvStringGrid;
class TMainForm;
class TSetupForm;

class HeldDocumentTest : public ::testing::Test {
 protected:
  HeldDocumentTest();
  ~HeldDocumentTest() override;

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

  // Finds the class page with the caption, shown when `activate`; false
  // when there is none.
  bool SelectClass(const std::string& caption, bool activate = true);
  TAdvStringGrid* RacesGrid() const;
  TAdvStringGrid* ShownClassGrid() const;
};
