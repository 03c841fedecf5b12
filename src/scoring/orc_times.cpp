// ORC corrected times: the scoring options of the course type, and the
// time-allowance curves read through the implied wind.
#include "scoring/orc_times.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/cell_marks.h"
#include "core/keywords.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "core/time_text.h"
#include "races/rating_certificates.h"
#include "scoring/corrected_time.h"
#include "scoring/orc_curves.h"

namespace {

// Time-on-distance values show with one decimal, time-on-time factors with four.
std::string TodText(float value) { return FloatToStrDigits(1, value); }
std::string TotText(float value) { return FloatToStrDigits(4, value); }

std::string RaceAndGroup(const TCtRace& race) {
  return " Гонка <b>" + CtQuoted(race.RaceName) + "</b>" + "<br>Группа <b>" + CtQuoted(race.GroupName) + "</b>";
}

std::string YachtAndCourse(const TCtRace& race, const TCtYacht& yacht) {
  return "<br>Яхта <b>" + CtQuoted(yacht.Label) + "</b>" + "<br>Тип дистанции <b>" + CtQuoted(race.CourseType) +
         "</b>";
}

// A blank course type takes the default, with its message (once: the course
// type is no longer blank for the next yacht).
void SettleCourseType(TCtRace& race, TCtResult& result, const std::string& fallback) {
  if (!IsBlank(race.CourseType)) return;
  // Written into the race itself before the message is built, as the text quotes the new course
  // type.
  race.CourseType = fallback;
  result.Messages.push_back({"<b>Не задан тип дистанции для зачета по ORC.</b><br><br>" + RaceAndGroup(race) +
                                 "<br><br>Будут использованы коэффициенты для типа дистанции<br><b>" +
                                 CtQuoted(race.CourseType) + "</b>",
                             false});
}

// The pointer looks into race.Group, so it holds only while the group is unchanged; null when no
// yacht has the row.
const TCtYacht* GroupYacht(const TCtRace& race, int row) {
  for (const TCtYacht& yacht : race.Group)
    if (yacht.Row == row) return &yacht;
  return nullptr;
}

// The time-on-distance scratch yacht: searched once, with the course type
// already settled.
void SettleOrcScratch(TCtRace& race) {
  TCtScratch& scratch = race.Scratch;
  if (scratch.Searched) return;
  scratch = TCtScratch{};
  // Set after the reset, which would wipe it, and before the search, so a group without a scratch
  // yacht is not searched again for each yacht.
  scratch.Searched = true;
  scratch.Row = FindOrcMinCoefficientRow(race.Group, race.CourseType);
  if (const TCtYacht* yacht = GroupYacht(race, scratch.Row)) {
    // All three coefficients are kept because OrcTime subtracts the one in the same slot as the
    // yacht's own.
    orc_getkof(race.CourseType, yacht->Certificate, scratch.S1, scratch.S2, scratch.S3);
    scratch.Name = yacht->Name;
    scratch.Et = yacht->Et;
  } else {
    scratch.Row = 0;
  }
}

// The triple-number value of the course's wind range, when positive.
bool TripleNumber(const std::string& course, float c1, float c2, float c3, int& which) {
  // The number written is 1-based and callers index with which - 1; on false it is left as it was.
  if (IsOrcLow(course) && c1 > 0)
    which = 1;
  else if (IsOrcMedium(course) && c2 > 0)
    which = 2;
  else if (IsOrcHigh(course) && c3 > 0)
    which = 3;
  else
    return false;
  return true;
}

void TimeOnDistance(const TCtRace& race, const TCtYacht& yacht, float c, float s, TCtResult& result) {
  const TCtScratch& scratch = race.Scratch;
  long double delta = 0;
  if (scratch.Row != 0 && yacht.Row == scratch.Row) {
    result.OrcExplanation = "ToD = " + TodText(c) + ", delta = 0 - т.к. это самая быстрая яхта в группе";
  } else {
    // Rounded to float before it is used, so the explanation and the formula start from the same
    // number.
    delta = static_cast<float>(static_cast<long double>(c) - s);
    result.OrcExplanation = "ToD = " + TodText(c) + ", delta = " + TodText(c) + " - " + TodText(s) + "(" +
                            scratch.Name + ") = " + TodText(static_cast<float>(delta));
  }
  result.OrcLine = WRAPDELIMITER + "ToD=" + TodText(c);
  // Seconds per mile times miles, brought to hours and taken off the elapsed time. A yacht at 620
  // against a scratch at 600 over 10 miles gets 20 * 10 = 200 seconds off; the scratch yacht has
  // delta 0 and keeps its elapsed time.
  CtSetAffine(result, 1, -delta * race.Distance * kCtPerHour);
}

void TimeOnTime(float c, TCtResult& result) {
  result.OrcExplanation = "ToT = " + TotText(c);
  result.OrcLine = WRAPDELIMITER + "ToT=" + TotText(c);
  // A pure factor on the elapsed time: neither the distance nor the scratch yacht enters.
  CtSetAffine(result, c, 0);
}

// A yacht's allowance curve for the course; false unless all seven
// allowances are positive and none rises with the wind (on a rising curve
// the implied wind is not defined).
bool YachtCurve(const std::string& course, const std::string& certificate, float (&curve)[7]) {
  orc_getkof_byplot(course, certificate, curve);
  // Written as a negated comparison so that a NaN allowance fails as well. Equal neighbours pass,
  // so a curve may still have flat segments, which the code reading it has to step over.
  for (int i = 0; i < 7; ++i)
    if (!(curve[i] > 0) || (i > 0 && curve[i] > curve[i - 1])) return false;
  return true;
}

// The reference of curve scoring: the yacht with the lowest GPH among those
// that have curves for the course and an elapsed time.
void SettleCurvesReference(TCtRace& race) {
  TCtScratch& scratch = race.Scratch;
  if (scratch.Searched) return;
  scratch = TCtScratch{};
  scratch.Searched = true;
  float lowest = std::numeric_limits<float>::max();
  for (const TCtYacht& yacht : race.Group) {
    float curve[7] = {};
    float gph[7] = {};
    // Without an elapsed time a yacht cannot be the reference, since every other corrected time is
    // built on the reference's own.
    if (!(yacht.Et > 0) || !YachtCurve(race.CourseType, yacht.Certificate, curve)) continue;
    orc_getkof_byplot(DIST_ORC_GPH, yacht.Certificate, gph);
    // GPH is read from the first element only. The strict comparison keeps the earlier yacht of
    // the group when two have the same GPH.
    if (!(gph[0] > 0) || !(gph[0] < lowest)) continue;
    lowest = gph[0];
    scratch.Row = yacht.Row;
    scratch.Name = yacht.Name;
    scratch.Et = static_cast<float>(yacht.Et);
    std::copy(std::begin(curve), std::end(curve), std::begin(scratch.Curve));
  }
}

// The difference of the implied wind for the yacht's seconds per mile;
// false when the value falls inside a curve that does not fall with the wind.
bool CurvesDifference(const float (&curve)[7], const float (&reference)[7], float perMile, float distance,
                      float& difference) {
  float referenceValue = 0, wind = 0;
  bool found = false;
  difference = 0;
  // The return value is not needed, as found carries the same answer. A value beyond either end is
  // still accepted below, with the difference of that end. What remains is a value inside the
  // range that no falling segment crosses, such as 600 on a curve of seven 600s, or a NaN.
  ImpliedWind(curve, reference, perMile, distance, referenceValue, wind, difference, found);
  return found || perMile > curve[0] || perMile < curve[6];
}

}  // namespace

