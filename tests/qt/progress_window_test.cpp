#include "qt/progress_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <functional>
#include <vector>

#include "qt/qtext.h"
#include "qt_app.h"
#include "platform/progress_form.h"

namespace {

// The progress model's clock, moved on by hand.
struct HandClock {
  double now = 100;
  std::function<double()> saved = ProgressForm().Clock;
  HandClock() {
    ProgressForm().Clock = [this] { return now; };
  }
  ~HandClock() { ProgressForm().Clock = saved; }
};

}  // namespace

TEST(ProgressWindow, FollowsTheModelThroughATwoLevelRun) {
  TestApp();
  HandClock clock;
  ProgressWindow* window = InstallProgressWindow(nullptr);
  TProgressForm& form = ProgressForm();
  form.Header1.Caption = "Пересчёт результатов";
  form.Header2.Caption = "Класс Лазер";
  form.Header3.Caption = "";

  BeginGlobalProgress();
  form.GlobalProgressBar.Max = 3;
  clock.now += 1;
  form.Repaint(true);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->findChild<QProgressBar*>(QStringLiteral("GlobalProgressBar"))->isVisible());
  EXPECT_EQ(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
            Qt::WaitCursor);

  form.GlobalProgressNext(1);
  BeginProgress();
  form.ProgressBar.Max = 4;
  form.ProgressNext(1);
  form.ProgressNext(1);
  EndProgress();  // inside a two-level run: nothing changes on screen
  window->Sync(form, true);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->findChild<QProgressBar*>(QStringLiteral("ProgressBar"))->value(), 2);
  EXPECT_EQ(window->findChild<QProgressBar*>(QStringLiteral("GlobalProgressBar"))->value(), 1);
  EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Header2"))->text(), ToQ("Класс Лазер"));
  EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("Header1"))->font().bold());
  EXPECT_GE(window->width(), 500);

  EndGlobalProgress();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  delete window;
  EXPECT_TRUE(form.OnUpdate.Empty());
}

// Work of a moment shows the busy cursor only; work that goes on past a
// quarter of a second shows the window at its next step, and every run
// counts its quarter from its own start.
TEST(ProgressWindow, ComesUpOnlyForWorkPastAQuarterOfASecond) {
  TestApp();
  HandClock clock;
  ProgressWindow* window = InstallProgressWindow(nullptr);
  TProgressForm& form = ProgressForm();
  form.Header1.Caption = "Пересчёт результатов";
  struct Step {
    double after;  // seconds since the run began
    bool shown;
  };
  for (const std::vector<Step>& run : {std::vector<Step>{{0.1, false}, {0.2, false}},
                                       std::vector<Step>{{0.1, false}, {0.3, true}, {0.6, true}},
                                       std::vector<Step>{{0.24, false}, {0.25, true}}}) {
    const double start = clock.now;
    BeginGlobalProgress();
    form.GlobalProgressBar.Max = 10;
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    for (const Step& step : run) {
      clock.now = start + step.after;
      form.GlobalProgressNext(1);
      EXPECT_EQ(window->isVisible(), step.shown) << step.after;
    }
    EndGlobalProgress();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    clock.now += 5;  // idle time between runs counts for none of them
  }
  delete window;
}
