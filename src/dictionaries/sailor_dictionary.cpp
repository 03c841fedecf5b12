/*
 * Loads the sailors file into a grid, works out which grid column holds which entry, and serves
 * reads, row removal and saving through those indexes. CreateSailorsDic must run before the
 * columns are used: until then the indexes are -1. A file that cannot be used leaves an empty
 * table with the standard columns, and FileState carries that fact on to the save. Code that moves
 * or inserts columns must keep the Index fields in step with the grid.
 */
#include "dictionaries/sailor_dictionary.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "core/cp1251.h"
#include "core/text.h"
#include "platform/message_form.h"
#include "platform/window_layout.h"

namespace {

// In the order of SailorColumn. The texts serve both as search keys for a file's header and as the
// headers written for new columns.
constexpr const char* kHeaders[SAILOR_COLUMN_COUNT] = {
    "NN",    "Обновление", "ФиО",    "ID ВФПС", "Пол",    "Год",   "Разряд", "Квалификация",
    "Должность", "Класс",  "Страна", "Парус",   "Тренер", "Город", "Команда"};

constexpr int kFixedCols = 2;

// The columns later versions added, each placed right after its neighbour
// in an older file; -1 for the others.
int InsertedAfter(int entry) {
  // Each neighbour named here comes earlier in SailorColumn than its entry, so CompleteColumns,
  // going in that order, has already placed it. Class, country and sail form such a chain.
  switch (entry) {
    case scLock: return scNN;
    case scId: return scName;
    case scClass: return scPosition;
    case scCountry: return scClass;
    case scSail: return scCountry;
    default: return -1;
  }
}


// Texts that differ only in letter case are one entry of a unique list.
struct CapitalsHash {
  // Must fold letters through the same table as CapitalsEqual; otherwise texts equal there could
  // hash apart and a duplicate would pass.
  size_t operator()(std::string_view text) const {
    const auto& capitals = Cp1251UpperTable();
    uint64_t hash = 14695981039346656037ull;
    for (const char c : text) hash = (hash ^ capitals[static_cast<unsigned char>(c)]) * 1099511628211ull;
    return static_cast<size_t>(hash);
  }
};
struct CapitalsEqual {
  bool operator()(std::string_view a, std::string_view b) const {
    // Folding replaces byte by byte, so texts of different length cannot be equal.
    if (a.size() != b.size()) return false;
    const auto& capitals = Cp1251UpperTable();
    for (size_t i = 0; i < a.size(); ++i)
      if (capitals[static_cast<unsigned char>(a[i])] != capitals[static_cast<unsigned char>(b[i])]) return false;
    return true;
  }
};

}  // namespace

TSailorDictionary::TSailorDictionary()
    : ownGrid_(std::make_unique<TAdvStringGrid>("SailorsGrid", SAILOR_COLUMN_COUNT, 2)), SailorsGrid(*ownGrid_) {
  Init();
}

// ownGrid_ stays null here; the caller's grid must outlive the dictionary.
TSailorDictionary::TSailorDictionary(TAdvStringGrid& grid) : SailorsGrid(grid) { Init(); }

void TSailorDictionary::Init() {
  for (int e = 0; e < SAILOR_COLUMN_COUNT; ++e) SailorsColumns[static_cast<size_t>(e)].Header = kHeaders[e];
  SailorsGrid.SetFixedRows(1);
  SailorsGrid.SetFixedCols(kFixedCols);
}

// Entries choose in enum order, each taking the leftmost free column whose header contains its
// text in any letter case, so "Год рождения" serves for "Год". An entry that finds nothing keeps
// the index it had.
void TSailorDictionary::LocateColumns() {
  std::vector<std::string> headers;
  for (int c = 0; c < SailorsGrid.ColCount(); ++c) headers.push_back(Cp1251UpperCase(SailorsGrid.CellView(c, 0)));
  // A column is one entry's: a header naming two (say "Город и команда")
  // goes to the first, or writing one would overwrite the other.
  std::vector<bool> taken(headers.size(), false);
  for (SailorColumnEntry& entry : SailorsColumns) {
    const std::string key = Cp1251UpperCase(entry.Header);
    for (int c = 0; c < static_cast<int>(headers.size()); ++c)
      if (!taken[static_cast<size_t>(c)] && headers[static_cast<size_t>(c)].find(key) != std::string::npos) {
        entry.Index = c;
        entry.Located = true;
        taken[static_cast<size_t>(c)] = true;
        break;
      }
  }
}