void OrcTime(TCtRace& race, const TCtYacht& yacht, TCtResult& result) {
  // This has to come before the scratch search, which picks its coefficients by the course type
  // and keeps its answer for the yachts that follow.
  SettleCourseType(race, result, DIST_ORC_OFFSHORE + ", " + DIST_ORC_TOD);
  SettleOrcScratch(race);
  const std::string& course = race.CourseType;
  const TCtScratch& scratch = race.Scratch;
  float c1 = 0, c2 = 0, c3 = 0;
  // What the three values mean depends on the course type: a single coefficient sits in c1, the
  // triple number courses use one slot per wind range, and the performance line takes a time
  // factor in c1 and seconds per mile in c2.
  orc_getkof(course, yacht.Certificate, c1, c2, c3);
  std::string error;
  bool recognised = true;
  int which = 0;
  if (IsOrcTimeOnDistance(course)) {
    if (c1 > 0) {
      TimeOnDistance(race, yacht, c1, scratch.S1, result);
    } else {
      error = "Не задан коэффициент " + DIST_ORC_TOD;
      result.OrcLine = WRAPDELIMITER + "ToD=???";
    }
  } else if (IsOrcTnTimeOnDistance(course)) {
    if (TripleNumber(course, c1, c2, c3, which)) {
      const float c[] = {c1, c2, c3};
      const float s[] = {scratch.S1, scratch.S2, scratch.S3};
      TimeOnDistance(race, yacht, c[which - 1], s[which - 1], result);
    } else {
      error = "Не задан один из коэффициентов для дистанций Triple Number Time on Distance LOW,MEDIUM,HIGH";
      result.OrcLine = WRAPDELIMITER + "ToD=???";
    }
  } else if (IsOrcTimeOnTime(course)) {
    if (c1 > 0) {
      TimeOnTime(c1, result);
    } else {
      error = "Не задан коэффициент " + DIST_ORC_TOT;
      result.OrcLine = WRAPDELIMITER + "ToT=???";
    }
  } else if (IsOrcTnTimeOnTime(course)) {
    if (TripleNumber(course, c1, c2, c3, which)) {
      const float c[] = {c1, c2, c3};
      TimeOnTime(c[which - 1], result);
    } else {
      error = "Не задан один из коэффициентов для дистанций Triple Number Time on Time LOW,MEDIUM,HIGH";
    }
  } else if (IsOrcPerformanceLine(course)) {
    // Both parts are needed. With a factor of 1.1, 60 seconds per mile and 10 miles, an elapsed
    // time of 2 hours becomes 2.2 hours less 600 seconds, about 2.033 hours.
    if (c1 > 0 && c2 > 0)
      CtSetAffine(result, c1, -static_cast<long double>(c2) * race.Distance * kCtPerHour);
    else
      error = "Не задан один из коэффициентов PLT и/или PLD";
  } else {
    recognised = false;
    result.Messages.push_back({"<b>Не возможно определить тип дистанции для выбора коэффициентов ORC.</b><br><br>" +
                                   RaceAndGroup(race) + "<br>Тип дистанции <b>" + CtQuoted(course) + "</b>",
                               true});
  }
  if (!error.empty()) {
    result.OrcExplanation = error;
    result.Messages.push_back({"<b>Заданы не все коэффициенты ORC.</b><br><br>" + RaceAndGroup(race) +
                                   YachtAndCourse(race, yacht) + "<br><b>" + CtQuoted(error) + "</b>",
                               true});
  } else if (!(c1 > 0) && !(c2 > 0) && !(c3 > 0)) {
    // Only an unrecognised course type gets here, because a recognised one without an error has at
    // least one positive coefficient. This message therefore comes in addition to the one about
    // the course type.
    result.Messages.push_back({"<b>Задан тип дистанции не по правилам ORC.</b><br><br>" + RaceAndGroup(race) +
                                   YachtAndCourse(race, yacht),
                               true});
  }
  // Going on past a missing coefficient, the yacht sails on its elapsed time.
  if (!recognised || !error.empty()) result.Applied = TCtFormula{};
}

