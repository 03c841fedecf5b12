// A stored class row split into its cells in one pass over blocks of bytes
// must give exactly what a plain byte-by-byte split gives, wherever the
// separators, line breaks and other bytes fall against the block edges.
#include "document/stored_row.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/cell_marks.h"
#include "core/decimal_point.h"
#include "regatta_document.h"

namespace {

const char kSeparator = PARDELIMITER[0];
const char kStoredBreakByte = FILEWRAPDELIMITER[0];

// The split the reader must match, one byte at a time: cells at the
// separators, the stored line break made the cell's, and a result cell
// respelled unless it is a plain unsigned integer.
std::vector<std::string> PlainSplit(std::string_view row, std::size_t maxCells, const std::vector<char>& results) {
  std::vector<std::string> cells;
  std::string cell;
  bool integer = true;
  for (std::size_t i = 0; i <= row.size() && cells.size() < maxCells; ++i) {
    if (i < row.size() && row[i] != kSeparator) {
      cell += row[i] == kStoredBreakByte ? WRAPDELIMITER[0] : row[i];
      integer = integer && row[i] >= '0' && row[i] <= '9';
      continue;
    }
    const std::size_t column = cells.size();
    cells.push_back(!integer && column < results.size() && results[column] ? RespelledResult(cell) : cell);
    cell.clear();
    integer = true;
  }
  return cells;
}

std::vector<std::string> Texts(const CellRow& cells) {
  std::vector<std::string> texts;
  for (const CompactText& cell : cells) texts.emplace_back(cell.View());
  return texts;
}

std::string Joined(const std::vector<std::string>& cells) {
  std::string row;
  for (std::size_t i = 0; i < cells.size(); ++i) row += (i ? PARDELIMITER : std::string()) + cells[i];
  return row;
}

// Codes in Russian capitals and "," for the decimal point, unlike the
// lower-case Latin codes and points the rows are typed with, so a missed
// respelling shows.
class StoredRowTest : public RegattaDocumentTest {
 protected:
  void SetUp() override {
    NewRegatta(REGATTA_KIND_SPORT);
    SpellCodes(true, true);
    savedPoint_ = DecimalPoint;
    DecimalPoint = ",";
  }
  void TearDown() override { DecimalPoint = savedPoint_; }

  // Splits with one StoredRowCells for the whole test, as the reader keeps
  // one for a class, so the memo of short texts carries from row to row.
  void ExpectPlainSplit(const std::string& row, std::size_t maxCells, const std::string& what) {
    split.Split(row, maxCells, cells);
    EXPECT_EQ(Texts(cells), PlainSplit(row, maxCells, results)) << what;
  }

  void SetResultColumns(std::vector<char> columns) {
    results = columns;
    split.SetResultColumns(std::move(columns));
  }

  StoredRowCells split;
  CellRow cells;
  std::vector<char> results;

