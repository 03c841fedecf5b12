// The texts written where no form is at hand follow the newest form alive:
// a form made and dropped while another lives (a file read for an import, a
// benchmark's second form) hands them back to the one before it, and the
// regatta parameters that texts are written with stay the open regatta's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/datetime.h"
#include "core/time_text.h"
#include "document_fixture.h"

namespace {

using MainFormLifetime = DocumentTest;

std::string Hours(const char* digits) { return "26" + std::string(1, SystemLocale().DecimalSeparator) + digits; }

TEST_F(MainFormLifetime, TheFormBeforeTakesTheTextsBackWhenANewerOneGoes) {
  TMainForm& open = form;
  open.ETCalcDigits->SetValue(2);
  ASSERT_EQ(HmsTextToHours("26:30:0"), Hours("50"));

  {
    TMainForm passing;
    EXPECT_TRUE(IsNewestForm(passing));
    passing.ETCalcDigits->SetValue(4);
    EXPECT_EQ(HmsTextToHours("26:30:0"), Hours("5000"));
  }
  EXPECT_TRUE(IsNewestForm(open));
  EXPECT_EQ(HmsTextToHours("26:30:0"), Hours("50")) << "the open regatta's digits again";

  // The older form going first leaves the newer one followed.
  auto older = std::make_unique<TMainForm>();
  auto newer = std::make_unique<TMainForm>();
  older.reset();
  EXPECT_TRUE(IsNewestForm(*newer));
  newer.reset();
  EXPECT_TRUE(IsNewestForm(open));
}

}  // namespace

namespace {

// The same for the settings: a settings form made and dropped while the
// program's lives leaves dates written in the program's chosen format.
TEST_F(MainFormLifetime, TheSettingsBeforeTakeTheirPlaceBackWhenNewerOnesGo) {
  TDateTime day = 0;
  ASSERT_TRUE(TryEncodeDate(2026, 12, 17, day));
  settings.DDMM->SetChecked(true);
  const std::string chosen = FormatRegattaDate(day);
  {
    TSetupForm passing;
    passing.DDMMYYYY->SetChecked(true);
    EXPECT_NE(FormatRegattaDate(day), chosen);
  }
  EXPECT_EQ(FormatRegattaDate(day), chosen);
}

}  // namespace
