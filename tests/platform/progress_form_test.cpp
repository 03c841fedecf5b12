#include "platform/progress_form.h"

#include <gtest/gtest.h>

#include "platform/window_layout.h"

namespace {

// Drives the one progress window with a hand-set clock and records what the
// view was asked to show.
class ProgressFormTest : public testing::Test {
 protected:
  void SetUp() override {
    savedClock = form().Clock;
    form().Clock = [this] { return now; };
    shown = form().OnUpdate.Connect([this](const TProgressForm& f, bool) { shownStates.push_back(f.Visible); });
    saved = Screen();
    Screen().ScreenWidth = [] { return 1280; };
    Screen().TextWidth = [](const std::string& text, bool) { return static_cast<int>(text.size()) * 10; };
  }
  void TearDown() override {
    EndGlobalProgress();
    shown.Disconnect();
    // The clock reads this fixture: it must not outlive it.
    form().Clock = savedClock;
    form().Header1.Caption = form().Header2.Caption = form().Header3.Caption = "";
    Screen() = saved;
  }
  static TProgressForm& form() { return ProgressForm(); }

  double now = 1000;
  std::vector<bool> shownStates;
  Connection shown;
  ScreenHooks saved;
  std::function<double()> savedClock;
};

}  // namespace

TEST_F(ProgressFormTest, StageShowsCountsAndHidesWithBusyCursor) {
  form().Header1.Caption = "Сохранение";
  BeginProgress();
  EXPECT_TRUE(form().Visible);
  EXPECT_TRUE(BusyCursorOn());
  form().ProgressBar.Max = 3;
  now += 90;
  form().ProgressNext(1);
  form().ProgressNext(1);
  EXPECT_EQ(form().ProgressBar.Position, 2);
  EXPECT_EQ(form().Time.Caption, "1.50");
  EndProgress();
  EXPECT_FALSE(form().Visible);
  EXPECT_FALSE(BusyCursorOn());
  EXPECT_EQ(form().ProgressBar.Position, 3);
  EXPECT_FALSE(shownStates.empty());
  EXPECT_FALSE(shownStates.back());
}

TEST_F(ProgressFormTest, StagesInsideTwoLevelProgressKeepTheWindow) {
  BeginGlobalProgress();
  form().GlobalProgressBar.Max = 3;
  EXPECT_TRUE(form().GlobalTime.Visible);
  for (int item = 0; item < 2; ++item) {
    form().GlobalProgressNext(1);
    form().Header1.Caption = std::string(200, 'x');  // would widen the window if re-created
    BeginProgress();
    EXPECT_EQ(form().Width, 500);
    form().ProgressBar.Max = 10;
    form().SetProgress(4);
    now += 60;
    form().ProgressNext(1);
    EndProgress();
    EXPECT_TRUE(form().Visible);
    EXPECT_TRUE(BusyCursorOn());
    EXPECT_EQ(form().ProgressBar.Position, 5);  // unchanged by EndProgress
  }
  // The stage clock restarts per item, the overall one does not.
  EXPECT_EQ(form().Time.Caption, "1.00");
  EXPECT_EQ(form().GlobalTime.Caption, "2.00");
  EXPECT_EQ(form().GlobalProgressBar.Position, 2);
  EndGlobalProgress();
  EXPECT_FALSE(form().Visible);
  EXPECT_FALSE(form().GlobalProgressBar.Visible);
  EXPECT_FALSE(BusyCursorOn());
}

TEST_F(ProgressFormTest, WidthFollowsTheHeaderLines) {
  struct Case {
    std::string h1, h2;
    int width;
  };
  // Text 10 px a character; 30 px of margin; at least 500, at most screen - 10.
  for (const Case& c : {Case{"Короткий", "", 500}, Case{std::string(60, 'a'), "", 630},
                        Case{"", std::string(60, 'b'), 654}, Case{std::string(500, 'c'), "", 1270}}) {
    form().Header1.Caption = c.h1;
    form().Header2.Caption = c.h2;
    BeginProgress();
    EXPECT_EQ(form().Width, c.width) << c.h1.size() << "/" << c.h2.size();
    EndProgress();
  }
}
