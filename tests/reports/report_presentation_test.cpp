// How the report table compares cells when it sorts, and how many lines of
// a tall cell it shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/default_lists.h"
#include "reports/report_presentation.h"

namespace {

TEST(ReportCompare, OrdersNumbersBlanksTextsAndSailNumbers) {
  const struct {
    const char *a, *b;
    int expected;
  } cases[] = {
      {"10", "10.0", -1},        // equal values: the shorter text first
      {"9", "10", -1},           {"", "1", -1},  // blanks first
      {"", "", 0},               {"1", "abc", -1},  // numbers before texts
      {"RUS 9", "RUS 10", -1},   // the number after the same country decides
      {"RUS 10", "UKR 9", -1},   // other countries: the whole texts
      {"RUS 7", "RUS 7", 0},     {"Борисов", "Андреев", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(CompareReportCells(c.a, c.b, ReportCompareMode::Plain), c.expected);
    EXPECT_EQ(CompareReportCells(c.b, c.a, ReportCompareMode::Plain), -c.expected) << "the order is symmetric";
  }
}

TEST(ReportCompare, IsAStrictWeakOrderForASort) {
  std::vector<std::string> cells = {"RUS 10", "", "3", "Андреев", "RUS 9", "", "3.0", "UKR 1", "abc", "10"};
  std::stable_sort(cells.begin(), cells.end(), [](const std::string& a, const std::string& b) {
    return CompareReportCells(a, b, ReportCompareMode::Plain) < 0;
  });
  const std::vector<std::string> expected = {"", "", "3", "3.0", "10", "RUS 9", "RUS 10", "UKR 1", "abc", "Андреев"};
  EXPECT_EQ(cells, expected);
}

TEST(ReportCompare, RanksAndDatesByTheirFirstLine) {
  std::vector<std::string> ranks;
  FillDefaultRanks(ranks, true, true);
  EXPECT_EQ(CompareReportCells("КМС", "III", ReportCompareMode::Rank, ranks), 1);
  EXPECT_EQ(CompareReportCells("неизвестный", "-", ReportCompareMode::Rank, ranks), -1) << "not in the list: first";
  EXPECT_EQ(CompareReportCells("01.02.1990\rпримечание", "01.01.1991", ReportCompareMode::Date), -1);
  EXPECT_EQ(CompareModeOf("Дата рождения"), ReportCompareMode::Date);
  EXPECT_EQ(CompareModeOf("Рзр"), ReportCompareMode::Rank);
  EXPECT_EQ(CompareModeOf("Участник"), ReportCompareMode::Plain);
}

TEST(ReportLineLimit, CutsOnlyWhereANonBlankLineWouldBeLost) {
  const struct {
    const char* text;
    int limit;
    const char* shown;
  } cases[] = {
      {"a\rb", 2, "a\rb"},          {"a\rb\r", 2, "a\rb\r"},  // a trailing line break is shown whole
      {"a\rb\rc", 2, "a\rb..."},    {"a\rb\rc", 0, "a\rb\rc"},
      {"a\rb\r\rc", 2, "a\rb\r\rc"},  // the next line is blank: whole
      {"", 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LimitedLines(c.text, c.limit), c.shown);
  }
}

}  // namespace
