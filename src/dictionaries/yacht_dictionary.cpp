#include "dictionaries/yacht_dictionary.h"

#include "core/cp1251.h"
#include "core/text.h"
#include "platform/message_form.h"
#include "platform/window_layout.h"

namespace {

constexpr int kHeaderRows = 2;
constexpr int kFixedYachtCols = 5;

// The columns an older file may lack, inserted at their standard place
// without a word: each right after the entry before it (NN first).
bool InsertedSilently(int entry) { return entry == ycNN || (entry >= ycType && entry <= ycTeam); }

std::string UpperTrim(std::string_view text) { return Cp1251UpperCase(Trim(text)); }

}  // namespace

TYachtDictionary::TYachtDictionary()
    : ownGrid_(std::make_unique<TAdvStringGrid>("YachtsGrid", YACHT_COLUMN_COUNT, kHeaderRows + 1)), YachtsGrid(*ownGrid_) {
  Init();
}

TYachtDictionary::TYachtDictionary(TAdvStringGrid& grid) : YachtsGrid(grid) { Init(); }

void TYachtDictionary::Init() {
  YachtsGrid.SetFixedRows(kHeaderRows);
  YachtsGrid.SetFixedCols(kFixedYachtCols);
  Col.fill(-1);
  // Keys for the look-up are made once per load and edit, not per call.
  gridChanged_ = YachtsGrid.OnModelChanged.Connect([this] { keysValid_ = false; });
}

void TYachtDictionary::LocateColumns() {
  std::vector<std::string> keys;
  for (int c = 0; c < YachtsGrid.ColCount(); ++c)
    // A column's own key takes its row 1 as it is: a column whose row 1 is
    // empty is not one of the single columns, which repeat row 0 there.
    keys.push_back(Cp1251UpperCase(Trim(YachtsGrid.CellView(c, 0)) + Trim(YachtsGrid.CellView(c, 1))));
  const auto& table = YachtColumns();
  for (int e = 0; e < YACHT_COLUMN_COUNT; ++e) {
    const std::string key = YachtColumnKey(table[static_cast<size_t>(e)].Top, table[static_cast<size_t>(e)].Bottom);
    for (int c = 0; c < static_cast<int>(keys.size()); ++c)
      if (keys[static_cast<size_t>(c)] == key) {
        Col[static_cast<size_t>(e)] = c;
        break;
      }
  }
}

void TYachtDictionary::InsertColumn(int entry, int at) {
  YachtsGrid.InsertCols(at, 1);
  for (int& c : Col)
    if (c >= at) ++c;
  Col[static_cast<size_t>(entry)] = at;
}

// Puts in the columns an older file lacks. The seven added by later versions
// go to their standard place; columns missing only at the end of the
// standard order (a file written before they existed) are appended. Any
// other gap means a damaged or foreign file: false after the warning.
bool TYachtDictionary::CompleteColumns() {
  for (int e = 0; e < YACHT_COLUMN_COUNT; ++e) {
    if (Col[static_cast<size_t>(e)] >= 0 || !InsertedSilently(e)) continue;
    const int before = e == ycNN ? -1 : Col[static_cast<size_t>(e - 1)];
    if (e != ycNN && before < 0) continue;
    InsertColumn(e, before + 1);
  }
  int tail = YACHT_COLUMN_COUNT;
  while (tail > 0 && Col[static_cast<size_t>(tail - 1)] < 0) --tail;
  for (int e = 0; e < tail; ++e) {
    if (Col[static_cast<size_t>(e)] >= 0) continue;
    const YachtColumnInfo& info = YachtColumns()[static_cast<size_t>(e)];
    MessageForm().SayMessage(std::string("Справочник яхт: Не найдена колонка [") + info.Top + "] [" + info.Bottom +
                                 "]\n<b>Возможно нарушена структура файла.",
                             "w", 0);
    return false;
  }
  for (int e = tail; e < YACHT_COLUMN_COUNT; ++e) InsertColumn(e, YachtsGrid.ColCount());
  return true;
}

void TYachtDictionary::BuildEmpty() {
  YachtsGrid.SplitAllCells();
  YachtsGrid.SetColCount(YACHT_COLUMN_COUNT);
  YachtsGrid.SetRowCount(kHeaderRows + 1);
  YachtsGrid.Clear();
  for (int e = 0; e < YACHT_COLUMN_COUNT; ++e) Col[static_cast<size_t>(e)] = e;
}

void TYachtDictionary::LayOutHeaders() {
  YachtsGrid.SplitAllCells();
  const auto& table = YachtColumns();
  for (int e = 0; e < YACHT_COLUMN_COUNT; ++e) {
    const int c = Col[static_cast<size_t>(e)];
    YachtsGrid.SetCells(c, 0, table[static_cast<size_t>(e)].Top);
    YachtsGrid.SetCells(c, 1, YachtHeaderBottom(e));
  }
  for (int e = 0; e < YACHT_COLUMN_COUNT; ++e) {
    const int c = Col[static_cast<size_t>(e)];
    if (std::string_view(table[static_cast<size_t>(e)].Top).find("RS-2000") != std::string_view::npos) {
      YachtsGrid.SetColWidths(c, 0);
    } else if (e <= ycRRS) {
      YachtsGrid.MergeCells(c, 0, 1, 2);
    } else if (const int span = YachtGroupSpan(e); span > 0) {
      // A group is joined only where its columns stand side by side.
      bool together = true;
      for (int k = 1; k < span; ++k) together = together && Col[static_cast<size_t>(e + k)] == c + k;
      if (together) YachtsGrid.MergeCells(c, 0, span, 1);
    }
  }
}

