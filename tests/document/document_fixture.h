#pragma once
// A main form with a scripted presenter and a scratch program folder,
// cleared as a new regatta of one kind, with helpers to add classes,
// participants and race column groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "document/document_globals.h"
#include "document/entry_rows.h"
#include "document/main_form.h"
#include "document/race_columns.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "scratch_program_folder.h"
#include "settings/setup_form.h"

// The fixture's steps on any form, for fixtures that hold their form
// elsewhere (tests/held_document.h) and for the filled regattas built on them.
// A cleared document switched to the kind, as a new regatta is made.
inline void NewRegattaOn(TMainForm& form, int kind) {
  form.ClearAllData(true, true, true);
  form.RegTypeSet(kind);
  form.RegattaPageControl->Visible = true;
  RegattaReady = true;
}

// A class with the default layout; `params` as the class dialog passes it.
inline TAdvStringGrid* AddClassOn(TMainForm& form, const std::string& name, const std::string& params = {},
                                  const std::string& extraScorings = {}, const std::string& fleets = {}) {
  form.AddClassPage(name, params, extraScorings, "", "", fleets, "", 0, false, "", "", "");
  return form.CurClassGrid;
}

// Appends a race column group with the id at the current class's
// NewRaceCol (the class is bound first).
inline void AddRaceGroupOn(TMainForm& form, const std::string& id) {
  ASSERT_TRUE(form.SetClassParams(form.CurClassPage));
  TAdvStringGrid* grid = form.CurClassGrid;
  const int at = form.NewRaceCol;
  grid->InsertCols(at, form.ColsPerRace);
  grid->SetCells(at, ROW_RACESID, id);
}

class DocumentTest : public ::testing::Test {
 protected:
  // Edits write the recovery copy: into this folder, never the current one.
  ScratchProgramFolder scratch;
  ScriptedPresenter presenter;
  ScopedPresenter scope{presenter};
  // The test's own settings store: what a test sets there ends with it.
  TSetupForm settings;
  TMainForm form;

  // A cleared document switched to the kind, as a new regatta is made.
  void NewRegatta(int kind) { NewRegattaOn(form, kind); }

  // A class with the default layout; `params` as the class dialog passes it.
  TAdvStringGrid* AddClass(const std::string& name, const std::string& params = {},
                           const std::string& extraScorings = {}, const std::string& fleets = {}) {
    return AddClassOn(form, name, params, extraScorings, fleets);
  }

  // Appends a race column group with the id at the current class's
  // NewRaceCol (the class is bound first).
  void AddRaceGroup(const std::string& id) { AddRaceGroupOn(form, id); }

  // A cell of any grid, the column counted from the right when negative.
  std::string Cell(TAdvStringGrid* grid, int col, int row) { return form.getgridcell(grid, col, row); }
  void SetCell(TAdvStringGrid* grid, int col, int row, const std::string& text) {
    form.setgridcell(grid, col, row, text, false);
  }

  std::vector<std::string> HeaderRow(TAdvStringGrid* grid) {
    std::vector<std::string> cells;
    for (int c = 0; c < grid->ColCount(); ++c) cells.push_back(grid->Cells(c, ROW_HEADERS));
    return cells;
  }
};
