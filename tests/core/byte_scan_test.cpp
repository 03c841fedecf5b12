// The block scans must agree with a plain byte loop wherever the bytes they
// look for fall against the sixteen-byte blocks, and must leave every other
// byte (cp1251 letters, the high half of the code page) alone.
#include "core/byte_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

// A text of `size` bytes where every third byte is the one sought and the
// rest run through the whole code page.
std::string Mixed(std::size_t size, char sought) {
  std::string text;
  for (std::size_t i = 0; i < size; ++i) text += i % 3 == 1 ? sought : static_cast<char>(0x20 + (i * 37) % 0xE0);
  return text;
}

TEST(ByteScanTest, CountReplaceAndCopyMatchAByteLoopOnEveryLengthAroundTheBlocks) {
  for (const char sought : {'\x13', '\xB6', '\0'}) {
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 100u}) {
      const std::string text = Mixed(size, sought);
      std::size_t count = 0;
      std::string replaced = text;
      for (char& c : replaced)
        if (c == sought) ++count, c = '\r';
      EXPECT_EQ(CountByte(text, sought), count) << size;
      std::string converted = text;
      ReplaceByte(converted, sought, '\r');
      EXPECT_EQ(converted, replaced) << size;
      // Copied so into room that held something longer, and shorter.
      for (const std::size_t held : {std::size_t{0}, size + 40}) {
        std::string room(held, 'z');
        EXPECT_EQ(CopyReplacingByte(text, sought, '\r', room), replaced) << size << " over " << held;
      }
    }
  }
}

// The pieces as a plain loop finds them.
BytePieces PiecesByLoop(const std::string& text, char byte) {
  BytePieces pieces;
  std::size_t run = 0;
  for (const char c : text) {
    if (c == byte) {
      ++pieces.count;
      run = 0;
    } else {
      pieces.longest = std::max(pieces.longest, ++run);
    }
  }
  return pieces;
}

TEST(ByteScanTest, PiecesBetweenFindTheLongestPieceWhereverItFallsAgainstTheBlocks) {
  // A longest piece in the first block, across a block boundary, in the
  // tail past the last whole block, at either end, and none at all.
  struct Case {
    const char* what;
    std::string text;
  };
  const auto lines = [](std::initializer_list<std::size_t> lengths) {
    std::string text;
    bool first = true;
    for (const std::size_t length : lengths) {
      if (!first) text += '\n';
      first = false;
      text += std::string(length, '\xE0');
    }
    return text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"no break", std::string(200, 'x')},
      {"only breaks", std::string(130, '\n')},
      {"longest first", lines({70, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3})},
      {"longest across the first boundary", lines({40, 2, 50, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})},
      {"longest in the tail", lines({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 30})},
      {"longest spans whole blocks", lines({1, 300, 1})},
      {"break as the last byte", lines({10, 10, 10, 10, 10, 10, 10, 0})},
  };
  for (const Case& c : cases) {
    for (std::size_t shift : {0u, 1u, 63u}) {
      const std::string text = std::string(shift, 'y') + c.text;
      const BytePieces found = PiecesBetween(text, '\n');
      const BytePieces expected = PiecesByLoop(text, '\n');
      EXPECT_EQ(found.count, expected.count) << c.what << " shifted " << shift;
      EXPECT_EQ(found.longest, expected.longest) << c.what << " shifted " << shift;
    }
  }
  // Lines of many lengths, the longest growing, shrinking and repeated, as
  // in a protocol: every piece a block holds may be the longest.
  std::uint32_t seed = 7;
  for (int trial = 0; trial < 200; ++trial) {
    std::string text;
    const int lines = 1 + trial % 40;
    for (int n = 0; n < lines; ++n) {
      seed = seed * 1103515245u + 12345u;
      text += std::string((seed >> 16) % (trial % 3 == 0 ? 90 : 25), 'a');
      if (n + 1 < lines) text += '\n';
    }
    const BytePieces found = PiecesBetween(text, '\n');
    const BytePieces expected = PiecesByLoop(text, '\n');
    EXPECT_EQ(found.count, expected.count) << trial;
    EXPECT_EQ(found.longest, expected.longest) << trial;
  }
}

}  // namespace
