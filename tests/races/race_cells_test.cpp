/*
 * Pins the text formats in which race cells carry a result, as plain strings without any document
 * behind them. Most tests build a cell with one function and take it apart with its counterpart,
 * so both must agree on separators and hidden parts. Scoring relies on this: a cell shows the
 * computed result while the entered one stays readable behind it.
 */
#include "races/race_cells.h"

#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/rating_terms.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/race_record.h"
#include "cell_lines.h"
#include "platform/grid_table.h"

namespace {

TEST(RaceCellsTest, FindsTheRaceGroupByTheFirstLineOfItsHeader) {
  // A cruising class grid: three race groups of three columns from column 11.
  TAdvStringGrid grid("classgrid_1", 20, 4);
  grid.SetCells(11, ROW_RACENAME, Lines({"Гонка 1", "D=10 м.м., К.д.=1"}));
  grid.SetCells(14, ROW_RACENAME, "Гонка 10");
  grid.SetCells(17, ROW_RACENAME, Lines({"Гонка 2", "Старт 10:00"}));
  RaceColumnSpan span{11, 17, 3, 3};

  EXPECT_EQ(FindRaceColumnGroup(&grid, span, "Гонка 1"), 11);
  // The whole first line must match: "Гонка 1" is also the beginning of "Гонка 10", and a search
  // by prefix would confuse the two.
  EXPECT_EQ(FindRaceColumnGroup(&grid, span, "Гонка 10"), 14);
  EXPECT_EQ(FindRaceColumnGroup(&grid, span, "Гонка 2"), 17);
  EXPECT_EQ(FindRaceColumnGroup(&grid, span, "Гонка"), -1);
  EXPECT_EQ(FindRaceColumnGroup(nullptr, span, "Гонка 1"), -1);
  // The column bounds still point at real headers; a count of zero alone means there is nothing to
  // search.
  span.count = 0;
  EXPECT_EQ(FindRaceColumnGroup(&grid, span, "Гонка 1"), -1);
}

TEST(RaceCellsTest, ShownTextAndHiddenTail) {
  EXPECT_EQ(RaceCellShownText(MES_MEDALRACE), "");
  EXPECT_EQ(RaceCellHiddenText(MES_FINALRACE), "FINAL");
  EXPECT_EQ(RaceCellShownText("7"), "7");
  EXPECT_EQ(RaceCellHiddenText("7"), "");
}

TEST(RaceCellsTest, PlaceThatMayNotBeDiscarded) {
  const std::string cell = NotDiscardablePlace("5");
  EXPECT_EQ(cell, Lines({"5", NOT_OFF_TEXT}));
  EXPECT_TRUE(IsNotDiscardable(cell));
  // Reads the leading number and ignores the mark on the second line, so the place can still be
  // used in sums.
  EXPECT_EQ(StrToIntLenient(cell), 5);
}

TEST(RaceCellsTest, PenaltyPointsTakeTheGivenOrTheRegattaValue) {
  const struct {
    const char* value;
    const char* regatta;
    const char* cell;
  } cases[] = {{"+2", "30%", "ZFP/+2"}, {"", "30%", "ZFP/30%"}, {" ", "", "ZFP/20%"}};
  for (const auto& c : cases) {
    const std::string cell = PenaltyPointsCell("ZFP", c.value, c.regatta);
    EXPECT_EQ(cell, c.cell);
    std::string code, value;
    ASSERT_TRUE(SplitPenaltyPointsCell(cell, code, value));
    EXPECT_EQ(code, "ZFP");
    // Skips "ZFP/", three letters and the slash.
    EXPECT_EQ(value, std::string(c.cell).substr(4));
  }
  std::string code, value;
  EXPECT_FALSE(SplitPenaltyPointsCell("12", code, value));
  // A slash is not enough: the code before it must be one that takes penalty points.
  EXPECT_FALSE(SplitPenaltyPointsCell("RDG(C)/5", code, value));
}

TEST(RaceCellsTest, GivenPointsSurviveScoringInTheHiddenTail) {
  const std::string given = GivenPointsCell("3", "+2");
  std::string place, modifier;
  ASSERT_TRUE(SplitGivenPointsCell(given, place, modifier));
  EXPECT_EQ(place, "3");
  EXPECT_EQ(modifier, "+2");

  // After scoring the computed points show; the next run starts from the given text.
  const std::string scored = ScoredGivenPointsCell("5", given);
  EXPECT_EQ(RaceCellShownText(scored), "5");
  ASSERT_TRUE(SplitGivenPointsCell(scored, place, modifier));
  EXPECT_EQ(place, "3");
  EXPECT_EQ(modifier, "+2");

  EXPECT_FALSE(SplitGivenPointsCell("5", place, modifier));
}

TEST(RaceCellsTest, RedressChoiceWord) {
  EXPECT_TRUE(RedressKeepsPlaces("RDG(A)" + RDG_NO));
  EXPECT_FALSE(RedressKeepsPlaces("RDG(A)" + RDG_YES));
  // Without a choice word the answer is no, the same as with RDG_YES.
  EXPECT_FALSE(RedressKeepsPlaces("RDG(A)"));
  EXPECT_EQ(RedressCodeOnly("СП(B)" + RDG_YES), "СП(B)");
  EXPECT_EQ(RedressCodeOnly("RDG(A)" + RDG_NO), "RDG(A)");
  EXPECT_TRUE(IsResultCodeRDGA("RDG(A)" + RDG_NO));
}

}  // namespace
