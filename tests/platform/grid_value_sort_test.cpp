// The grid sorts its own styles on values: the order must be the one the
// byte keys of GridSortKey give, equal keys keeping their rows' order, for
// every text a results cell can hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/grid_fixture.h"
#include "platform/grid_sort_keys.h"
#include "platform/grid_table.h"

namespace {

// The reading the sort has always had: the whole trimmed text through
// from_chars with a decimal comma as a point, finite values only.
std::optional<double> FullReading(const std::string& cell) {
  size_t b = 0, e = cell.size();
  while (b < e && static_cast<unsigned char>(cell[b]) <= 0x20) ++b;
  while (e > b && static_cast<unsigned char>(cell[e - 1]) <= 0x20) --e;
  std::string t = cell.substr(b, e - b);
  if (t.empty()) return std::nullopt;
  std::replace(t.begin(), t.end(), ',', '.');
  double value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Texts of a results column: totals, places, codes, marks, typed notes.
const std::vector<std::string> kCellTexts{
    "", " ", "  \t", "7", " 7 ", "07", "007", "7,0", "7.0", "7.00", "70", "-7", "-0", "0", "0,0", "-0,0", "12,5",
    "12.5", "12.50", "12,25", "1e3", "1E3", "1000", "+5", "5.", ".5", ",5", "-.5", "1,2,3", "1.2.3", "--5", "-",
    "nan", "NaN", "inf", "-inf", "1e999", "0x10", "12 снят", "12 Снят", "5/3", "5/7", "10/11", "7(2/1)", "7(1/2)",
    "(5)", "(5,5)", "5!", "!5", "(DNF)", "DNF", "dnf", "Dnf", "DSQ", "DNC", "----", "Яхта", "яхта", "ЯХТА", "ё",
    "Ё", "z", "Z", "\xFF", "123456789012345", "1234567890123456", "12345678901234567890", "0,123456789012345",
    "0.1234567890123456", "99999999999999.9", "-99999999999999,9", "9007199254740993", "4.35", "0,1", "0.3"};

// A text made of the pieces cells are made of, with many equal values.
std::string GeneratedText(std::mt19937& random) {
  static const std::vector<std::string> pieces{"0", "1", "2", "5", "9", "12", "-", ",", ".", " ", "e", "(", ")",
                                               "!", "/", "DNF", "dnf", "снят", "\t", "00"};
  std::string text;
  const int count = static_cast<int>(random() % 5);
  for (int i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
  return text;
}

// A decimal of up to 18 digits, some past what a double holds exactly.
std::string GeneratedDecimal(std::mt19937& random) {
  std::string text = random() % 4 == 0 ? "-" : "";
  const int whole = 1 + static_cast<int>(random() % 10);
  for (int i = 0; i < whole; ++i) text += static_cast<char>('0' + random() % 10);
  if (random() % 3 != 0) {
    text += random() % 2 ? "," : ".";
    const int fraction = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < fraction; ++i) text += static_cast<char>('0' + random() % 10);
  }
  return text;
}

// The data rows' labels after sorting the first column of a grid of `texts`
// (one header row; column 1 labels each row by its place in `texts`).
std::vector<std::string> SortedLabels(const std::vector<std::string>& texts, TSortStyle style, bool ascending) {
  TAdvStringGrid grid("g", 2, static_cast<int>(texts.size()) + 1);
  for (size_t i = 0; i < texts.size(); ++i) {
    grid.SetCells(0, static_cast<int>(i) + 1, texts[i]);
    grid.SetCells(1, static_cast<int>(i) + 1, std::to_string(i));
  }
  grid.OnGetFormat = [style](TAdvStringGrid*, int, TSortStyle& s, std::string&, std::string&) { s = style; };
  grid.SortByColumn(0, ascending);
  std::vector<std::string> labels = ColumnTexts(grid, 1);
  labels.erase(labels.begin());
  return labels;
}

// The same rows stably sorted by their byte keys.
std::vector<std::string> KeyOrderLabels(const std::vector<std::string>& texts, TSortStyle style, bool ascending) {
  std::vector<std::string> keys;
  for (const std::string& text : texts) keys.push_back(GridSortKey(text, style));
  std::vector<size_t> order(texts.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return ascending ? keys[a] < keys[b] : keys[b] < keys[a]; });
  std::vector<std::string> labels;
  for (size_t i : order) labels.push_back(std::to_string(i));
  return labels;
}

void ExpectKeyOrder(const std::vector<std::string>& texts, const std::string& what) {
  for (const TSortStyle style : {ssAutomatic, ssNumeric, ssAlphabetic}) {
    for (const bool ascending : {true, false}) {
      ASSERT_EQ(SortedLabels(texts, style, ascending), KeyOrderLabels(texts, style, ascending))
          << what << ", style " << style << (ascending ? ", ascending" : ", descending");
    }
  }
}

}  // namespace

