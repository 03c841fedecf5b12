/*
 * Checks the helpers that put controls on a form in one call. Each helper is run on a small form
 * or grid, and the tests then read the children, their start values and their order, since later
 * code reaches the controls through those.
 */
#include "platform/form_build.h"
#include "platform/grid_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives the direct children in stored order, so a test can compare order as well as presence.
std::vector<std::string> ChildNames(const TComponent& parent) {
  std::vector<std::string> names;
  for (const auto& child : parent.Children()) names.push_back(child->Name);
  return names;
}

}  // namespace

// A choice is stored frame first, its panel after it, and the radio buttons
// on the panel exclude each other but not a radio button of another choice.
TEST(FormBuildTest, ChoiceFramesItsOwnPanel) {
  TForm form("Form");
  TRadioGroup* first = nullptr;
  TRadioGroup* second = nullptr;
  // The pointer is passed by reference and filled with the new frame, while the return value is
  // the panel that takes the buttons.
  TPanel* a = AddChoice(&form, first, "First", "Первый", "FirstPanel");
  TPanel* b = AddChoice(&form, second, "Second", "Второй", "SecondPanel");
  EXPECT_EQ(ChildNames(form), (std::vector<std::string>{"First", "FirstPanel", "Second", "SecondPanel"}));
  EXPECT_EQ(first->ButtonsPanel, a);
  EXPECT_EQ(second->ButtonsPanel, b);

  auto* a1 = a->Add<TRadioButton>("A1");
  auto* a2 = a->Add<TRadioButton>("A2");
  auto* b1 = b->Add<TRadioButton>("B1");
  a1->SetChecked(true);
  b1->SetChecked(true);
  a2->SetChecked(true);
  EXPECT_FALSE(a1->Checked());
  EXPECT_TRUE(b1->Checked());
}

TEST(FormBuildTest, ControlsStartAsAsked) {
  TForm form("Form");
  TCheckBox* on = AddCheck(&form, "On", "вкл", true);
  TCheckBox* off = AddCheck(&form, "Off", "выкл", false);
  EXPECT_TRUE(on->Checked());
  EXPECT_FALSE(off->Checked());

  // The 9 is the upper limit and the 4 the start value. The lower limit is 0, as the two values
  // set below show: 12 becomes 9 and -1 becomes 0.
  TAdvSpinEdit* spin = AddSpin(&form, "Spin", "число", 9, 4);
  EXPECT_EQ(spin->Value(), 4);
  spin->SetValue(12);
  EXPECT_EQ(spin->Value(), 9);
  spin->SetValue(-1);
  EXPECT_EQ(spin->Value(), 0);

  // Gives back the control it was handed, with its own type, so it can wrap an Add. A hidden
  // control is still found by name.
  TLabel* hidden = Hidden(form.Add<TLabel>("Hidden"));
  EXPECT_FALSE(hidden->Visible);
  EXPECT_EQ(form.Find<TLabel>("hidden"), hidden);
}

TEST(FormBuildTest, HeadersFillTheFirstRowFromTheGivenColumn) {
  TAdvStringGrid grid("Grid", 4, 2);
  // Two titles from column 1 fill columns 1 and 2; columns 0 and 3 stay untouched.
  SetHeaders(grid, 1, {"Название", "Файл"});
  EXPECT_EQ(grid.Cells(0, 0), "");
  EXPECT_EQ(grid.Cells(1, 0), "Название");
  EXPECT_EQ(grid.Cells(2, 0), "Файл");
  EXPECT_EQ(grid.Cells(3, 0), "");
}
