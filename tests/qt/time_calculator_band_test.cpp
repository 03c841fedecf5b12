// The time calculator band in the main window: shown by its menu item with
// the focus in the hours, typing on either side rewrites the other, and the
// close button hides it again.
#include "qt/time_calculator_band.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "core/datetime.h"
#include "document/main_form.h"
#include "main_window_fixture.h"
#include "qt/main_window.h"
#include "qt/qtext.h"
#include "settings/setup_form.h"

namespace {

// The test's own settings, as the program has one settings form.
class TimeCalculatorBandTest : public MainWindowTest {
 protected:
  TSetupForm settings;

  QToolBar* Band() const { return window->findChild<QToolBar*>(QStringLiteral("TimeCalculatorBar")); }
  template <class W>
  W* Field(const char* name) const {
    return window->findChild<W*>(QString::fromLatin1(name));
  }
};

TEST_F(TimeCalculatorBandTest, TheMenuItemShowsTheBandAndTypingConvertsBothWays) {
  form->ETCalcDigits->SetValue(2);
  // Not shown at the start (nor made until it is first shown).
  EXPECT_TRUE(Band() == nullptr || !Band()->isVisible());
  QAction* item = window->ActionOf(form->TimeCalculatorItem);
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  ASSERT_NE(Band(), nullptr);
  EXPECT_TRUE(Band()->isVisible());
  EXPECT_TRUE(item->isChecked());
  auto* hours = Field<QLineEdit>("CalcTime");
  ASSERT_NE(hours, nullptr);
  EXPECT_TRUE(hours->hasFocus());

  // The user turns the spin fields: the hours follow.
  const std::pair<const char*, int> turned[] = {{"CalcDay", 1}, {"CalcHour", 2}, {"CalcMin", 30}};
  for (const auto& [name, value] : turned) {
    auto* spin = Field<QSpinBox>(name);
    ASSERT_NE(spin, nullptr) << name;
    spin->setFocus();
    spin->setValue(value);
  }
  EXPECT_EQ(FromQ(hours->text()), "26" + std::string(1, SystemLocale().DecimalSeparator) + "50");

  // The user types the hours: the fields follow, the typed text stays.
  hours->setFocus();
  hours->selectAll();
  for (const QChar typed : QStringLiteral("12.25")) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(typed));
    QApplication::sendEvent(hours, &press);
  }
  EXPECT_EQ(Field<QSpinBox>("CalcDay")->value(), 0);
  EXPECT_EQ(Field<QSpinBox>("CalcHour")->value(), 12);
  EXPECT_EQ(Field<QSpinBox>("CalcMin")->value(), 15);
  EXPECT_EQ(hours->text(), QStringLiteral("12.25"));
  EXPECT_FALSE(form->IsChanged->Checked());

  Field<QPushButton>("ClosePanelButton")->click();
  EXPECT_FALSE(Band()->isVisible());
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(form->PanelTimeCalculator->Visible);
}

}  // namespace
