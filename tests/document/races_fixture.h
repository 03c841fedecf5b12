#pragma once
// A main form of one regatta kind with a scripted presenter and a scratch
// program folder, for the race record tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cell_marks.h"
#include "core/races_columns.h"
#include "core/text.h"
#include "document/main_form.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "document/race_columns.h"
#include "cell_lines.h"
#include "scratch_program_folder.h"

class RacesTest : public ::testing::Test {
 protected:
  ScratchProgramFolder scratch;
  ScriptedPresenter presenter;
  ScopedPresenter scope{presenter};
  TMainForm form;

  // The column variables are globals: each test leaves them as it found them.
  RacesTest() {
    for (const TRacesGridColumn& column : RacesGridColumns) saved_.push_back(*column.Col);
  }
  ~RacesTest() override {
    for (size_t i = 0; i < saved_.size(); ++i) *RacesGridColumns[i].Col = saved_[i];
  }

  // Switches the regatta kind and lays out the races table with `rows` data rows.
  void SetKind(int kind, int rows = 1) {
    form.RegSport->SetChecked(kind == REGATTA_KIND_SPORT);
    form.RegOffshore->SetChecked(kind == REGATTA_KIND_OFFSHORE);
    form.RegKubok->SetChecked(kind == REGATTA_KIND_KUBOK);
    LayoutRacesGridColumns(*form.RacesGrid, kind);
    form.RacesGrid->SetRowCount(1 + rows);
  }

  void SetRace(int row, int col, const std::string& text) { form.RacesGrid->SetCells(col, row, text); }
  std::string Race(int row, int col) { return form.RacesGrid->Cells(col, row); }

 private:
  std::vector<int> saved_;
};
