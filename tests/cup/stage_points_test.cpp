// Cup points of a stage's result rows: the five formula texts, coefficients
// with an operator or a formula, warnings once per class, and no stale or
// partial points after a formula fails.
#include "cup/stage_points.h"

#include <gtest/gtest.h>

#include "cup/formula_calcul.h"
#include "platform/scripted_presenter.h"

namespace {

// Runs CalcStagePoints on hand-made rows, with no regatta document behind them. Points covers the
// runs that succeed for one class "A"; tests about failures or several classes call
// CalcStagePoints themselves. Warnings arrive in presenter.messages and failed formulas in
// presenter.plainMessages, and both add up over the runs of one test.
class StagePoints : public ::testing::Test {
 protected:
  ScriptedPresenter presenter;
  // Must stay below presenter: members are built in declaration order and destroyed in reverse, so
  // the presenter outlives the scope that refers to it.
  ScopedPresenter scope{presenter};
  TCalcul calc;

  // The points of the places of one class "A" with N, coefficient and formula.
  std::vector<std::string> Points(const std::vector<std::string>& places, const std::string& count,
                                  const std::string& coefficient, const std::string& formula,
                                  const std::vector<std::string>& stagePoints = {}) {
    std::vector<StageResultRow> rows;
    // Rows start with "old" points, so a value left over from before would show in the result. The
    // list of stage points may be shorter than the places; the missing ones are empty.
    for (size_t i = 0; i < places.size(); ++i)
      rows.push_back({"A", places[i], i < stagePoints.size() ? stagePoints[i] : "", "old"});
    // With -2 the points come out without padding, "20" or "7,5"; a later test passes 2 and gets
    // "20,00".
    EXPECT_TRUE(CalcStagePoints(calc, rows, {{"A", count, coefficient, formula}}, -2));
    std::vector<std::string> points;
    for (const StageResultRow& r : rows) points.push_back(r.points);
    return points;
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const MessageRequest& m : presenter.messages) texts.push_back(m.text);
    return texts;
  }
};

using V = std::vector<std::string>;

