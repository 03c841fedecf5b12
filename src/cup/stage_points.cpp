/*
 * Turns the stage's result rows into cup points, writing them back into the rows as text.
 * CalcStagePoints drives it: when the cup class differs from the one before, TakeClassParams loads
 * that class's count, coefficient and formula into one ClassParams, and the formula text then
 * picks the branch that computes the points. A coefficient with "=" holds a formula for the
 * calculator passed in; it is worked out once for the class when it needs no row values, and per
 * row in the last branch. Bad settings are warned about and replaced, while a failed formula
 * clears the points and ends the run.
 */
#include "cup/stage_points.h"

#include <algorithm>
#include <cmath>

#include "core/constants.h"
#include "core/presenter.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "cup/formula_calcul.h"
#include "platform/message_form.h"

// CalcStagePoints compares a class's formula with these texts exactly, so they are keys as well as
// captions. After an edit here, a class still holding the former text would fall through to the
// last branch.
const std::string kStageFormulaDefault = "К*(<число яхт получивших места на этапе>-<полученное место>+1)";
const std::string kStageFormulaStagePoints = "К*<сумма очков из этапа>";
const std::string kStageFormula100 = "К*(100-<полученное место>+1)";
const std::string kStageFormulaPercent =
    "100-(100/<число яхт получивших места на этапе>)*(<полученное место>-1)";
const std::string kStageFormulaPlace = "К*<полученное место>";

const std::vector<std::string>& StageFormulaTexts() {
  static const std::vector<std::string> texts{kStageFormulaDefault, kStageFormulaStagePoints, kStageFormula100,
                                              kStageFormulaPercent, kStageFormulaPlace};
  return texts;
}

bool IsStageNoPlaceCode(const std::string& place) {
  return IsResultCodeDNC(place) || IsResultCodeDNS(place) || IsResultCodeOCS(place) || IsResultCodeBFD(place) ||
         IsResultCodeDNF(place) || IsResultCodeRET(place) || IsResultCodeDSQ(place) || IsResultCodeDNE(place) ||
         IsResultCodeDNA(place);
}