void TSailorDictionary::InsertColumn(SailorColumn entry, int at) {
  SailorsGrid.InsertCols(at, 1);
  // The shift comes before the new index is stored, or the new entry would be moved as well.
  // Entries not yet placed hold -1 and are not touched.
  for (SailorColumnEntry& other : SailorsColumns)
    if (other.Index >= at) ++other.Index;
  SailorsColumns[entry].Index = at;
  SailorsGrid.SetCells(at, 0, SailorsColumns[entry].Header);
}

// The five later columns go to their places; any other missing column is
// appended after the warning, so it never shares a column of the file.
void TSailorDictionary::CompleteColumns() {
  // With a file of NN and ФиО only, the lock goes in at 1, which moves ФиО to 2, and the ID then
  // goes in at 3.
  for (int e = 0; e < SAILOR_COLUMN_COUNT; ++e) {
    SailorColumnEntry& entry = SailorsColumns[static_cast<size_t>(e)];
    if (entry.Located) continue;
    const int after = InsertedAfter(e);
    if (after >= 0 && SailorsColumns[static_cast<size_t>(after)].Index >= 0) {
      InsertColumn(static_cast<SailorColumn>(e), SailorsColumns[static_cast<size_t>(after)].Index + 1);
      continue;
    }
    MessageForm().SayMessage("Справочник яхтсменов: Неизвестная колонка [" + entry.Header + "]\n<b>Сообщите разработчику",
                             "w", 0);
    InsertColumn(static_cast<SailorColumn>(e), SailorsGrid.ColCount());
  }
}

void TSailorDictionary::CreateSailorsDic(const std::string& fileName) {
  SetBusyCursor(true);
  SailorsFileName = fileName.empty() ? DictionaryFolder() + "sailors.list" : fileName;
  // LocateColumns only sets what it finds, so the results of an earlier load are wiped first; a
  // stale Located would make CompleteColumns pass over a missing column.
  for (SailorColumnEntry& entry : SailorsColumns) {
    entry.Index = -1;
    entry.Located = false;
  }
  FileState = ReadDictionaryFile(SailorsFileName, SailorsGrid);
  if (FileState == DictionaryFileState::Unread)
    MessageForm().SayMessage("Справочник яхтсменов: не удалось прочитать файл\n<b>" + EscapeHtml(SailorsFileName) +
                                 "</b>\nСправочник пуст; файл не будет заменен без вопроса.",
                             "w", 0);
  if (FileState == DictionaryFileState::Read) {
    // Keeps one data row under the header even when the file has none.
    if (SailorsGrid.RowCount() < 2) SailorsGrid.SetRowCount(2);
    LocateColumns();
    // A file whose header names none of the dictionary's columns is some
    // other file: it is not used, and a save does not replace it unasked.
    bool known = false;
    // A row number column alone does not make a file a sailors dictionary, so NN is not counted.
    for (int e = 0; e < SAILOR_COLUMN_COUNT; ++e) known = known || (e != scNN && SailorsColumns[static_cast<size_t>(e)].Located);
    if (known) {
      CompleteColumns();
    } else {
      FileState = DictionaryFileState::Unread;
      MessageForm().SayMessage("Справочник яхтсменов: файл\n<b>" + EscapeHtml(SailorsFileName) +
                                   "</b>\nне является справочником яхтсменов.\nСправочник пуст; файл не будет заменен без вопроса.",
                               "w", 0);
    }
  }
  // Tested anew rather than as an else, because the block above may have turned Read into Unread.
  // The grid then still holds the foreign table, which is cleared here.
  if (FileState != DictionaryFileState::Read) {
    SailorsGrid.SetColCount(SAILOR_COLUMN_COUNT);
    SailorsGrid.SetRowCount(2);
    SailorsGrid.Clear();
    for (int e = 0; e < SAILOR_COLUMN_COUNT; ++e) {
      SailorsColumns[static_cast<size_t>(e)].Index = e;
      SailorsGrid.SetCells(e, 0, kHeaders[e]);
    }
  }
  SailorsGrid.SetFixedRows(1);
  SailorsGrid.SetFixedCols(kFixedCols);
  RenumberRows();
  // Columns added while loading do not count as a change; they reach the file with the next save.
  SailorsChanged = false;
  SetBusyCursor(false);
}

