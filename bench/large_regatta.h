#pragma once
// The large regattas of the benchmarks. The protocol-heavy one, 20 classes x
// 150 entries x 40 races with crews and protocols, is about 5.5 MB as a file;
// the grid-dense one has class grids of similar size and no protocols.
#include <cstdio>
#include <string>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "document/race_columns.h"
#include "platform/grid_table.h"

struct Shape {
  const char* name;
  int classes, entries, races;
  bool protocols;
};

constexpr Shape kProtocolHeavy{"protocol-heavy", 20, 150, 40, true};
constexpr Shape kGridDense{"grid-dense", 20, 300, 90, false};
// Many small classes: a file of the protocol-heavy one's size in 500 classes.
constexpr Shape kSmallClasses{"small-classes", 500, 20, 10, true};

inline void BuildLargeRegatta(TMainForm& form, const Shape& shape = kProtocolHeavy) {
  form.ClearAllData(true, true, true);
  form.RegTypeSet(REGATTA_KIND_SPORT);
  RegattaReady = true;
  form.RegName->SetLines({"Большая регата"});
  for (int k = 0; k < shape.classes; ++k) {
    const std::string name = "Класс " + std::to_string(k + 1);
    form.AddClassPage(name, "", "", "", "", "", "", 0, false, "", "", "");
    TAdvStringGrid* grid = form.CurClassGrid;
    for (int r = 0; r < shape.races; ++r) {
      form.SetClassParams(form.CurClassPage);
      grid->InsertCols(form.NewRaceCol, form.ColsPerRace);
      grid->SetCells(form.NewRaceCol, ROW_RACESID, "R_" + std::to_string(r + 1));
    }
    grid->InsertRows(grid->FixedRows(), shape.entries - 1);
    form.SetClassParams(form.CurClassPage);
    for (int e = 0; e < shape.entries; ++e) {
      const int row = grid->FixedRows() + e;
      grid->SetCells(COL_COUNTRY, row, "RUS");
      grid->SetCells(COL_SAIL, row, std::to_string(1000 + e));
      grid->SetCells(COL_FIO, row, "Иванов Иван Иванович" + WRAPDELIMITER + "Петров Пётр Петрович");
      grid->SetCells(COL_POINTS, row, std::to_string(e * 7));
      grid->SetCells(COL_PLACE, row, std::to_string(e + 1));
      for (int r = 0; r < shape.races; ++r) {
        const int col = form.FirstRaceCol + r * form.ColsPerRace;
        grid->SetCells(col, row, e % 37 == 0 ? "DNF" : std::to_string((e + r) % shape.entries + 1));
        grid->SetCells(col + 1, row, std::to_string((e + r) % shape.entries + 1));
      }
    }
    grid->AutoNumberCol(COL_NN);
  }
  TAdvStringGrid* races = form.RacesGrid;
  races->SetRowCount(races->FixedRows() + shape.races + 1);
  // A protocol cell as the program writes one: the marker line, a filler
  // line for the one entry of the race's class list, then a line a boat.
  std::string protocol;
  if (shape.protocols) {
    protocol = EST_TEXT + " " + WRAPDELIMITER + " " + WRAPDELIMITER;
    for (int e = 0; e < shape.entries * shape.classes; ++e)
      protocol += "Класс " + std::to_string(e % shape.classes + 1) + PARDELIMITER + "RUS" + PARDELIMITER +
                  std::to_string(1000 + e / shape.classes) + PARDELIMITER + WRAPDELIMITER;
  }
  for (int r = 0; r < shape.races; ++r) {
    const int row = races->FixedRows() + r;
    const std::string name = "Гонка " + std::to_string(r + 1);
    races->SetCells(COL_RACEBUTTON, row, name + ACTIVE_RACE);
    races->SetCells(COL_RACENAME, row, name);
    races->SetCells(COL_CLASSES, row, ALL_TEXT);
    races->SetCells(COL_FINISH, row, protocol);
    races->SetCells(COL_START, row, protocol);
  }
}

// The process's peak resident memory in kB. Read from the memory map's own
// high-water mark: the resource-usage figure survives exec, so a fresh
// process started by a large one would report its parent's peak.
inline long PeakKilobytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, status))
    if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
  std::fclose(status);
  return kb;
}
