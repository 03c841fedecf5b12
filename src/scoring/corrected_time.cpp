// One yacht's corrected time by the rating method in force, and its
// inverse. The methods live in rating_formulas, orc_times and rpo_index;
// this file chooses among them and holds what they share.
#include "scoring/corrected_time.h"

#include <cmath>
#include <string_view>

#include "core/cell_marks.h"
#include "core/keywords.h"
#include "core/text.h"
#include "core/time_text.h"
#include "scoring/orc_curves.h"
#include "scoring/orc_times.h"
#include "scoring/rating_formulas.h"
#include "scoring/rpo_index.h"

// NaN fails this comparison and so does not count as zero; a caller that must reject it has to
// test isfinite as well.
bool CtIsZero(double value) { return std::fabs(value) < kCtZero; }

// The order is fixed: any skippable characters, then at most one sign, then at most one decimal
// point or comma, then a digit. "! -,5" passes, while "- 5", "-" and "abc" do not. Nothing after
// that first digit is examined.
bool CtHasNumber(const std::string& text) {
  size_t i = 0;
  auto skippable = [](char c) { return c == ' ' || c == '\t' || c == '!' || c == '%'; };
  while (i < text.size() && skippable(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) ++i;
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

std::string CtLine(const std::string& certificate, int n) {
  // Lines of a cell end in a carriage return; a pasted text may bring line feeds.
  return ExtractField(ReplaceAll(certificate, "\n", WRAPDELIMITER), WRAPDELIMITER, n);
}

// The messages are mini-HTML, so a name containing "<" or "&" must be escaped here or it would be
// read as markup.
std::string CtQuoted(const std::string& text) { return "\"" + EscapeHtml(text) + "\""; }

std::string CtWhere(const TCtRace& race, const TCtYacht* yacht) {
  std::string text = "<br><br>Гонка <b>" + CtQuoted(race.RaceName) + "</b>" + "<br>Группа <b>" +
                     CtQuoted(race.GroupName) + "</b>";
  if (yacht) text += "<br>Яхта <b>" + CtQuoted(yacht->Label) + "</b>";
  return text;
}

// Et and the messages already collected are kept; only Ct and the applied formula are reset, so a
// failed yacht is left with Identity.
void CtFail(TCtResult& result, const TCtRace& race, const TCtYacht& yacht, const std::string& reason) {
  result.Bad = true;
  result.Ct = 0;
  result.Applied = TCtFormula{};
  result.Messages.push_back(
      {"<b>Исправленное время не вычислено, в результат записано " + BADRESULT + ".</b><br><br>" + reason +
           CtWhere(race, &yacht),
       false});
}

void CtSetAffine(TCtResult& result, long double factor, long double offset) {
  result.Applied.kind = TCtFormula::Kind::Affine;
  result.Applied.Factor = static_cast<double>(factor);
  result.Applied.Offset = static_cast<double>(offset);
}

// The affine product and sum are carried in long double and narrowed to float once at the end, so
// that intermediate rounding does not shift the CT.
double CtOfFormula(const TCtFormula& applied, double et) {
  switch (applied.kind) {
    case TCtFormula::Kind::Affine:
      return static_cast<float>(static_cast<long double>(applied.Factor) * et + applied.Offset);
    case TCtFormula::Kind::Rpo:
      return RpoIndexOf(applied, et);
    case TCtFormula::Kind::Curves:
      return OrcCurvesCt(applied, et);
    case TCtFormula::Kind::Identity:
      break;
  }
  return static_cast<float>(et);
}

void CtFinish(TCtResult& result, const TCtRace& race, const TCtYacht& yacht) {
  // A method that has already failed has given its reason; evaluating the reset Identity formula
  // here would put a positive CT back into a bad result.
  if (result.Bad) return;
  const double ct = CtOfFormula(result.Applied, result.Et);
  if (!std::isfinite(ct) || ct <= 0) {
    CtFail(result, race, yacht,
           "По формуле " + CtQuoted(race.Formula) + " получается исправленное время <b>" +
               (std::isfinite(ct) ? FloatToStrDigits(race.CtDigits, ct) : std::string("?")) +
               "</b>, а оно должно быть больше нуля. Проверьте коэффициенты яхты и длину дистанции.");
    return;
  }
  result.Ct = ct;
}

// Starts from CT = ET with the Identity formula. A rating method fills Applied, and CtFinish
// derives the CT from it, so the stored formula and the CT agree. A formula none of the tests
// recognises leaves CT equal to ET.
TCtResult CorrectedTime(TCtRace& race, const TCtYacht& yacht) {
  TCtResult result;
  result.Et = static_cast<float>(yacht.Et);
  result.Ct = result.Et;
  // Leaving before any method runs means a yacht without a usable time settles nothing in the
  // race.
  if (!std::isfinite(yacht.Et) || yacht.Et <= 0) {
    CtFail(result, race, yacht, "У яхты нет положительного ЕТ.");
    return result;
  }
  const std::string& formula = race.Formula;
  if (race.CommonEtGroup) {
    // The group only gathers elapsed times; the certificate plays no part.
    if (IsCalcTypeRpo(formula)) result.Et = RpoRound(result.Et, race.CtDigits);
    // Applied stays Identity in this branch even for RPO, so the way back from CT to ET is a plain
    // copy.
    result.Ct = result.Et;
    if (result.Et <= 0) CtFail(result, race, yacht, "ЕТ яхты при округлении становится нулем.");
    return result;
  }
  // The first test that matches decides; a formula accepted by both ORC tests is calculated by
  // curves.
  if (IsRatingFormula(formula))
    RatingFormulaTime(race, yacht, result);
  else if (IsCalcTypeOrcByPlot(formula))
    OrcCurvesTime(race, yacht, result);
  else if (IsCalcTypeOrc(formula))
    OrcTime(race, yacht, result);
  else if (IsCalcTypeRpo(formula))
    RpoIndex(race, yacht, result);
  CtFinish(result, race, yacht);
  return result;
}

TCtFormula CtFormulaOf(const TCtRace& race, const TCtYacht& yacht) {
  // The methods settle values in the race they are given, so they work on a copy that is then
  // discarded together with the messages.
  TCtRace copy = race;
  return CorrectedTime(copy, yacht).Applied;
}

// For Factor 0.9 and Offset 0.1, a CT of 1.9 gives (1.9 - 0.1) / 0.9 = 2 hours. A CT of 0.05 would
// give a negative ET, so the result is Bad and Et keeps the CT set at the start. Identity returns
// at once, without the check for a positive value.
TEtResult ElapsedFromCorrected(const TCtRace& race, const TCtYacht& yacht, const TCtFormula& applied, double ct) {
  TEtResult result;
  result.Et = static_cast<float>(ct);
  double et = ct;
  bool solved = true;
  switch (applied.kind) {
    case TCtFormula::Kind::Identity:
      return result;
    case TCtFormula::Kind::Affine:
      // The forward pass never applies a zero factor.
      solved = !CtIsZero(applied.Factor);
      if (solved) et = static_cast<float>((static_cast<long double>(ct) - applied.Offset) / applied.Factor);
      break;
    case TCtFormula::Kind::Rpo:
      solved = RpoElapsedOf(applied, ct, et);
      break;
    case TCtFormula::Kind::Curves:
      solved = OrcCurvesElapsed(applied, ct, et);
      break;
  }
  if (solved && std::isfinite(et) && et > 0) {
    result.Et = et;
    return result;
  }
  result.Bad = true;
  result.Message = "<b>ЕТ не вычисляется обратно из СТ " + FloatToStrDigits(race.CtDigits, ct) +
                   ": ни одно положительное ЕТ не дает такого СТ по формуле " + CtQuoted(race.Formula) +
                   ".</b><br>ЕТ принято равным СТ." + CtWhere(race, &yacht);
  return result;
}
