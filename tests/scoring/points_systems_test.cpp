// The scoring system of a cruising group by its code or the regatta
// default, and the digits of a sport run's points.
#include "document/document_fixture.h"
#include "scoring/points_systems.h"

namespace {

class PointsSystemsTest : public DocumentTest {};

// Each group code is put to all five system checks, so a case also fails when a second system
// claims the same code.
TEST_F(PointsSystemsTest, GroupCodeOrRegattaDefault) {
  NewRegatta(REGATTA_KIND_OFFSHORE);
  // Premial becomes the regatta default, which is why the blank codes below expect system 4.
  form.OffshoreRegScoresPremial->SetChecked(true);
  using Test = bool (TMainForm::*)(const std::string&);
  // The order follows the system numbers: tests[s] is the check for system s + 1.
  const Test tests[] = {&TMainForm::is_PkgCalcPoints, &TMainForm::is_LinearCalcPoints,
                        &TMainForm::is_Linear75CalcPoints, &TMainForm::is_PremialCalcPoints,
                        &TMainForm::is_OwnCalcPoints};
  // Blanks around a code are ignored, and 7 and 0 match no system instead of falling back to the
  // default.
  const struct {
    std::string code;
    int system;  // 1..5, 0 none
  } cases[] = {{"1", 1}, {"2", 2}, {" 3 ", 3}, {"4", 4}, {"5", 5}, {"7", 0}, {"0", 0}, {"", 4}, {"  ", 4}};
  for (const auto& c : cases)
    for (int s = 0; s < 5; ++s)
      EXPECT_EQ((form.*tests[s])(c.code), c.system == s + 1) << "code '" << c.code << "' system " << s + 1;
}

TEST_F(PointsSystemsTest, DigitsOfSportPoints) {
  NewRegatta(REGATTA_KIND_SPORT);
  const struct {
    TRadioButton* TParamsControls::*system;
    int setting;
    int digits;
  } cases[] = {
      {&TParamsControls::RegScoresLinear, 0, -1},        {&TParamsControls::RegScoresPremial, 0, -1},
      {&TParamsControls::RegScoresLinear75, 0, -2},      {&TParamsControls::RegScoresOwn, 0, -2},
      {&TParamsControls::RegScoresScira, 0, -2},         {&TParamsControls::RegScoresIdniyra, 0, -2},
      {&TParamsControls::RegScoresIdniyraLinear, 0, -2}, {&TParamsControls::RegScoresLinear, 2, 2},
      {&TParamsControls::RegScoresScira, -3, -3},
  };
  // A setting of 0 leaves the digits to the system, -1 or -2; another setting wins over it, as
  // linear with 2 gives 2.
  for (const auto& c : cases) {
    (form.*c.system)->SetChecked(true);
    form.PointsDigits->SetValue(c.setting);
    EXPECT_EQ(SportPointsPrecision(form), c.digits) << (form.*c.system)->Name << " " << c.setting;
  }
}

}  // namespace
