#include <gtest/gtest.h>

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

}  // namespace
