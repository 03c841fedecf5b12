#pragma once
// The cells of one stored row of a class grid, as the reader takes them
// into the grid: split at the cell separators in one pass over the bytes,
// the file's line breaks turned into the cell's, and the results respelled
// as the settings say (decimal separator, result codes). A class grid of a
// large regatta holds about a million cells, most of them a place, a code
// or a few digits; a cell that needs none of this is copied as it stands.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cell_row.h"

class StoredRowCells {
 public:
  // The columns that hold results (points, places, race columns): true at
  // their index. Until they are set, no cell is respelled.
  void SetResultColumns(std::vector<char> columns) { resultColumns_ = std::move(columns); }

  // `cells` becomes the row's first `maxCells` cells (a trailing separator
  // gives a last, empty cell); its room is reused. With `noted`, a result
  // that would be respelled is kept as it stands and its column added to
  // `noted` instead: for rows split before the class's race columns are
  // known, respelled once they are.
  void Split(std::string_view row, std::size_t maxCells, CellRow& cells,
             std::vector<std::uint16_t>* noted = nullptr);

  // A result cell spelled as the settings say, as Split spells one.
  void Respell(CompactText& cell);

 private:
  // A cell whose text changes: the stored line breaks made the cell's,
  // then, when `respell`, the result spelled as the settings say (or its
  // column noted, when the split notes them).
  void TakeChanged(CompactText& cell, std::size_t column, std::string_view text, bool respell, bool lineBreak);
  void TakeRespelled(CompactText& cell, std::string_view text);

  std::string converted_;
  std::vector<std::uint16_t>* noted_ = nullptr;
  // Padded with zeros to the widest row split.
  std::vector<char> resultColumns_;
  // Respellings of short texts already seen: a grid repeats its few codes
  // thousands of times.
  struct Memo {
    std::uint64_t key = 0;  // the text's bytes, with its length in the top byte
    CompactText value;
  };
  std::array<Memo, 256> memo_{};
};

// What the reader makes of one result cell: the decimal separator and the
// result codes as the settings spell them.
std::string RespelledResult(std::string_view text);
