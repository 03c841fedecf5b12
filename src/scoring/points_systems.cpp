/*
 * Matches a group's code, or the regatta's default button when the code is blank, against one
 * system number, and picks the digits of a sport run's points texts.
 */
#include "scoring/points_systems.h"

#include "core/text.h"
#include "document/main_form.h"

namespace {

// The group's code names system `system` (1 to 5), or the cell is blank and
// the regatta default is that system.
bool IsCalcPoints(const std::string& code, int system, const TRadioButton* byDefault) {
  // A missing button counts as not chosen. A code that is not blank never falls back on the
  // default.
  if (IsBlank(code)) return byDefault && byDefault->Checked();
  return StrToIntLenient(code) == system;
}

}  // namespace

bool TMainForm::is_PkgCalcPoints(const std::string& code) { return IsCalcPoints(code, 1, OffshoreRegScoresPkg); }

bool TMainForm::is_LinearCalcPoints(const std::string& code) {
  return IsCalcPoints(code, 2, OffshoreRegScoresLinear);
}

bool TMainForm::is_Linear75CalcPoints(const std::string& code) {
  return IsCalcPoints(code, 3, OffshoreRegScoresLinear75);
}

bool TMainForm::is_PremialCalcPoints(const std::string& code) {
  return IsCalcPoints(code, 4, OffshoreRegScoresPremial);
}

bool TMainForm::is_OwnCalcPoints(const std::string& code) { return IsCalcPoints(code, 5, OffshoreRegScoresOwn); }

int SportPointsPrecision(const TMainForm& form) {
  const int digits = form.PointsDigits ? form.PointsDigits->Value() : 0;
  // A negative result still rounds by its size: RoundPointsHalfUp takes the absolute value, so -2
  // rounds to hundredths.
  if (digits != 0) return digits;
  if (form.RegScoresLinear && form.RegScoresLinear->Checked()) return -1;
  if (form.RegScoresPremial && form.RegScoresPremial->Checked()) return -1;
  return -2;
}