TEST(GridValueSort, CellsReadAsNumbersExactlyAsTheFullReading) {
  std::mt19937 random(42);
  std::vector<std::string> texts = kCellTexts;
  for (int i = 0; i < 20000; ++i) texts.push_back(i % 2 ? GeneratedText(random) : GeneratedDecimal(random));
  for (const std::string& text : texts) {
    const std::optional<double> want = FullReading(text);
    const std::optional<double> got = GridCellNumber(text);
    ASSERT_EQ(got.has_value(), want.has_value()) << '"' << text << '"';
    if (want) {
      ASSERT_EQ(std::bit_cast<uint64_t>(*got), std::bit_cast<uint64_t>(*want)) << '"' << text << '"';
    }
  }
}

TEST(GridValueSort, OrdersRowsAsTheirByteKeys) {
  ExpectKeyOrder(kCellTexts, "the table of cell texts");
  std::vector<std::string> reversed(kCellTexts.rbegin(), kCellTexts.rend());
  ExpectKeyOrder(reversed, "the table reversed");

  // Generated columns: totals and places with many ties, every number, and
  // numbers mixed with texts.
  std::mt19937 random(7);
  for (int column = 0; column < 30; ++column) {
    std::vector<std::string> texts;
    for (int row = 0; row < 200; ++row) {
      if (column % 3 == 0) {
        texts.push_back(std::to_string(random() % 40));
      } else if (column % 3 == 1) {
        texts.push_back(GeneratedDecimal(random));
      } else {
        texts.push_back(random() % 4 ? GeneratedText(random) : kCellTexts[random() % kCellTexts.size()]);
      }
    }
    ExpectKeyOrder(texts, "generated column " + std::to_string(column));
  }
  ExpectKeyOrder({}, "no data rows");
  ExpectKeyOrder({"5", "5", "5"}, "all equal");
}

TEST(GridValueSort, ARowOrderThatIsNoPermutationOfTheDataRowsMovesNothing) {
  TAdvStringGrid grid("g", 1, 5);
  grid.SetFixedFooters(1);  // data rows 1..3
  LabelCells(grid);
  const std::vector<std::string> before = ColumnTexts(grid, 0);
  struct Case {
    const char* what;
    std::vector<int> order;
  };
  const std::vector<Case> refused{{"too few", {1, 2}},
                                  {"too many", {1, 2, 3, 1}},
                                  {"a row twice", {1, 1, 3}},
                                  {"the header row", {0, 2, 3}},
                                  {"the footer row", {1, 2, 4}},
                                  {"past the grid", {1, 2, 9}},
                                  {"negative", {-1, 2, 3}}};
  for (const Case& c : refused) {
    EXPECT_FALSE(grid.ArrangeDataRows(c.order)) << c.what;
    EXPECT_EQ(ColumnTexts(grid, 0), before) << c.what;
  }
  EXPECT_TRUE(grid.ArrangeDataRows({3, 1, 2}));
  EXPECT_EQ(ColumnTexts(grid, 0), (std::vector<std::string>{"0:0", "0:3", "0:1", "0:2", "0:4"}));
}