void TSailorDictionary::RenumberRows() { SailorsGrid.AutoNumberCol(Column(scNN)); }

bool TSailorDictionary::IsBlankRow(int row) const {
  const auto cells = SailorsGrid.RowCells(row);
  for (int c = SailorsGrid.FixedCols(); c < static_cast<int>(cells.size()); ++c)
    if (!IsBlank(cells[static_cast<size_t>(c)].View())) return false;
  return true;
}

void TSailorDictionary::DeleteRow(int row) {
  if (row < SailorsGrid.FirstDataRow() || row > SailorsGrid.LastDataRow()) return;
  // Cleared first, so that the only data row, which is kept, ends up empty. SailorsChanged is left
  // to the caller.
  SailorsGrid.ClearRows(row, 1);
  if (SailorsGrid.LastDataRow() > SailorsGrid.FirstDataRow()) SailorsGrid.RemoveRows(row, 1);
  RenumberRows();
}

bool TSailorDictionary::SaveButtonClick() {
  SetBusyCursor(true);
  // After a removal the next row has moved up to `r`, so `r` advances only past a row that stays.
  // The last remaining data row is kept even when blank.
  for (int r = SailorsGrid.FirstDataRow(); r <= SailorsGrid.LastDataRow();) {
    if (IsBlankRow(r) && SailorsGrid.LastDataRow() > SailorsGrid.FirstDataRow())
      SailorsGrid.RemoveRows(r, 1);
    else
      ++r;
  }
  const bool saved = SaveDictionaryFile(SailorsGrid, SailorsFileName, FileState);
  // A failed or refused save leaves the flag as it was, so the changes still count as unsaved.
  if (saved) SailorsChanged = false;
  SetBusyCursor(false);
  return saved;
}

std::string TSailorDictionary::GetValue(SailorColumn column, std::vector<std::string>* list, bool unique) const {
  const int col = Column(column);
  // A column that is not placed gives an empty text and leaves the list untouched.
  if (col < 0 || col >= SailorsGrid.ColCount()) return {};
  std::string result = Trim(SailorsGrid.CellView(col, SailorsGrid.Row()));
  if (list == nullptr) return result;
  // The lists the dialogs pass compare ignoring case; a set of the cells
  // themselves (hashed and compared in capitals, nothing copied) keeps the
  // walk over a long dictionary linear and quick.
  const std::vector<std::string> given = unique ? *list : std::vector<std::string>();
  std::unordered_set<std::string_view, CapitalsHash, CapitalsEqual> seen;
  if (unique) {
    seen.reserve(given.size() + static_cast<size_t>(SailorsGrid.RowCount()));
    // The set holds views, so they point into the copy `given`: appending to `*list` may move its
    // strings and would leave views of them dangling.
    for (const std::string& text : given) seen.insert(text);
  }
  for (int r = SailorsGrid.FirstDataRow(); r < SailorsGrid.RowCount(); ++r) {
    const std::string_view text = TrimmedView(SailorsGrid.CellView(col, r));
    // Blank cells are texts too: with `unique` at most one empty entry is added, without it one
    // for each blank row.
    if (unique && !seen.insert(text).second) continue;
    list->emplace_back(text);
  }
  return result;
}

bool TSailorDictionary::ColumnCaption(int index, std::string& caption) const {
  // A column the user's file has beyond the known entries matches none of them and falls through
  // to the empty caption.
  for (const SailorColumnEntry& entry : SailorsColumns)
    if (entry.Index == index) {
      caption = entry.Header;
      return entry.Update;
    }
  caption.clear();
  return true;
}

// The cell is not trimmed, so "1" with a space beside it does not lock the row.
bool TSailorDictionary::IsRowUpdatable(int row) const { return SailorsGrid.CellView(Column(scLock), row) != "1"; }
