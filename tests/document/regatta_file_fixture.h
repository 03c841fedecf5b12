#pragma once
// A document fixture (its scratch folder is the program folder) with
// helpers that fill a regatta of each kind and save and load it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "core/result_codes.h"
#include "document/document_fixture.h"
#include "document/regatta_file_bytes.h"
#include "document/regatta_file_state.h"
#include "platform/grid_table.h"

// Result codes spelled as the regatta's parameters say.
inline ResultCodeSettings RegattaCodeSettings(TMainForm& form) {
  return ResultCodeSettings{form.PenaltyAlwaysRus->Checked(), form.PenaltyUpper->Checked(), form.IsOffshore()};
}

// A regatta of the kind with two classes, entries, three race groups, two
// races with protocols, fleet tables, and (sport) saved fleet variants.
inline void FillRegattaOn(TMainForm& form, int kind) {
  NewRegattaOn(form, kind);
  form.RegName->SetLines({"Кубок города", "2024"});
  form.PenaltyUpper->SetChecked(true);
  form.RegPlace->SetText("Яхт-клуб \"Парус\"");
  const bool cruising = kind == REGATTA_KIND_OFFSHORE;
  const std::vector<std::string> classes = {"Лазер", "Оптимист"};
  for (const std::string& name : classes) {
    TAdvStringGrid* grid = cruising ? AddClassOn(form, name, GroupParams(CALCTYPE_TOD, NORMAL_GROUP, "1")) : AddClassOn(form, name);
    for (const char* id : {"R_1", "R_2", "R_3"}) AddRaceGroupOn(form, id);
    SetEntry(grid, 0, "RUS", "101", "1", CellOf({"Иванов Иван", "Петров Пётр"}));
    SetEntry(grid, 1, "UKR", "202", "2", "Сидоров");
    SetEntry(grid, 2, "RUS", "303", "", "");
    grid->AutoNumberCol(COL_NN);
    ASSERT_TRUE(form.SetClassParams(form.CurClassPage));
    const int first = form.FirstRaceCol;
    for (int row = grid->FixedRows(); row < grid->FixedRows() + 3; ++row) {
      grid->SetCells(first, row, std::to_string(row));
      grid->SetCells(first + 1, row, std::to_string(row * 2));
      grid->SetCells(first + form.ColsPerRace, row, row == 3 ? "DNF" : "2");
    }
    grid->SetCells(COL_POINTS, 2, "7");
    grid->SortSettings.Column = COL_PLACE;
    form.CurFleetGrid->SetColCount(3);
    form.CurFleetGrid->SetRowCount(2);
    form.CurFleetGrid->SetCells(0, 0, "Флот");
    form.CurFleetGrid->SetCells(1, 1, "Жёлтый");
  }
  TAdvStringGrid* races = form.RacesGrid;
  races->SetRowCount(races->FixedRows() + 3);
  const int r1 = races->FixedRows(), r2 = r1 + 1;
  races->SetCells(COL_RACEBUTTON, r1, "Гонка 1" + ACTIVE_RACE);
  races->SetCells(COL_RACENAME, r1, "Гонка 1");
  races->SetCells(COL_RACEDATE, r1, "01.06.2024");
  races->SetCells(COL_CLASSES, r1, ALL_TEXT);
  races->SetCells(COL_NOTE, r1, CellOf({"ветер", "сильный"}));
  if (COL_FINISH != RACE_COL_NONE)
    races->SetCells(COL_FINISH, r1, "Лазер" + PARDELIMITER + "RUS" + PARDELIMITER + "101" + WRAPDELIMITER + "UKR");
  races->SetCells(COL_RACEBUTTON, r2, "Гонка 2" + NOTACTIVE_RACE);
  races->SetCells(COL_RACENAME, r2, "Гонка 2");
  races->SetCells(COL_CLASSES, r2, "Лазер;");
  if (kind == REGATTA_KIND_SPORT) {
    races->SetCells(COL_RACEGROUP, r1, "Серия");
    TAdvStringGrid& fleets = *form.FleetsGrid;
    fleets.SetColCount(5);
    fleets.SetRowCount(2);
    for (int c = 0; c < 5; ++c) fleets.SetCells(c, 0, std::vector<std::string>{"Класс", "Страна", "Парус", "Участник", "Вариант 1"}[c]);
    for (int c = 0; c < 5; ++c) fleets.SetCells(c, 1, std::vector<std::string>{"Лазер", "RUS", "101", "Иванов", "Жёлтый"}[c]);
    form.CurFleetVariant = "4";
  }
  form.IsChanged->SetChecked(false);
  form.ReportsIsChanged->SetChecked(false);
}

class RegattaFileTest : public DocumentTest {
 protected:
  const std::filesystem::path& folder = scratch.Root();

  void SetUp() override {
    // Result codes are spelled as this regatta's parameters say.
    SetResultCodeSettingsReader([this] { return RegattaCodeSettings(form); });
  }
  void TearDown() override { SetResultCodeSettingsReader(nullptr); }

  // A cp1251 path inside the scratch folder.
  std::string Path(const std::string& name) const { return scratch.Path(name); }
  static std::string Bytes(const std::string& path) { return FileBytes(path); }
  static void WriteBytes(const std::string& path, const std::string& bytes) { WriteFileBytes(path, bytes); }
  static std::string DataFile(const std::string& name) { return RegattaDataFile(name); }

  // A regatta of the kind with two classes, entries, three race groups, two
  // races with protocols, fleet tables, and (sport) saved fleet variants.
  void FillRegatta(int kind) { FillRegattaOn(form, kind); }
};
