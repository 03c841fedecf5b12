// The country column as participant name: the countries become names, and
// the protocols and fleet variants follow them.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "platform/grid_table.h"
#include "sailor_command_fixture.h"
#include "settings/setup_form.h"

namespace {

// Turns on the option that puts a participant's name in the country column and checks that the
// places holding the old country change with it. Setup gives one entry a two-line crew and the
// other none, and repeats their countries in a race protocol and a fleet variant row. The
// conversion runs from the checkbox when automatic recalculation is on, and otherwise when it is
// applied explicitly.
class CountryAsNameTest : public SailorCommandTest {
 protected:
  int race = 0;
  bool autoRecalc = false;
  void SetUp() override {
    // The setting outlives a single test, so its value is kept here and put back in TearDown.
    autoRecalc = Settings().AutoRecalc->Checked();
    SailorCommandTest::SetUp();
    SetEntry(laser, 0, "RUS", "101", "", "Иванов" + WRAPDELIMITER + "Петров");
    SetEntry(laser, 1, "UKR", "202", "", "");
    race = AddRace();
    RacesGrid()->SetCells(COL_FINISH, race,
                             Protocol({Line({"Лазер", "RUS", "101", "1"}), Line({"Лазер", "UKR", "202", "2"})}));
    TAdvStringGrid& variants = *FleetsGrid();
    variants.SetColCount(5);
    variants.SetRowCount(2);
    for (int c = 0; c < 5; ++c) variants.SetCells(c, 1, std::vector<std::string>{"Лазер", "RUS", "101", "Иванов", "1"}[c]);
    Settings().AutoRecalc->SetChecked(true);
  }
  void TearDown() override {
    Settings().AutoRecalc->SetChecked(autoRecalc);
    SailorCommandTest::TearDown();
  }
  std::string Finish() { return RacesGrid()->Cells(COL_FINISH, race); }
};

// The first crew line replaces the country: RUS becomes "Иванов" and "Петров" is not used. The
// entry without a crew gets an empty country, and its protocol line must follow, or it would no
// longer match the entry.
TEST_F(CountryAsNameTest, CountriesBecomeHelmsmenAndTheProtocolsFollow) {
  presenter.AnswerMessage(mrYes);
  CountryAsNameBox().SetChecked(true);
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_EQ(Cell(COL_COUNTRY, 0), "Иванов");
  EXPECT_EQ(Cell(COL_COUNTRY, 1), "");
  EXPECT_EQ(Finish(), Protocol({Line({"Лазер", "Иванов", "101", "1"}), Line({"Лазер", "", "202", "2"})}));
  EXPECT_EQ(FleetsGrid()->Cells(1, 1), "Иванов");
  EXPECT_TRUE(IsChanged());

  // A second run changes nothing; switching off keeps the names.
  const std::string before = Finish();
  ApplyCountryAsName();
  EXPECT_EQ(Finish(), before);
  CountryAsNameBox().SetChecked(false);
  EXPECT_EQ(Cell(COL_COUNTRY, 0), "Иванов");
}

TEST_F(CountryAsNameTest, NoSwitchesTheOptionOffAndConvertsNothing) {
  presenter.AnswerMessage(mrNo);
  CountryAsNameBox().SetChecked(true);
  EXPECT_FALSE(CountryAsNameBox().Checked());
  EXPECT_EQ(Cell(COL_COUNTRY, 0), "RUS");
}

TEST_F(CountryAsNameTest, WithoutAutomaticRecalculationItWaitsForApply) {
  // This has to come before the box is checked, because checking it is what would start the
  // conversion.
  Settings().AutoRecalc->SetChecked(false);
  presenter.AnswerMessage(mrYes);
  CountryAsNameBox().SetChecked(true);
  EXPECT_EQ(Cell(COL_COUNTRY, 0), "RUS");
  ApplyCountryAsName();
  EXPECT_EQ(Cell(COL_COUNTRY, 0), "Иванов");
  EXPECT_EQ(Finish(), Protocol({Line({"Лазер", "Иванов", "101", "1"}), Line({"Лазер", "", "202", "2"})}));
}

}  // namespace
