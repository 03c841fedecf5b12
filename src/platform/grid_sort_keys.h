#pragma once
// The grid's own sort styles as typed keys: a number where the style reads
// the cell as one, an upper-cased text otherwise. Sorting by them gives the
// order of the byte keys of GridSortKey (grid_table.h), equal keys keeping
// their rows' order, without making a key string for every row.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid_types.h"

// The cell as a number when the whole text, spaces and control characters
// around it left out, is one: a decimal comma reads as a point; "nan",
// "inf" and numbers beyond a double are words.
std::optional<double> GridCellNumber(std::string_view cell);

class TGridSortKeys {
 public:
  explicit TGridSortKeys(TSortStyle style) : style_(style) {}
  // The key of the next row, in the order the rows will be given back.
  void Add(std::string_view cell);
  // The positions of the rows added (0 first), sorted by their keys; rows
  // with equal keys stay in the order they were added.
  std::vector<int> StableOrder(bool ascending) const;

 private:
  struct Key {
    double number = 0;  // the value of a number
    int text = -1;      // else the index of its upper-cased text
  };
  TSortStyle style_;
  std::vector<Key> keys_;
  std::vector<std::string> texts_;
};
