// Find and sort over the grid's cells.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
#include <optional>

#include "core/cp1251.h"
#include "core/text.h"
#include "platform/grid_sort_keys.h"
#include "platform/grid_table.h"

namespace {

// An empty `wanted` is found in any cell by the partial test, but under fnMatchFull it matches
// just an empty cell. Without fnMatchCase both sides are upper-cased as cp1251, so "Abc" finds
// "xABCx".
bool Matches(const std::string& cell, const std::string& wanted, TFindParams options) {
  const bool matchCase = (options & fnMatchCase) != 0;
  const std::string a = matchCase ? cell : Cp1251UpperCase(cell);
  const std::string b = matchCase ? wanted : Cp1251UpperCase(wanted);
  if (options & fnMatchFull) return a == b;
  return a.find(b) != std::string::npos;
}

// Gives -1, 0 or 1, as a double difference such as 0.4 cut to an int would read as equal.
int Sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

int CompareText(const std::string& a, const std::string& b) {
  const int c = Cp1251UpperCase(a).compare(Cp1251UpperCase(b));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Numbers before texts; numbers by value, texts ignoring case.
int CompareAutomatic(const std::string& a, const std::string& b) {
  const auto x = GridCellNumber(a);
  const auto y = GridCellNumber(b);
  // By value "2" and "10" give 2 - 10 = -8, so -1 and "2" comes first; as texts "10" would.
  // GridCellNumber returns finite values only, so no NaN gets here.
  if (x && y) return Sign(*x - *y);
  if (x) return -1;
  if (y) return 1;
  return CompareText(a, b);
}

// A stable merge sort that stays within its range whatever the comparison
// answers: the comparison comes from the program's hooks, and an
// inconsistent one must give some order, never a crash.
template <class Less>
void StableSortSafe(std::vector<int>& items, Less less) {
  std::vector<int> buffer(items.size());
  // Merges neighbouring runs of 1, 2, 4 and so on items until one run covers the list.
  for (size_t width = 1; width < items.size(); width *= 2) {
    for (size_t lo = 0; lo < items.size(); lo += 2 * width) {
      // Both ends are cut to the list: with 5 items and width 2, the run at 4 gets mid = hi = 5,
      // so its right half is empty and it is copied as it is.
      const size_t mid = std::min(lo + width, items.size());
      const size_t hi = std::min(lo + 2 * width, items.size());
      // The right item goes first only when it is strictly less, which keeps equal items in their
      // old order. The bounds mid and hi end the loops, not the answers of `less`.
      size_t i = lo, j = mid, k = lo;
      while (i < mid && j < hi) buffer[k++] = less(items[j], items[i]) ? items[j++] : items[i++];
      while (i < mid) buffer[k++] = items[i++];
      while (j < hi) buffer[k++] = items[j++];
    }
    // The merged runs become the input of the next pass, and the old list serves as its buffer.
    items.swap(buffer);
  }
}

}  // namespace

// Eight bytes whose byte order is the order of the values (-0 as 0).
void AppendSortKeyNumber(std::string& key, double value) {
  // Adding 0.0 turns -0 into 0, so both get the same bytes.
  uint64_t bits = std::bit_cast<uint64_t>(value + 0.0);
  // Negative values have all bits inverted, so a larger magnitude sorts lower; the others get the
  // top bit set, which puts them above. 1.0 goes from 3FF0... to BFF0..., and -1.0 from BFF0... to
  // 400F..., so -1.0 comes first.
  bits = (bits >> 63) ? ~bits : bits | (uint64_t{1} << 63);
  // The highest byte goes first, because strings are compared from their first byte on, as
  // unsigned bytes.
  for (int shift = 56; shift >= 0; shift -= 8) key += static_cast<char>((bits >> shift) & 0xFF);
}

void AppendSortKeyText(std::string& key, std::string_view text) {
  // A zero byte is written as 0 FF and the text ends with 0 0: a shorter
  // text then sorts before any text it begins.
  for (const char c : text) {
    key += c;
    // "a" becomes 61 00 00 and "a", zero, "b" becomes 61 00 FF 62 00 00: they part at the third
    // byte, where 00 is below FF.
    if (c == '\0') key += '\xFF';
  }
  key.append(2, '\0');
}

std::string GridSortKey(std::string_view cell, TSortStyle style) {
  std::string key;
  const std::string_view text = cell;
  if (style == ssNumeric) {
    // A cell that is no number gets the key of 0 and so sorts among the zeros.
    AppendSortKeyNumber(key, GridCellNumber(text).value_or(0));
  } else if (style == ssAlphabetic) {
    AppendSortKeyText(key, Cp1251UpperCase(text));
  } else if (const auto value = GridCellNumber(text)) {
    key += '\0';  // numbers before texts
    AppendSortKeyNumber(key, *value);
  } else {
    key += '\1';
    AppendSortKeyText(key, Cp1251UpperCase(text));
  }
  return key;
}

int CompareGridCells(const std::string& a, const std::string& b, TSortStyle style) {
  switch (style) {
    case ssNumeric:
      return Sign(GridCellNumber(a).value_or(0) - GridCellNumber(b).value_or(0));
    case ssAlphabetic:
      return CompareText(a, b);
    case ssRaw:
    case ssAutomatic:
      // A raw style that ends up here, as when SortedOrder finds no hook for it, is compared like
      // the automatic one.
      break;
  }
  return CompareAutomatic(a, b);
}

// The search starts just after `start`, so passing the last hit back finds the next one. It
// doesn't wrap round: past the last cell the answer is {-1, -1}. A negative coordinate in `start`
// means from the beginning.
TPoint TAdvStringGrid::Find(TPoint start, const std::string& text, TFindParams options) {
  const bool all = (options & fnIncludeFixed) != 0;
  const int firstRow = all ? 0 : FixedRows();
  const int lastRow = all ? RowCount() - 1 : LastDataRow();
  const int firstCol = all ? 0 : FixedCols();
  const int lastCol = all ? colCount_ - 1 : colCount_ - 1 - FixedRightCols();
  if (firstRow > lastRow || firstCol > lastCol) return {-1, -1};

  const bool byRows = (options & fnDirectionLeftRight) != 0;
  // The walk runs along the inner index and steps the outer one.
  int outer, inner;
  const int outerFirst = byRows ? firstRow : firstCol, outerLast = byRows ? lastRow : lastCol;
  const int innerFirst = byRows ? firstCol : firstRow, innerLast = byRows ? lastCol : lastRow;
  if (start.X < 0 || start.Y < 0) {
    outer = outerFirst;
    inner = innerFirst;
  } else {
    outer = byRows ? start.Y : start.X;
    inner = (byRows ? start.X : start.Y) + 1;
    // A start before the searched area, such as a fixed row when walking by rows, begins at the
    // area's first cell.
    if (outer < outerFirst) outer = outerFirst, inner = innerFirst;
    if (inner < innerFirst) inner = innerFirst;
  }
  // If `inner` already lies past the end, because `start` was the last cell of its line, the inner
  // loop is skipped and the walk goes on at the next line.
  for (; outer <= outerLast; ++outer, inner = innerFirst) {
    for (; inner <= innerLast; ++inner) {
      const int col = byRows ? inner : outer;
      const int row = byRows ? outer : inner;
      if (!Matches(Cells(col, row), text, options)) continue;
      if (options & fnAutoGoto) {
        row_ = row;
        col_ = col;
        selection_ = {col, row, col, row};
      }
      return {col, row};
    }
  }
  return {-1, -1};
}

// Moves nothing: the result lists the present row numbers in their new order, for ArrangeDataRows
// to apply. OnGetSortKey and OnRawCompare are asked only when OnGetFormat has set the style to
// ssRaw, and the key hook wins over the comparing one.
std::vector<int> TAdvStringGrid::SortedOrder(int col, bool ascending) {
  std::vector<int> order(static_cast<size_t>(std::max(LastDataRow() - FirstDataRow() + 1, 0)));
  std::iota(order.begin(), order.end(), FirstDataRow());
  TSortStyle style = ssAutomatic;
  if (OnGetFormat) {
    std::string prefix, suffix;
    OnGetFormat(this, col, style, prefix, suffix);
  }
  const int first = FirstDataRow();
  if (style != ssRaw) {
    // Numbers compared as numbers and texts as texts, in the order of the
    // byte keys: no key string is made for a row.
    TGridSortKeys keys(style);
    for (const int row : order) keys.Add(CellView(col, row));
    std::vector<int> sorted = keys.StableOrder(ascending);
    // StableOrder counts positions from 0, while the data rows start at `first`.
    for (int& at : sorted) at += first;
    return sorted;
  }
  if (OnGetSortKey) {
    // Each row's key made once: a comparison then reads no cell.
    std::vector<std::string> keys(order.size());
    for (size_t i = 0; i < order.size(); ++i) OnGetSortKey(this, col, order[i], keys[i]);
    auto keyOf = [&](int r) -> const std::string& { return keys[static_cast<size_t>(r - first)]; };
    // Descending swaps the two sides instead of reversing the result, so rows with equal keys keep
    // their order both ways.
    StableSortSafe(order, [&](int r1, int r2) {
      return ascending ? keyOf(r1) < keyOf(r2) : keyOf(r2) < keyOf(r1);
    });
    return order;
  }
  auto compare = [&](int r1, int r2) {
    if (OnRawCompare) {
      int result = 0;
      OnRawCompare(this, col, r1, r2, result);
      return result;
    }
    return CompareGridCells(Cells(col, r1), Cells(col, r2), style);
  };
  StableSortSafe(order, [&](int r1, int r2) { return ascending ? compare(r1, r2) < 0 : compare(r1, r2) > 0; });
  return order;
}

// Place i of the data rows receives row order[i]: with data rows 1 to 3, {3, 1, 2} brings row 3 to
// the top. A list that isn't a permutation of the data rows is refused before a row is moved,
// since a repeated number would move the same row out twice.
bool TAdvStringGrid::ArrangeDataRows(const std::vector<int>& order) {
  const int first = FirstDataRow();
  const size_t count = static_cast<size_t>(std::max(LastDataRow() - first + 1, 0));
  if (order.size() != count) return false;
  std::vector<char> taken(count, 0);
  for (const int r : order) {
    const size_t at = static_cast<size_t>(r - first);
    // The tests must stay in this order: a row below `first` wraps to a huge `at`, and taken[at]
    // may be read only after both range checks.
    if (r < first || at >= count || taken[at]) return false;
    taken[at] = 1;
  }
  std::vector<GridRow> arranged;
  arranged.reserve(count);
  // Whole rows are moved, so heights, extras and selection flags travel with the texts.
  for (const int r : order) arranged.push_back(std::move(rows_[static_cast<size_t>(r)]));
  std::move(arranged.begin(), arranged.end(), rows_.begin() + first);
  Changed();
  return true;
}

void TAdvStringGrid::SortByColumn(int col, bool ascending) {
  if (col < 0 || col >= colCount_) return;
  // Stored before sorting, so the hooks called by SortedOrder already see the new column and
  // direction.
  SortSettings.Column = col;
  SortSettings.Ascending = ascending;
  ArrangeDataRows(SortedOrder(col, ascending));
}

void TAdvStringGrid::ClickSort(int col) {
  bool doSort = true;
  if (OnCanSort) OnCanSort(this, col, doSort);
  if (!doSort) return;
  // A click on the column sorted last turns its direction round, and another column starts
  // ascending. SortByColumn stores the same settings, so a sort made by the program counts too.
  const bool ascending = SortSettings.Column == col ? !SortSettings.Ascending : true;
  SortByColumn(col, ascending);
  if (OnClickSort) OnClickSort(this, col);
}
