// The formula methods. Each becomes CT = factor × ET + offset, so that the
// elapsed time of a penalised yacht can be computed back by the same terms.
#include "scoring/rating_formulas.h"

#include <cmath>

#include "core/keywords.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "core/time_text.h"
#include "races/rating_certificates.h"
#include "scoring/corrected_time.h"

namespace {

// Seconds per mile of the fixed TOD-RS reference.
constexpr long double kTodRsReference = 805.0L;

std::string Missing(const std::string& what, const TCtYacht& yacht) {
  return "В коэффициентах яхты нет " + what + " (ячейка коэффициентов: " + CtQuoted(yacht.Certificate) + ").";
}

// Line n of the certificate as a number; false (and a failed result) when
// the line holds none.
bool LineValue(TCtResult& result, const TCtRace& race, const TCtYacht& yacht, int n, const std::string& what,
               float& value) {
  // Parsing is lenient, so the number check has to come first; otherwise a line without a number
  // could pass as a value. On failure `value` stays as the caller set it.
  const std::string line = CtLine(yacht.Certificate, n);
  if (!CtHasNumber(line)) {
    CtFail(result, race, yacht, Missing(what + " (строка " + std::to_string(n) + ")", yacht));
    return false;
  }
  value = static_cast<float>(StrToFloatLenient(line));
  return true;
}

// Refuses a coefficient that would make the ET factor zero: CT would then be the same for every
// elapsed time, and ET could not be computed back from it.
bool NonZeroFactor(TCtResult& result, const TCtRace& race, const TCtYacht& yacht, const std::string& what,
                   float value) {
  if (!CtIsZero(value)) return true;
  CtFail(result, race, yacht, "Коэффициент " + what + " яхты равен нулю.");
  return false;
}

// A × ET − B × D with A and B on the first two lines.
void TwoLineTotd(const TCtRace& race, const TCtYacht& yacht, TCtResult& result) {
  float a = 0, b = 0;
  // The checks stop at the first failure, so the result is failed with one message and no formula
  // is set. B may be zero, which just leaves no distance allowance.
  if (!LineValue(result, race, yacht, 1, "коэффициента А", a) ||
      !LineValue(result, race, yacht, 2, "коэффициента B", b) ||
      !NonZeroFactor(result, race, yacht, "А", a))
    return;
  // A 0.9, B 60 and a distance of 10 give factor 0.9 and offset -600. The cast comes before the
  // multiplication, so the product is not rounded to float.
  CtSetAffine(result, a, -static_cast<long double>(b) * race.Distance);
}

void Rs2000(TCtRace& race, const TCtYacht& yacht, TCtResult& result) {
  if (IsBlank(race.CourseType)) {
    // The default is written into the caller's race, so further yachts computed with the same race
    // object find a course type and do not repeat the message.
    race.CourseType = DIST_ROUND;
    result.Messages.push_back({"<b>Не задан тип дистанции для зачета по RS-2000.</b><br><br> Гонка <b>" +
                                   CtQuoted(race.RaceName) + "</b>" + "<br>Группа <b>" + CtQuoted(race.GroupName) +
                                   "</b>" + "<br><br>Будут использованы коэффициенты для типа дистанции<br><b>" +
                                   CtQuoted(race.CourseType) + "</b>",
                               false});
  }
  float a = 0, b = 0;
  // Incomplete coefficients do not stop the calculation: the message reports the A and B that will
  // be used, and the code goes on with them.
  if (!rs2000_getkof(race.CourseType, yacht.Certificate, a, b)) {
    result.Messages.push_back(
        {"<b>Заданы не все коэффициенты RS-2000.</b><br><br> Гонка <b>" + CtQuoted(race.RaceName) + "</b>" +
             "<br>Группа <b>" + CtQuoted(race.GroupName) + "</b>" + "<br>Яхта <b>" + CtQuoted(yacht.Label) + "</b>" +
             "<br>Тип дистанции <b>" + CtQuoted(race.CourseType) + "</b>" +
             "<br><br><b>Заданные коэффициенты RS-2000</b><br>" + EscapeHtml(yacht.Certificate) + "</b>" +
             "<br><br>В качестве А будет использовано значение <b>" + FloatToStrDigits(race.EtDigits, a) + "</b>" +
             "<br>В качестве B будет использовано значение <b>" + FloatToStrDigits(race.EtDigits, b) + "</b>",
         true});
  }
  // Also catches an A still at its initial 0 after an incomplete look-up; a zero B is accepted.
  if (!NonZeroFactor(result, race, yacht, "A RS-2000 для типа дистанции " + CtQuoted(race.CourseType), a)) return;
  CtSetAffine(result, a, -static_cast<long double>(b) * race.Distance);
}

void Tmf(const TCtRace& race, const TCtYacht& yacht, TCtResult& result) {
  float a = 0, r = 0;
  // R must not be zero either, since it stands under the root that multiplies A.
  if (!LineValue(result, race, yacht, 1, "коэффициента А TMF", a) ||
      !LineValue(result, race, yacht, 2, "коэффициента R TMF", r) ||
      !NonZeroFactor(result, race, yacht, "А TMF", a) || !NonZeroFactor(result, race, yacht, "R TMF", r))
    return;
  const std::string third = CtLine(yacht.Certificate, 3);
  // A missing third line and a written zero both come out as 0 and take the same branch, which
  // keeps the division below from dividing by zero.
  const float r0 = CtHasNumber(third) ? static_cast<float>(StrToFloatLenient(third)) : 0.0f;
  if (CtIsZero(r0)) {
    // Without R0 the yacht sails on its elapsed time.
    result.Messages.push_back({"<b>Коэффициент R0 TMF не задан или равен нулю, СТ принято равным ЕТ.</b>" +
                                   CtWhere(race, &yacht),
                               false});
    // Factor 1 and offset 0 make CT equal ET; the result gets a message but is not failed.
    CtSetAffine(result, 1, 0);
    return;
  }
  const long double ratio = static_cast<long double>(r) / r0;
  // A negative ratio has no real square root and would put NaN into the factor. R and R0 that are
  // both negative pass, as their ratio is positive.
  if (ratio < 0) {
    CtFail(result, race, yacht, "Коэффициенты R и R0 TMF разных знаков.");
    return;
  }
  // A 0.8, R 9 and R0 4 give 0.8 × √2.25 = 1.2. The distance plays no part in this method.
  CtSetAffine(result, a * std::sqrt(ratio), 0);
}

// The whole cell read as one number, seconds per mile.
bool WholeCellValue(TCtResult& result, const TCtRace& race, const TCtYacht& yacht, const std::string& what,
                    float& value) {
  // Takes the trimmed cell as a whole instead of its first line, as these methods have a single
  // coefficient. Zero is accepted here because the value goes into the offset, not the factor.
  if (!CtHasNumber(Trim(yacht.Certificate))) {
    CtFail(result, race, yacht, Missing(what, yacht));
    return false;
  }
  value = static_cast<float>(StrToFloatLenient(Trim(yacht.Certificate)));
  return true;
}

}  // namespace

