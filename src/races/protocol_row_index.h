#pragma once
// The rows of a class grid by participant key, for matching protocol lines
// to rows. A pass builds it once over the class's rows and looks up every
// line of its protocols: the keys are kept in one text and the table in
// one array, so neither building nor a look-up allocates per row.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class ProtocolRowIndex {
 public:
  // Empties the index and makes room for `rows` keys.
  void Reset(std::size_t rows);
  // Files `row` under `key` and returns -1; a key already filed keeps its
  // row, which is returned.
  int Add(std::string_view key, int row);
  // Files `row` in place of the row a key already has.
  void Refile(std::string_view key, int row);
  // The row filed under `key`, or -1.
  int Find(std::string_view key) const;

 private:
  struct Slot {
    std::size_t hash = 0;
    std::size_t at = 0, size = 0;  // the key in keys_
    int row = -1;                  // -1: empty
  };
  std::size_t SlotOf(std::string_view key, std::size_t hash) const;

  std::string keys_;
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};