namespace {

// The parameters in force for the rows of one class.
struct ClassParams {
  std::string name;
  float k = 1, n = 0;
  char op = '*';
  std::string formula = "*";
  std::string coefficient;
  // Reset by TakeClassParams, so a warning comes once for a run of rows of one class and not once
  // a row.
  bool warnedCount = false, warnedShared = false;
};

// The first character of the coefficient that is no digit, "." or ",";
// '\0' when there is none.
char RawOperator(const std::string& coefficient) {
  // "1.5" gives '\0', "+2" gives '+' and "=place*2" gives '='. A leading space is returned too,
  // and TakeClassParams reads it as multiplication.
  const std::string rest = DeleteChars("0123456789.,", coefficient);
  return rest.empty() ? '\0' : rest[0];
}

std::string FormulaOfCoefficient(const std::string& coefficient) {
  const size_t eq = coefficient.find('=');
  return eq == std::string::npos ? std::string() : coefficient.substr(eq + 1);
}

// Whether the formula names a variable that only a row gives (its points,
// place, the class count or the coefficient); outside quotes, not a call.
bool NamesRowVariables(const std::string& formula) {
  // The same names as CalcStagePoints sets for a row; the two lists must agree. A name missing
  // here would make TakeClassParams evaluate the formula before the row's values are set.
  static const char* const names[] = {"points", "place", "classcount", "po", "pl", "k", "cc"};
  bool quoted = false;
  for (size_t i = 0; i < formula.size();) {
    const char c = formula[i];
    if (c == '"') quoted = !quoted;
    // Bytes from 128 up, such as Cyrillic letters in a one-byte code page, are no part of a name,
    // whatever isalpha says under the current locale.
    const bool starts = (std::isalpha(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 128) ||
                        c == '_';
    if (quoted || !starts) {
      ++i;
      continue;
    }
    size_t end = i;
    // Digits, underscores and dots belong to the name, so "k2" is read whole and not taken for
    // "k".
    while (end < formula.size() && (std::isalnum(static_cast<unsigned char>(formula[end])) ||
                                    formula[end] == '_' || formula[end] == '.') &&
           static_cast<unsigned char>(formula[end]) < 128)
      ++end;
    std::string name = formula.substr(i, end - i);
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (end >= formula.size() || formula[end] != '(')
      for (const char* known : names)
        if (name == known) return true;
    i = end;
  }
  return false;
}

// The error text comes from calc, so this must run before calc is used again. The message is
// plain, hence no EscapeHtml here, unlike the marked-up texts given to Warn.
void SayFormulaFailed(const TCalcul& calc, const std::string& formula, const std::string& cupClass) {
  CurrentPresenter().ShowPlainMessage(calc.CalcErrorText() + "\n[" + formula + "]\nВыполнение пересчета класса <" +
                                      cupClass + "> остановлено.");
}

void Warn(const std::string& text) { MessageForm().SayMessage(text, "w", 0); }

// Takes the parameters of the class's first mapping row; false when a
// coefficient formula failed.
bool TakeClassParams(TCalcul& calc, ClassParams& p, const std::string& cupClass,
                     const std::vector<StageClassRow>& classes) {
  p.name = cupClass;
  p.warnedCount = p.warnedShared = false;
  const auto row = std::find_if(classes.begin(), classes.end(),
                                [&](const StageClassRow& r) { return r.name == cupClass; });
  if (row == classes.end()) return true;
  p.formula = row->formula;
  p.coefficient = row->coefficient;
  p.op = RawOperator(p.coefficient);
  if (p.op == '\0' || p.op == ' ') {
    p.k = static_cast<float>(StrToFloatLenient(p.coefficient));
    p.op = '*';
  } else {
    // The sign is stripped to read the number: "-3" gives k = 3, and the '-' is then refused below
    // with a warning and counted as multiplication by 3. For "=" this k is provisional and is
    // replaced below.
    p.k = static_cast<float>(StrToFloatLenient(DeleteChars("+-*/=", p.coefficient)));
  }
  p.n = static_cast<float>(StrToFloatLenient(row->count));
  const std::string who = "для класса \"<b>" + EscapeHtml(cupClass) + "</b>\" <br>";
  if (p.op == '=') {
    p.op = '*';
    const std::string formula = FormulaOfCoefficient(p.coefficient);
    // A formula of the row variables has no value for the class as a whole.
    if (NamesRowVariables(formula)) {
      // The formula waits for the rows. Until then k is 0, and that is also what the formula sees
      // under the name k.
      p.k = 0;
      return true;
    }
    calc.Formula = formula;
    const std::string result = calc.Calc();
    if (calc.CalcError()) {
      SayFormulaFailed(calc, formula, cupClass);
      return false;
    }
    p.k = static_cast<float>(StrToFloatLenient(result));
  } else if (p.op != '*' && p.op != '+') {
    Warn("Недопустимый знак арифметического действия \"" + EscapeHtml(std::string(1, p.op)) +
         "\" у коэффициента<br>" + who + "считается как \"Умножить\"");
    p.op = '*';
  } else if (p.k == 0) {
    Warn("Не задан коэффициент этапа " + who + "принимается равным 1");
    p.k = 1;
  }
  return true;
}

// For a value of 8, the coefficient "2" gives 16 and "+2" gives 10.
float WithK(float value, const ClassParams& p) { return p.op == '+' ? value + p.k : value * p.k; }

void WarnCountOnce(ClassParams& p) {
  if (p.warnedCount) return;
  p.warnedCount = true;
  Warn("Для класса \"<b>" + EscapeHtml(p.name) +
       "</b>\" не задано число участников этапа<br>очки за места приняты равными 0");
}

void WarnSharedOnce(ClassParams& p, const std::string& place) {
  if (p.warnedShared) return;
  p.warnedShared = true;
  Warn("Для класса \"<b>" + EscapeHtml(p.name) + "</b>\" общее место \"" + EscapeHtml(place) +
       "\" задано неверно<br>очки за такие места приняты равными 0");
}

// The mean of max(N - i + 1, 0) over the places a..b, in closed form so a
// typed b far beyond the class costs nothing.
float SharedPlaceMean(float n, int a, int b, const ClassParams& p) {
  // Widened to double before subtracting, so a huge typed b cannot overflow int. The caller has
  // ruled out a > b, so count is at least 1 and the division below is defined.
  const double count = static_cast<double>(b) - a + 1;
  // The last place worth more than 0, that is the largest whole number below N + 1, also for a
  // fractional N. For N = 3 and places 2/5 it is 3: two terms, sum 2*4 - 5*2/2 = 3, mean 3/4 =
  // 0.75, the same as (2+1+0+0)/4.
  const double last = std::min(static_cast<double>(b), std::ceil(static_cast<double>(n) + 1) - 1);
  double sum = 0;
  if (last >= a) {
    const double terms = last - a + 1;
    sum = terms * (static_cast<double>(n) + 1) - (a + last) * terms / 2;
  }
  return WithK(static_cast<float>(sum / count), p);
}

}  // namespace

bool CalcStagePoints(TCalcul& calc, std::vector<StageResultRow>& rows, const std::vector<StageClassRow>& classes,
                     int digits) {
  // Kept while the class name repeats. When rows of one class are scattered, its parameters are
  // taken again at each return and its warnings may be repeated.
  ClassParams p;
  std::string remembered;
  bool known = false;
  for (StageResultRow& row : rows) {
    if (IsBlank(row.cupClass)) continue;
    if (!known || row.cupClass != remembered) {
      if (!TakeClassParams(calc, p, row.cupClass, classes)) {
        for (StageResultRow& r : rows)
          if (!IsBlank(r.cupClass)) r.points.clear();
        return false;
      }
      remembered = row.cupClass;
      known = true;
    }
    if (row.place == "----") {
      row.points = "----";
      continue;
    }
    const bool code = IsStageNoPlaceCode(row.place);
    const int place = StrToIntLenient(row.place);
    // A row without a place never gets more than a winner would.
    const bool placed = !code && place > 0;
    float points = 0;
    if (p.formula == kStageFormula100) {
      // Place 3 with k = 2 gives 98*2 = 196; places from 101 on give 0.
      points = placed ? std::max(101.0f - place, 0.0f) * p.k : 0;
    } else if (p.formula == kStageFormulaPlace) {
      // Points grow with the place here, so a row without a place counts as one behind the last: N
      // = 10 and k = 1 give 11. A 0 would put it ahead of the winner.
      points = placed ? std::max(place, 0) * p.k : (p.n + 1) * p.k;
    } else if (p.formula == kStageFormulaStagePoints) {
      // A code leads to N + 1, but a row that merely lacks a place still uses its stage points.
      points = code ? (p.n + 1) * p.k : WithK(static_cast<float>(StrToFloatLenient(row.stagePoints)), p);
    } else if (p.formula == kStageFormulaPercent) {
      // The check also keeps 100 / N from dividing by zero. With N = 20, place 3 gets 100 - 5*2 =
      // 90; k plays no part, and an unplaced row stays at 0.
      if (p.n <= 0) WarnCountOnce(p);
      else if (placed) points = 100 - (100 / p.n) * static_cast<float>(place - 1);
    } else {
      // Read again from the text, because TakeClassParams has already turned "=" in p.op into '*'.
      const char raw = RawOperator(p.coefficient);
      // The other fixed formulas were handled above, so the mean serves a class whose formula is
      // none of the five texts. Under the default formula a shared place goes on to the next
      // branch as the single number in `place`.
      if (row.place.find('/') != std::string::npos && raw != '=' && p.formula != kStageFormulaDefault) {
        const int a = StrToIntLenient(row.place.substr(0, row.place.find('/')));
        const int b = StrToIntLenient(ExtractField(row.place, "/", 2));
        if (a > b) WarnSharedOnce(p, row.place);
        else points = std::max(SharedPlaceMean(p.n, a, b, p), 0.0f);
      } else if (raw != '=') {
        // Cut off at 0 before k is applied: N = 10, place 3 and k = 2 give 16, while place 12 with
        // "+2" gives 2. An unplaced row gets 0 without k.
        points = placed ? WithK(std::max(p.n - place + 1, 0.0f), p) : 0;
      } else if (code) {
        points = p.n;
      } else {
        const double s = StrToFloatLenient(row.stagePoints);
        auto line = [](const char* name, double v) { return std::string(name) + "=" + FloatToStrDigits(2, v) + "\n"; };
        // Set anew for each row, mostly with a long and a short name for one value. The values
        // pass as text with two decimals, so finer digits of k do not reach the formula.
        calc.SetVariables(line("points", s) + line("place", place) + line("classcount", p.n) + line("po", s) +
                          line("pl", place) + line("k", p.k) + line("cc", p.n));
        const std::string formula = FormulaOfCoefficient(p.coefficient);
        calc.Formula = formula;
        const std::string result = calc.Calc();
        if (calc.CalcError()) {
          SayFormulaFailed(calc, formula, row.cupClass);
          // Earlier rows already hold new points, so the whole table is cleared and not just the
          // rest of it.
          for (StageResultRow& r : rows)
            if (!IsBlank(r.cupClass)) r.points.clear();
          return false;
        }
        points = static_cast<float>(StrToFloatLenient(result));
      }
    }
    row.points = FloatToStrDigits(digits, points);
  }
  return true;
}