TEST_F(StagePoints, FormulaTextsAndCoefficients) {
  // With N = 10 and coefficient 2 the default formula gives place 1 (10 - 1 + 1) * 2 = 20 and
  // place 10 gives 2. Place 12 lies beyond N and gets 0, as does DNF, while "----" stays as it is.
  // The shared place "3/4" counts as 3 there, giving 8, but as the mean 3.5 under the empty
  // formula, giving 7,5.
  const struct {
    V places;
    const char* count;
    // A plain number multiplies and "+5" adds: 8 + 5 = 13. "=2*1.5" is worked out as a coefficient
    // of 3, while a formula with row variables gives the points itself: "=(place<2)*10+pl" is 10 +
    // 1 = 11 for place 1 and 0 + 2 = 2 for place 2. The 100 percent scale ignores its coefficient
    // of 7.
    const char* coefficient;
    const std::string formula;
    // For stage points and for places a participant without a place counts as N + 1: DSQ gives 11
    // * 2 = 22 and DNF gives 11 * 3 = 33.
    V stagePoints;
    V expected;
  } cases[] = {
      {{"1", "10", "12", "DNF", "----"}, "10", "2", kStageFormulaDefault, {}, {"20", "2", "0", "0", "----"}},
      {{"3"}, "10", "+5", kStageFormulaDefault, {}, {"13"}},
      {{"3/4"}, "10", "1", "", {}, {"7,5"}},
      {{"3/4"}, "10", "1", kStageFormulaDefault, {}, {"8"}},
      {{"1", "DNS"}, "10", "1", kStageFormula100, {}, {"100", "0"}},
      {{"1", "2", "3", "4", "OCS"}, "4", "7", kStageFormulaPercent, {}, {"100", "75", "50", "25", "0"}},
      {{"1", "2", "DSQ"}, "10", "2", kStageFormulaStagePoints, {"7", "3"}, {"14", "6", "22"}},
      {{"1"}, "10", "+2", kStageFormulaStagePoints, {"7"}, {"9"}},
      {{"4", "DNF"}, "10", "=2*1.5", kStageFormulaPlace, {}, {"12", "33"}},
      {{"1", "2", "DNC"}, "5", "=points*2", kStageFormulaDefault, {"1,5", "4"}, {"3", "8", "5"}},
      {{"1", "2"}, "5", "=(place<2)*10+pl", kStageFormulaDefault, {}, {"11", "2"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Points(c.places, c.count, c.coefficient, c.formula, c.stagePoints), c.expected)
        << c.coefficient << " " << c.formula;
  EXPECT_TRUE(presenter.plainMessages.empty());
}

TEST_F(StagePoints, OddCoefficientsWarnOncePerClassRun) {
  // The sign is refused but the number still multiplies: 10 * 2 and 9 * 2. Two rows give one
  // warning.
  EXPECT_EQ(Points({"1", "2"}, "10", "-2", kStageFormulaDefault), (V{"20", "18"}));
  EXPECT_EQ(Points({"1"}, "10", "", kStageFormulaDefault), (V{"10"}));
  // A zero coefficient, like an empty one, is replaced by 1 and does not wipe out the points.
  EXPECT_EQ(Points({"1"}, "10", "0", kStageFormulaDefault), (V{"10"}));
  const V texts = MessageTexts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NE(texts[0].find("Недопустимый знак арифметического действия \"-\""), std::string::npos);
  EXPECT_NE(texts[1].find("Не задан коэффициент этапа для класса \"<b>A</b>\""), std::string::npos);
}

TEST_F(StagePoints, CountsAndSharedPlacesWithoutValueGiveZeroWithOneWarning) {
  // The percentage divides by N, so a count of 0 has to be caught before the division.
  EXPECT_EQ(Points({"1", "2"}, "0", "1", kStageFormulaPercent), (V{"0", "0"}));
  // A shared place must run upwards; "5/3" and "4/2" have no value.
  EXPECT_EQ(Points({"5/3", "4/2"}, "10", "1", ""), (V{"0", "0"}));
  EXPECT_EQ(Points({"1/2000000000"}, "10", "1", ""), (V{"0"}));  // the mean of far places, at once
  // Two messages for three runs and five rows: they are not sent row by row.
  EXPECT_EQ(MessageTexts().size(), 2u);
}

// Class B has no mapping and follows A, so it is scored with A's N and coefficient: 10 * 2 = 20.
// This makes the order of the rows matter. A row with an empty class is skipped and keeps its
// points.
TEST_F(StagePoints, RowsOfAClassWithoutMappingKeepThePreviousParameters) {
  std::vector<StageResultRow> rows{{"A", "1", "", ""}, {"B", "1", "", ""}, {"", "1", "", "kept"}};
  ASSERT_TRUE(CalcStagePoints(calc, rows, {{"A", "10", "2", kStageFormulaDefault}}, 2));
  EXPECT_EQ(rows[0].points, "20,00");
  EXPECT_EQ(rows[1].points, "20,00");
  EXPECT_EQ(rows[2].points, "kept");
}

// A failing formula stops the run: no row keeps points from before or from
// rows computed before the failure.
TEST_F(StagePoints, AFailingFormulaClearsEveryRowsPoints) {
  // Three ways to fail: a broken expression, an unknown variable and a function outside its
  // domain.
  for (const char* coefficient : {"=points/", "=1+nothing", "=ln(0)"}) {
    // B stands first and its own formula is good, so its points are computed before A fails; they
    // must be cleared as well.
    std::vector<StageResultRow> rows{
        {"B", "1", "", "old"}, {"A", "1", "2", "old"}, {"A", "2", "1", "old"}, {"", "1", "", "untouched"}};
    EXPECT_FALSE(CalcStagePoints(
        calc, rows, {{"A", "10", coefficient, kStageFormulaDefault}, {"B", "10", "1", kStageFormulaDefault}}, 0))
        << coefficient;
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(rows[i].points, "") << coefficient << " row " << i;
    EXPECT_EQ(rows[3].points, "untouched");
  }
  ASSERT_EQ(presenter.plainMessages.size(), 3u);
  // The message quotes the formula without its leading "=" and names the class at which the run
  // stopped.
  EXPECT_EQ(presenter.plainMessages[1],
            "Неизвестная переменная:nothing\n[1+nothing]\nВыполнение пересчета класса <A> остановлено.");
}

TEST_F(StagePoints, AClassFormulaThatFailsStopsTooButOneOfRowVariablesIsNotEvaluatedForTheClass) {
  std::vector<StageResultRow> rows{{"A", "1", "", "old"}};
  // This formula has no row variables, so it is evaluated once for the class, and its failure
  // there stops the run before a row is scored.
  EXPECT_FALSE(CalcStagePoints(calc, rows, {{"A", "10", "=2^(1+1)", kStageFormulaPlace}}, 0));
  EXPECT_EQ(rows[0].points, "");
  EXPECT_EQ(presenter.plainMessages.size(), 1u);
  // Here the formula needs a row's points, so it is not evaluated for the class and causes no
  // message. The result of 0 agrees with k being 0 for such formulas.
  EXPECT_EQ(Points({"1"}, "10", "=points+1", kStageFormulaPlace), (V{"0"}));
  EXPECT_EQ(presenter.plainMessages.size(), 1u);
}

// A coefficient formula is parsed once for the rows of a class, and each row
// still gets its own points.
TEST_F(StagePoints, ACoefficientFormulaIsParsedOncePerClass) {
  std::vector<StageResultRow> rows;
  // The points are three times the place, so "=points*2" gives 3 * 2 = 6 for the first row and 150
  // * 2 = 300 for the fiftieth. A result cached with the parsed formula would repeat the first
  // value.
  for (int i = 1; i <= 50; ++i) rows.push_back({"A", std::to_string(i), std::to_string(i * 3), ""});
  for (int i = 1; i <= 50; ++i) rows.push_back({"B", std::to_string(i), std::to_string(i), ""});
  ASSERT_TRUE(CalcStagePoints(
      calc, rows, {{"A", "50", "=points*2", kStageFormulaDefault}, {"B", "50", "=place+k", kStageFormulaDefault}}, 0));
  // Two parses for a hundred rows. The count starts fresh, as gtest builds a new fixture, and with
  // it a new calc, for each test.
  EXPECT_EQ(calc.Parses(), 2);
  EXPECT_EQ(rows[0].points, "6");
  EXPECT_EQ(rows[49].points, "300");
  EXPECT_EQ(rows[50].points, "1") << "k is 0 for a formula of the row variables";
  EXPECT_EQ(rows[99].points, "50");
}

}  // namespace
