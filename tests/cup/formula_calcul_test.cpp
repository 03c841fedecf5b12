// The formula language: results, result types and messages, its flat
// precedence and argument bracketing, and the bounds that keep a typed
// formula from hanging or crashing the program.
#include "cup/formula_calcul.h"

#include <gtest/gtest.h>

#include "cup/formula_values.h"

namespace {

// One formula and its outcome. In an error row the result and type are fillers: Check looks only
// at the message and at the text being empty.
struct Case {
  const char* formula;
  const char* variables;
  const char* result;  // the text Calc gives; empty with an error
  int type;            // ResultType after a result
  const char* error;   // CalcErrorText, nullptr when none
};

// A new evaluator for each case keeps variables and errors from leaking into the next one. The
// clock is set before Calc because date, time and now depend on it.
void Check(const Case& c) {
  TCalcul calc;
  // A stamp counts days, with the time of day as its fraction, so + 0.5 is noon: the time case
  // expects 12:00:00.000.
  calc.SetClock([] { return EncodeStampDate(2024, 5, 8) + 0.5; });
  calc.SetVariables(c.variables);
  calc.Formula = c.formula;
  const std::string result = calc.Calc();
  SCOPED_TRACE(std::string("formula: ") + c.formula);
  if (c.error) {
    EXPECT_TRUE(calc.CalcError());
    EXPECT_EQ(calc.CalcErrorText(), c.error);
    // A failed calculation must hand back no partial text.
    EXPECT_EQ(result, "");
  } else {
    EXPECT_FALSE(calc.CalcError()) << calc.CalcErrorText();
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(calc.ResultType(), c.type);
  }
}

// The general message, shared by refused syntax, arithmetic without a finite result and formulas
// that meet a bound.
const char* const kBadFormula = "Неверная формула";
// The blank at the end belongs to the message; comparisons are exact, so trimming it breaks the
// cases that use it.
const char* const kFactorError = "Ошибка в формуле ";
const char* const kParseError = "Ошибка в формуле (..)";

TEST(FormulaLanguage, OperatorsAndTheirFlatPrecedence) {
  // Comparisons and logic share one level and run left to right: x>0 or y>5 with x=5, y=0.5 is
  // ((x>0) or y)>5, that is 0, where the usual precedence gives 1. A sign belongs to its number,
  // so -2^2 is 4 but 0-2^2 is -4, and powers group from the left: 2^3^2 is 8^2 = 64. A literal
  // keeps its spelling until arithmetic touches it, hence 1.0=1 is 0 while 1.50+1 is 2.5. Dividing
  // by zero with / or div gives 0, unlike mod.
  const Case cases[] = {
      {"1+2*3", "", "7", 1, nullptr},
      {"(1+2)*3", "", "9", 1, nullptr},
      {"7/2", "", "3.5", 1, nullptr},
      {"7 div 2", "", "3", 1, nullptr},
      {"-7 mod 3", "", "-1", 1, nullptr},
      {"1/0", "", "0", 1, nullptr},
      {"5 div 0", "", "0", 1, nullptr},
      {"1+1=2", "", "1", 1, nullptr},
      {"2=1+1", "", "1", 1, nullptr},
      {"x>0 and y>0", "x=5\ny=0.5", "0", 1, nullptr},
      {"x<0 or x", "x=5", "1", 1, nullptr},
      {"x>0 or y>5", "x=5\ny=0.5", "0", 1, nullptr},
      {"-2^2", "", "4", 1, nullptr},
      {"0-2^2", "", "-4", 1, nullptr},
      {"2^3^2", "", "64", 1, nullptr},
      {"2^(3)", "", "8", 1, nullptr},
      {"2*(-3)", "", "-6", 1, nullptr},
      {"2+-3", "", "-1", 1, nullptr},
      {"-x*3", "x=2", "-6", 1, nullptr},
      {"\"ab\"|\"cd\"", "", "\"abcd\"", 2, nullptr},
      {"\"ab\"||\"cd\"", "", "\"abcd\"", 2, nullptr},
      {"1.0=1", "", "0", 1, nullptr},
      {"1.0", "", "1.0", 1, nullptr},
      {"1.50+1", "", "2.5", 1, nullptr},
      {"\"b\">\"a\"", "", "1", 1, nullptr},
      {"10>9", "", "1", 1, nullptr},
      {"\"10\"<\"9\"", "", "0", 1, nullptr},
      {"\"abc\" like \"a%\"", "", "\"1\"", 2, nullptr},
      {"\"abc\" like \"_b_\"", "", "\"1\"", 2, nullptr},
      {"\"ABC\" wildcard \"a[a-c]?\"", "", "\"1\"", 2, nullptr},
      {"\"abc\" wildcard \"[!a]*\"", "", "\"0\"", 2, nullptr},
      {"2 # 3", "", "2", 1, nullptr},
      {"1e3+1", "", "1001", 1, nullptr},
      {"0.1+0.2", "", "0.3", 1, nullptr},
      {"2,5+1", "", "", 0, kParseError},
  };
  for (const Case& c : cases) Check(c);
}

TEST(FormulaLanguage, SyntaxErrorsGiveTheirOwnMessages) {
  // The messages are compared in full, so rewording one breaks its case. A signed number may
  // follow + but not * or =, so 2*-3 fails where 2+-3 and 2*(-3) work. A blank before := stops it
  // from being an assignment, and x is then reported as unknown. Results out of range, as in
  // 10^400 or ln(0), end in the general message instead of an infinity.
  const Case cases[] = {
      {"2^(1+1)", "", "", 0, kBadFormula},
      {"2*-3", "", "", 0, kFactorError},
      {"x=-1", "x=-1", "", 0, kFactorError},
      {"1,2", "", "", 0, kParseError},
      {"trim()", "", "", 0, kFactorError},
      {"sumval()", "", "", 0, kFactorError},
      {"(1+2", "", "", 0, kParseError},
      {"1+2)", "", "", 0, kParseError},
      {"2^+", "", "", 0, "Неверные значения"},
      {"^2", "", "", 0, kBadFormula},
      {"+-2", "", "", 0, kFactorError},
      {"1.+2", "", "", 0, "Wrong number in 1.+2"},
      {"1e+", "", "", 0, "Wrong number in 1e+"},
      {"\"abc", "", "", 0, "String value end error"},
      {"foo(1)", "", "", 0, "Несуществующая функция foo(...)"},
      {"1 2", "", "", 0, "Ошибка в выражении"},
      {"a b", "a=1\nb=2", "", 0, "Ошибка в выражении"},
      {"x :=3; x", "", "", 0, "Неизвестная переменная:x"},
      {"y+1", "", "", 0, "Неизвестная переменная:y"},
      {"\"a\"+1", "", "", 0, "Ошибка преобразования в число:a"},
      {"'a'", "", "", 0, kFactorError},
      {"7 mod 0", "", "", 0, kBadFormula},
      {"ln(0)", "", "", 0, kBadFormula},
      {"sqrt(-1)", "", "", 0, kBadFormula},
      {"arcsin(2)", "", "", 0, kBadFormula},
      {"cth(0)", "", "", 0, kBadFormula},
      {"exp(1000)", "", "", 0, kBadFormula},
      {"10^400", "", "", 0, kBadFormula},
      {"(-8)^0.5", "", "", 0, kBadFormula},
      {"stamptostr(99999999)", "", "", 0, kBadFormula},
      {"year(\"10000/1/1\")", "", "", 0, kBadFormula},
      {"copy(\"abc\")", "", "", 0, "Not enough params"},
      {"iff(1,2)", "", "", 0, "Not enough params"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(FormulaLanguage, VariablesAndAssignments) {
  // Variables come as name=value lines; names ignore case, so points finds Points, and an empty
  // value is empty text. The last statement gives the result. A semicolon inside quotes does not
  // split statements, and a quoted value may hold bare quotes, as f does in the eval case.
  const Case cases[] = {
      {"points+1", "Points=2", "3", 1, nullptr},
      {"s|\"x\"", "s=\"ab\"", "\"abx\"", 2, nullptr},
      {"s", "s=\"ab\"", "\"ab\"", 2, nullptr},
      {"e", "e=", "\"\"", 2, nullptr},
      {"n", "n=  5", "5", 1, nullptr},
      {"x:=a*2; x+1", "a=4", "9", 1, nullptr},
      {"x:=1; x:=x+1; x", "", "2", 1, nullptr},
      {"x:=\"a;b\"; x", "", "\"a;b\"", 2, nullptr},
      {"existvar(\"q\")", "q=1", "1", 1, nullptr},
      {"freevar(\"q\"); existvar(\"q\")", "q=1", "\"0\"", 2, nullptr},
      {"length(date)", "", "10", 1, nullptr},
      {"date", "", "\"2024/05/08\"", 2, nullptr},
      {"time", "", "\"12:00:00.000\"", 2, nullptr},
      {"eval(\"[1+2]\")", "", "3", 1, nullptr},
      {"eval(f)", "f=\"copy(\"abc\",2)\"", "\"bc\"", 2, nullptr},
      {"eval(\"1+\")", "", "", 0, kFactorError},
  };
  for (const Case& c : cases) Check(c);

  // One evaluator runs twice here, unlike in the cases above, to show what stays between
  // calculations.
  TCalcul calc;
  calc.Formula = "x:=3; x*x";
  EXPECT_EQ(calc.Calc(), "9");
  EXPECT_NE(calc.GetVariables().find("x=3\n"), std::string::npos);
  // x is still 3 from the first formula, so this gives 4. The empty statements at the end are cut
  // from Formula itself, as the last check shows.
  calc.Formula = "x+1;; ";
  EXPECT_EQ(calc.Calc(), "4") << "the variables persist between calculations";
  EXPECT_EQ(calc.Formula, "x+1");
}

// The first error is kept because later ones are often only its consequences. Here u1 is met
// before u2, so it is the name reported.
TEST(FormulaLanguage, FirstErrorWinsAndTestClearsIt) {
  TCalcul calc;
  calc.Formula = "u1+u2";
  calc.Calc();
  EXPECT_EQ(calc.CalcErrorText(), "Неизвестная переменная:u1");
  // An error raised from outside does not replace the standing one either.
  calc.Error("later");
  EXPECT_EQ(calc.CalcErrorText(), "Неизвестная переменная:u1");
  // Test starts by dropping the old error; a positive value means the formula is good, -1 that it
  // is not, with the message left to read.
  EXPECT_GT(calc.Test("1+1", false), 0);
  EXPECT_FALSE(calc.CalcError());
  EXPECT_EQ(calc.Test("(1", false), -1);
  EXPECT_EQ(calc.CalcErrorText(), kParseError);
}

TEST(FormulaLanguage, SeparBracketsEveryArgumentOfACall) {
  // Brackets around each argument keep it a whole expression of its own. Nested calls are
  // bracketed from the inside too: in f(a,g(b,c)) the comma between b and c splits g's arguments,
  // not f's. Commas and brackets inside quotes are plain text.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"f(a+1,b)", "f((a+1),(b))"},
      {"copy(trim(a),1,2)", "copy((trim(a)),(1),(2))"},
      {"f(g(a,b),c)", "f((g((a),(b))),(c))"},
      {"f(a,g(b,c))", "f((a),(g((b),(c))))"},
      {"f(\"a,(\",b)", "f((\"a,(\"),(b))"},
  };
  for (const auto& c : cases) EXPECT_EQ(TCalcul::Separ(c.in), c.out) << c.in;
}

TEST(FormulaFunctions, TextAndListFunctions) {
  // Positions count from 1. The last argument of copy is a length and that of copyto an end
  // position, so 2,3 and 2,4 both give bcd. In replace a fourth argument of 0 stops after the
  // first match, and a fifth of 0 makes case count: aAa becomes xAx. iff takes its first branch
  // for 1, not for any nonzero number, so 2 gives no. char wraps at 256: 321 - 256 = 65, the
  // letter A.
  const Case cases[] = {
      {"copy(\"abcdef\",2,3)", "", "\"bcd\"", 2, nullptr},
      {"copy(\"abc\",5)", "", "\"\"", 2, nullptr},
      {"copy(\"abc\",2)", "", "\"bc\"", 2, nullptr},
      {"copyto(\"abcdef\",2,4)", "", "\"bcd\"", 2, nullptr},
      {"pos(\"c\",\"abc\")", "", "3", 1, nullptr},
      {"delete(\"abcdef\",2,3)", "", "\"aef\"", 2, nullptr},
      {"replace(\"aAa\",\"a\",\"x\")", "", "\"xxx\"", 2, nullptr},
      {"replace(\"aAa\",\"a\",\"x\",0)", "", "\"xAa\"", 2, nullptr},
      {"replace(\"aAa\",\"a\",\"x\",1,0)", "", "\"xAx\"", 2, nullptr},
      {"iff(2>1,\"yes\",\"no\")", "", "\"yes\"", 2, nullptr},
      {"iff(2,\"yes\",\"no\")", "", "\"no\"", 2, nullptr},
      {"insert(\"ad\",\"bc\",2)", "", "\"abcd\"", 2, nullptr},
      {"insert(\"ad\",\"bc\",99)", "", "\"adbc\"", 2, nullptr},
      {"maxval(3,7,5)", "", "7", 1, nullptr},
      {"minval(3,7,5,1,9,2)", "", "1", 1, nullptr},
      {"avgval(1,2)", "", "1.5", 1, nullptr},
      {"sumval(1,2,3,4,5,6,7)", "", "28", 1, nullptr},
      {"numbase(255,16)", "", "\"FF\"", 2, nullptr},
      {"numbase(5,1)", "", "\"101\"", 2, nullptr},
      {"basenum(\"ff\",16)", "", "255", 1, nullptr},
      {"basenum(\"0\",2)", "", "", 1, nullptr},
      {"basenum(\"9\",2)", "", "9", 1, nullptr},
      {"upper(\"abв\")", "", "\"ABВ\"", 2, nullptr},
      {"lower(\"ЁЖ\")", "", "\"ёж\"", 2, nullptr},
      {"trim(\"  a \")|\"|\"", "", "\"a|\"", 2, nullptr},
      {"length(\"абв\")", "", "3", 1, nullptr},
      {"ascii(\"A\")", "", "65", 1, nullptr},
      {"char(321)", "", "\"A\"", 2, nullptr},
      {"numeric(\" 1 234,5\")", "", "1234.5", 1, nullptr},
      {"abs(-3)", "", "3", 1, nullptr},
  };
  for (const Case& c : cases) Check(c);
}

TEST(FormulaFunctions, NumbersDatesAndTimes) {
  // trunc cuts towards zero, so -2.7 gives -2. Weekdays start with Monday as 1. A month past 12
  // runs on into the next year, and milliseconds survive the way to a stamp and back. The hour and
  // minute case adds 9 and 5.
  const Case cases[] = {
      {"sign(0.00000005)", "", "1", 1, nullptr},
      {"sign(-0.00000005)", "", "0", 1, nullptr},
      {"sign(-1)", "", "-1", 1, nullptr},
      {"trunc(-2.7)", "", "-2", 1, nullptr},
      {"int(2.7)", "", "2", 1, nullptr},
      {"frac(2.75)", "", "0.75", 1, nullptr},
      {"not(1)", "", "0", 1, nullptr},
      {"logic(2.99999999)", "", "1", 1, nullptr},
      {"h(0)", "", "1", 1, nullptr},
      {"weekday(\"2024/05/06\")", "", "1", 1, nullptr},
      {"lastday(strtostamp(\"2024/02/10\"))", "", "29", 1, nullptr},
      {"lastday(strtostamp(\"2023/02/10\"))", "", "28", 1, nullptr},
      {"stamptodatestr(strtostamp(\"2024/13/1\"))", "", "\"2025/01/01\"", 2, nullptr},
      {"stamptostr(strtostamp(\"2024/05/08 09:05:07.003\"))", "", "\"2024/05/08 09:05:07.003\"", 2, nullptr},
      {"hour(\"2024/05/08 09:05:07\")+minute(\"09:05\")", "", "14", 1, nullptr},
      {"year(now)", "", "2024", 1, nullptr},
  };
  for (const Case& c : cases) Check(c);
}

TEST(FormulaValues, DateTimeConversions) {
  int y = 0, m = 0, d = 0;
  ASSERT_TRUE(DecodeStampDate(MStrToDate("2024/13/1"), y, m, d));
  EXPECT_EQ(std::tie(y, m, d), std::make_tuple(2025, 1, 1));
  // Day 0 is the day before the first, so March 0 is the last day of February, the 29th in a leap
  // year.
  ASSERT_TRUE(DecodeStampDate(MStrToDate("2024/3/0"), y, m, d));
  EXPECT_EQ(std::tie(y, m, d), std::make_tuple(2024, 2, 29));
  // With two fields the second is the day, and the month is January.
  ASSERT_TRUE(DecodeStampDate(MStrToDate("2024/5"), y, m, d));
  EXPECT_EQ(std::tie(y, m, d), std::make_tuple(2024, 1, 5));
  // Quotes and blanks are skipped, and month 0 is December of the year before.
  ASSERT_TRUE(DecodeStampDate(MStrToDate("\" 2024 / 0 / 15 \""), y, m, d));
  EXPECT_EQ(std::tie(y, m, d), std::make_tuple(2023, 12, 15));
  // Text that is no date gives 0, which is also the stamp of 1899/12/30, so a caller cannot tell
  // the two apart by the value.
  EXPECT_EQ(MStrToDate("x2024"), 0);
  EXPECT_EQ(MStrToDate(""), 0);
  EXPECT_EQ(MStrToDate("1899/12/30"), 0);
  // Years end at 9999. The check follows the carrying over of days, so December 32 of that year
  // fails as well.
  EXPECT_THROW(MStrToDate("10000/1/1"), FormulaFault);
  EXPECT_THROW(MStrToDate("9999/12/32"), FormulaFault);
  // Hours and minutes are not wrapped: 25:00 is more than a day, and 90 minutes are an hour and a
  // half.
  EXPECT_NEAR(MStrToTime("25:00"), 25.0 / 24, 1e-12);
  EXPECT_NEAR(MStrToTime("0:90"), 1.5 / 24, 1e-12);
  EXPECT_EQ(MStrToTime("ab"), 0);
  // Before day 0 the fraction still counts forward from midnight: -1.25 is day -1 plus 0.25 of a
  // day, 06:00 on the 29th, not 18:00 on the 28th. The next check goes the opposite way.
  EXPECT_EQ(MDateTimeToStr(-1.25), "1899/12/29 06:00:00.000");
  EXPECT_EQ(MDateTimeToStr(MStrToDateTime("1899/12/29 06:00")), "1899/12/29 06:00:00.000");
  EXPECT_EQ(DaysInMonth(MStrToDate("0001/01/01")), 0);
  // A century year is a leap year only when 400 divides it: 2000 is, 1900 is not.
  EXPECT_EQ(DaysInMonth(MStrToDate("2000/02/01")), 29);
  EXPECT_EQ(DaysInMonth(MStrToDate("1900/02/01")), 28);
  EXPECT_EQ(StampWeekday(0), 6);  // 1899-12-30, a Saturday
}

TEST(FormulaValues, NumberConversions) {
  double v = 0;
  // A decimal comma is accepted in a value, though in a formula the comma separates arguments and
  // 2,5+1 is an error.
  EXPECT_TRUE(MStrToFloat(" \"2,5\" ", v));
  EXPECT_EQ(v, 2.5);
  // The C library's number parsing takes inf, nan and 0x10, so these must be refused on purpose;
  // 1e999 does not fit a double.
  for (const char* bad : {"", "abc", "1.2.3", "inf", "nan", "1e", "0x10", "1e999"})
    EXPECT_FALSE(MStrToFloat(bad, v)) << bad;
  EXPECT_EQ(MFloatToStr(2.5), "2.5");
  EXPECT_EQ(MFloatToStr(3), "3");
  // Rounding to twelve decimals must leave 0, not -0. The same rounding hides binary noise, so
  // 0.1+0.2 reads 0.3.
  EXPECT_EQ(MFloatToStr(-1e-15), "0");
  EXPECT_EQ(MFloatToStr(1.0 / 3), "0.333333333333");
  EXPECT_THROW(MFloatToStr(1.0 / 0.0), FormulaFault);
  EXPECT_EQ(NumBase(0, 2), "0");
  EXPECT_EQ(NumBase(10, 17), "");
  // -1 marks a digit outside the base or a value too large, which keeps failure apart from a real
  // 0 such as 000. Twenty F digits need 80 bits.
  EXPECT_EQ(BaseNum("1G", 16), -1);
  EXPECT_EQ(BaseNum("000", 16), 0);
  EXPECT_EQ(BaseNum("FFFFFFFFFFFFFFFFFFFF", 16), -1);
}

// Formulas that would recurse, grow or branch without end stop at the
// bounds with the general message.
TEST(FormulaLanguage, PathologicalFormulasEndQuicklyInAnError) {
  // Deep nesting: 1000 open brackets could exhaust the stack of a recursive parser.
  std::string deep(1000, '(');
  deep.append("1").append(1000, ')');
  // No brackets here, but 3001 terms, so length has to be bounded as well as depth.
  std::string longSum = "1";
  for (int i = 0; i < 3000; ++i) longSum += "+1";
  // Forty doublings of two characters would need 2^41 characters, about two million million.
  std::string doubling = "s:=\"ab\"";
  for (int i = 0; i < 40; ++i) doubling += "; s:=s|s";
  // Each letter evaluates the one before it twice, so z would evaluate a 2^25 times, over 33
  // million, from a short text with little nesting.
  std::string exploding = "a:=1";
  for (char c = 'b'; c <= 'z'; ++c) {
    const char before = char(c - 1);
    exploding.append("; ").append(1, c).append(":=\"eval(").append(1, before).append(")+eval(").append(1, before).append(")\"");
  }
  exploding += "; eval(z)";
  // The cases with f and s rely on the variables set in the loop: f evaluates itself, and
  // replacing each of the 5000 letters of s by s would give 25 million.
  const std::string cases[] = {
      deep,
      longSum,
      doubling + "; s",
      "eval(f)",
      "eval(\"eval(f)|eval(f)\")",
      exploding,
      "replace(s,\"a\",s)",
      std::string(20000, '1'),
      "copy(" + std::string(3000, '(') + "1" + std::string(3000, ')') + ",1)",
  };
  for (const std::string& formula : cases) {
    TCalcul calc;
    calc.SetVariables("f=\"eval(f)\"\ns=\"" + std::string(5000, 'a') + "\"");
    calc.Formula = formula;
    EXPECT_EQ(calc.Calc(), "") << formula.substr(0, 60);
    EXPECT_EQ(calc.CalcErrorText(), kBadFormula) << formula.substr(0, 60);
  }
}

}  // namespace

namespace {

// One evaluator given each row's variables in turn, as the stage points
// give a class's rows, against a new evaluator for every row.
TEST(FormulaLanguage, AFormulaEvaluatedAgainGivesWhatAFreshParseGives) {
  // The formulas mix plain reads with ones that assign, evaluate text or remove a variable, where
  // state could pass from one row to the next.
  const char* const formulas[] = {
      "v",           "v+1",          "v|\"!\"",           "int(v)",       "eval(v)",     "x:=v; x",
      "x:=v*2; x+w", "iff(v,\"a\",1)", "delete(v,1,1)",     "length(v)",    "date",        "w:=1; freevar(\"v\"); v",
  };
  // v changes between number, text, empty and absent, so a value, type or error kept from the row
  // before would show. The row without v also proves that SetVariables replaces the whole set,
  // since a leftover v would give a result where the fresh evaluator reports an error.
  const char* const rows[] = {"v=2\nw=1", "v=\"ab\"\nw=1", "v=\nw=1", "v=\"1+\"\nw=1", "v=3.5\nw=1", "w=1",
                              "v=\"12\"\nw=\"x\"", "v=7\nw=2"};
  auto clock = [] { return EncodeStampDate(2024, 5, 8) + 0.5; };
  for (const char* formula : formulas) {
    SCOPED_TRACE(std::string("formula: ") + formula);
    TCalcul reused;
    reused.SetClock(clock);
    for (const char* row : rows) {
      SCOPED_TRACE(std::string("row: ") + row);
      TCalcul fresh;
      fresh.SetClock(clock);
      for (TCalcul* calc : {&reused, &fresh}) {
        calc->SetVariables(row);
        // Assigning the same text again must not cost a new parse, which the count after the loop
        // checks.
        calc->Formula = formula;
      }
      const std::string value = reused.Calc();
      EXPECT_EQ(value, fresh.Calc());
      EXPECT_EQ(reused.CalcError(), fresh.CalcError());
      EXPECT_EQ(reused.CalcErrorText(), fresh.CalcErrorText());
      // A type means something only after a result.
      if (!fresh.CalcError()) {
        EXPECT_EQ(reused.ResultType(), fresh.ResultType());
      }
      // Compared after errors too: a failed row must leave the same variables behind in both
      // evaluators.
      EXPECT_EQ(reused.GetVariables(), fresh.GetVariables());
    }
    // Text parsed inside eval does not count here, so the eval formula must also show 1.
    EXPECT_EQ(reused.Parses(), 1) << "every row but the first reused the tree";
  }
}

TEST(FormulaLanguage, EachEvaluationHasTheWholeBudget) {
  // The bound is on one evaluation: an evaluator that scores a long stage
  // row by row must not start failing part way.
  TCalcul calc;
  // With place at 1 the last two terms cancel, leaving twice the points: row 3 gives 3*2+1-1 = 6.
  calc.Formula = "points*2+place-1";
  for (int row = 0; row < 30000; ++row) {
    calc.SetVariables("points=" + std::to_string(row) + "\nplace=1");
    ASSERT_EQ(calc.Calc(), std::to_string(2 * row)) << "row " << row << ": " << calc.CalcErrorText();
  }
  // ... while one evaluation still meets it.
  calc.Formula = "x:=\"a\"; x:=x|x; x:=x|x; x:=x|x; x:=x|x; x:=x|x; x:=x|x; x:=x|x; x:=x|x; x:=x|x; x:=x|x; "
                 "x:=x|x; x:=x|x; x:=x|x; x:=x|x; length(x)";
  // Fourteen doublings would make 2^14 = 16384 characters; the bound stops them before length can
  // answer.
  EXPECT_EQ(calc.Calc(), "");
  EXPECT_EQ(calc.CalcErrorText(), kBadFormula);
}

}  // namespace
