// The time calculator band: the two conversions, each side rewriting the
// other only, and the item that shows and hides the band.
#include "shell/time_calculator.h"

#include "core/datetime.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "settings_fixture.h"

namespace {

class TimeCalculatorTest : public SettingsTest {
 protected:
  TTimeCalculatorControls c;
  void SetUp() override {
    SettingsTest::SetUp();
    c = TimeCalculatorControls(form);
    ASSERT_TRUE(c.CalcDay && c.CalcHour && c.CalcMin && c.CalcSec && c.CalcTime && c.ClosePanelButton);
  }
  std::string Decimal(const std::string& whole, const std::string& fraction) const {
    return whole + SystemLocale().DecimalSeparator + fraction;
  }
  std::vector<int> Fields() const {
    return {c.CalcDay->Value(), c.CalcHour->Value(), c.CalcMin->Value(), c.CalcSec->Value()};
  }
};

TEST_F(TimeCalculatorTest, DaysHoursMinutesAndSecondsBecomeDecimalHoursAndBack) {
  SetElapsedTimeDigits(2);
  c.CalcDay->SetValue(1);
  c.CalcHour->SetValue(2);
  c.CalcMin->SetValue(30);
  c.CalcSec->SetValue(0);
  EXPECT_EQ(c.CalcTime->Text(), Decimal("26", "50"));

  c.CalcTime->SetText("");
  EXPECT_EQ(Fields(), (std::vector<int>{0, 0, 0, 0}));
  c.CalcTime->SetText("26.5");
  EXPECT_EQ(Fields(), (std::vector<int>{1, 2, 30, 0}));
  // The side the user changed keeps its text: the number is not rewritten
  // with the regatta's decimals while it is typed.
  EXPECT_EQ(c.CalcTime->Text(), "26.5");
}

TEST_F(TimeCalculatorTest, ConversionsFollowTheRegattaDigitsAndReadHoursLeniently) {
  struct Case {
    std::string typed;
    std::vector<int> fields;
  } cases[] = {
      {"1,5", {0, 1, 30, 0}},         // the comma as separator
      {"49.25", {2, 1, 15, 0}},       // whole days split off
      {"abc", {0, 0, 0, 0}},          // no number reads as 0
      {"-3", {0, 0, 0, 0}},           // a negative duration stays within the fields
  };
  for (const Case& one : cases) {
    c.CalcTime->SetText(one.typed);
    EXPECT_EQ(Fields(), one.fields) << one.typed;
  }

  SetElapsedTimeDigits(4);
  c.CalcSec->SetValue(30);
  EXPECT_EQ(c.CalcTime->Text(), Decimal("0", "0083"));
  SetElapsedTimeDigits(0);
  c.CalcMin->SetValue(40);
  EXPECT_EQ(c.CalcTime->Text(), "1");
}

TEST_F(TimeCalculatorTest, TheMenuItemAndTheCloseButtonShowAndHideTheBand) {
  ASSERT_TRUE(TimeCalculatorPanel() && TimeCalculatorItem() && TimeCalculatorMenuItem());
  EXPECT_FALSE(TimeCalculatorPanel()->Visible);

  TimeCalculatorItem()->Click();
  EXPECT_TRUE(TimeCalculatorPanel()->Visible);
  EXPECT_TRUE(TimeCalculatorItem()->Checked);
  EXPECT_TRUE(TimeCalculatorMenuItem()->Checked);
  EXPECT_EQ(FocusRequest(), c.CalcTime);

  ClearFocusRequest();
  c.ClosePanelButton->Click();
  EXPECT_FALSE(TimeCalculatorPanel()->Visible);
  EXPECT_FALSE(TimeCalculatorItem()->Checked);
  EXPECT_FALSE(TimeCalculatorMenuItem()->Checked);
  EXPECT_EQ(FocusRequest(), nullptr);

  TimeCalculatorMenuItem()->Click();
  EXPECT_TRUE(TimeCalculatorPanel()->Visible);
  EXPECT_TRUE(TimeCalculatorItem()->Checked);
}

TEST_F(TimeCalculatorTest, UsingTheCalculatorLeavesTheRegattaUnchanged) {
  ShowRegattaControls(true);
  SetChanged(false);
  c.CalcHour->SetValue(5);
  c.CalcTime->SetText("7.5");
  EXPECT_FALSE(IsChanged());
}

}  // namespace
