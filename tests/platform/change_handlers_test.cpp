#include "platform/change_handlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls.h"

namespace {

// A group of radio buttons tells every change to each button; the tick
// handler runs once per pick, for the button that became ticked, whichever
// button was ticked before.
TEST(ChangeHandlersTest, TickHandlerRunsOnlyForTheButtonTicked) {
  TForm form("Dialog");
  auto* box = form.Add<TGroupBox>("System");
  auto* linear = box->Add<TRadioButton>("Linear");
  auto* own = box->Add<TRadioButton>("Own");
  std::vector<std::string> ticked;
  for (TCustomRadioButton* radio : {static_cast<TCustomRadioButton*>(linear), static_cast<TCustomRadioButton*>(own)})
    OnTickOf(radio, [&ticked, radio] { ticked.push_back(radio->Name); });
  linear->SetChecked(true);
  own->SetChecked(true);
  own->SetChecked(true);  // no change
  linear->SetChecked(true);
  EXPECT_EQ(ticked, (std::vector<std::string>{"Linear", "Own", "Linear"}));
}

// A control that has a handler of its own keeps it; a missing control is
// passed over.
TEST(ChangeHandlersTest, ControlsOwnHandlerWins) {
  TForm form("Dialog");
  auto* edit = form.Add<TEdit>("Name");
  auto* radio = form.Add<TRadioButton>("Pick");
  std::vector<std::string> calls;
  edit->OnChange = [&calls](TComponent&) { calls.push_back("own edit"); };
  radio->OnChange = [&calls](TComponent&) { calls.push_back("own radio"); };
  OnChangeOf(edit, [&calls] { calls.push_back("added edit"); });
  OnTickOf(radio, [&calls] { calls.push_back("added radio"); });
  OnChangeOf(nullptr, [&calls] { calls.push_back("nothing"); });
  OnTickOf(nullptr, [&calls] { calls.push_back("nothing"); });
  edit->SetText("x");
  radio->SetChecked(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"own edit", "own radio"}));

  auto* plain = form.Add<TCheckBox>("Plain");
  OnChangeOf(plain, [&calls] { calls.push_back("added check"); });
  plain->SetChecked(true);
  plain->SetChecked(false);
  EXPECT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls.back(), "added check");
}

}  // namespace
