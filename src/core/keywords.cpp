/*
 * Each test turns one stored cell word into a yes or no by one of three ways of matching. Rating
 * methods and courses must equal an accepted spelling as a whole, ORC options need only occur
 * somewhere in the text, and race states are searched for in their exact letter case. The wind
 * bands compare whole numbers instead. The tests keep no state and do not call one another, so
 * they may be asked in any order, and one text can pass several of them.
 */
#include "core/keywords.h"

#include <initializer_list>
#include <string>

#include "core/cp1251.h"
#include "core/fixed_words.h"
#include "core/rating_terms.h"
#include "core/text.h"

namespace {

// The trimmed text equals one of the values, ignoring case.
bool EqualsOneOf(std::string_view text, std::initializer_list<const std::string*> values) {
  // The text is folded once, before the loop. The values are upper-cased but not trimmed, so a
  // spelling with an outer blank would never match.
  const std::string upper = Cp1251UpperCase(Trim(text));
  // The list holds pointers because an initializer list of strings would copy every spelling on
  // each call.
  for (const std::string* value : values)
    if (upper == Cp1251UpperCase(*value)) return true;
  return false;
}

// The value occurs in the trimmed text, ignoring case.
bool Contains(std::string_view text, const std::string& value) {
  return Cp1251UpperCase(Trim(text)).find(Cp1251UpperCase(value)) != std::string::npos;
}

// The value occurs in the text as it is.
bool ContainsExactly(std::string_view text, const std::string& value) {
  // Neither trimmed nor folded: a state word in another letter case is not found.
  return text.find(value) != std::string_view::npos;
}

}  // namespace

bool IsCalcTypeTod(std::string_view text) { return EqualsOneOf(text, {&CALCTYPE_TOD, &CALCTYPE_TOD_ALT}); }
bool IsCalcTypeTodRs(std::string_view text) { return EqualsOneOf(text, {&CALCTYPE_TODRS, &CALCTYPE_TODRS_ALT}); }
bool IsCalcTypeUpo(std::string_view text) { return EqualsOneOf(text, {&CALCTYPE_UPO, &CALCTYPE_UPO_ALT}); }
bool IsCalcTypeTmf(std::string_view text) { return EqualsOneOf(text, {&CALCTYPE_TMF, &CALCTYPE_TMF_ALT}); }
bool IsCalcTypeTotd(std::string_view text) { return EqualsOneOf(text, {&CALCTYPE_TOTD, &CALCTYPE_TOTD_ALT}); }
bool IsCalcTypeCtEt(std::string_view text) { return EqualsOneOf(text, {&CALCTYPE_CTET, &CALCTYPE_CTET_ALT}); }
bool IsCalcTypeRs2000(std::string_view text) {
  // Three spellings give the same answer, so a caller that must tell the TOTD one apart has to
  // compare the text itself.
  return EqualsOneOf(text, {&CALCTYPE_RS2000, &CALCTYPE_RS2000_TOTD, &CALCTYPE_RS2000_ALT});
}
bool IsCalcTypeRpo(std::string_view text) { return EqualsOneOf(text, {&CALCTYPE_RPO, &CALCTYPE_RPO_ALT}); }
bool IsCalcTypeOrc(std::string_view text) { return EqualsOneOf(text, {&CALCTYPE_ORC}); }
bool IsCalcTypeOrcByPlot(std::string_view text) { return EqualsOneOf(text, {&CALCTYPE_ORC_BY_PLOT}); }

bool IsDistRound(std::string_view text) { return EqualsOneOf(text, {&DIST_ROUND, &RUS_DIST_ROUND, &ENG_DIST_ROUND}); }
bool IsDistLoop(std::string_view text) { return EqualsOneOf(text, {&DIST_LOOP, &RUS_DIST_LOOP, &ENG_DIST_LOOP}); }
bool IsDistUpwind(std::string_view text) {
  return EqualsOneOf(text, {&DIST_UPWIND, &RUS_DIST_UPWIND, &ENG_DIST_UPWIND});
}
bool IsDistDownwind(std::string_view text) {
  return EqualsOneOf(text, {&DIST_DOWNWIND, &RUS_DIST_DOWNWIND, &ENG_DIST_DOWNWIND});
}
bool IsDistOlympic(std::string_view text) {
  return EqualsOneOf(text, {&DIST_OLYMPIC, &RUS_DIST_OLYMPIC, &ENG_DIST_OLYMPIC});
}

// "TN Time On Distance" holds "Time On Distance", so the plain options rule
// out their TN namesakes.
bool IsOrcTimeOnDistance(std::string_view text) {
  // The exclusion looks at the whole text, so one that names both the plain and the TN option
  // answers false here.
  return Contains(text, DIST_ORC_TOD) && !Contains(text, DIST_ORC_TN_TOD);
}
bool IsOrcTimeOnTime(std::string_view text) { return Contains(text, DIST_ORC_TOT) && !Contains(text, DIST_ORC_TN_TOT); }
bool IsOrcPerformanceLine(std::string_view text) { return Contains(text, DIST_ORC_PL); }
bool IsOrcTnTimeOnDistance(std::string_view text) { return Contains(text, DIST_ORC_TN_TOD); }
bool IsOrcTnTimeOnTime(std::string_view text) {
  return Contains(text, DIST_ORC_TN_TOT) || Contains(text, DIST_ORC_TN);
}
bool IsOrcLow(std::string_view text) { return Contains(text, DIST_ORC_LOW); }
bool IsOrcMedium(std::string_view text) { return Contains(text, DIST_ORC_MEDIUM); }
bool IsOrcHigh(std::string_view text) { return Contains(text, DIST_ORC_HIGH); }
bool IsOrcInshore(std::string_view text) { return Contains(text, DIST_ORC_INSHORE); }

// The four bands meet without gap or overlap: 14 falls here, 15 and 20 in the next, 21 and 24 in
// the third, 25 in the last. Moving one limit means moving its neighbour's too.
bool IsRpoWindBand14(int windSpeed) { return windSpeed < 15; }
bool IsRpoWindBand20(int windSpeed) { return windSpeed >= 15 && windSpeed <= 20; }
bool IsRpoWindBand24(int windSpeed) { return windSpeed >= 21 && windSpeed <= 24; }
bool IsRpoWindBand28(int windSpeed) { return windSpeed > 24; }

// The stored "1" passes this test and the reactive one alike, so the order in which a caller asks
// them matters.
bool IsActiveRace(std::string_view state) { return ContainsExactly(state, ACTIVE_RACE) || state == "1"; }
bool IsReactiveRace(std::string_view state) { return ContainsExactly(state, REACTIVE_RACE) || state == "1"; }
bool IsSpecialRaceState(std::string_view state) {
  // Special is what remains once both words and both digits are ruled out, so an unrecognised text
  // lands here. The digits are compared untrimmed: " 1" is not "1".
  return !ContainsExactly(state, ACTIVE_RACE) && !ContainsExactly(state, NOTACTIVE_RACE) && state != "1" &&
         state != "0";
}
