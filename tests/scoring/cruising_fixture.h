#pragma once
// A cruising regatta with one scoring group, one race in the races table
// and its race column group in the class grid, for the race stage and the
// totals.
#include <string>
#include <vector>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/cp1251.h"
#include "core/races_columns.h"
#include "document/document_fixture.h"
#include "document/race_record.h"
#include "platform/grid_table.h"
#include "scoring/run_stages.h"

class CruisingTest : public DocumentTest {
 protected:
  TAdvStringGrid* grid = nullptr;
  int raceRow = 0;
  int col = 0;  // place cell of the race column group

  void MakeGroup(const std::string& method, const std::string& calcPoints = "2", const std::string& kind = {}) {
    NewRegatta(REGATTA_KIND_OFFSHORE);
    form.ETCalcDigits->SetValue(4);
    form.CTCalcDigits->SetValue(4);
    form.CTProtoCalcDigits->SetValue(2);
    form.OffshorePointsDigits->SetValue(2);
    form.PlacesCalcDigits->SetValue(1);
    form.RpoCalcDigits->SetValue(3);
    form.AddClassPage("Группа", GroupParams(method, kind), "", "", calcPoints, "", "", 0, false, "", "", "");
    grid = form.CurClassGrid;
    ASSERT_TRUE(form.SetClassParams(form.CurClassPage));
  }

  // The race "Гонка 1" in the races table with the group's record.
  void AddRace(const RaceGroupParams& record, const std::string& protests = {}, const std::string& date = "01.06.2026") {
    TAdvStringGrid* races = form.RacesGrid;
    raceRow = races->FixedRows();
    if (races->RowCount() <= raceRow) races->SetRowCount(raceRow + 1);
    races->SetCells(COL_RACENAME, raceRow, "Гонка 1");
    races->SetCells(COL_RACEDATE, raceRow, date);
    races->SetCells(COL_CLASSES, raceRow, ComposeRaceClassesCell({{"Группа", record.Line()}}, false));
    races->SetCells(COL_UMPAIR, raceRow, protests);
    AddRaceGroup("R_1");
    ASSERT_TRUE(form.SetClassParams(form.CurClassPage));
    col = form.FirstRaceCol;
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
    form.setgridcell(grid, COL_KOF, row, cert);
  }

  TRaceStats Stats(int inRace, int inZone = -1, int finishers = -1) {
    TRaceStats s;
    s.EntriesCount = inRace;
    s.InRaceCount = inRace;
    s.InZoneCount = inZone < 0 ? inRace : inZone;
    s.FinishersCount = finishers < 0 ? inRace : finishers;
    return s;
  }

  TScoringRun Run() { return TScoringRun{form, *grid, -1, {}, false}; }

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
