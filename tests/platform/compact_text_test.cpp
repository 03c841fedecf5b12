// The packed cell text: short texts in place, longer ones on the heap. Every
// way a text is put in, copied, moved or dropped must give the same bytes
// back and leave nothing behind (the sanitizer build checks the heap).
#include "platform/compact_text.h"
#include "platform/grid_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Bytes that break careless packing: the zero byte, the high bit (a signed
// char shifted into the word), cp1251 letters, the length bits' neighbours.
const unsigned char kAwkwardBytes[] = {0x00, 0xFF, 0x80, 0x7F, 0x01, 0xC0, 0xDF, 0xFE, '7', 0x0D};

// A text of `length` bytes that starts `offset` bytes into the pattern, so
// every awkward byte lands on every place of the in-place word.
std::string Text(std::size_t length, std::size_t offset) {
  std::string text;
  for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(kAwkwardBytes[(i + offset) % sizeof kAwkwardBytes]);
  return text;
}

std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  for (std::size_t length : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 300})
    for (std::size_t offset = 0; offset < sizeof kAwkwardBytes; ++offset) texts.push_back(Text(length, offset));
  texts.push_back("Иванов");              // 6 bytes in cp1251
  texts.push_back("Петров П");            // 8: the first length on the heap
  texts.push_back(std::string(7, '\0'));  // seven zero bytes are not the empty text
  std::string everyByte;
  for (int b = 0; b < 256; ++b) {
    everyByte += static_cast<char>(b);
    texts.push_back(std::string(7, static_cast<char>(b)));  // every byte in every place in the word
  }
  texts.push_back(everyByte);
  return texts;
}

bool AllZeroBits(const CompactText& text) {
  const unsigned char zero[sizeof(CompactText)] = {};
  return std::memcmp(&text, zero, sizeof zero) == 0;
}

TEST(CompactText, EightBytesAndTheEmptyTextIsZeroBits) {
  EXPECT_EQ(sizeof(CompactText), 8u);
  CompactText text;
  EXPECT_TRUE(AllZeroBits(text));
  text.Assign("a");
  text.Assign("");
  EXPECT_TRUE(AllZeroBits(text)) << "new rows are cleared memory, so the empty text must be too";
  text.Assign(std::string(20, 'x'));
  text.Clear();
  EXPECT_TRUE(AllZeroBits(text));
}

TEST(CompactText, EveryWayInGivesTheSameBytesBack) {
  const std::string longText(40, '\xE9');
  for (const std::string& text : Texts()) {
    SCOPED_TRACE("length " + std::to_string(text.size()) + ", first byte " +
                 std::to_string(text.empty() ? -1 : static_cast<unsigned char>(text[0])));
    CompactText assigned(text);
    EXPECT_EQ(assigned.View(), text);
    EXPECT_EQ(assigned.Empty(), text.empty());

    // Packed from bytes that run on past the text (the rest of a row): the
    // same word as a text made alone, whatever the bytes after it are.
    for (const char after : {'\0', '\xFF', 'x'}) {
      const std::string row = text + std::string(8, after);
      const CompactText packed = CompactText::OfReadable(row.data(), text.size());
      EXPECT_EQ(packed.View(), text);
      EXPECT_EQ(std::memcmp(&packed, &assigned, sizeof packed) == 0, text.size() <= CompactText::kInPlace)
          << "a short text packs to one word only";
      if (text.empty()) {
        EXPECT_TRUE(AllZeroBits(packed));
      }
    }

    // Copies are deep: changing one leaves the other.
    CompactText copied(assigned);
    copied.Assign("x");
    EXPECT_EQ(assigned.View(), text);
    CompactText copyAssigned(longText);
    copyAssigned = assigned;
    EXPECT_EQ(copyAssigned.View(), text);
    copyAssigned.Assign(longText);
    EXPECT_EQ(assigned.View(), text);

    // Moves hand the text over and leave the source empty.
    CompactText source(assigned);
    CompactText moved(std::move(source));
    EXPECT_EQ(moved.View(), text);
    EXPECT_TRUE(source.Empty());
    EXPECT_TRUE(AllZeroBits(source));
    CompactText moveAssigned(longText);
    moveAssigned = std::move(moved);
    EXPECT_EQ(moveAssigned.View(), text);
    EXPECT_TRUE(moved.View().empty());

    // Onto itself, and from a view into its own bytes.
    CompactText& same = moveAssigned;
    moveAssigned = same;
    EXPECT_EQ(moveAssigned.View(), text);
    moveAssigned = std::move(same);
    EXPECT_EQ(moveAssigned.View(), text);
    moveAssigned.Assign(moveAssigned.View());
    EXPECT_EQ(moveAssigned.View(), text);
    if (!text.empty()) {
      moveAssigned.Assign(moveAssigned.View().substr(1));
      EXPECT_EQ(moveAssigned.View(), text.substr(1));
    }

    // Long, short, long again in one cell.
    CompactText cell(longText);
    cell.Assign(text);
    EXPECT_EQ(cell.View(), text);
    cell.Assign(longText);
    EXPECT_EQ(cell.View(), longText);
    cell.Assign(text);
    EXPECT_EQ(cell.View(), text);

    cell.Clear();
    EXPECT_TRUE(cell.Empty());
    EXPECT_TRUE(cell.View().empty());
    cell.Clear();
    cell.Assign(text);
    EXPECT_EQ(cell.View(), text) << "a cleared cell takes a text again";
  }
}

// Cells live in vectors that grow, shrink and are swapped whole.
TEST(CompactText, CellsSurviveTheVectorsTheyLiveIn) {
  const std::vector<std::string> texts = Texts();
  std::vector<CompactText> cells;
  for (const std::string& text : texts) cells.emplace_back(text);  // reallocates many times
  cells.insert(cells.begin() + 3, 5, CompactText("скопирован"));
  cells.erase(cells.begin() + 3, cells.begin() + 8);
  std::vector<CompactText> other(2, CompactText(std::string(12, 'z')));
  other.swap(cells);
  ASSERT_EQ(other.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(other[i].View(), texts[i]) << i;
  other.resize(4);
  other.resize(10);
  EXPECT_TRUE(other[9].Empty());
  EXPECT_EQ(cells[1].View(), std::string(12, 'z'));
}

}  // namespace

// Set tells whether the text changed: a short text is compared by its packed
// word, so two texts that differ only where a careless packing would drop a
// byte must still read as different, and the same text put in again as none.
TEST(CompactText, SetSaysWhetherTheTextChanged) {
  const std::vector<std::string> texts = Texts();
  for (const std::string& from : texts) {
    for (const std::string& to : texts) {
      CompactText cell(from);
      const bool changed = cell.Set(to);
      ASSERT_EQ(changed, from != to) << "from " << from.size() << " bytes to " << to.size();
      ASSERT_EQ(cell.View(), to);
      ASSERT_FALSE(cell.Set(to));
    }
  }
  // A text taken from the cell's own bytes is put back whole.
  CompactText cell(Text(300, 3));
  const std::string_view own = cell.View();
  EXPECT_TRUE(cell.Set(own.substr(10, 50)));
  EXPECT_EQ(cell.View(), Text(300, 3).substr(10, 50));
}