 private:
  std::string savedPoint_;
};

TEST_F(StoredRowTest, CellsAreConvertedAndOnlyResultsRespelled) {
  // Columns 3 to 7 hold results.
  SetResultColumns({0, 0, 0, 1, 1, 1, 1, 1});
  const std::string row = Joined({"17", "dnf", "2.5", "dnf", "012", "1.5" + FILEWRAPDELIMITER + "2", "Dnf", ""});
  split.Split(row, 100, cells);
  EXPECT_EQ(Texts(cells), (std::vector<std::string>{"17", "dnf", "2.5", "НФ", "012", "1,5" + WRAPDELIMITER + "2",
                                                    "НФ", ""}))
      << "codes and points typed outside the results stay as typed; a trailing separator gives a last empty cell";
  EXPECT_EQ(Texts(cells), PlainSplit(row, 100, results));

  // Before the result columns are known nothing is respelled.
  StoredRowCells unknown;
  unknown.Split(row, 100, cells);
  EXPECT_EQ(Texts(cells)[3], "dnf");
  EXPECT_EQ(Texts(cells)[5], "1.5" + WRAPDELIMITER + "2");

  // Noting instead: the results that would be respelled keep their text,
  // line breaks made the cell's, and their columns come back in order.
  std::vector<std::uint16_t> noted;
  split.Split(row, 100, cells, &noted);
  EXPECT_EQ(noted, (std::vector<std::uint16_t>{3, 5, 6}));
  EXPECT_EQ(Texts(cells), (std::vector<std::string>{"17", "dnf", "2.5", "dnf", "012", "1.5" + WRAPDELIMITER + "2",
                                                    "Dnf", ""}));
}

// Rows of 15 to 81 bytes with a separator at every place and a line break,
// a letter, a point or a high byte at every other place: each falls before,
// on and after the edges of the 16-byte parts of a block and of the 64-byte
// blocks, alone or beside the separator.
TEST_F(StoredRowTest, SeparatorsAndOtherBytesOnBothSidesOfTheBlockEdges) {
  SetResultColumns({1, 1, 1});
  const char specials[] = {kStoredBreakByte, 'x', '.', '\xFF', '\0'};
  for (std::size_t length : {15, 16, 17, 31, 32, 33, 63, 64, 65, 79, 80, 81}) {
    std::string digits;
    for (std::size_t i = 0; i < length; ++i) digits += static_cast<char>('0' + i % 10);
    ExpectPlainSplit(digits, 10, "digits only, " + std::to_string(length));
    for (std::size_t separator = 0; separator < length; ++separator)
      for (std::size_t other = 0; other < length; ++other)
        for (char special : specials) {
          std::string row = digits;
          row[other] = special;
          row[separator] = kSeparator;
          ExpectPlainSplit(row, 10,
                           "length " + std::to_string(length) + ", separator at " + std::to_string(separator) +
                               ", byte " + std::to_string(static_cast<unsigned char>(special)) + " at " +
                               std::to_string(other));
        }
  }
}

// Runs of cells of 0 to 20 bytes, the row shifted byte by byte against the
// block edges: many separators in one block, empty cells side by side, and
// cells that span two or three blocks.
TEST_F(StoredRowTest, CellsOfEveryLengthAtEveryOffset) {
  SetResultColumns(std::vector<char>(64, 1));
  const std::vector<std::string> fills = {"7", "dnf", "1.5", "Иванов", FILEWRAPDELIMITER + "3"};
  for (const std::string& fill : fills) {
    std::vector<std::string> parts;
    for (std::size_t length = 0; length <= 20; ++length) {
      std::string cell;
      while (cell.size() < length) cell += fill;
      cell.resize(length);
      parts.push_back(cell);
      parts.push_back(std::string(length, '9'));
    }
    const std::string row = Joined(parts);
    for (std::size_t offset = 0; offset < 64; ++offset) {
      ExpectPlainSplit(std::string(offset, '1') + row, 100, fill + ", offset " + std::to_string(offset));
      ExpectPlainSplit(std::string(offset, '1') + row + PARDELIMITER, 100, fill + ", trailing separator");
    }
  }
}

// The row is cut after `maxCells` cells, wherever in a block the cut falls.
TEST_F(StoredRowTest, NoMoreCellsThanAsked) {
  SetResultColumns(std::vector<char>(64, 1));
  std::vector<std::string> parts;
  for (int i = 0; i < 40; ++i) parts.push_back(i % 3 == 0 ? "dnf" : std::to_string(i));
  const std::string row = Joined(parts);
  for (std::size_t maxCells : {0, 1, 2, 3, 5, 8, 17, 39, 40, 41, 100}) {
    split.Split(row, maxCells, cells);
    EXPECT_EQ(cells.size(), std::min<std::size_t>(maxCells, 40)) << maxCells;
    ExpectPlainSplit(row, maxCells, "at most " + std::to_string(maxCells));
    ExpectPlainSplit(row + PARDELIMITER, maxCells, "at most " + std::to_string(maxCells) + ", trailing separator");
  }
  split.Split("", 5, cells);
  EXPECT_EQ(Texts(cells), std::vector<std::string>{""}) << "an empty row is one empty cell";
}

// Short texts are respelled once and remembered in a small table: more
// distinct texts than it has places, met twice in different orders, must
// each come out as their own respelling, never a neighbour's in the table.
TEST_F(StoredRowTest, ManyShortTextsSharingTheMemoEachComeOutRight) {
  std::vector<std::string> texts;
  for (int i = 0; i < 600; ++i) texts.push_back(std::to_string(i / 10) + "." + std::to_string(i % 10));
  for (const char* code : {"dnf", "DNF", "Dnf", "dns", "ocs", "dsq", "нф", "(dnf)", "1,5", "1.5"}) texts.push_back(code);
  std::vector<std::string> row = texts;
  row.insert(row.end(), texts.rbegin(), texts.rend());
  SetResultColumns(std::vector<char>(row.size(), 1));
  ExpectPlainSplit(Joined(row), row.size(), "all");
  ASSERT_EQ(cells.size(), row.size());
  EXPECT_EQ(cells[123].View(), "12,3");
  EXPECT_EQ(cells[600].View(), "НФ");
  EXPECT_EQ(cells[row.size() - 1 - 123].View(), "12,3");
}

}  // namespace
