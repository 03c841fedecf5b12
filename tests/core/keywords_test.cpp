/*
 * Checks the predicates that sort texts into rating methods, courses, ORC options and race states,
 * and wind values into RPO bands. Each test walks a table of inputs with the answers due and names
 * the input when one fails. The rows that expect false matter as much as the others, since they
 * show where predicates asked about the same text must part.
 */
#include "core/keywords.h"

#include <gtest/gtest.h>

#include "core/certificate_columns.h"
#include "core/fixed_words.h"

namespace {

using Test = bool (*)(std::string_view);

// The predicate is part of the row, so one loop can put different questions to different texts.
struct Case {
  Test test;
  std::string text;
  bool expected;
};

TEST(Keywords, RatingMethodsAndCourses) {
  // Outer blanks and letter case do not count, as "  tod-rs \r" shows, but the rest must match
  // whole: "TOD RS" lacks the hyphen, and "TOD-RS" is not taken for TOD by its beginning.
  const Case cases[] = {
      {IsCalcTypeTodRs, "  tod-rs \r", true},
      {IsCalcTypeTodRs, "TOD RS", false},
      {IsCalcTypeTod, "TOD-RS", false},
      {IsCalcTypeUpo, "упо-totd", true},
      {IsCalcTypeUpo, "upo", true},
      {IsCalcTypeUpo, "UPO-TOTD", false},  // Latin "UPO" is only the short form
      {IsCalcTypeTotd, "ior-totd", true},
      {IsCalcTypeTotd, "TOTD", true},
      {IsCalcTypeRs2000, "rs-totd", true},
      {IsCalcTypeRs2000, "RS-2000", true},
      {IsCalcTypeCtEt, "по приходу", true},
      {IsCalcTypeCtEt, "ct=et", true},
      {IsCalcTypeCtEt, "СТ=ЕТ", false},  // Cyrillic look-alikes do not match
      {IsCalcTypeRpo, "рпо", true},
      {IsCalcTypeOrc, "orc", true},
      {IsCalcTypeOrc, "ORC-кривые", false},
      {IsCalcTypeOrcByPlot, "orc-КРИВЫЕ", true},
      {IsCalcTypeTmf, "tmf", true},
      {IsDistRound, "круговая", true},
      {IsDistRound, "ROUND", true},
      {IsDistLoop, "loop", true},
      {IsDistUpwind, "upwind", true},
      {IsDistDownwind, "Линейная", true},
      {IsDistDownwind, "downwind", true},
      {IsDistOlympic, "olympic", true},
      {IsDistOlympic, "Round", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.test(c.text), c.expected) << c.text;
}

TEST(Keywords, OrcOptionsAndWindRanges) {
  // One text may answer yes to two predicates: "Time On Distance Low" is both the method and the
  // level. A leading TN, however, rules out the plain method, though the rest of the text is the
  // same.
  const Case cases[] = {
      {IsOrcTimeOnDistance, "Time On Distance", true},
      {IsOrcTimeOnDistance, "TN Time On Distance", false},
      {IsOrcTnTimeOnDistance, "TN Time On Distance", true},
      {IsOrcTnTimeOnTime, "Triple Number", true},
      {IsOrcTnTimeOnTime, "tn time on time", true},
      {IsOrcTimeOnTime, "tn time on time", false},
      {IsOrcTimeOnTime, "Triple Number", false},
      {IsOrcTimeOnTime, "TIME ON TIME", true},
      {IsOrcTimeOnDistance, "Time On Distance Low", true},
      {IsOrcLow, "Time On Distance Low", true},
      {IsOrcMedium, "Performance Line medium", true},
      {IsOrcPerformanceLine, "Performance Line medium", true},
      {IsOrcHigh, "Low", false},
      {IsOrcInshore, "winward / leeward", true},
      {IsOrcInshore, "Windward", false},  // stored files use the short spelling
  };
  for (const Case& c : cases) EXPECT_EQ(c.test(c.text), c.expected) << c.text;
}

TEST(Keywords, RpoWindBands) {
  struct Band {
    int wind;
    int row;
  };
  // The upper limits 14, 20 and 24 belong to the lower band, so each is paired with the next whole
  // number. The outer bands are open: -3 falls in the first and 40 in the last.
  const Band bands[] = {{-3, ROW_RPO_14}, {14, ROW_RPO_14}, {15, ROW_RPO_20}, {20, ROW_RPO_20},
                        {21, ROW_RPO_24}, {24, ROW_RPO_24}, {25, ROW_RPO_28}, {40, ROW_RPO_28}};
  for (const Band& b : bands) {
    // Each true adds 1, so the sum tells how many bands claim the wind; 0 would be a gap and 2 an
    // overlap.
    const int matched = IsRpoWindBand14(b.wind) + IsRpoWindBand20(b.wind) + IsRpoWindBand24(b.wind) +
                        IsRpoWindBand28(b.wind);
    EXPECT_EQ(matched, 1) << b.wind;
    // The last row is taken without asking its predicate, which holds because the count above has
    // to be exactly one.
    const int row = IsRpoWindBand14(b.wind)   ? ROW_RPO_14
                    : IsRpoWindBand20(b.wind) ? ROW_RPO_20
                    : IsRpoWindBand24(b.wind) ? ROW_RPO_24
                                              : ROW_RPO_28;
    EXPECT_EQ(row, b.row) << b.wind;
  }
}

TEST(Keywords, RaceStates) {
  // The three answers do not exclude each other, so each is stored: "1" is active and reactive,
  // and the REACTIVE_RACE mark is reactive and special.
  struct State {
    std::string text;
    bool active, reactive, special;
  };
  // A state is special when it is neither plainly active nor plainly inactive, so empty text and "
  // 1" with its leading space count as special.
  const State states[] = {
      {"1", true, true, false},
      {"0", false, false, false},
      {" 1", false, false, true},  // stored states compare whole
      {"", false, false, true},
      {"Гонка 1" + ACTIVE_RACE, true, false, false},
      {"Гонка 1" + NOTACTIVE_RACE, false, false, false},
      {"Гонка 1" + REACTIVE_RACE, false, true, true},
      {"Гонка 1" + BLOCKED_RACE, false, false, true},
      {":<проведена>", false, false, true},  // marks compare exactly
  };
  for (const State& s : states) {
    EXPECT_EQ(IsActiveRace(s.text), s.active) << s.text;
    EXPECT_EQ(IsReactiveRace(s.text), s.reactive) << s.text;
    EXPECT_EQ(IsSpecialRaceState(s.text), s.special) << s.text;
  }
}

}  // namespace
