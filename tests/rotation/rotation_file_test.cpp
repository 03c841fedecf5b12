// The fleet tables, boat sequences and saved variants this subsystem
// writes survive a save and a load byte for byte.
#include <gtest/gtest.h>

#include "core/random_pick.h"
#include "core/file_write.h"
#include "fleets/fleet_variant_menu.h"
#include "rotation/fleet_distribution.h"
#include "rotation/fleet_race_form.h"
#include "rotation/rotation_fixture.h"

namespace {

class RotationFileTest : public RotationTest {};

TEST_F(RotationFileTest, TablesSequencesAndVariantsReadBackAsWritten) {
  SeedRandomGenerator(5);
  TAdvStringGrid* grid = AddFleetClass("Optimist", {"A|#FF0000", "B|#00FF00", "C", "D"},
                                       {"a1", "b1", "c1", "d1", "a2", "b2", "c2", "d2"}, true);
  Answer(mrYes);
  AnswerName("День1");
  Answer(mrOk);
  ClassFleetCircleItemClick(form);
  ASSERT_EQ(Cell(grid, COL_FLEET, grid->FixedRows()), "A");
  Bind("Optimist");
  Answer(mrYes);
  presenter.AnswerModal([](TForm& dialog) {
    auto& d = static_cast<TFleetForm&>(dialog);
    d.YachtsMemo->SetLines({"11", "12", "13", "14", "15"});
    d.NumGroupRaces->SetValue(2);
    d.RecalcButton->Click();
    d.SaveButton->Click();
    return d.ModalResult;
  });
  CircleFleetCalcClick(form);
  ASSERT_EQ(FieldCount(Cell(grid, COL_SAIL, grid->FixedRows()), ","), 4);

  // As a file that was saved and opened again would have them.
  grid->AutoNumberCol(COL_NN);
  SetChanged(false);
  const std::string first = scratch.Path("first.rgd"), second = scratch.Path("second.rgd");
  ASSERT_TRUE(SaveRegatta(first));
  ASSERT_TRUE(LoadRegatta(first));
  ASSERT_TRUE(SaveRegatta(second));
  std::string a, b;
  ASSERT_TRUE(ReadFileBytes(first, a, 1u << 24));
  ASSERT_TRUE(ReadFileBytes(second, b, 1u << 24));
  EXPECT_TRUE(a == b) << "the second file differs from the first";
  EXPECT_NE(a.find("FleetTable"), std::string::npos);
  EXPECT_NE(a.find("CurrentFleetVariant=День1"), std::string::npos);

  // The loaded variant still finds every participant by its new sail cell.
  Bind("Optimist");
  const size_t before = presenter.messages.size();
  SetFleetVariant("День1,", "Optimist");
  EXPECT_EQ(presenter.messages.size(), before);
  EXPECT_EQ(Cell(ShownClassGrid(), COL_FLEET, ShownClassGrid()->FixedRows()), "A");
}

// The variants submenu ticks the variant the opened file was using, not
// the one in use before it was opened.
TEST_F(RotationFileTest, TheSubmenuTicksTheOpenedFilesVariant) {
  AddFleetClass("Optimist", {"A", "B"}, {"a1", "b1", "a2"});
  for (const char* name : {"Утро", "Вечер"}) {
    Answer(mrYes);
    AnswerName(name);
    Answer(mrOk);
    ClassFleetCircleItemClick(form);
  }
  ASSERT_EQ(FleetVariant(), "Вечер");
  const std::string path = scratch.Path("variants.rgd");
  ASSERT_TRUE(SaveRegatta(path));

  const auto ticked = [this] {
    std::vector<std::string> names;
    const TMenuItem* variants = Regatta().MenuItems().FleetsSelectMenu;
    for (int i = 0; i < variants->Count(); ++i) {
      const TMenuItem* item = variants->Items(i);
      if (item->Visible && item->Checked) names.push_back(item->Caption);
    }
    return names;
  };
  TMenuItem* morning = Regatta().MenuItems().FleetsSelectMenu->Items(0);
  ASSERT_EQ(morning->Caption, "Утро");
  SelectFleetVariant(form, *morning);
  ASSERT_EQ(ticked(), Strings{"Утро"});

  SetChanged(false);
  ASSERT_TRUE(LoadRegatta(path));
  EXPECT_EQ(FleetVariant(), "Вечер");
  EXPECT_EQ(ticked(), Strings{"Вечер"});
}

}  // namespace
