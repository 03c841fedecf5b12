// Which classes sail in fleets, and the saved fleet distributions applied
// to a class grid when a race is processed.
#include "fleets/fleet_variants.h"

#include <string>
#include <unordered_map>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/text.h"
#include "document/main_form.h"
#include "platform/grid_table.h"
#include "platform/message_form.h"

namespace {

// A participant of the store or of a class grid: class, country cell and
// sail number.
std::string ParticipantOf(std::string_view className, std::string_view country, std::string_view sail) {
  std::string key(className);
  key += '\x01';
  key += country;
  key += '\x01';
  key += sail;
  return key;
}

// The spelling of this warning keeps a Latin "c" in its third word, as the
// scorers know it.
const std::string kCalcWrongForParticipant = std::string("</b><br><br>Все ра") + "c" + "четы результатов будут неверными";
const std::string kCalcWrong = "</b><br><br>Все рачеты результатов будут неверными";

void SayNoVariant(const std::string& variants) {
  MessageForm().SayMessage(
      "Не найден вариант распределения по флотам. <br><b>\"" + EscapeHtml(variants) + "\"" + kCalcWrong, "e", 0);
}

}  // namespace

int FindFleetVariantColumn(const TAdvStringGrid& store, std::string_view variants) {
  const std::string list = APPENDDELIMITER + std::string(variants) + APPENDDELIMITER;
  for (int col = FIRST_FLEET_VARIANT_COL; col < store.ColCount(); ++col)
    if (PosText(APPENDDELIMITER + store.Cells(col, 0) + APPENDDELIMITER, list) > 0) return col;
  return -1;
}

bool TMainForm::Is_Regata_With_Fleets() {
  if (!RegClasses) return false;
  for (int row = RegClasses->FixedRows(); row < RegClasses->RowCount(); ++row) {
    const std::string cell = getgridcell(RegClasses, COL_DIVISION, row);
    if (IsBlank(cell) || Trim(cell) == "---" || cell == PERESADKA_TEXT) continue;
    return true;
  }
  return false;
}

void TMainForm::setfleetvariant(const std::string& variants, const std::string& className) {
  if (IsBlank(DeleteChars(APPENDDELIMITER, variants))) return;
  const TAdvStringGrid& store = *FleetsGrid;
  const int col = FindFleetVariantColumn(store, variants);
  if (col < 0) {
    SayNoVariant(variants);
    return;
  }
  CurFleetVariant = store.Cells(col, 0);
  TAdvStringGrid* grid = CurClassGrid;
  if (!grid) return;

  // Each participant is looked up once in an index of the store, the
  // topmost row of a participant winning.
  std::unordered_map<std::string, int> storeRows;
  for (int row = store.FixedRows(); row < store.RowCount(); ++row)
    storeRows.emplace(ParticipantOf(store.Cells(0, row), store.Cells(1, row), store.Cells(2, row)), row);

  for (int row = grid->FixedRows(); row < grid->RowCount(); ++row) {
    const std::string country = getgridcell(grid, COL_COUNTRY, row);
    const std::string sail = getgridcell(grid, COL_SAIL, row);
    // A row that names no boat has no fleet to take.
    if (IsBlank(country) && IsBlank(sail)) continue;
    const auto found = storeRows.find(ParticipantOf(className, country, sail));
    if (found != storeRows.end()) {
      setgridcell(grid, COL_FLEET, row, store.Cells(col, found->second), false);
      continue;
    }
    MessageForm().SayMessage("Для участника <b>\"" +
                                 EscapeHtml(className + " " + country + " " + sail + " " +
                                            getgridcell(grid, COL_FIO, row)) +
                                 "\"</b><br> не найден вариант распределения по флотам. <br><b>\"" +
                                 EscapeHtml(variants) + "\"" + kCalcWrongForParticipant,
                             "e", 0);
  }
  setgridcell(grid, COL_FLEET, ROW_RACENAME, CurFleetVariant, false);
}

bool TMainForm::findfleetvariant(const std::string& variants) {
  if (IsBlank(ReplaceAll(variants, PARDELIMITER, " ")) || IsBlank(ReplaceAll(variants, APPENDDELIMITER, " ")))
    return true;
  if (FindFleetVariantColumn(*FleetsGrid, variants) >= 0) return true;
  SayNoVariant(ReplaceAll(variants, PARDELIMITER, " "));
  return false;
}
