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

#include "platform/compact_text.h"

class StoredRowCells {
 public:
  // The columns that hold results (points, places, race columns): true at
  // their index. Until they are set, no cell is respelled.
  void SetResultColumns(std::vector<char> columns) { resultColumns_ = std::move(columns); }
  bool KnowsResultColumns() const { return !resultColumns_.empty(); }

  // `cells` becomes the row's first `maxCells` cells (a trailing separator
  // gives a last, empty cell); its room is reused.
  void Split(std::string_view row, std::size_t maxCells, std::vector<CompactText>& cells);

 private:
  // Takes the cell from `begin` to `end`; `nonDigit` tells whether it holds
  // anything but digits, `lineBreak` whether it holds a stored line break.
  // Most cells are taken as they stand, without a call.
  void Take(const char* begin, const char* end, bool nonDigit, bool lineBreak) {
    const std::string_view text(begin, static_cast<std::size_t>(end - begin));
    // Plain integers, the most of any grid, are spelled one way only.
    if (lineBreak || (nonDigit && IsResultColumn(cells_->size())))
      TakeChanged(text, nonDigit, lineBreak);
    else
      cells_->push_back(CompactText::Of(text.data(), text.size()));
  }
  void TakeChanged(std::string_view text, bool nonDigit, bool lineBreak);
  bool IsResultColumn(std::size_t column) const { return column < resultColumns_.size() && resultColumns_[column]; }

  std::vector<CompactText>* cells_ = nullptr;
  std::size_t maxCells_ = 0;
  std::string converted_;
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
