#include <gtest/gtest.h>

#include "platform/compact_text.h"
#include "platform/grid_table.h"
#include "scoring/race_values.h"

namespace {

using Kind = TRaceCellsKind;

// A grid of one header row and two races (place and points, then a third
// column) for the one data row under test.
struct RaceValuesTest : ::testing::Test {
  TAdvStringGrid grid{"class", 7, 2};
  static constexpr int kFirstCol = 1, kColsPerRace = 3, kRow = 1;
  TRaceValues values;

  RaceValuesTest() {
    grid.SetFixedRows(1);
    values.Reset(grid, kFirstCol, kColsPerRace, 2);
  }
  void Race(int race, const std::string& place, const std::string& points) {
    grid.SetCells(kFirstCol + race * kColsPerRace, kRow, place);
    grid.SetCells(kFirstCol + race * kColsPerRace + 1, kRow, points);
  }
  int Col(int race) const { return kFirstCol + race * kColsPerRace; }
};

TEST_F(RaceValuesTest, ReadsPlainPairsAsValuesAndLeavesTheRestToTheTexts) {
  const struct {
    const char* place;
    const char* points;
    Kind kind;
    float value;
  } cases[] = {
      {"3", "3", Kind::Plain, 3},
      {"12", "12,5", Kind::Plain, 12.5f},
      {"(4)", "(4.25)", Kind::DiscardedPlain, 4.25f},
      // Only one of the two bracketed, a code, a mark or a blank: the texts.
      {"(4)", "4", Kind::Other, 0},
      {"DNF", "21", Kind::Other, 0},
      {"3 ", "3", Kind::Other, 0},
      {"3", "", Kind::Other, 0},
      {"3", "-1", Kind::Other, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.place) + " | " + c.points);
    Race(0, c.place, c.points);
    values.Forget(Col(0), kRow);
    const TRaceCellsValue got = values.At(grid, Col(0), kRow);
    EXPECT_EQ(got.Kind, c.kind);
    if (c.kind != Kind::Other) {
      EXPECT_EQ(got.Points, c.value);
    }
    EXPECT_EQ(ReadRaceCells(grid, Col(0), kRow).Kind, c.kind);
  }
}

// What the table holds is what the run last told it, or read once: a cell
// changed behind its back is not seen until the race is forgotten.
TEST_F(RaceValuesTest, KeepsWhatItWasToldUntilForgotten) {
  Race(0, "2", "2");
  values.SetPlain(Col(0), kRow, 7);
  EXPECT_EQ(values.At(grid, Col(0), kRow).Points, 7);

  values.NoteDiscarded(Col(0), kRow);
  EXPECT_EQ(values.At(grid, Col(0), kRow).Kind, Kind::DiscardedPlain);
  EXPECT_EQ(values.At(grid, Col(0), kRow).Points, 7);

  values.Forget(Col(0), kRow);
  EXPECT_EQ(values.At(grid, Col(0), kRow).Kind, Kind::Plain);
  EXPECT_EQ(values.At(grid, Col(0), kRow).Points, 2);

  // A race of another kind that gets its marks is read again.
  Race(1, "DNF", "3");
  EXPECT_EQ(values.At(grid, Col(1), kRow).Kind, Kind::Other);
  Race(1, "(DNF)", "(3)");
  values.NoteDiscarded(Col(1), kRow);
  EXPECT_EQ(values.At(grid, Col(1), kRow).Kind, Kind::Other);
  Race(1, "(3)", "(3)");
  values.NoteDiscarded(Col(1), kRow);
  EXPECT_EQ(values.At(grid, Col(1), kRow).Kind, Kind::DiscardedPlain);
}

// Outside the table (no table, another column, after it was given up) every
// question is read from the grid, and what is told is dropped.
TEST_F(RaceValuesTest, OutsideTheTableReadsTheGrid) {
  Race(0, "5", "5");
  values.Clear();
  values.SetPlain(Col(0), kRow, 9);
  EXPECT_EQ(values.At(grid, Col(0), kRow).Points, 5);
  values.Reset(grid, kFirstCol, kColsPerRace, 1);
  Race(1, "6", "6");
  values.SetPlain(Col(1), kRow, 9);
  EXPECT_EQ(values.At(grid, Col(1), kRow).Points, 6);
  // A column between the race groups.
  values.SetPlain(Col(0) + 1, kRow, 9);
  EXPECT_EQ(values.At(grid, Col(0), kRow).Kind, Kind::Plain);
  EXPECT_EQ(values.At(grid, Col(0), kRow).Points, 5);
}

// A kept pair is found again only by the very same two cells in a race of
// the same multiplier and final start; a pair that differs in any of them,
// or that took another pair's slot, is not answered with that pair's text.
TEST(PlainPairMemoTest, AnswersOnlyTheSamePairInTheSameKindOfRace) {
  const auto word = [](const std::string& text) { return CompactText(text).ShortWord(); };
  TPlainPairMemo memo;
  memo.Keep(word("3"), word("3"), 1.0, 0, "3", TPlainPairResult::TValues::Plain, 3);
  const TPlainPairResult* kept = memo.Find(word("3"), word("3"), 1.0, 0);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->Written(), "3");
  EXPECT_EQ(kept->Values, TPlainPairResult::TValues::Plain);
  EXPECT_EQ(kept->Value, 3);

  const struct {
    const char* place;
    const char* points;
    double multiplier;
    int finalStart;
  } others[] = {
      {"3", "", 1.0, 0},   // blank points
      {"3", "4", 1.0, 0},  // other points
      {"4", "3", 1.0, 0},  // other place
      {"3", "3", 2.0, 0},  // a medal race
      {"3", "3", 1.0, 11}, // a final race
  };
  for (const auto& o : others) {
    SCOPED_TRACE(std::string(o.place) + " | " + o.points);
    EXPECT_EQ(memo.Find(word(o.place), word(o.points), o.multiplier, o.finalStart), nullptr);
  }

  // Many pairs, sharing places and points, more than the slots: each is
  // answered with its own text or not at all, whichever pair took its slot.
  const auto text = [](int place, int points) { return std::to_string(place * 100 + points); };
  for (int place = 1; place <= 60; ++place)
    for (int points = 1; points <= 60; ++points)
      memo.Keep(word(std::to_string(place)), word(std::to_string(points)), 1.0, 0, text(place, points),
                TPlainPairResult::TValues::Plain, 0);
  int answered = 0;
  for (int place = 1; place <= 60; ++place)
    for (int points = 1; points <= 60; ++points)
      if (const TPlainPairResult* found = memo.Find(word(std::to_string(place)), word(std::to_string(points)), 1.0, 0)) {
        ASSERT_EQ(found->Written(), text(place, points)) << place << " | " << points;
        ++answered;
      }
  EXPECT_GT(answered, 0);
  EXPECT_NE(memo.Find(word("60"), word("60"), 1.0, 0), nullptr);  // the last kept

  // A text of more than seven bytes, or a place that is no short text, is
  // not kept.
  memo.Keep(word("5"), 0, 1.0, 5, "99999999", TPlainPairResult::TValues::Forget, 0);
  EXPECT_EQ(memo.Find(word("5"), 0, 1.0, 5), nullptr);
  memo.Keep(0, 0, 1.0, 0, "1", TPlainPairResult::TValues::Plain, 1);
  EXPECT_EQ(memo.Find(0, 0, 1.0, 0), nullptr);
}

}  // namespace