void OrcCurvesTime(TCtRace& race, const TCtYacht& yacht, TCtResult& result) {
  // Curves exist for the two curve courses only; the first is the default.
  SettleCourseType(race, result, DIST_ORC_1);
  // Read before the search sets the flag, so the message about a missing reference appears once
  // for the group while every yacht's result is still marked bad.
  const bool firstSearch = !race.Scratch.Searched;
  SettleCurvesReference(race);
  const TCtScratch& reference = race.Scratch;
  if (reference.Row == 0) {
    result.Bad = true;
    if (firstSearch)
      result.Messages.push_back({"<b>Ни у одной яхты группы с ЕТ нет кривых ORC и GPH для типа дистанции " +
                                     CtQuoted(race.CourseType) + ", по кривым результаты не считаются, в них записано " +
                                     BADRESULT + ".</b>" + CtWhere(race, nullptr),
                                 false});
    return;
  }
  float curve[7] = {};
  if (!YachtCurve(race.CourseType, yacht.Certificate, curve)) {
    CtFail(result, race, yacht,
           "В коэффициентах яхты нет кривой ORC для типа дистанции " + CtQuoted(race.CourseType) +
               " (семь положительных поправок от 6 до 20 узлов, не растущих с ветром).");
    return;
  }
  // The distance is a divisor in the seconds per mile below; the negated test also stops a NaN.
  if (!(race.Distance > 0)) {
    CtFail(result, race, yacht, "Длина дистанции должна быть больше нуля.");
    return;
  }
  // Compared only after the curve and distance checks, so a bad distance fails the reference yacht
  // like the others.
  if (yacht.Row == reference.Row) {
    result.Applied = TCtFormula{};  // the reference sails on its own ET
    return;
  }
  TCtFormula& applied = result.Applied;
  // The formula takes its own copies of both curves, the reference time and the distance, so
  // OrcCurvesCt and OrcCurvesElapsed can work from it without the race.
  applied.kind = TCtFormula::Kind::Curves;
  std::copy(std::begin(curve), std::end(curve), std::begin(applied.Curve));
  std::copy(std::begin(reference.Curve), std::end(reference.Curve), std::begin(applied.Reference));
  applied.ScratchEt = reference.Et;
  applied.Distance = static_cast<float>(race.Distance);
  float difference = 0;
  // Elapsed time is in hours: 2 hours over 10 miles is 720 seconds per mile.
  const float perMile = static_cast<float>(static_cast<long double>(result.Et) * 3600 / applied.Distance);
  // A trial run: only success or failure matters here and the difference is dropped. OrcCurvesCt
  // works it out again from the stored formula.
  if (!CurvesDifference(applied.Curve, applied.Reference, perMile, static_cast<float>(applied.Distance),
                        difference))
    CtFail(result, race, yacht,
           "Кривая ORC яхты для типа дистанции " + CtQuoted(race.CourseType) + " не убывает с ростом ветра.");
}

