#include "dictionaries/dictionary_sort.h"

#include "platform/grid_table.h"
#include "platform/window_layout.h"

#include <cmath>
#include <cstdint>

#include "core/result_codes.h"
#include "core/text.h"

namespace {

// A cell's value as the sort takes it; false for a text (a value that is no
// number at all, such as NaN, counts as a text so the order stays strict).
bool SortValue(std::string_view text, float& value) {
  if (!ReadsAsNumber(text)) return false;
  value = static_cast<float>(StrToFloatLenient(text));
  return !std::isnan(value);
}

}  // namespace

int DictionaryRawCompare(std::string_view a, std::string_view b) {
  float x = 0, y = 0;
  const bool numberA = SortValue(a, x), numberB = SortValue(b, y);
  if (numberA && numberB) {
    if (x != y) return x < y ? -1 : 1;
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
  }
  if (numberA != numberB) return numberA ? -1 : 1;
  // string_view compares bytes as unsigned (memcmp): the cp1251 code order.
  const int order = a.compare(b);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::string DictionarySortKey(std::string_view cell) {
  std::string key;
  float value = 0;
  if (SortValue(cell, value)) {
    key += '\0';  // numbers first, by value, then the shorter text
    AppendSortKeyNumber(key, value);
    for (int shift = 56; shift >= 0; shift -= 8) key += static_cast<char>((uint64_t{cell.size()} >> shift) & 0xFF);
  } else {
    key += '\1';  // then texts by their bytes
    key += cell;
  }
  return key;
}

void BindDictionarySort(TAdvStringGrid& grid, std::function<void()> afterSort) {
  grid.OnCanSort = [](TAdvStringGrid*, int, bool& doSort) {
    SetBusyCursor(true);
    doSort = true;
  };
  grid.OnClickSort = [afterSort = std::move(afterSort)](TAdvStringGrid*, int) {
    SetBusyCursor(false);
    afterSort();
  };
}

bool DictionarySortKeyDown(TAdvStringGrid& grid, int& key, int shift) {
  if (key != kDictionarySortKey || shift != 0) return false;
  key = 0;
  grid.HideInplaceEdit();
  grid.ClickSort(grid.Col());
  return true;
}
