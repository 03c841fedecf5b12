// A cell's stored text made eight bytes at a time: whatever the cell holds
// and wherever its line breaks fall, the bytes are those of converting it one
// byte at a time, after whatever the text held before.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/cell_marks.h"
#include "document/regatta_file_keys.h"

namespace {

// One byte at a time: "\r\n", a bare "\r" and a bare "\n" are one break each.
std::string StoredByteByByte(const std::string& cell) {
  std::string stored;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] == '\r' || cell[i] == '\n') {
      stored += FILEWRAPDELIMITER;
      if (cell[i] == '\r' && i + 1 < cell.size() && cell[i + 1] == '\n') ++i;
    } else {
      stored += cell[i];
    }
  }
  return stored;
}

// Cells of protocol-like lines whose lengths and breaks vary from line to
// line, so that breaks fall at every place of a word and across two words,
// with bytes of every value between them.
std::string MixedCell(std::uint32_t seed, std::size_t size) {
  static const char* const kBreaks[] = {"\r\n", "\n", "\r", "\r\r\n", "\n\r"};
  std::string cell;
  std::uint32_t state = seed;
  auto next = [&] { return state = state * 1664525u + 1013904223u; };
  while (cell.size() < size) {
    const std::size_t line = (next() >> 8) % 23;
    for (std::size_t i = 0; i < line; ++i) {
      char byte = static_cast<char>(next() >> 24);
      if (byte == '\r' || byte == '\n') byte = 'x';
      cell += byte;
    }
    cell += kBreaks[(next() >> 12) % 5];
  }
  cell.resize(size);  // may end inside a "\r\n"
  return cell;
}

TEST(StoredTextWords, AnyCellIsStoredAsByteByByte) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{8}, std::size_t{9},
                                   std::size_t{63}, std::size_t{1000}, std::size_t{70001}}) {
      const std::string cell = MixedCell(seed, size);
      SCOPED_TRACE("seed " + std::to_string(seed) + " size " + std::to_string(size));
      EXPECT_EQ(CellToStoredText(cell), StoredByteByByte(cell));
    }
  }
}

// The text before is kept, and a stored text that is shorter than its cell
// leaves nothing of the cell's length behind it.
TEST(StoredTextWords, AppendingKeepsWhatCameBeforeAndEndsAtTheStoredText) {
  const std::string cell = MixedCell(7, 5000);
  for (const std::string& before : {std::string(), std::string("Key="), std::string(100000, 'k')}) {
    std::string out = before;
    AppendStoredText(out, cell);
    EXPECT_EQ(out, before + StoredByteByByte(cell)) << "after " << before.size() << " bytes";
  }
  std::string breaksOnly;
  AppendStoredText(breaksOnly, "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
  EXPECT_EQ(breaksOnly, std::string(9, FILEWRAPDELIMITER[0]));
}

}  // namespace
