/*
 * Checks the corrected time of each rating method and the way back to an elapsed time. A test
 * builds a race and a yacht from plain values, passes them to CorrectedTime and reads the times,
 * messages and applied formula from the result. The race is also state: a call may write a default
 * course, the scratch yacht or a combined group's values into it. Tests of notes given once
 * therefore reuse one race for several yachts, while independent cases make a new one.
 * ElapsedFromCorrected needs the formula applied by the forward call, so that call comes first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "certificate_texts.h"
#include "core/cell_marks.h"
#include "core/rating_terms.h"
#include "core/time_text.h"
#include "scoring/corrected_time.h"

namespace {

// An ORC course text is a course kind and a scoring option joined by a comma; the option decides
// which certificate pieces are used.
const std::string kTod = "Coastal, Time On Distance";
const std::string kTot = "Coastal, Time On Time";
const std::string kPerformanceLine = "Coastal, Performance Line";

// Leaves the group empty. Methods that compare a yacht with a scratch yacht need race.Group filled
// in by the test before the first call.
TCtRace Race(const std::string& formula, double distance = 10, const std::string& course = "") {
  TCtRace race;
  race.RaceName = "Гонка 1";
  race.GroupName = "Группа А";
  race.Formula = formula;
  race.CourseType = course;
  race.Distance = distance;
  return race;
}

// Without a name the yacht is called after its row, so messages and labels of different rows can
// be told apart.
TCtYacht Yacht(int row, const std::string& certificate, double et, const std::string& name = "") {
  TCtYacht yacht;
  yacht.Row = row;
  yacht.Certificate = certificate;
  yacht.Et = et;
  yacht.Name = name.empty() ? "Яхта " + std::to_string(row) : name;
  yacht.Label = "RUS " + std::to_string(row) + " " + yacht.Name;
  return yacht;
}

// With true it counts the questions, which the scorer has to answer, and with false the plain
// notes.
int CountMessages(const TCtResult& result, bool questions) {
  int count = 0;
  for (const TCtMessage& message : result.Messages) count += message.Question == questions;
  return count;
}

bool AnyMessageHas(const TCtResult& result, const std::string& part) {
  for (const TCtMessage& message : result.Messages)
    if (message.Text.find(part) != std::string::npos) return true;
  return false;
}

// Lines of a certificate cell.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : WRAPDELIMITER) + line;
  return text;
}

// --- formula methods

TEST(RatingFormulaTest, CorrectedTimeOfEachFormula) {
  // Five A values followed by five B values, one pair for each course type: upwind takes the third
  // pair, 0.93 and 0.013, and Olympic the fifth, 0.95 and 0.015.
  const std::string rs2000 = "0.91;0.92;0.93;0.94;0.95;0.011;0.012;0.013;0.014;0.015";
  const struct {
    const char* name;
    std::string formula;
    std::string certificate;
    double et, distance;
    std::string course;
    double ct;
  } cases[] = {
      {"IOR-TOTD", CALCTYPE_TOTD, Lines({"0.9", "0.01"}), 5.5, 20, "", 4.75},
      {"TOTD", CALCTYPE_TOTD_ALT, Lines({"0.9", "0.01"}), 5.5, 20, "", 4.75},
      {"УПО-TOTD", CALCTYPE_UPO, Lines({"0.9", "0.01"}), 5.5, 20, "", 4.75},
      {"УПО by its Latin name", " upo ", Lines({"0.9", "0.01"}), 5.5, 20, "", 4.75},
      {"TOD", CALCTYPE_TOD, "120", 3, 15, "", 2.5},
      {"TOD with a zero allowance", CALCTYPE_TOD, "0", 3, 15, "", 3},
      {"TOD-RS", CALCTYPE_TODRS, "745", 3, 12, "", 3.2},
      {"TOD-RS at the reference", CALCTYPE_TODRS, "805", 3, 12, "", 3},
      {"TMF", CALCTYPE_TMF, Lines({"1.02", "4", "1"}), 2, 10, "", 2 * 1.02 * 2},
      {"CT=ET", CALCTYPE_CTET, "", 2.345, 10, "", 2.345},
      {"CT=ET by its Latin name", CALCTYPE_CTET_ALT, "junk", 2.345, 10, "", 2.345},
      {"RS-2000 upwind", CALCTYPE_RS2000, rs2000, 4, 10, "Лавировка", 0.93 * 4 - 0.013 * 10},
      {"RS-TOTD olympic", CALCTYPE_RS2000_TOTD, rs2000, 4, 10, "Olympic", 0.95 * 4 - 0.015 * 10},
      {"unknown formula", "XYZ", Lines({"0.9", "0.01"}), 2.5, 10, "", 2.5},
      {"empty formula", "", Lines({"0.9", "0.01"}), 2.5, 10, "", 2.5},
  };
  // TOTD gives A * ET - B * D, 0.9 * 5.5 - 0.01 * 20 = 4.75. TOD takes off 120 s * 15 miles = 0.5
  // h. TOD-RS adds the distance to 805, so 745 over 12 miles costs 60 * 12 / 3600 = 0.2 h. TMF
  // multiplies by A and by the square root of R / R0, here 2. An unknown or empty formula leaves
  // the elapsed time, even when the certificate holds coefficients.
  for (const auto& c : cases) {
    TCtRace race = Race(c.formula, c.distance, c.course);
    const TCtResult result = CorrectedTime(race, Yacht(3, c.certificate, c.et));
    EXPECT_FALSE(result.Bad) << c.name;
    EXPECT_NEAR(result.Ct, c.ct, 2e-6) << c.name;
    EXPECT_TRUE(result.Messages.empty()) << c.name;
    EXPECT_TRUE(result.OrcLine.empty() && result.OrcExplanation.empty()) << c.name;
  }
}

// K must not reach the TOTD result: 1, 1.5 and even 0 all give the same 4.75.
TEST(RatingFormulaTest, DistanceCoefficientLeavesTheCorrectedTime) {
  for (double k : {1.0, 1.5, 0.0}) {
    TCtRace race = Race(CALCTYPE_TOTD, 20);
    race.K = k;
    EXPECT_NEAR(CorrectedTime(race, Yacht(3, Lines({"0.9", "0.01"}), 5.5)).Ct, 4.75, 2e-6) << k;
  }
}

// A zero R0 and a missing one are treated alike: the ratio R / R0 cannot be formed, so CT stays at
// the ET of 2.5 and the result is still usable. The scorer gets a note, not a question.
TEST(RatingFormulaTest, TmfWithoutR0SailsOnElapsedTimeAndSaysSo) {
  for (const std::string& certificate : {Lines({"1.02", "4", "0"}), Lines({"1.02", "4"})}) {
    TCtRace race = Race(CALCTYPE_TMF);
    const TCtResult result = CorrectedTime(race, Yacht(3, certificate, 2.5));
    EXPECT_FALSE(result.Bad);
    EXPECT_NEAR(result.Ct, 2.5, 1e-6);
    ASSERT_EQ(result.Messages.size(), 1u);
    EXPECT_FALSE(result.Messages[0].Question);
    EXPECT_NE(result.Messages[0].Text.find("R0"), std::string::npos);
  }
}

TEST(RatingFormulaTest, MissingOrZeroCoefficientIsABadResultNamingYachtAndValue) {
  const struct {
    const char* name;
    std::string formula;
    std::string certificate;
    std::string named;  // part of the message
  } cases[] = {
      {"TOTD without A", CALCTYPE_TOTD, Lines({"", "0.01"}), "А"},
      {"TOTD with A as text", CALCTYPE_TOTD, Lines({"abc", "0.01"}), "А"},
      {"TOTD with A zero", CALCTYPE_TOTD, Lines({"0", "0.01"}), "нулю"},
      {"TOTD with A almost zero", CALCTYPE_TOTD, Lines({"0.0000000001", "0.01"}), "нулю"},
      {"TOTD without B", CALCTYPE_TOTD, Lines({"0.9"}), "B"},
      {"УПО with an empty cell", CALCTYPE_UPO, "", "А"},
      {"TMF with A zero", CALCTYPE_TMF, Lines({"0", "4", "1"}), "А TMF"},
      {"TMF without R", CALCTYPE_TMF, Lines({"1.02"}), "R TMF"},
      {"TMF with R and R0 of opposite signs", CALCTYPE_TMF, Lines({"1.02", "-4", "1"}), "R0"},
      {"TOD with an empty cell", CALCTYPE_TOD, "", "TOD"},
      {"TOD with text", CALCTYPE_TOD, "нет", "TOD"},
      {"TOD-RS with an empty cell", CALCTYPE_TODRS, " ", "TOD-RS"},
      {"TOTD giving a negative time", CALCTYPE_TOTD, Lines({"0.9", "1"}), "больше нуля"},
  };
  // A bad result carries exactly one message, which names yacht, race and group, and its applied
  // formula falls back to Identity so that a later back conversion has something harmless to work
  // with. The last case has valid coefficients but ends below zero: 0.9 * 2.5 - 1 * 10 = -7.75.
  for (const auto& c : cases) {
    TCtRace race = Race(c.formula);
    const TCtYacht yacht = Yacht(5, c.certificate, 2.5, "Ласточка");
    const TCtResult result = CorrectedTime(race, yacht);
    EXPECT_TRUE(result.Bad) << c.name;
    ASSERT_EQ(result.Messages.size(), 1u) << c.name;
    EXPECT_TRUE(AnyMessageHas(result, "Ласточка")) << c.name;
    EXPECT_TRUE(AnyMessageHas(result, c.named)) << c.name;
    EXPECT_TRUE(AnyMessageHas(result, "Гонка 1") && AnyMessageHas(result, "Группа А")) << c.name;
    EXPECT_EQ(result.Applied.kind, TCtFormula::Kind::Identity) << c.name;
  }
}

TEST(RatingFormulaTest, Rs2000BlankCourseDefaultsOnceToRound) {
  const std::string certificate = "0.91;0.92;0.93;0.94;0.95;0.011;0.012;0.013;0.014;0.015";
  // One race for the three yachts on purpose: the first call writes the round course into it, so
  // the later calls find a course and add no second note.
  TCtRace race = Race(CALCTYPE_RS2000, 10, "  ");
  int notes = 0;
  for (int row = 3; row <= 5; ++row) {
    const TCtResult result = CorrectedTime(race, Yacht(row, certificate, 4));
    notes += CountMessages(result, false);
    // The round course takes the first pair: 3.64 - 0.11 = 3.53.
    EXPECT_NEAR(result.Ct, 0.91 * 4 - 0.011 * 10, 2e-6);
  }
  EXPECT_EQ(notes, 1);
  EXPECT_EQ(race.CourseType, DIST_ROUND);
}

TEST(RatingFormulaTest, Rs2000IncompleteCertificateAsksAndGoesOnWithTheValuesShown) {
  TCtRace race = Race(CALCTYPE_RS2000, 10, "Петля");
  // The question shows the coefficients with EtDigits decimals, so the expected text below is
  // formatted with the same 3.
  race.EtDigits = 3;
  const TCtResult result = CorrectedTime(race, Yacht(3, "0.9;0.01", 4, "Ласточка"));
  ASSERT_EQ(result.Messages.size(), 1u);
  EXPECT_TRUE(result.Messages[0].Question);
  EXPECT_TRUE(AnyMessageHas(result, "Заданы не все коэффициенты RS-2000"));
  EXPECT_TRUE(AnyMessageHas(result, FloatToStrDigits(3, 0.9)));
  EXPECT_TRUE(AnyMessageHas(result, "Ласточка"));
  EXPECT_FALSE(result.Bad);
  // The two values present serve as A and B: 3.6 - 0.1 = 3.5. The result is not bad, because the
  // question leaves the decision to the scorer.
  EXPECT_NEAR(result.Ct, 0.9 * 4 - 0.01 * 10, 2e-6);

  // The values offered give A = 0: asked, then refused as a bad result.
  TCtRace empty = Race(CALCTYPE_RS2000, 10, "Петля");
  // With an empty certificate the question is still asked first, and only then does the zero A
  // make the result bad, so a question does not rule out a refusal.
  const TCtResult refused = CorrectedTime(empty, Yacht(4, "", 4));
  EXPECT_EQ(CountMessages(refused, true), 1);
  EXPECT_TRUE(refused.Bad);
}

// --- ORC options

TEST(OrcTimeTest, TimeOnDistanceAgainstTheScratchYacht) {
  // The scratch yacht has the lowest coefficient and is put in the middle of the group, so neither
  // the first row nor the fastest finisher can pass for it by chance.
  TCtRace race = Race(CALCTYPE_ORC, 10, kTod);
  race.Group = {Yacht(3, Orc({{1, "650"}}), 2, "Бета"), Yacht(4, Orc({{1, "600"}}), 2.2, "Альфа"),
                Yacht(5, Orc({{1, "700"}}), 2.1, "Гамма")};
  // The scratch yacht is measured against itself, so its allowance is 0 and CT equals ET.
  const TCtResult scratch = CorrectedTime(race, race.Group[1]);
  EXPECT_NEAR(scratch.Ct, 2.2, 1e-6);
  EXPECT_EQ(scratch.OrcExplanation,
            "ToD = " + FloatToStrDigits(1, 600) + ", delta = 0 - т.к. это самая быстрая яхта в группе");
  const TCtResult other = CorrectedTime(race, race.Group[0]);
  // The allowance is the difference to the scratch yacht, 650 - 600 = 50 s/mile. Over 10 miles
  // that is 500 s off the 7200 s sailed, about 1.861 h.
  EXPECT_NEAR(other.Ct, (7200.0 - 500) / 3600, 1e-6);
  EXPECT_EQ(other.OrcExplanation, "ToD = " + FloatToStrDigits(1, 650) + ", delta = " + FloatToStrDigits(1, 650) +
                                      " - " + FloatToStrDigits(1, 600) + "(Альфа) = " + FloatToStrDigits(1, 50));
  EXPECT_EQ(other.OrcLine, WRAPDELIMITER + "ToD=" + FloatToStrDigits(1, 650));
  EXPECT_TRUE(other.Messages.empty());
}

// With equal coefficients the earlier row stays scratch. The tie has to be settled the same way
// for every yacht of the group, as the explanation says "delta = 0" for the scratch yacht alone.
TEST(OrcTimeTest, EqualLowestCoefficientsMakeTheUpperRowScratch) {
  TCtRace race = Race(CALCTYPE_ORC, 10, kTod);
  race.Group = {Yacht(3, Orc({{1, "600"}}), 2), Yacht(4, Orc({{1, "600"}}), 2.5)};
  EXPECT_NE(CorrectedTime(race, race.Group[0]).OrcExplanation.find("delta = 0"), std::string::npos);
  EXPECT_EQ(CorrectedTime(race, race.Group[1]).OrcExplanation.find("delta = 0"), std::string::npos);
  // The choice is stored in the race, where later calls and the back conversion can find it.
  EXPECT_EQ(race.Scratch.Row, 3);
}

TEST(OrcTimeTest, EachScoringOption) {
  const struct {
    const char* name;
    std::string course;
    std::string certificate;
    double et, distance, ct;
    std::string explanation, line;
  } cases[] = {
      {"time on time", kTot, Orc({{2, "0.9876"}}), 3, 10, 2.9628, "ToT = " + FloatToStrDigits(4, 0.9876),
       WRAPDELIMITER + "ToT=" + FloatToStrDigits(4, 0.9876)},
      {"performance line", kPerformanceLine, Orc({{3, "1.1"}, {4, "300"}}), 2, 5, (7920.0 - 1500) / 3600, "", ""},
      // The only yacht is its own scratch yacht.
      {"TN time on distance, high only", "Coastal, TN Time On Distance High", Orc({{7, "580"}}), 2, 10, 2,
       "ToD = " + FloatToStrDigits(1, 580) + ", delta = 0 - т.к. это самая быстрая яхта в группе",
       WRAPDELIMITER + "ToD=" + FloatToStrDigits(1, 580)},
      {"TN time on time, low", "Coastal, TN Time On Time Low", Orc({{8, "0.95"}, {9, "0.97"}}), 2, 10, 1.9,
       "ToT = " + FloatToStrDigits(4, 0.95), WRAPDELIMITER + "ToT=" + FloatToStrDigits(4, 0.95)},
      {"inshore time on time", "Winward, Time On Time", Orc({{2, "0.5"}, {12, "0.9"}}), 2, 10, 1.8,
       "ToT = " + FloatToStrDigits(4, 0.9), WRAPDELIMITER + "ToT=" + FloatToStrDigits(4, 0.9)},
  };
  // Time on time multiplies: 3 * 0.9876 = 2.9628. The performance line gives 1.1 * 7200 - 300 * 5
  // = 6420 s. TN Low takes piece 8 although piece 9 is filled too, and the inshore course takes
  // piece 12, 2 * 0.9 = 1.8, leaving the 0.5 of piece 2 unused.
  for (const auto& c : cases) {
    TCtRace race = Race(CALCTYPE_ORC, c.distance, c.course);
    const TCtYacht yacht = Yacht(3, c.certificate, c.et);
    // The scratch search goes through the group, so the yacht has to be in it as well as being
    // passed to the call.
    race.Group = {yacht};
    const TCtResult result = CorrectedTime(race, yacht);
    EXPECT_FALSE(result.Bad) << c.name;
    EXPECT_NEAR(result.Ct, c.ct, 2e-6) << c.name;
    EXPECT_TRUE(result.Messages.empty()) << c.name;
    // An empty explanation in the table means it is not checked; the line below is compared even
    // when empty.
    if (!c.explanation.empty()) {
      EXPECT_EQ(result.OrcExplanation, c.explanation) << c.name;
    }
    EXPECT_EQ(result.OrcLine, c.line) << c.name;
  }
}

TEST(OrcTimeTest, MissingCoefficientAsksAndAfterYesSailsOnElapsedTime) {
  const struct {
    const char* name;
    std::string course;
    std::string certificate;
    std::string error;
    std::string line;
  } cases[] = {
      {"time on distance", kTod, Orc({{2, "0.98"}}), "Не задан коэффициент Time On Distance",
       WRAPDELIMITER + "ToD=???"},
      {"TN medium falls not back to low", "Coastal, TN Time On Distance Medium", Orc({{5, "610"}}),
       "Не задан один из коэффициентов для дистанций Triple Number Time on Distance LOW,MEDIUM,HIGH",
       WRAPDELIMITER + "ToD=???"},
      {"time on time", kTot, Orc({{1, "600"}}), "Не задан коэффициент Time On Time", WRAPDELIMITER + "ToT=???"},
      {"TN time on time", "Coastal, TN Time On Time High", Orc({{8, "0.9"}}),
       "Не задан один из коэффициентов для дистанций Triple Number Time on Time LOW,MEDIUM,HIGH", ""},
      {"performance line without PLD", kPerformanceLine, Orc({{3, "1.1"}}),
       "Не задан один из коэффициентов PLT и/или PLD", ""},
  };
  // A missing coefficient does not make the result bad. The question is raised, CT is already set
  // to the ET of 2.5 for the case that the scorer agrees, and the explanation repeats the error. A
  // value at another piece is no substitute: TN Medium ignores the 610 given for Low.
  for (const auto& c : cases) {
    TCtRace race = Race(CALCTYPE_ORC, 10, c.course);
    const TCtYacht yacht = Yacht(3, c.certificate, 2.5, "Ласточка");
    race.Group = {yacht};
    const TCtResult result = CorrectedTime(race, yacht);
    ASSERT_EQ(result.Messages.size(), 1u) << c.name;
    EXPECT_TRUE(result.Messages[0].Question) << c.name;
    EXPECT_TRUE(AnyMessageHas(result, "Заданы не все коэффициенты ORC")) << c.name;
    EXPECT_TRUE(AnyMessageHas(result, c.error)) << c.name;
    EXPECT_TRUE(AnyMessageHas(result, "Ласточка")) << c.name;
    EXPECT_EQ(result.OrcExplanation, c.error) << c.name;
    EXPECT_EQ(result.OrcLine, c.line) << c.name;
    EXPECT_FALSE(result.Bad) << c.name;
    EXPECT_NEAR(result.Ct, 2.5, 1e-6) << c.name;
  }
}

// A course that is no ORC option raises two separate questions, one for the course type that
// cannot be determined and one for breaking the ORC rules. CT then stays at ET.
TEST(OrcTimeTest, UnknownOptionAsksTwiceWhenNothingIsPositive) {
  TCtRace race = Race(CALCTYPE_ORC, 10, "Круговая");
  const TCtYacht yacht = Yacht(3, Orc({{1, "600"}}), 2.5);
  race.Group = {yacht};
  const TCtResult result = CorrectedTime(race, yacht);
  ASSERT_EQ(result.Messages.size(), 2u);
  EXPECT_TRUE(AnyMessageHas(result, "Не возможно определить тип дистанции"));
  EXPECT_TRUE(AnyMessageHas(result, "Задан тип дистанции не по правилам ORC"));
  EXPECT_EQ(CountMessages(result, true), 2);
  EXPECT_NEAR(result.Ct, 2.5, 1e-6);
}

// The first call writes the default course into the race and gives the one note. This has to come
// before the scratch search, which needs to know which coefficient to compare. With no scratch
// yacht the full 650 s/mile would come off, leaving 7200 - 6500 = 700 s instead of 6700 s.
TEST(OrcTimeTest, BlankCourseIsSettledBeforeTheScratchSearch) {
  TCtRace race = Race(CALCTYPE_ORC, 10, "");
  race.Group = {Yacht(3, Orc({{1, "650"}}), 2), Yacht(4, Orc({{1, "600"}}), 2.2)};
  const TCtResult first = CorrectedTime(race, race.Group[0]);
  const TCtResult second = CorrectedTime(race, race.Group[1]);
  EXPECT_EQ(CountMessages(first, false) + CountMessages(second, false), 1);
  EXPECT_EQ(race.CourseType, DIST_ORC_OFFSHORE + ", " + DIST_ORC_TOD);
  // The delta is against the scratch yacht, not the yacht's whole coefficient.
  EXPECT_NEAR(first.Ct, (7200.0 - 500) / 3600, 1e-6);
  EXPECT_NEAR(second.Ct, 2.2, 1e-6);
}

// --- ORC by curves

const std::string kCurveYacht = Orc({{21, "620"}, {22, "600"}, {23, "560"}, {24, "520"}, {25, "500"}, {26, "480"},
                                     {27, "470"}, {28, "460"}});
// Lower than the yacht's curve by 20 s/mile at pieces 22 to 28, so the difference between the two
// is the same wherever on those pieces the yacht sails.
const std::string kCurveReference = Orc({{21, "590"}, {22, "580"}, {23, "540"}, {24, "500"}, {25, "480"},
                                         {26, "460"}, {27, "450"}, {28, "440"}});
// Not parallel to the yacht's curve: the difference falls steadily as the
// yacht gets slower, so the corrected time tells the elapsed time.
const std::string kCurveSteeperReference = Orc({{21, "590"}, {22, "570"}, {23, "535"}, {24, "500"}, {25, "482"},
                                                {26, "464"}, {27, "455"}, {28, "446"}});

// The yacht's 5400 s over 10 miles are 540 s/mile, halfway between its 560 and 520; the reference
// curve gives 520 there. The difference of -20 s/mile is 200 s, taken from the reference yacht's
// ET: 1.4 - 0.0556 = 1.3444 h. The third yacht has no certificate and must not upset the choice of
// the reference.
TEST(OrcCurvesTest, ImpliedWindAgainstTheLowestGphYacht) {
  TCtRace race = Race(CALCTYPE_ORC_BY_PLOT, 10, "Круговая");
  // 540 s/mile over 10 miles: ET 1.5 h, wind 9 knots, difference −20.
  race.Group = {Yacht(3, kCurveYacht, 1.5), Yacht(4, kCurveReference, 1.4), Yacht(5, "", 1.3)};
  const TCtResult reference = CorrectedTime(race, race.Group[1]);
  EXPECT_NEAR(reference.Ct, 1.4, 1e-6);
  const TCtResult yacht = CorrectedTime(race, race.Group[0]);
  EXPECT_FALSE(yacht.Bad);
  EXPECT_NEAR(yacht.Ct, 1.4 - 20.0 * 10 / 3600, 1e-5);
  EXPECT_TRUE(yacht.OrcExplanation.empty() && yacht.OrcLine.empty() && yacht.Messages.empty());
  const std::string unusable[] = {
      "",
      Orc({{22, "600"}, {23, "560"}, {24, "520"}}),                                        // part of a curve
      Orc({{22, "600"}, {23, "560"}, {24, "580"}, {25, "500"}, {26, "480"}, {27, "470"}, {28, "460"}}),  // rising
  };
  // A curve is used only when it is complete and falls from piece to piece. The certificate is
  // read from the yacht passed in, so each bad one can be tried without changing the group.
  for (const std::string& certificate : unusable) {
    const TCtResult without = CorrectedTime(race, Yacht(5, certificate, 1.3));
    EXPECT_TRUE(without.Bad) << certificate;
    EXPECT_TRUE(AnyMessageHas(without, "нет кривой ORC")) << certificate;
  }
}

// The certificates have curves for the round course but none for this one, so no reference yacht
// exists. Both results are bad, yet the message comes with the first yacht alone and is not
// repeated for the second.
TEST(OrcCurvesTest, NoYachtWithCurvesSaysSoOnce) {
  TCtRace race = Race(CALCTYPE_ORC_BY_PLOT, 10, "Петля");
  race.Group = {Yacht(3, kCurveYacht, 1.5), Yacht(4, kCurveReference, 1.4)};  // curves for the other course
  const TCtResult first = CorrectedTime(race, race.Group[0]);
  const TCtResult second = CorrectedTime(race, race.Group[1]);
  EXPECT_TRUE(first.Bad && second.Bad);
  EXPECT_EQ(first.Messages.size() + second.Messages.size(), 1u);
  EXPECT_TRUE(AnyMessageHas(first, "Петля"));
}

// The default is the first curve course, and it is written into the race. The result is not bad
// because these certificates hold the curve of exactly that course.
TEST(OrcCurvesTest, BlankCourseTakesTheFirstCurveCourse) {
  TCtRace race = Race(CALCTYPE_ORC_BY_PLOT, 10, "");
  race.Group = {Yacht(3, kCurveYacht, 1.5), Yacht(4, kCurveReference, 1.4)};
  const TCtResult result = CorrectedTime(race, race.Group[0]);
  EXPECT_EQ(race.CourseType, DIST_ORC_1);
  EXPECT_EQ(CountMessages(result, false), 1);
  EXPECT_FALSE(result.Bad);
}

// --- RPO

// Upwind speeds of the four wind bands, then the downwind ones.
const std::string kRpoCertificate = "6.1234;6.5;7;7.5;7.5678;8;8.5;9";

// Wind 10, ET digits 4 and CT digits 3 are common to the RPO tests; a test that needs other values
// changes them after this call.
TCtRace RpoRace(double distance = 12, const std::string& course = "40%") {
  TCtRace race = Race(CALCTYPE_RPO, distance, course);
  race.Wind = 10;
  race.CtDigits = 3;
  race.EtDigits = 4;
  return race;
}

TEST(RpoIndexTest, RoundedAtEveryStep) {
  TCtRace race = RpoRace();
  const TCtResult result = CorrectedTime(race, Yacht(3, kRpoCertificate, 1.23456));
  EXPECT_FALSE(result.Bad);
  EXPECT_TRUE(result.Messages.empty());
  EXPECT_NEAR(result.Et, 1.235, 1e-6);
  EXPECT_NEAR(result.Ct, 1.645, 1e-6);
  EXPECT_NEAR(result.Applied.Vteor, 5.908, 1e-6);
}

// In RPO the result is an index and not a time: for the same elapsed time the yacht expected to be
// slower gets the larger value, so larger is better.
TEST(RpoIndexTest, SlowerCertificateGetsTheHigherIndex) {
  TCtRace race = RpoRace();
  const double slow = CorrectedTime(race, Yacht(3, "5;6;7;8;6;7;8;9", 2)).Ct;
  const double fast = CorrectedTime(race, Yacht(4, "6;7;8;9;7;8;9;10", 2)).Ct;
  EXPECT_GT(slow, fast);
}

// The blank share becomes 0% in the race, with one note for the first yacht. The speed is then the
// downwind one scaled for the wind, 6.396 knots.
TEST(RpoIndexTest, BlankCourseIsNoUpwindShareOnce) {
  TCtRace race = RpoRace(12, "");
  const TCtResult first = CorrectedTime(race, Yacht(3, kRpoCertificate, 1.23456));
  const TCtResult second = CorrectedTime(race, Yacht(4, kRpoCertificate, 1.3));
  EXPECT_EQ(CountMessages(first, false), 1);
  EXPECT_TRUE(second.Messages.empty());
  EXPECT_EQ(race.CourseType, "0%");
  // t = 0: the downwind speed alone.
  EXPECT_NEAR(first.Applied.Vteor, std::trunc(std::sqrt(10.0 / 14) * 7.568 * 1000 + 0.5) / 1000, 1e-6);
}

// Two of eight speeds are given. The scorer is asked, and the index is still worked out so that it
// is ready if the answer is yes.
TEST(RpoIndexTest, IncompleteCertificateAsks) {
  TCtRace race = RpoRace();
  const TCtResult result = CorrectedTime(race, Yacht(3, "6;7", 1.5, "Ласточка"));
  ASSERT_EQ(result.Messages.size(), 1u);
  EXPECT_TRUE(result.Messages[0].Question);
  EXPECT_TRUE(AnyMessageHas(result, "Заданы не все коэффициенты РПО"));
  EXPECT_FALSE(result.Bad);
  EXPECT_GT(result.Ct, 0);
}

TEST(RpoIndexTest, UnusableInputsAreBadResults) {
  const struct {
    const char* name;
    std::string certificate;
    double et, distance;
    std::string course;
    int wind;
  } cases[] = {
      {"ET rounding to zero", kRpoCertificate, 0.0004, 12, "40%", 10},
      {"zero speeds", "0;0;0;0;0;0;0;0", 1.5, 12, "40%", 10},
      {"course not a percentage", kRpoCertificate, 1.5, 12, "Круговая", 10},
      {"share above 100%", kRpoCertificate, 1.5, 12, "140%", 10},
      {"zero distance", kRpoCertificate, 1.5, 0, "40%", 10},
      {"zero wind", kRpoCertificate, 1.5, 12, "40%", 0},
  };
  // Each case leaves a divisor or a speed that cannot be used. An ET of 0.0004 is positive as
  // typed but becomes 0 after rounding to 3 decimals, so the check has to follow the rounding.
  for (const auto& c : cases) {
    TCtRace race = RpoRace(c.distance, c.course);
    race.Wind = c.wind;
    const TCtResult result = CorrectedTime(race, Yacht(3, c.certificate, c.et, "Ласточка"));
    EXPECT_TRUE(result.Bad) << c.name;
    EXPECT_TRUE(AnyMessageHas(result, "Ласточка")) << c.name;
  }
}

// A yacht of a combined group whose own main group is already known. The rating method is a
// parameter because the course type is taken over according to it.
TCtYacht OwnGroupYacht(int row, const TCtGroupRecord& record, const std::string& calcType = CALCTYPE_RPO) {
  TCtYacht yacht = Yacht(row, kRpoCertificate, 1.5);
  yacht.OwnGroup.Found = true;
  yacht.OwnGroup.Name = "Своя";
  yacht.OwnGroup.CalcType = calcType;
  yacht.OwnGroup.Record = record;
  return yacht;
}

TEST(RpoIndexTest, CombinedGroupTakesValuesByTheOptions) {
  const TCtGroupRecord own{"30%", "15", "1.2", "12", ""};
  const TCtGroupRecord combined{"", "20", "1.5", "", ""};
  const struct {
    const char* name;
    bool ignore, kAs1;
    double distance, k;
    int wind;
  } cases[] = {
      {"combined record first", false, false, 20, 1.5, 12},
      {"own record when ignoring", true, false, 15, 1.2, 12},
      {"K always 1", false, true, 20, 1, 12},
  };
  // Values come from the combined record first, and its blanks are filled from the own record:
  // distance 20 and K 1.5 from the one, wind 12 and share 30% from the other. Ignoring the
  // combined record gives 15 and 1.2. Fixing K at 1 leaves the distance at 20.
  for (const auto& c : cases) {
    TCtRace race = RpoRace(0, "");
    race.CombinedGroup = true;
    race.CombinedRecord = combined;
    race.IgnoreCommonRaceParams = c.ignore;
    race.CommonKDas1 = c.kAs1;
    const TCtResult result = CorrectedTime(race, OwnGroupYacht(3, own));
    EXPECT_TRUE(result.Messages.empty()) << c.name;
    EXPECT_DOUBLE_EQ(race.Distance, c.distance) << c.name;
    EXPECT_NEAR(race.K, c.k, 1e-6) << c.name;
    EXPECT_EQ(race.Wind, c.wind) << c.name;
    EXPECT_EQ(race.CourseType, "30%") << c.name;
  }
}

// The 30% of an RPO group is taken over, but the same text in the record of a TOD group is not
// used as an RPO share. That yacht falls back to 0% and the scorer is asked. The race must also
// drop the 30% left by the yacht before.
TEST(RpoIndexTest, CombinedGroupOwnCourseTypeByTheOwnRatingMethod) {
  TCtRace race = RpoRace(0, "");
  race.CombinedGroup = true;
  const TCtGroupRecord own{"30%", "15", "1", "12", ""};
  CorrectedTime(race, OwnGroupYacht(3, own, CALCTYPE_RPO));
  EXPECT_EQ(race.CourseType, "30%");
  TCtYacht todGroupYacht = OwnGroupYacht(4, own, CALCTYPE_TOD);
  todGroupYacht.OwnGroup.Name = "Другая";
  const TCtResult other = CorrectedTime(race, todGroupYacht);
  EXPECT_EQ(race.CourseType, "0%");
  EXPECT_EQ(CountMessages(other, true), 1);
  EXPECT_TRUE(AnyMessageHas(other, "ОБЩЕГО зачета по РПО"));
}

// Nothing is given anywhere, so each of the four values is asked once and gets its default: share
// 0%, K 1, distance 10 and wind 10. The results land in the race itself.
TEST(RpoIndexTest, CombinedGroupDefaultsAreQuestions) {
  TCtRace race = RpoRace(0, "");
  race.CombinedGroup = true;
  const TCtResult result = CorrectedTime(race, OwnGroupYacht(3, TCtGroupRecord{}));
  EXPECT_EQ(CountMessages(result, true), 4);
  EXPECT_EQ(race.CourseType, "0%");
  EXPECT_DOUBLE_EQ(race.K, 1);
  EXPECT_DOUBLE_EQ(race.Distance, 10);
  EXPECT_EQ(race.Wind, 10);
  EXPECT_TRUE(AnyMessageHas(result, "Своя"));
  EXPECT_FALSE(result.Bad);
}

TEST(RpoIndexTest, CombinedGroupDefaultsAreAskedOnceForEachOwnGroup) {
  TCtRace race = RpoRace(0, "");
  race.CombinedGroup = true;
  const TCtGroupRecord noDistance{"30%", "", "1", "12", ""};
  TCtYacht other = OwnGroupYacht(5, noDistance);
  other.OwnGroup.Name = "Другая";
  const struct { TCtYacht yacht; int questions; } yachts[] = {
      {OwnGroupYacht(3, noDistance), 1}, {OwnGroupYacht(4, noDistance), 0}, {other, 1}, {OwnGroupYacht(6, noDistance), 0}};
  // The order mixes the groups: rows 3, 4 and 6 belong to one and row 5 to the other. Row 6 must
  // not be asked again after the change of group, so it is not enough to remember the last group
  // asked. The default distance of 10 applies to the silent yachts too.
  for (const auto& y : yachts) {
    const TCtResult result = CorrectedTime(race, y.yacht);
    EXPECT_EQ(CountMessages(result, true), y.questions) << y.yacht.Row;
    EXPECT_DOUBLE_EQ(race.Distance, 10) << y.yacht.Row;
    EXPECT_FALSE(result.Bad) << y.yacht.Row;
  }
}

// Yachts without an own group share one set of values, taken from the combined record and its
// defaults. The first of them asks for K and distance; the next finds them settled.
TEST(RpoIndexTest, CombinedGroupYachtWithoutOwnGroupUsesTheCombinedRecordOnce) {
  TCtRace race = RpoRace(0, "");
  race.CombinedGroup = true;
  race.CombinedRecord = {"", "", "", "8", "25%"};
  const TCtResult first = CorrectedTime(race, Yacht(3, kRpoCertificate, 1.5));
  const TCtResult second = CorrectedTime(race, Yacht(4, kRpoCertificate, 1.6));
  EXPECT_EQ(CountMessages(first, true), 2);  // K and D
  EXPECT_TRUE(second.Messages.empty());
  EXPECT_FALSE(first.Bad || second.Bad);
  EXPECT_EQ(race.Wind, 8);
  EXPECT_EQ(race.CourseType, "25%");
  // An own-group yacht in between does not change what the others get.
  CorrectedTime(race, OwnGroupYacht(5, TCtGroupRecord{"50%", "30", "2", "20", ""}));
  // The yacht before set distance 30 and wind 20 in the race. These must be replaced again by 10
  // and 8, or the result would depend on the order of the yachts.
  CorrectedTime(race, Yacht(6, kRpoCertificate, 1.5));
  EXPECT_DOUBLE_EQ(race.Distance, 10);
  EXPECT_EQ(race.Wind, 8);
}

// The empty certificate would raise a question under RPO, but here it is not looked at: CT is the
// elapsed time rounded as RPO rounds it, 1.235.
TEST(RpoIndexTest, CommonEtGroupKeepsTheRoundedElapsedTime) {
  TCtRace race = RpoRace();
  race.CombinedGroup = true;
  race.CommonEtGroup = true;
  const TCtResult result = CorrectedTime(race, Yacht(3, "", 1.23456));
  EXPECT_FALSE(result.Bad);
  EXPECT_TRUE(result.Messages.empty());
  EXPECT_NEAR(result.Et, 1.235, 1e-6);
  EXPECT_NEAR(result.Ct, 1.235, 1e-6);
}

// The allowance of 120 s over 15 miles would give 2.5; the option overrides the method, so CT
// stays at 3 and the formula is Identity.
TEST(CorrectedTimeTest, CommonEtGroupSailsOnElapsedTimeWhateverTheMethod) {
  TCtRace race = Race(CALCTYPE_TOD, 15);
  race.CommonEtGroup = true;
  const TCtResult result = CorrectedTime(race, Yacht(3, "120", 3));
  EXPECT_NEAR(result.Ct, 3, 1e-6);
  EXPECT_EQ(result.Applied.kind, TCtFormula::Kind::Identity);
}

// --- back conversion

TEST(BackConversionTest, ElapsedTimeOfTheCorrectedTimeRoundTrips) {
  const std::string rs2000 = "0.91;0.92;0.93;0.94;0.95;0.011;0.012;0.013;0.014;0.015";
  const struct {
    const char* name;
    std::string formula, course, certificate;
    double et;
    double tolerance;
  } cases[] = {
      {"IOR-TOTD", CALCTYPE_TOTD, "", Lines({"0.9", "0.01"}), 5.5, 1e-5},
      {"УПО-TOTD", CALCTYPE_UPO, "", Lines({"1.1", "0.02"}), 3.25, 1e-5},
      {"RS-2000", CALCTYPE_RS2000, "Линейная", rs2000, 4, 1e-5},
      {"TMF", CALCTYPE_TMF, "", Lines({"1.02", "4", "1"}), 2, 1e-5},
      {"TMF without R0", CALCTYPE_TMF, "", Lines({"1.02", "4"}), 2, 1e-5},
      {"TOD", CALCTYPE_TOD, "", "120", 3, 1e-5},
      {"TOD-RS", CALCTYPE_TODRS, "", "745", 3, 1e-5},
      {"CT=ET", CALCTYPE_CTET, "", "", 3, 1e-6},
      {"ORC time on distance with delta", CALCTYPE_ORC, kTod, Orc({{1, "650"}}), 2, 1e-5},
      {"ORC time on time", CALCTYPE_ORC, kTot, Orc({{2, "0.9876"}}), 3, 1e-5},
      {"ORC performance line", CALCTYPE_ORC, kPerformanceLine, Orc({{3, "1.1"}, {4, "300"}}), 2, 1e-5},
      {"ORC TN time on distance", CALCTYPE_ORC, "Coastal, TN Time On Distance Low", Orc({{5, "640"}}), 2, 1e-5},
      {"ORC after Yes to a missing coefficient", CALCTYPE_ORC, kTot, Orc({{1, "600"}}), 2.5, 1e-6},
      {"ORC by curves", CALCTYPE_ORC_BY_PLOT, "Круговая", kCurveYacht, 1.5, 1e-4},
      {"ORC by curves, long segment", CALCTYPE_ORC_BY_PLOT, "Круговая", kCurveYacht, 1.29, 1e-4},
      {"RPO", CALCTYPE_RPO, "40%", kRpoCertificate, 1.23456, 2e-3},
  };
  // The result is compared with forward.Et and not with the typed ET, because RPO rounds it first.
  // RPO has the widest tolerance, as an index of 3 decimals cannot give back the exact time. The
  // long segment case sails 464.4 s/mile, between the last two points of the curve, 470 and 460.
  for (const auto& c : cases) {
    TCtRace race = Race(c.formula, 10, c.course);
    race.Wind = 10;
    race.CtDigits = 3;
    // The scratch yacht of the ORC races, whose coefficient or curve is the lowest.
    race.Group = {Yacht(2, Orc({{1, "600"}, {5, "600"}}), 1.4),
                  Yacht(3, c.certificate, c.et)};
    // This reference lies 30, 25, 20, 18, 16, 15 and 14 s/mile below the yacht's curve at pieces
    // 22 to 28. With the parallel one every ET on the curve would give the same CT, and there
    // would be no way back.
    if (c.formula == CALCTYPE_ORC_BY_PLOT) race.Group[0].Certificate = kCurveSteeperReference;
    const TCtYacht yacht = race.Group[1];
    const TCtResult forward = CorrectedTime(race, yacht);
    ASSERT_FALSE(forward.Bad) << c.name;
    const TEtResult back = ElapsedFromCorrected(race, yacht, forward.Applied, forward.Ct);
    EXPECT_FALSE(back.Bad) << c.name;
    EXPECT_NEAR(back.Et, forward.Et, c.tolerance) << c.name;
    // A penalised CT a little later gives a later ET, never NaN.
    const TEtResult later = ElapsedFromCorrected(race, yacht, forward.Applied, forward.Ct * 1.01);
    // A refusal is allowed here, since a changed CT may lie outside what a curve can give; a
    // result that is accepted has to be a finite positive time.
    if (!later.Bad) {
      EXPECT_TRUE(std::isfinite(later.Et) && later.Et > 0) << c.name;
    }
  }
}

// CtFormulaOf is asked after the pass, when course and scratch yacht are already settled in the
// race. It has to arrive at the same offset and must leave both as they were, which the copy taken
// before the call shows.
TEST(BackConversionTest, FormulaOfAYachtAfterThePassMatchesTheOneApplied) {
  TCtRace race = Race(CALCTYPE_ORC, 10, "");
  race.Group = {Yacht(3, Orc({{1, "650"}}), 2), Yacht(4, Orc({{1, "600"}}), 2.2)};
  const TCtResult applied = CorrectedTime(race, race.Group[0]);
  const TCtRace before = race;
  const TCtFormula later = CtFormulaOf(race, race.Group[0]);
  EXPECT_EQ(later.kind, applied.Applied.kind);
  EXPECT_DOUBLE_EQ(later.Offset, applied.Applied.Offset);
  EXPECT_EQ(race.Scratch.Row, before.Scratch.Row);
  EXPECT_EQ(race.CourseType, before.CourseType);
}

// No point of the curve gives a CT of 100 h. The refused result hands the CT back as ET, so a
// caller still gets a finite number, and the message names the yacht.
TEST(BackConversionTest, CurvesBeyondReachAreRefusedWithAMessage) {
  TCtRace race = Race(CALCTYPE_ORC_BY_PLOT, 10, "Круговая");
  race.Group = {Yacht(3, kCurveYacht, 1.5, "Ласточка"), Yacht(4, kCurveReference, 1.4)};
  const TCtResult forward = CorrectedTime(race, race.Group[0]);
  const TEtResult back = ElapsedFromCorrected(race, race.Group[0], forward.Applied, 100);
  EXPECT_TRUE(back.Bad);
  EXPECT_NEAR(back.Et, 100, 1e-6);
  EXPECT_NE(back.Message.find("Ласточка"), std::string::npos);
}

// --- every input zero, blank or text

TEST(CorrectedTimeSweepTest, NoInputGivesNanInfinityOrANonPositiveTime) {
  // One rating method with a complete, valid certificate kept in pieces, so that the sweep can
  // spoil one piece at a time and join them again with the separator of that method.
  struct Method {
    std::string formula, course;
    std::vector<std::string> pieces;  // certificate pieces
    std::string separator;
  };
  // ORC coefficients are found by position, so leading zeros fill the places before them: 0.98 has
  // to be the second piece and the curve has to start at the 21st.
  const std::vector<Method> methods = {
      {CALCTYPE_TOTD, "", {"0.9", "0.01"}, WRAPDELIMITER},
      {CALCTYPE_UPO, "", {"0.9", "0.01"}, WRAPDELIMITER},
      {CALCTYPE_RS2000, "Круговая", {"0.91", "0.92", "0.93", "0.94", "0.95", "0.011", "0.012", "0.013", "0.014",
                                     "0.015"}, ";"},
      {CALCTYPE_TMF, "", {"1.02", "4", "1"}, WRAPDELIMITER},
      {CALCTYPE_TOD, "", {"120"}, WRAPDELIMITER},
      {CALCTYPE_TODRS, "", {"745"}, WRAPDELIMITER},
      {CALCTYPE_CTET, "", {""}, WRAPDELIMITER},
      {CALCTYPE_ORC, kTod, {"650"}, ";"},
      {CALCTYPE_ORC, kTot, {"0", "0.98"}, ";"},
      {CALCTYPE_ORC, kPerformanceLine, {"0", "0", "1.1", "300"}, ";"},
      {CALCTYPE_ORC_BY_PLOT, "Круговая",
       {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "620",
        "600", "560", "520", "500", "480", "470", "460"}, ";"},
      {CALCTYPE_RPO, "40%", {"6.1234", "6.5", "7", "7.5", "7.5678", "8", "8.5", "9"}, ";"},
  };
  const std::string spoilers[] = {"0", "", "abc", "-5"};
  // The rule for every input: both times are finite, a bad result explains itself with at least
  // one message, and a result not marked bad is above zero.
  auto check = [](const char* what, const TCtResult& result, const std::string& context) {
    EXPECT_TRUE(std::isfinite(result.Ct) && std::isfinite(result.Et)) << what << context;
    if (result.Bad) {
      EXPECT_FALSE(result.Messages.empty()) << what << context;
    } else {
      EXPECT_GT(result.Ct, 0) << what << context;
    }
    // The race and yacht are empty on purpose: whatever the applied formula holds, even after a
    // bad result, the way back must still give a finite number.
    const TEtResult back = ElapsedFromCorrected(TCtRace{}, TCtYacht{}, result.Applied, result.Ct * 1.05);
    EXPECT_TRUE(std::isfinite(back.Et)) << what << context;
  };
  for (const Method& method : methods) {
    // Joins the pieces with one of them replaced. An index beyond the last piece, such as the 99
    // used below, replaces nothing and gives the valid certificate.
    auto certificate = [&](size_t spoiled, const std::string& value) {
      std::string text;
      for (size_t i = 0; i < method.pieces.size(); ++i)
        text += (i ? method.separator : "") + (i == spoiled ? value : method.pieces[i]);
      return text;
    };
    auto run = [&](const std::string& cert, double et, double distance, int wind, const std::string& course) {
      TCtRace race = Race(method.formula, distance, course);
      race.Wind = wind;
      race.CtDigits = 3;
      // Both yachts get the same certificate, so a spoiled value also reaches the scratch or
      // reference yacht and not just the one being scored.
      race.Group = {Yacht(2, cert, 1.4), Yacht(3, cert, et)};
      return CorrectedTime(race, race.Group[1]);
    };
    const std::string context = " in " + method.formula + " " + method.course;
    for (size_t i = 0; i < method.pieces.size(); ++i)
      for (const std::string& spoiler : spoilers)
        check(("piece " + std::to_string(i + 1) + "=" + spoiler).c_str(),
              run(certificate(i, spoiler), 2.5, 10, 10, method.course), context);
    // From here on the certificate is valid and one race input at a time is out of range. The ET
    // of 1e-12 is positive but vanishes in any rounding.
    for (double et : {0.0, -1.0, 1e-12})
      check(("ET " + std::to_string(et)).c_str(), run(certificate(99, ""), et, 10, 10, method.course), context);
    for (double distance : {0.0, -3.0, 1e6}) check("distance", run(certificate(99, ""), 2.5, distance, 10, method.course), context);
    for (int wind : {0, -4}) check("wind", run(certificate(99, ""), 2.5, 10, wind, method.course), context);
    // The spoilers serve as course types too: a blank one takes the default, while "0", "abc" and
    // "-5" are texts that no method knows as a course name.
    for (const std::string& course : spoilers) check(("course " + course).c_str(), run(certificate(99, ""), 2.5, 10, 10, course), context);
  }
}

}  // namespace