// Has to list the same methods as the dispatch in RatingFormulaTime, where CT=ET has no test of
// its own.
bool IsRatingFormula(std::string_view formula) {
  return IsCalcTypeTotd(formula) || IsCalcTypeUpo(formula) || IsCalcTypeRs2000(formula) || IsCalcTypeTmf(formula) ||
         IsCalcTypeTod(formula) || IsCalcTypeTodRs(formula) || IsCalcTypeCtEt(formula);
}

void RatingFormulaTime(TCtRace& race, const TCtYacht& yacht, TCtResult& result) {
  const std::string& formula = race.Formula;
  if (IsCalcTypeTotd(formula) || IsCalcTypeUpo(formula)) {
    TwoLineTotd(race, yacht, result);
  } else if (IsCalcTypeRs2000(formula)) {
    Rs2000(race, yacht, result);
  } else if (IsCalcTypeTmf(formula)) {
    Tmf(race, yacht, result);
  } else if (IsCalcTypeTod(formula)) {
    float b = 0;
    // The factor stays 1, so only the distance allowance separates yachts: a larger coefficient
    // takes more off the elapsed time.
    if (WholeCellValue(result, race, yacht, "коэффициента TOD", b))
      CtSetAffine(result, 1, -static_cast<long double>(b) * race.Distance * kCtPerHour);
  } else if (IsCalcTypeTodRs(formula)) {
    float rm = 0;
    // The allowance is measured from the reference: 805 gives offset 0, 700 adds 105 per mile and
    // 900 takes off 95 per mile, before the unit conversion.
    if (WholeCellValue(result, race, yacht, "коэффициента TOD-RS", rm))
      CtSetAffine(result, 1, (kTodRsReference - rm) * race.Distance * kCtPerHour);
  } else {
    // CT=ET lands here, and so would any unrecognised method, without a message; callers need
    // IsRatingFormula to tell them apart.
    result.Applied = TCtFormula{};
  }
}
