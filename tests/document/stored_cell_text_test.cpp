// A cell's text as the regatta file stores it and back.
#include <gtest/gtest.h>

#include <string>

#include "core/cell_marks.h"
#include "document/cell_text.h"
#include "document/regatta_file_keys.h"

namespace {

const std::string kStoredBreak = FILEWRAPDELIMITER;

TEST(StoredCellText, TextWithoutBreaksIsStoredAsItStands) {
  EXPECT_EQ(CellToStoredText(""), "");
  EXPECT_EQ(CellToStoredText("Иванов Иван"), "Иванов Иван");
}

TEST(StoredCellText, EveryKindOfLineBreakBecomesOneStoredBreak) {
  EXPECT_EQ(CellToStoredText("a\r\nb"), "a" + kStoredBreak + "b");
  EXPECT_EQ(CellToStoredText("a\rb"), "a" + kStoredBreak + "b");
  EXPECT_EQ(CellToStoredText("a\nb"), "a" + kStoredBreak + "b");
  // "\n\r" is two breaks, "\r\r\n" two as well.
  EXPECT_EQ(CellToStoredText("a\n\rb"), "a" + kStoredBreak + kStoredBreak + "b");
  EXPECT_EQ(CellToStoredText("a\r\r\nb"), "a" + kStoredBreak + kStoredBreak + "b");
}

TEST(StoredCellText, BreaksAtTheEdgesAndInRunsAreKept) {
  EXPECT_EQ(CellToStoredText("\r\nab\r"), kStoredBreak + "ab" + kStoredBreak);
  EXPECT_EQ(CellToStoredText("\n"), kStoredBreak);
  EXPECT_EQ(CellToStoredText("\r"), kStoredBreak);
  EXPECT_EQ(CellToStoredText("\r\n\r\n\n"), kStoredBreak + kStoredBreak + kStoredBreak);
  EXPECT_EQ(CellToStoredText("x\r\n"), "x" + kStoredBreak);
}

// Long cells are scanned in blocks of bytes: a break is found wherever it
// falls, at a block's edge, inside it, or split across two blocks.
TEST(StoredCellText, BreaksAreFoundAtEveryPlaceInALongCell) {
  for (const std::string breakText : {"\r", "\n", "\r\n"}) {
    for (size_t at = 0; at <= 24; ++at) {
      const std::string before(at, 'x'), after(24 - at, 'y');
      SCOPED_TRACE(std::to_string(at) + " " + std::to_string(breakText.size()));
      EXPECT_EQ(CellToStoredText(before + breakText + after), before + kStoredBreak + after);
      EXPECT_EQ(CellToStoredText(before + breakText + breakText + after), before + kStoredBreak + kStoredBreak + after);
    }
  }
}

TEST(StoredCellText, AppendingAddsTheCellAndItsDelimiterToTheRow) {
  std::string row = "0" + PARDELIMITER;
  AppendStoredCell(row, "a\r\nb");
  AppendStoredCell(row, "");
  AppendStoredCell(row, "c\n");
  EXPECT_EQ(row, "0" + PARDELIMITER + "a" + kStoredBreak + "b" + PARDELIMITER + PARDELIMITER + "c" + kStoredBreak +
                     PARDELIMITER);
}

TEST(StoredCellText, StoredBreaksBecomeCellBreaksAndNothingElseChanges) {
  EXPECT_EQ(StoredLinesToCell(""), "");
  EXPECT_EQ(StoredLinesToCell("Петров\nП"), "Петров\nП");
  EXPECT_EQ(StoredLinesToCell(kStoredBreak + "a" + kStoredBreak + kStoredBreak + "b" + kStoredBreak),
            WRAPDELIMITER + "a" + WRAPDELIMITER + WRAPDELIMITER + "b" + WRAPDELIMITER);
}

TEST(StoredCellText, ACellWithCellBreaksSurvivesTheRoundTrip) {
  const std::string cell = "Иванов Иван" + WRAPDELIMITER + "Петров Пётр" + WRAPDELIMITER;
  EXPECT_EQ(StoredLinesToCell(CellToStoredText(cell)), cell);
}

}  // namespace
