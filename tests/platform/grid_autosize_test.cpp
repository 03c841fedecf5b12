#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "core/cell_marks.h"
#include "platform/grid_table.h"

namespace {

constexpr int kCharWidth = 7;
constexpr int kLineHeight = 16;
constexpr int kPadding = 6;

struct ShownCase {
  const char* name;
  std::string text;
  int longestLine;  // shown characters
  int lines;
};

// What a cell shows: "<br>" in any case breaks the line, tags and character
// entities are hidden, and so is a line break inside a tag.
const ShownCase kCases[] = {
    {"empty", "", 0, 1},
    {"plain", "abc", 3, 1},
    {"line breaks", "a\rbcde\r", 4, 3},
    {"bold", "<b>bold</b>", 4, 1},
    {"br tag", "one<br>three", 5, 2},
    {"br tag any case", "one<bR>two<BR>x", 3, 3},
    {"br tag is not br", "one<bra>two", 6, 1},
    {"entity", "a&amp;b", 2, 1},
    {"font around a break", "x<font size=2>y\rz</font>", 2, 2},
    {"break inside a tag", "<a\rb>c", 1, 1},
    {"unclosed tag", "ab<br", 2, 1},
    {"cyrillic", "Гонка 1\rКласс", 7, 2},
};

class ShownTextTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownTextTest, MeasuresTheShownLines) {
  const ShownCase& c = GetParam();
  EXPECT_EQ(TAdvStringGrid::TextWidth(c.text), c.longestLine * kCharWidth + kPadding);
  EXPECT_EQ(TAdvStringGrid::TextHeight(c.text), c.lines * kLineHeight + kPadding);
}

INSTANTIATE_TEST_SUITE_P(Cells, ShownTextTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(ShownText, LongProtocolCellIsMeasuredByItsLongestLine) {
  std::string protocol;
  for (int e = 0; e < 3000; ++e)
    protocol += "Класс " + std::to_string(e % 20 + 1) + PARDELIMITER + "RUS" + PARDELIMITER +
                std::to_string(1000 + e) + PARDELIMITER + WRAPDELIMITER;
  // "Класс 20¶RUS¶3999¶" is the longest line; the trailing break adds an
  // empty last line.
  EXPECT_EQ(TAdvStringGrid::TextWidth(protocol), 18 * kCharWidth + kPadding);
  EXPECT_EQ(TAdvStringGrid::TextHeight(protocol), 3001 * kLineHeight + kPadding);
}

// A column of protocols sized to their longest line, wherever it stands
// among thousands of short ones: first, last, across the edge of the scan's
// 64-byte blocks, longer than a block, or no line break at all.
TEST(ShownText, ProtocolColumnTakesItsLongestLineWhereverItStands) {
  struct Case {
    const char* where;
    std::size_t at;      // the line made long; past the end: none
    std::size_t length;  // its length
    std::size_t lines;
  };
  const Case cases[] = {
      {"first", 0, 40, 2000},       {"last", 1999, 40, 2000},      {"middle", 1000, 23, 2000},
      {"across a block", 5, 70, 9}, {"longer than blocks", 7, 200, 50}, {"one line", 0, 130, 1},
      {"all alike", 5000, 0, 700},
  };
  for (const Case& c : cases) {
    std::string protocol;
    std::size_t longest = 0;
    for (std::size_t n = 0; n < c.lines; ++n) {
      // Lines of 9 to 21 bytes, as a protocol's entries are.
      std::string line = n == c.at ? std::string(c.length, '\xC0') : "RUS" + std::to_string(100000 + n * 7919 % 1000003);
      if (n % 3 == 0 && n != c.at) line += "¶R";
      longest = std::max(longest, line.size());
      protocol += (n ? WRAPDELIMITER : std::string()) + line;
    }
    TAdvStringGrid grid("protocols", 2, 3);
    grid.SetCells(1, 1, "x");
    grid.SetCells(1, 2, protocol);
    grid.AutoSizeCol(1);
    EXPECT_EQ(grid.ColWidths(1), static_cast<int>(longest) * kCharWidth + kPadding) << c.where;
    EXPECT_EQ(TAdvStringGrid::TextHeight(protocol), static_cast<int>(c.lines) * kLineHeight + kPadding) << c.where;
  }
}

}  // namespace
