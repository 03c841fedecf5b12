// A full recalculation of a large sport regatta: for every class, the
// protocols of every held race processed into its grid, then the
// recalculation run with race points. 20 classes x 150 entries x 40 races
// with all four protocols (start area, start, finish, protests), and the
// same at 4x the entries x races (300 entries x 80 races). Prints the time
// per entry and race and the peak memory of the process.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/result_codes.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "document/race_columns.h"
#include "large_regatta.h"
#include "races/protocol_cells.h"

namespace {

std::string ClassName(int k) { return "Класс " + std::to_string(k + 1); }

// Classes of sail numbers 1000, 1001, ... without race columns, and one
// held race a races-table row, with its four protocols: every boat in the
// start area and at the start, a finish order that changes from race to
// race with a few boats missing (DNF or DNC), and a few protests.
void BuildProtocolRegatta(TMainForm& form, const Shape& shape) {
  form.ClearAllData(true, true, true);
  form.RegTypeSet(REGATTA_KIND_SPORT);
  RegattaReady = true;
  form.RegName->SetLines({"Большая регата"});
  for (int k = 0; k < shape.classes; ++k) {
    form.AddClassPage(ClassName(k), "", "", "", "", "", "", 0, false, "", "", "");
    TAdvStringGrid* grid = form.CurClassGrid;
    grid->InsertRows(grid->FixedRows(), shape.entries - 1);
    for (int e = 0; e < shape.entries; ++e) {
      const int row = grid->FixedRows() + e;
      grid->SetCells(COL_COUNTRY, row, "RUS");
      grid->SetCells(COL_SAIL, row, std::to_string(1000 + e));
      grid->SetCells(COL_FIO, row, "Иванов Иван Иванович" + WRAPDELIMITER + "Петров Пётр Петрович");
    }
    grid->AutoNumberCol(COL_NN);
  }
  TAdvStringGrid* races = form.RacesGrid;
  races->SetRowCount(races->FixedRows() + shape.races);
  for (int r = 0; r < shape.races; ++r) {
    std::vector<ProtocolRow> zone, start, finish, protests;
    for (int k = 0; k < shape.classes; ++k) {
      const std::string name = ClassName(k);
      for (int e = 0; e < shape.entries; ++e) {
        // A different finish order in every race.
        const int boat = (e * 7 + r * 13) % shape.entries;
        const std::string sail = std::to_string(1000 + boat);
        zone.push_back({name, "RUS", sail});
        if ((boat + r) % 29 != 0) start.push_back({name, "RUS", sail});
        if ((boat + r) % 23 != 0 && (boat + r) % 29 != 0) finish.push_back({name, "RUS", sail, "", "", ""});
      }
      for (int p = 0; p < 3; ++p) {
        const std::string sail = std::to_string(1000 + (r * 5 + p * 41) % shape.entries);
        const char* code = p == 0 ? "dsq" : p == 1 ? "zfp" : "ocs";
        protests.push_back({name, "RUS", sail, code, "", "", ""});
      }
    }
    const int row = races->FixedRows() + r;
    const std::string name = "Гонка " + std::to_string(r + 1);
    races->SetCells(COL_RACEBUTTON, row, name + ACTIVE_RACE);
    races->SetCells(COL_RACENAME, row, name);
    races->SetCells(COL_CLASSES, row, ALL_TEXT);
    races->SetCells(COL_ZONE, row, ComposeProtocolCell(zone, 1));
    races->SetCells(COL_START, row, ComposeProtocolCell(start, 1));
    races->SetCells(COL_FINISH, row, ComposeProtocolCell(finish, 1));
    races->SetCells(COL_UMPAIR, row, ComposeProtocolCell(protests, 1));
  }
}

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

struct Split {
  double protocols = 0;
  double runs = 0;
};

// Every class: the protocols of every race, then the run with race points.
Split RecalculateAll(TMainForm& form, const Shape& shape) {
  Split split;
  const int firstRace = form.RacesGrid->FixedRows();
  for (int k = 0; k < shape.classes; ++k) {
    const std::string name = ClassName(k);
    const double begin = Now();
    form.SelectClassPage(name, false, "");
    for (int r = 0; r < shape.races; ++r) form.CalcProtocol(name, false, 1, "", firstRace + r);
    form.SelectClassPage(name, false, "");
    const double processed = Now();
    form.ResultsRecalc(nullptr, true);
    split.protocols += processed - begin;
    split.runs += Now() - processed;
  }
  return split;
}

void Measure(const Shape& shape) {
  TMainForm form;
  BuildProtocolRegatta(form, shape);
  // The first pass makes the race columns; the timed one recalculates a
  // regatta whose grids are laid out, as the scorer's every recalculation.
  RecalculateAll(form, shape);
  const Split split = RecalculateAll(form, shape);
  const double seconds = split.protocols + split.runs;
  const double entryRaces = static_cast<double>(shape.classes) * shape.entries * shape.races;
  std::printf("%s: %d classes x %d entries x %d races, full recalculation %.3f s (protocols %.3f s, runs %.3f s)\n",
              shape.name, shape.classes, shape.entries, shape.races, seconds, split.protocols, split.runs);
  std::printf("recalc per entry-race: %.0f ns\n", seconds * 1e9 / entryRaces);
  std::printf("peak memory: %.1f MB\n", PeakKilobytes() / 1024.0);
  std::fflush(stdout);
}

}  // namespace

int main() {
  TMainForm* previous = MainForm;
  Measure(Shape{"1x", kProtocolHeavy.classes, kProtocolHeavy.entries, kProtocolHeavy.races, true});
  Measure(Shape{"4x", kProtocolHeavy.classes, kProtocolHeavy.entries * 2, kProtocolHeavy.races * 2, true});
  MainForm = previous;
  return 0;
}
