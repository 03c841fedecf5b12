// The rows of a class in the order of their totals, as the places are then
// given: numbers by value in the system's direction, equal totals in the
// order they stood, and every total that gets no place after them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "scoring/final_places.h"
#include "series_fixture.h"

namespace {

class TotalsOrderTest : public SeriesTest {
 protected:
  // Boats by sail with their totals as they stand, in row order.
  void Totals(const std::vector<std::pair<std::string, std::string>>& boats) {
    MakeClass(REGATTA_KIND_SPORT, 1);
    for (const auto& [sail, total] : boats) {
      Boat(sail, {});
      grid()->SetCells(COL_POINTS, RowOf(sail), total);
    }
  }
};

TEST_F(TotalsOrderTest, NumbersInTheSystemsDirectionThenTotalsWithoutAPlace) {
  // Three equal fives in three spellings, notes and codes, typed totals that
  // start as a number, a bracketed and a blank total.
  const std::vector<std::pair<std::string, std::string>> boats{
      {"A", "12"}, {"B", "12 снят"}, {"C", "5"},  {"D", "DNF"}, {"E", "(7)"}, {"G", ""},
      {"H", "?"},  {"I", "-3"},      {"J", "5,0"}, {"K", "-"},  {"L", "3.5"}, {"M", "5"},
      {"N", "1 5"}};
  const struct {
    bool higherIsBetter;
    std::vector<std::string> order;
  } cases[] = {
      {false, {"I", "L", "C", "J", "M", "A", "G", "E", "K", "N", "B", "H", "D"}},
      {true, {"A", "C", "J", "M", "L", "I", "D", "H", "B", "N", "K", "E", "G"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.higherIsBetter ? "higher is better" : "lower is better");
    Totals(boats);
    TScoringRun run = Run();
    SortByTotals(run, c.higherIsBetter);
    EXPECT_EQ(Order(), c.order);
    EXPECT_EQ(grid()->SortSettings.Column, -1) << "no column is shown as sorted";
  }
}

TEST_F(TotalsOrderTest, ManyTiedTotalsKeepTheirRowOrder) {
  // Enough rows that an unstable sort or partition would mix the tied ones.
  std::vector<std::pair<std::string, std::string>> boats;
  std::vector<std::string> nines, tens, notes;
  for (int i = 0; i < 300; ++i) {
    const std::string sail = std::to_string(100 + i);
    const int kind = (i * 7) % 3;
    boats.push_back({sail, kind == 0 ? "9" : kind == 1 ? "10" : "снят"});
    (kind == 0 ? nines : kind == 1 ? tens : notes).push_back(sail);
  }
  for (const bool higherIsBetter : {false, true}) {
    SCOPED_TRACE(higherIsBetter ? "higher is better" : "lower is better");
    Totals(boats);
    TScoringRun run = Run();
    SortByTotals(run, higherIsBetter);
    std::vector<std::string> expected = higherIsBetter ? tens : nines;
    const std::vector<std::string>& second = higherIsBetter ? nines : tens;
    expected.insert(expected.end(), second.begin(), second.end());
    expected.insert(expected.end(), notes.begin(), notes.end());
    EXPECT_EQ(Order(), expected);
  }
}

}  // namespace