void TYachtDictionary::CreateYachtsDic(const std::string& fileName) {
  SetBusyCursor(true);
  YachtsFileName = fileName.empty() ? DictionaryFolder() + "offshore.list" : fileName;
  Col.fill(-1);
  FileState = ReadDictionaryFile(YachtsFileName, YachtsGrid);
  if (FileState == DictionaryFileState::Unread) {
    MessageForm().SayMessage("Справочник яхт: не удалось прочитать файл\n<b>" + EscapeHtml(YachtsFileName) +
                                 "</b>\nСправочник пуст; файл не будет заменен без вопроса.",
                             "w", 0);
  } else if (FileState == DictionaryFileState::Read) {
    YachtsGrid.SplitAllCells();
    if (YachtsGrid.RowCount() < kHeaderRows + 1) YachtsGrid.SetRowCount(kHeaderRows + 1);
    LocateColumns();
    // A file whose header names none of the dictionary's columns is some
    // other file: it is not used, and a save does not replace it unasked.
    bool known = false;
    for (int e = 0; e < YACHT_COLUMN_COUNT; ++e) known = known || (e != ycNN && Col[static_cast<size_t>(e)] >= 0);
    if (!known)
      MessageForm().SayMessage("Справочник яхт: файл\n<b>" + EscapeHtml(YachtsFileName) +
                                   "</b>\nне является справочником яхт.\nСправочник пуст; файл не будет заменен без вопроса.",
                               "w", 0);
    if (!known || !CompleteColumns()) {
      Col.fill(-1);
      FileState = DictionaryFileState::Unread;
    }
  }
  if (FileState != DictionaryFileState::Read) BuildEmpty();
  YachtsGrid.SetFixedRows(kHeaderRows);
  YachtsGrid.SetFixedCols(kFixedYachtCols);
  LayOutHeaders();
  RenumberRows();
  YachtsChanged = false;
  SetBusyCursor(false);
}

void TYachtDictionary::RenumberRows() { YachtsGrid.AutoNumberCol(Col[ycNN]); }

bool TYachtDictionary::IsBlankRow(int row) const {
  const auto cells = YachtsGrid.RowCells(row);
  for (int c = 0; c < static_cast<int>(cells.size()); ++c)
    if (c != Col[ycNN] && !IsBlank(cells[static_cast<size_t>(c)].View())) return false;
  return true;
}

void TYachtDictionary::DeleteRow(int row) {
  if (row < YachtsGrid.FirstDataRow() || row > YachtsGrid.LastDataRow()) return;
  YachtsGrid.ClearRows(row, 1);
  if (YachtsGrid.LastDataRow() > YachtsGrid.FirstDataRow()) YachtsGrid.RemoveRows(row, 1);
  RenumberRows();
}

bool TYachtDictionary::SaveButtonClick() {
  SetBusyCursor(true);
  // Yachts without coefficients stay: only rows blank in every column but
  // NN go.
  for (int r = YachtsGrid.FirstDataRow(); r <= YachtsGrid.LastDataRow();) {
    if (IsBlankRow(r) && YachtsGrid.LastDataRow() > YachtsGrid.FirstDataRow())
      YachtsGrid.RemoveRows(r, 1);
    else
      ++r;
  }
  const bool saved = SaveDictionaryFile(YachtsGrid, YachtsFileName, FileState);
  if (saved) YachtsChanged = false;
  SetBusyCursor(false);
  return saved;
}

void TYachtDictionary::RebuildKeys() const {
  keys_.assign(static_cast<size_t>(YachtsGrid.RowCount()), {});
  for (int r = YachtsGrid.FirstDataRow(); r < YachtsGrid.RowCount(); ++r) {
    RowKey& key = keys_[static_cast<size_t>(r)];
    key.country = UpperTrim(YachtsGrid.CellView(Col[ycCountry], r));
    key.sail = UpperTrim(YachtsGrid.CellView(Col[ycSail], r));
    key.name = UpperTrim(YachtsGrid.CellView(Col[ycName], r));
  }
  keysValid_ = true;
}

int TYachtDictionary::FoundYacht(const std::string& country, const std::string& sail, const std::string& name) {
  if (!keysValid_) RebuildKeys();
  const std::string c = UpperTrim(country), s = UpperTrim(sail), n = UpperTrim(name);
  for (int r = YachtsGrid.FirstDataRow(); r <= YachtsGrid.LastDataRow(); ++r) {
    const RowKey& key = keys_[static_cast<size_t>(r)];
    if ((c.empty() || key.country == c) && (s.empty() || key.sail == s) && (n.empty() || key.name == n)) {
      RowToEdits(r);
      return r;
    }
  }
  return -1;
}

void TYachtDictionary::RowToEdits(int row) {
  for (int e = 1; e < YACHT_COLUMN_COUNT; ++e) Exchange[static_cast<size_t>(e)] = YachtsGrid.Cells(Col[static_cast<size_t>(e)], row);
}

int TYachtDictionary::ColumnOfEdit(const std::string& editName) const {
  const auto& table = YachtColumns();
  for (int e = 1; e < YACHT_COLUMN_COUNT; ++e)
    if (editName == table[static_cast<size_t>(e)].Edit) return Col[static_cast<size_t>(e)];
  return -1;
}

std::string& TYachtDictionary::Edit(const std::string& editName) {
  const auto& table = YachtColumns();
  for (int e = 1; e < YACHT_COLUMN_COUNT; ++e)
    if (editName == table[static_cast<size_t>(e)].Edit) return Exchange[static_cast<size_t>(e)];
  Exchange[ycNN].clear();  // NN carries nothing: an unknown name reads empty
  return Exchange[ycNN];
}
