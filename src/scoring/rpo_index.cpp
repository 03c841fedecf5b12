// The RPO performance index and the race values of combined RPO groups.
#include "scoring/rpo_index.h"

#include <cmath>
#include <string>

#include "core/keywords.h"
#include "core/text.h"
#include "core/time_text.h"
#include "races/rating_certificates.h"
#include "scoring/corrected_time.h"

namespace {

// Fills in a blank course type for plain and combined groups alike. It works out to a share of 0,
// so the predicted speed then rests on the downwind speed alone.
const std::string kNoUpwindShare = "0%";

using CombinedValues = TCtCombinedValues;

// Narrowing to single precision makes "0.1" come back as about 0.1000000015, so these values match
// others held as floats, not a double parsed from the same text.
double Number(const std::string& text) { return static_cast<float>(StrToFloatLenient(text)); }

// The defaults of the combined group's values, each asked as a question.
void SettleDefaults(const TCtRace& race, const std::string& ownGroup, CombinedValues& values, TCtResult& result) {
  const std::string tail = "</b><br>Гонка <b>" + CtQuoted(race.RaceName) + "</b><br>Группа <b>" + CtQuoted(ownGroup) +
                           "</b>";
  const std::string forGroup = "<br>Для расчета результатов сводной группы РПО <b>" + CtQuoted(race.GroupName);
  auto ask = [&](const std::string& text) { result.Messages.push_back({text + forGroup + tail, true}); };
  // Each default goes into values at once and its message is only queued, so the calculation goes
  // on without waiting for an answer here.
  if (IsBlank(values.CourseType)) {
    values.CourseType = kNoUpwindShare;
    result.Messages.push_back({"<b>Не задан тип дистанции (процент лавировки) для ОБЩЕГО зачета по РПО" + forGroup +
                                   tail,
                               true});
  }
  if (CtIsZero(values.K)) {
    values.K = 1;
    ask("Не задан коэффициент дистанции,\nпринимается равным 1");
  }
  if (CtIsZero(values.Distance)) {
    values.Distance = 10;
    ask("Не задана длина дистанции,\nпринимается равным 10");
  }
  // Only an exact 0 is replaced. A negative wind stays as it is, and RpoIndex refuses it later.
  if (values.Wind == 0) {
    values.Wind = 10;
    ask("Не задана скорость ветра в узлах для РПО,\nпринимается равным 10");
  }
}

// Merges a main group's record with the combined group's, which wins wherever it holds a value,
// unless IgnoreCommonRaceParams is set. Blanks and zeros may remain; SettledValues has
// SettleDefaults fill them afterwards.
CombinedValues OwnGroupValues(const TCtRace& race, const TCtOwnGroup& own) {
  const TCtGroupRecord& combined = race.CombinedRecord;
  const bool useCombined = !race.IgnoreCommonRaceParams;
  CombinedValues values;
  // The last assignment that applies wins, so the order of these four lines is the priority. With
  // an own RpoCourseType of "30%", a combined CourseType of "50%" and a blank combined
  // RpoCourseType the result is "50%"; with IgnoreCommonRaceParams it is "30%". An own group not
  // scored by RPO gives only its RpoCourseType.
  if (IsCalcTypeRpo(own.CalcType)) values.CourseType = own.Record.CourseType;
  if (!IsBlank(own.Record.RpoCourseType)) values.CourseType = own.Record.RpoCourseType;
  if (useCombined && !IsBlank(combined.CourseType)) values.CourseType = combined.CourseType;
  if (useCombined && !IsBlank(combined.RpoCourseType)) values.CourseType = combined.RpoCourseType;
  // CommonKDas1 comes before both records and holds even when the combined values are ignored.
  if (race.CommonKDas1)
    values.K = 1;
  else if (useCombined && !CtIsZero(Number(combined.K)))
    values.K = Number(combined.K);
  else
    values.K = Number(own.Record.K);
  values.Distance = useCombined && !CtIsZero(Number(combined.Distance)) ? Number(combined.Distance)
                                                                          : Number(own.Record.Distance);
  values.Wind = useCombined && StrToIntLenient(combined.Wind) != 0 ? StrToIntLenient(combined.Wind)
                                                                    : StrToIntLenient(own.Record.Wind);
  return values;
}

// The values of a yacht's own main group, or for a yacht without one the
// combined group's own record, each with its defaults; settled once a race
// for each, so each question is asked once and its answer holds for every
// yacht of the group.
const CombinedValues& SettledValues(TCtRace& race, const TCtYacht& yacht, TCtResult& result) {
  // Yachts without a main group share the entry under the empty name.
  const std::string name = yacht.OwnGroup.Found ? yacht.OwnGroup.Name : std::string();
  const auto settled = race.CombinedSettled.find(name);
  if (settled != race.CombinedSettled.end()) return settled->second;
  CombinedValues values;
  if (yacht.OwnGroup.Found) {
    values = OwnGroupValues(race, yacht.OwnGroup);
  } else {
    const TCtGroupRecord& combined = race.CombinedRecord;
    values.CourseType = IsBlank(combined.RpoCourseType) ? combined.CourseType : combined.RpoCourseType;
    values.K = race.CommonKDas1 ? 1 : Number(combined.K);
    values.Distance = Number(combined.Distance);
    values.Wind = StrToIntLenient(combined.Wind);
  }
  SettleDefaults(race, yacht.OwnGroup.Found ? yacht.OwnGroup.Name : race.GroupName, values, result);
  // Stored only after the defaults are filled in, so the early return above hands out complete
  // values and queues no second question.
  return race.CombinedSettled.emplace(name, std::move(values)).first->second;
}

// Overwrites the race's own fields for each yacht, so they hold the values of the last yacht
// settled. This has to run before anything of the race is read, or a yacht would be scored with
// another group's wind and distance.
void SettleCombinedValues(TCtRace& race, const TCtYacht& yacht, TCtResult& result) {
  const CombinedValues& values = SettledValues(race, yacht, result);
  race.CourseType = values.CourseType;
  race.K = values.K;
  race.Distance = values.Distance;
  race.Wind = values.Wind;
}

}  // namespace

