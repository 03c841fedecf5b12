#pragma once
// A cruising regatta with one scoring group, one race in the races table
// and its race column group in the class grid, for the race stage and the
// totals. The document lays the grids out; a stage takes the grids and the
// run's inputs, whose option values a test sets as its rule takes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/cp1251.h"
#include "core/races_columns.h"
#include "document/cell_access.h"
#include "document/entry_rows.h"
#include "document/race_record.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "scoring/run_stages.h"
#include "settings/setup_form.h"
#include "stage_document.h"

class CruisingTest : public ::testing::Test {
 protected:
  TStageDocument doc;
  ScriptedPresenter& presenter = doc.Presenter();
  TSetupForm& settings = doc.Settings();
  TAdvStringGrid* grid = nullptr;
  // What a run of the group reads, as the document gave it when the group
  // and its race were made.
  TRunInputs inputs;
  int raceRow = 0;
  int col = 0;  // place cell of the race column group

  TScoringOptions& options() { return inputs.Options; }

  void MakeGroup(const std::string& method, const std::string& calcPoints = "2", const std::string& kind = {}) {
    doc.NewRegatta(REGATTA_KIND_OFFSHORE);
    doc.SetCruisingDigits({4, 4, 2, 2, 1, 3});
    grid = doc.AddClass("Группа", GroupParams(method, kind), "", calcPoints);
    ASSERT_TRUE(doc.Bind());
    ReadInputs();
  }
  // The inputs read from the document again.
  void ReadInputs() { inputs = doc.Inputs(); }
  // The class bound again after its columns changed; the option values a
  // test set stay.
  void Rebind() {
    ASSERT_TRUE(doc.Bind());
    const TScoringOptions kept = options();
    inputs = doc.Inputs();
    options() = kept;
    col = inputs.FirstRaceCol;
  }

  // The race "Гонка 1" in the races table with the group's record.
  void AddRace(const RaceGroupParams& record, const std::string& protests = {}, const std::string& date = "01.06.2026") {
    TAdvStringGrid* races = doc.Races();
    raceRow = races->FixedRows();
    if (races->RowCount() <= raceRow) races->SetRowCount(raceRow + 1);
    races->SetCells(COL_RACENAME, raceRow, "Гонка 1");
    races->SetCells(COL_RACEDATE, raceRow, date);
    races->SetCells(COL_CLASSES, raceRow, ComposeRaceClassesCell({{"Группа", record.Line()}}, false));
    races->SetCells(COL_UMPAIR, raceRow, protests);
    doc.AddRaceGroup("R_1");
    Rebind();
    grid->SetCells(col, ROW_RACENAME, "Гонка 1");
  }

  static RaceGroupParams Record(const std::string& admitted, const std::string& distance = "10",
                                const std::string& k = "1", const std::string& limit = "200%",
                                const std::string& course = {}) {
    RaceGroupParams r;
    r.admitted = admitted;
    r.distance = distance;
    r.distanceCoefficient = k;
    r.startHour = "10";
    r.startMinute = "00";
    r.startSecond = "00";
    r.timeLimit = limit;
    r.courseType = course;
    return r;
  }

  // Yacht n (0-based) with its ET/CT cell and certificate.
  void Yacht(int n, const std::string& sail, const std::string& name, const std::string& etct,
             const std::string& place = {}, const std::string& cert = {}) {
    SetEntry(grid, n, "RUS", sail, name);
    const int row = grid->FixedRows() + n;
    grid->SetCells(col, row, place);
    grid->SetCells(col + 1, row, "");
    grid->SetCells(col + 2, row, etct);
    SetGridCell(grid, COL_KOF, row, cert);
  }

  TRaceStats Stats(int inRace, int inZone = -1, int finishers = -1) {
    TRaceStats s;
    s.EntriesCount = inRace;
    s.InRaceCount = inRace;
    s.InZoneCount = inZone < 0 ? inRace : inZone;
    s.FinishersCount = finishers < 0 ? inRace : finishers;
    return s;
  }

  TScoringRun Run() { return TScoringRun{inputs, *grid, -1, {}, false}; }

  void Stage(const TRaceStats& stats) {
    TScoringRun run = Run();
    CruisingRaceStage(run, col, stats);
  }

  int RowOf(const std::string& sail) {
    for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r)
      if (grid->Cells(COL_SAIL, r) == sail) return r;
    ADD_FAILURE() << "no row " << sail;
    return grid->FirstDataRow();
  }
  std::string Place(const std::string& sail) { return grid->Cells(col, RowOf(sail)); }
  std::string Points(const std::string& sail) { return grid->Cells(col + 1, RowOf(sail)); }
  std::string EtCt(const std::string& sail) { return grid->Cells(col + 2, RowOf(sail)); }

  // Texts of the messages shown, in order (UTF-8, for readable failures).
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const MessageRequest& m : presenter.messages) texts.push_back(Cp1251ToUtf8(m.text));
    return texts;
  }
  bool Said(const std::string& part) {
    for (const MessageRequest& m : presenter.messages)
      if (m.text.find(part) != std::string::npos) return true;
    return false;
  }
};

// A protest-protocol line of the current layout.
inline std::string ProtestLine(const std::string& sail, const std::string& penalty, const std::string& place = {},
                               const std::string& group = {}, const std::string& reference = "п.1") {
  const std::string d = PARDELIMITER;
  return "RUS" + d + sail + d + penalty + d + place + d + "" + d + "" + d + group + d + reference + d + "" + d;
}
