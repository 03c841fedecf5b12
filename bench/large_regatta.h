#pragma once
// The large regatta of the benchmarks: 20 classes x 150 entries x 40 races,
// with crews and protocols (about 5.5 MB as a file).
#include <string>

#include "core/constants.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "document/race_columns.h"

constexpr int kClasses = 20;
constexpr int kEntries = 150;
constexpr int kRaces = 40;

inline void BuildLargeRegatta(TMainForm& form) {
  form.ClearAllData(true, true, true);
  form.RegTypeSet(REGATTA_KIND_SPORT);
  RegattaReady = true;
  form.RegName->SetLines({"Большая регата"});
  for (int k = 0; k < kClasses; ++k) {
    const std::string name = "Класс " + std::to_string(k + 1);
    form.AddClassPage(name, "", "", "", "", "", "", 0, false, "", "", "");
    TAdvStringGrid* grid = form.CurClassGrid;
    for (int r = 0; r < kRaces; ++r) {
      form.SetClassParams(form.CurClassPage);
      grid->InsertCols(form.NewRaceCol, form.ColsPerRace);
      grid->SetCells(form.NewRaceCol, ROW_RACESID, "R_" + std::to_string(r + 1));
    }
    grid->InsertRows(grid->FixedRows(), kEntries - 1);
    form.SetClassParams(form.CurClassPage);
    for (int e = 0; e < kEntries; ++e) {
      const int row = grid->FixedRows() + e;
      grid->SetCells(COL_COUNTRY, row, "RUS");
      grid->SetCells(COL_SAIL, row, std::to_string(1000 + e));
      grid->SetCells(COL_FIO, row, "Иванов Иван Иванович" + WRAPDELIMITER + "Петров Пётр Петрович");
      grid->SetCells(COL_POINTS, row, std::to_string(e * 7));
      grid->SetCells(COL_PLACE, row, std::to_string(e + 1));
      for (int r = 0; r < kRaces; ++r) {
        const int col = form.FirstRaceCol + r * form.ColsPerRace;
        grid->SetCells(col, row, e % 37 == 0 ? "DNF" : std::to_string((e + r) % kEntries + 1));
        grid->SetCells(col + 1, row, std::to_string((e + r) % kEntries + 1));
      }
    }
    grid->AutoNumberCol(COL_NN);
  }
  TAdvStringGrid* races = form.RacesGrid;
  races->SetRowCount(races->FixedRows() + kRaces + 1);
  std::string protocol;
  for (int e = 0; e < kEntries * kClasses; ++e)
    protocol += "Класс " + std::to_string(e % kClasses + 1) + PARDELIMITER + "RUS" + PARDELIMITER +
                std::to_string(1000 + e / kClasses) + PARDELIMITER + WRAPDELIMITER;
  for (int r = 0; r < kRaces; ++r) {
    const int row = races->FixedRows() + r;
    const std::string name = "Гонка " + std::to_string(r + 1);
    races->SetCells(COL_RACEBUTTON, row, name + ACTIVE_RACE);
    races->SetCells(COL_RACENAME, row, name);
    races->SetCells(COL_CLASSES, row, ALL_TEXT);
    races->SetCells(COL_FINISH, row, protocol);
    races->SetCells(COL_START, row, protocol);
  }
}