// At 3 digits 1.23456 becomes trunc(1234.56 + 0.5) / 1000 = 1.235. The work is done in long double
// and narrowed only at the end. NaN passes through, which is why callers test with !(x > 0).
double RpoRound(double value, int digits) {
  const long double scale = std::pow(10.0L, digits);
  return static_cast<float>(std::trunc(static_cast<long double>(value) * scale + 0.5L) / scale);
}

// Prepares the formula rather than the index: it settles the race values, gets the certificate's
// speeds, refuses unusable input and leaves distance, predicted speed and digits in
// result.Applied, from which RpoIndexOf works.
void RpoIndex(TCtRace& race, const TCtYacht& yacht, TCtResult& result) {
  if (race.CombinedGroup) {
    SettleCombinedValues(race, yacht, result);
  } else if (IsBlank(race.CourseType)) {
    race.CourseType = kNoUpwindShare;
    result.Messages.push_back({"<b>Не задан тип дистанции (процент лавировки) для зачета по РПО.</b><br><br> Гонка <b>" +
                                   CtQuoted(race.RaceName) + "</b>" + "<br>Группа <b>" + CtQuoted(race.GroupName) +
                                   "</b>" + "<br><br>Будет использован тип дистанции (процент лавировки)<br><b>" +
                                   CtQuoted(kNoUpwindShare) + "</b>",
                               false});
  }
  float upwind = 0, downwind = 0;
  int band = 14;
  // A false return does not end the scoring: the message quotes the two speeds as they now stand,
  // and the checks below decide whether they are usable.
  if (!rpo_getkof(race.Wind, yacht.Certificate, upwind, downwind, band)) {
    result.Messages.push_back(
        {"<b>Заданы не все коэффициенты РПО.</b><br><br> Гонка <b>" + CtQuoted(race.RaceName) + "</b>" +
             "<br>Группа <b>" + CtQuoted(race.GroupName) + "</b>" + "<br>Яхта <b>" + CtQuoted(yacht.Label) + "</b>" +
             "<br>Тип дистанции <b>" + CtQuoted(race.CourseType) + "</b>" + "<br><br><b>Заданные коэффициенты РПО</b><br>" +
             EscapeHtml(yacht.Certificate) + "</b>" + "<br><br>В качестве Vlav будет использовано значение <b>" +
             FloatToStrDigits(race.EtDigits, upwind) + "</b>" + "<br>В качестве Vpol будет использовано значение <b>" +
             FloatToStrDigits(race.EtDigits, downwind) + "</b>",
         true});
  }
  const int digits = race.CtDigits;
  if (!CtHasNumber(race.CourseType)) {
    CtFail(result, race, yacht,
           "Тип дистанции " + CtQuoted(race.CourseType) + " не задает процент лавировки (например, 30%).");
    return;
  }
  // "30%" gives a share of 0.3.
  const double share = StrToFloatLenient(race.CourseType) * 0.01;
  if (share < 0 || share > 1) {
    CtFail(result, race, yacht, "Процент лавировки " + CtQuoted(race.CourseType) + " должен быть от 0 до 100.");
    return;
  }
  if (!(race.Distance > 0)) {
    CtFail(result, race, yacht, "Длина дистанции должна быть больше нуля.");
    return;
  }
  // Wind goes under the square root below and band divides it, so both must be positive.
  if (race.Wind <= 0 || band <= 0) {
    CtFail(result, race, yacht, "Скорость ветра должна быть больше нуля.");
    return;
  }
  // Checked after rounding because RpoIndexOf divides by the rounded time: at 3 digits 0.0004
  // becomes 0.
  const double et = RpoRound(result.Et, digits);
  if (!(et > 0)) {
    CtFail(result, race, yacht,
           "ЕТ яхты при округлении до " + std::to_string(digits) + " знаков становится нулем.");
    return;
  }
  const long double upwindR = RpoRound(upwind, digits), downwindR = RpoRound(downwind, digits);
  // With wind 10, band 14, share 0.3 and speeds 5 and 7, this is sqrt(10/14) * (1.5 + 4.9), or
  // 5.409 at 3 digits.
  const double predicted = RpoRound(
      std::sqrt(static_cast<long double>(race.Wind) / band) * (share * upwindR + (1 - share) * downwindR), digits);
  if (!(predicted > 0)) {
    CtFail(result, race, yacht, "Скорости Vlav и Vpol в коэффициентах РПО яхты дают нулевую расчетную скорость.");
    return;
  }
  result.Et = et;
  result.Applied.kind = TCtFormula::Kind::Rpo;
  result.Applied.Distance = race.Distance;
  result.Applied.Vteor = predicted;
  result.Applied.Digits = digits;
}

// Rounds the time itself, so an unrounded one may be passed. For distance 10, time 1.5 and Vteor
// 5.409 at 3 digits, the speed is 6.667 and the index 1.233. NaN means that no index can be
// formed.
double RpoIndexOf(const TCtFormula& applied, double et) {
  const double rounded = RpoRound(et, applied.Digits);
  if (!(rounded > 0) || !(applied.Vteor > 0)) return std::nan("");
  const double speed = RpoRound(static_cast<long double>(applied.Distance) / rounded, applied.Digits);
  return RpoRound(static_cast<long double>(speed) / applied.Vteor, applied.Digits);
}

// Not an exact inverse, since the index was already rounded and the speed here is not: 1.233 *
// 5.409 gives 6.669297, and 10 divided by that gives 1.499, not the 1.5 it came from. On false, et
// is left untouched.
bool RpoElapsedOf(const TCtFormula& applied, double index, double& et) {
  const long double speed = static_cast<long double>(index) * applied.Vteor;
  if (!(speed > 0)) return false;
  et = RpoRound(static_cast<long double>(applied.Distance) / speed, applied.Digits);
  return true;
}
