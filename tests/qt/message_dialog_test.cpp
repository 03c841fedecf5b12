/*
 * Runs the message box in its real modal loop and answers it from inside. Request builds what the
 * box is to show, WhenModalShown leaves a callback that acts as the user once the box is up, and
 * Run returns the answer. The callback has to be set before Run, and what it sees of the open box
 * is kept in locals and checked afterwards. The fade tests use ManualTimers in place of a clock,
 * while the size and mark-up tests read the box without running it.
 */
#include "qt/message_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>

#include "platform/scripted_presenter.h"
#include "platform/timer.h"
#include "qt/qt_presenter.h"
#include "qt/qtext.h"
#include "qt_app.h"
#include "platform/message_form.h"

namespace {

struct ButtonCase {
  int buttons;
  const char* click;  // object name of the button pressed; "" presses Enter
  int expected;
  const char* focused;
  // Must be listed in alphabetical order, as VisibleButtons sorts the names it finds.
  std::vector<const char*> shown;
};

// Leaves the no-more box and the auto-close at their defaults, which other tests here rely on
// being off.
MessageRequest Request(int buttons, std::string text = "Удалить гонку?") {
  MessageRequest request;
  request.caption = "TillerScores: Внимание";
  request.text = std::move(text);
  request.picture = "WARNING";
  request.buttons = buttons;
  return request;
}

std::vector<std::string> VisibleButtons(QWidget* dialog) {
  std::vector<std::string> names;
  for (auto* button : dialog->findChildren<QPushButton*>())
    if (!button->isHidden()) names.push_back(button->objectName().toStdString());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(MessageDialog, ButtonSetsAnswerWithTheirResultsAndFocus) {
  TestApp();
  // Focus starts on Cancel where the set has one: Enter on set 3 gives mrCancel, but on set 4,
  // which has only Yes and No, it gives mrYes. A set comes up once for each way it is answered.
  const std::vector<ButtonCase> cases = {
      {0, "OkButton", mrOk, "OkButton", {"OkButton"}},
      {1, "YesButton", mrYes, "CancelButton", {"CancelButton", "YesButton"}},
      {1, "CancelButton", mrCancel, "CancelButton", {"CancelButton", "YesButton"}},
      {3, "NoButton", mrNo, "CancelButton", {"CancelButton", "NoButton", "YesButton"}},
      {3, "", mrCancel, "CancelButton", {"CancelButton", "NoButton", "YesButton"}},  // Enter answers Cancel
      {4, "NoButton", mrNo, "YesButton", {"NoButton", "YesButton"}},
      {4, "", mrYes, "YesButton", {"NoButton", "YesButton"}},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "set " << c.buttons << " click '" << c.click << "'");
    MessageDialog dialog(Request(c.buttons));
    std::string focused;
    std::vector<std::string> shown;
    WhenModalShown([&](QWidget* modal) {
      shown = VisibleButtons(modal);
      // Read before the press, which closes the box and takes the focus away.
      if (QWidget* focus = QApplication::focusWidget()) focused = focus->objectName().toStdString();
      if (*c.click)
        modal->findChild<QPushButton*>(QLatin1String(c.click))->click();
      else
        PressKey(QApplication::focusWidget(), Qt::Key_Return);
    });
    const MessageAnswer answer = dialog.Run();
    EXPECT_EQ(answer.result, c.expected);
    EXPECT_EQ(focused, c.focused);
    EXPECT_EQ(shown, std::vector<std::string>(c.shown.begin(), c.shown.end()));
  }
}

TEST(MessageDialog, EscapeAnswersNoForYesNoAndCancelOtherwise) {
  TestApp();
  // Set 4 has no Cancel button, so Escape there must answer No. The first pair is spelled out to
  // give the list its element type.
  for (auto [buttons, expected] : {std::pair{4, mrNo}, {3, mrCancel}, {1, mrCancel}}) {
    MessageDialog dialog(Request(buttons));
    WhenModalShown([](QWidget* modal) { PressKey(modal, Qt::Key_Escape); });
    EXPECT_EQ(dialog.Run().result, expected) << "set " << buttons;
  }
}

TEST(MessageDialog, NoMoreBoxIsReportedOnlyWhenShownAndTicked) {
  TestApp();
  MessageRequest request = Request(4);
  request.showNoMore = true;
  MessageDialog dialog(request);
  WhenModalShown([](QWidget* modal) {
    auto* box = modal->findChild<QCheckBox*>(QStringLiteral("NoMore"));
    ASSERT_TRUE(box && box->isVisible() && !box->isChecked());
    box->setChecked(true);
    modal->findChild<QPushButton*>(QStringLiteral("YesButton"))->click();
  });
  const MessageAnswer answer = dialog.Run();
  EXPECT_EQ(answer.result, mrYes);
  EXPECT_TRUE(answer.noMore);

  // The check box exists in this box too but is hidden, and the answer then reports false.
  MessageDialog plain(Request(0));
  WhenModalShown([](QWidget* modal) {
    EXPECT_TRUE(modal->findChild<QCheckBox*>(QStringLiteral("NoMore"))->isHidden());
    modal->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
  });
  EXPECT_FALSE(plain.Run().noMore);
}

TEST(MessageDialog, AutoCloseFadesAndAnswersCancel) {
  TestApp();
  MessageRequest request = Request(4);
  request.autoCloseSeconds = 1;
  ManualTimers timers;
  MessageDialog dialog(request, nullptr, timers.Factory());
  ASSERT_EQ(timers.size(), 1u);
  ManualTimer& fade = timers[0];
  EXPECT_EQ(fade.IntervalMs(), MessageDialog::kFadeTickMs);
  std::vector<double> opacity;
  std::vector<int> remaining;
  bool openBeforeTheLastTick = false;
  WhenModalShown([&](QWidget* modal) {
    // A second of ticks: the window fades step by step and closes at the end.
    for (int tick = 0; tick < 1000 / MessageDialog::kFadeTickMs; ++tick) {
      // Overwritten on each pass, so after the loop it tells whether the box was still open just
      // before the last tick.
      openBeforeTheLastTick = modal->isVisible();
      ASSERT_TRUE(fade.Fire()) << tick;
      opacity.push_back(dialog.windowOpacity());
      remaining.push_back(dialog.RemainingMs());
    }
  });
  // Running out of time answers Cancel even though set 4 has no such button.
  EXPECT_EQ(dialog.Run().result, mrCancel);
  ASSERT_EQ(opacity.size(), 10u);
  EXPECT_TRUE(openBeforeTheLastTick);
  EXPECT_TRUE(std::is_sorted(opacity.rbegin(), opacity.rend())) << "never brightens";
  EXPECT_LT(opacity[4], 0.8);
  // Index 4 is the fifth tick: 1000 ms less five ticks of 100 leaves 500.
  EXPECT_EQ(remaining[4], 500);
  EXPECT_LE(remaining.back(), 0);
  EXPECT_FALSE(fade.IsActive());
}

TEST(MessageDialog, WithoutAutoCloseNoFadeRuns) {
  TestApp();
  ManualTimers timers;
  MessageDialog dialog(Request(0), nullptr, timers.Factory());
  // Starts as true so that the check fails if the callback never runs. The timer is made even
  // without auto-close and is only left stopped.
  bool fadeRunning = true;
  WhenModalShown([&](QWidget* modal) {
    fadeRunning = timers[0].IsActive();
    modal->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
  });
  EXPECT_EQ(dialog.Run().result, mrOk);
  EXPECT_FALSE(fadeRunning);
  EXPECT_EQ(dialog.windowOpacity(), 1.0);
}

TEST(MessageDialog, SizesToTheTextWithinTheScreen) {
  TestApp();
  MessageDialog shortOne(Request(0, "Да"));
  EXPECT_EQ(shortOne.width(), 450);

  // Three hundred letters without a space offer no word break, so the box grows to its widest, 10
  // short of the screen.
  MessageDialog wide(Request(0, std::string(300, 'W')));
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  EXPECT_EQ(wide.width(), screen.width() - 10);

  std::string tall;
  // Four hundred lines, each ended by a carriage return, are meant to outgrow the screen, so the
  // height stops at the screen's less 20.
  for (int i = 0; i < 400; ++i) tall += "Строка\r";
  MessageDialog longOne(Request(0, tall));
  EXPECT_EQ(longOne.height(), screen.height() - 20);
  EXPECT_EQ(longOne.findChild<QTextBrowser*>(QStringLiteral("MessageText"))->verticalScrollBarPolicy(),
            Qt::ScrollBarAsNeeded);
}

TEST(MessageDialog, MarkupIsRenderedNotShownAsText) {
  TestApp();
  MessageDialog dialog(Request(0, "Файл <b>regatta.rgd</b> не найден"));
  const QString shown = dialog.findChild<QTextBrowser*>(QStringLiteral("MessageText"))->toPlainText();
  EXPECT_EQ(shown, ToQ("Файл regatta.rgd не найден"));
}

TEST(QtPresenter, MessageFormGoesThroughTheRealBox) {
  TestApp();
  QtPresenter presenter;
  ScopedPresenter scope(presenter);
  QString caption;
  WhenModalShown([&](QWidget* modal) {
    caption = modal->windowTitle();
    modal->findChild<QCheckBox*>(QStringLiteral("NoMore"))->setChecked(true);
    modal->findChild<QPushButton*>(QStringLiteral("YesButton"))->click();
  });
  // The button pressed comes back as the result, and the tick through the form's NoMore.
  EXPECT_EQ(MessageForm().SayMessage("Продолжить?", "em", 1), mrYes);
  EXPECT_TRUE(MessageForm().NoMore);
  EXPECT_EQ(caption, ToQ("TillerScores: Ошибка"));
}

namespace {

// A long notice (lines wider than the screen, more lines than fit) is read
// to its end: wrapped to the window, and scrolled where it is taller.
TEST(MessageDialog, ALongTextIsWholeOnScreenOrScrolledTo) {
  TestApp();
  std::string longLine = "Формат хранения данных изменен, при работе с этими же данными";
  // Each pass doubles the text and adds a space, so four passes give 16 copies of the sentence on
  // one line.
  for (int i = 0; i < 4; ++i) longLine += " " + longLine;
  std::string manyLines = "Внимание";
  for (int i = 0; i < 60; ++i) manyLines += "\n- добавлено поле " + std::to_string(i);
  for (const std::string& text : {longLine, longLine + "\n" + manyLines}) {
    SCOPED_TRACE(text.size());
    MessageDialog dialog(Request(0, text));
    dialog.show();
    QApplication::processEvents();
    auto* shown = dialog.findChild<QTextBrowser*>(QStringLiteral("MessageText"));
    ASSERT_NE(shown, nullptr);
    EXPECT_LE(dialog.height(), dialog.screen()->availableGeometry().height());
    const double whole = shown->document()->size().height();
    // The lowest point a reader can get to: what the viewport shows plus how far it scrolls. With
    // 300 visible and a maximum of 200 it is 500. The extra 1 below allows for a document height
    // that is a fraction, such as 500.6.
    const int reachable = shown->viewport()->height() + shown->verticalScrollBar()->maximum();
    EXPECT_GE(reachable + 1, whole);
    // With something left to scroll, a bar that is switched off would hide that there is more to
    // read.
    if (shown->verticalScrollBar()->maximum() > 0) {
      EXPECT_NE(shown->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    dialog.hide();
  }
}

}  // namespace
