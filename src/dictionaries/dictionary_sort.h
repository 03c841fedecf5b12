#pragma once
// The order of dictionary cells in a sort by a coefficient column: numbers
// first, by value (equal values: the shorter text first), then texts by
// their cp1251 bytes. A strict weak order; a descending sort reverses it
// whole, so numbers then come last.
#include <functional>
#include <string>
#include <string_view>

class TAdvStringGrid;

int DictionaryRawCompare(std::string_view a, std::string_view b);
// The cell as a key whose byte order is DictionaryRawCompare's order (equal
// keys: cells it takes as equal), made once per row for a sort.
std::string DictionarySortKey(std::string_view cell);

// A dictionary window's sort by a header click: the busy cursor while it
// runs, then `afterSort` (the row numbers written again).
void BindDictionarySort(TAdvStringGrid& grid, std::function<void()> afterSort);

// F9 in a dictionary window sorts by the current column as a click on its
// header does (ascending first, turning at the next press), so the rows
// can be sorted from the keyboard. True, and the key consumed, when it was
// that key.
inline constexpr int kDictionarySortKey = 120;
bool DictionarySortKeyDown(TAdvStringGrid& grid, int& key, int shift);