// The reference's elapsed time plus the yacht's difference over the whole distance. At 12 miles
// and 2 hours the yacht sails 600 seconds per mile; if the reference is allowed 580 in the same
// wind, the result is 20 * 12 = 240 seconds less than the reference's time. NaN means the curve
// gave no difference.
double OrcCurvesCt(const TCtFormula& applied, double et) {
  const float perMile = static_cast<float>(static_cast<long double>(et) * 3600 / applied.Distance);
  float difference = 0;
  if (!CurvesDifference(applied.Curve, applied.Reference, perMile, static_cast<float>(applied.Distance), difference))
    return std::numeric_limits<double>::quiet_NaN();
  return static_cast<float>(applied.ScratchEt + static_cast<long double>(difference) * applied.Distance * kCtPerHour);
}

bool OrcCurvesElapsed(const TCtFormula& applied, double ct, double& et) {
  if (!(applied.Distance > 0)) return false;
  // On each segment the difference is linear in the seconds per mile p:
  // g(p) = R[i-1] + (p − A[i-1])·m − p, m the slope of R against A.
  const long double target = (static_cast<long double>(ct) - applied.ScratchEt) * 3600 / applied.Distance;
  const float(&a)[7] = applied.Curve;
  const float(&r)[7] = applied.Reference;
  for (int i = 1; i <= 6; ++i) {
    const long double da = static_cast<long double>(a[i]) - a[i - 1];
    if (std::fabs(static_cast<double>(da)) < kCtZero) continue;
    const long double m = (static_cast<long double>(r[i]) - r[i - 1]) / da;
    // With a slope of 1 the two curves run in parallel, the difference is the same all along the
    // segment, and no single p can be solved for.
    if (std::fabs(static_cast<double>(m - 1)) < kCtZero) continue;
    // For A from 600 to 500 and R from 580 to 500, m is 0.8; a target of -12 gives (-12 - 580 +
    // 480) / -0.2 = 560, where R reads 548 and 548 - 560 is -12 again.
    const long double p = (target - r[i - 1] + a[i - 1] * m) / (m - 1);
    const long double low = std::min(a[i], a[i - 1]), high = std::max(a[i], a[i - 1]);
    // Room for rounding at the segment's ends, in proportion to the allowance: 0.06 seconds per
    // mile at 600. Without it a time lying exactly on a curve point could be missed by both
    // neighbours.
    const long double slack = 1e-4L * high;
    if (p < low - slack || p > high + slack) continue;
    // The first fitting segment, from light wind up, decides; the difference need not move one way
    // along the curve, so a later one might fit too.
    et = static_cast<float>(p * applied.Distance * kCtPerHour);
    return true;
  }
  // Beyond the curve's ends the difference is constant, so no single elapsed time belongs to it;
  // those stretches are not searched and et stays untouched.
  return false;
}
