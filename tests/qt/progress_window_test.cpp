#include "qt/progress_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

#include "qt/qtext.h"
#include "qt_app.h"
#include "platform/progress_form.h"

TEST(ProgressWindow, FollowsTheModelThroughATwoLevelRun) {
  TestApp();
  ProgressWindow* window = InstallProgressWindow(nullptr);
  TProgressForm& form = ProgressForm();
  form.Header1.Caption = "Пересчёт результатов";
  form.Header2.Caption = "Класс Лазер";
  form.Header3.Caption = "";

  BeginGlobalProgress();
  form.GlobalProgressBar.Max = 3;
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
