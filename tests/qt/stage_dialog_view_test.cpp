// The cup's stage dialog on screen: it fits a small screen with its grids
// one above the other and side by side, its design button turns the
// splitter, and a drag of the splitter is kept for the next showing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSplitter>

#include "cup/stage_form.h"
#include "dialog_fit.h"
#include "document/race_columns.h"
#include "empty_regatta_fixture.h"
#include "platform/split_panel.h"
#include "platform/window_layout.h"
#include "qt/form_dialog.h"
#include "qt/qtext.h"

namespace {

struct StageDialogView : EmptyRegattaFixture {
  void SetUp() override {
    StartRegatta(REGATTA_KIND_KUBOK);
    main.ClassNames = {"Лазер", "Оптимист"};
    LayoutRegistry().EraseAll();
  }
  void TearDown() override { LayoutRegistry().EraseAll(); }
  static QSplitter* Splitter(FormDialog& dialog) {
    for (QSplitter* split : dialog.findChildren<QSplitter*>())
      if (split->objectName() == QLatin1String("PanelBottom")) return split;
    return nullptr;
  }
};

TEST_F(StageDialogView, FitsASmallScreenInBothArrangements) {
  TRegatsForm form(main);
  FormDialog dialog(form, nullptr);
  const std::vector<const char*> shown = {"RegataName", "OpenButton", "RegataClasses", "LoadResultsButton",
                                          "CalcButton", "FinishProtocol", "VDesignButton", "ConfirmButton",
                                          "CloseButton"};
  ExpectDialogFits(dialog, shown);
  QSplitter* split = Splitter(dialog);
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(split->orientation(), Qt::Vertical);

  form.VDesignButton->Click();
  dialog.PullAll();
  QApplication::processEvents();
  EXPECT_EQ(split->orientation(), Qt::Horizontal) << "the design button turns the splitter";
  std::vector<const char*> sideBySide = shown;
  sideBySide[6] = "HDesignButton";
  ExpectDialogFits(dialog, sideBySide);
  const QRect classes(split->widget(0)->mapTo(&dialog, QPoint()), split->widget(0)->size());
  const QRect results(split->widget(1)->mapTo(&dialog, QPoint()), split->widget(1)->size());
  EXPECT_LT(classes.right(), results.left());
}

TEST_F(StageDialogView, ADraggedSplitterIsKeptAndGivenBack) {
  {
    TRegatsForm form(main);
    FormDialog dialog(form, nullptr);
    dialog.resize(1000, 660);
    dialog.show();
    QApplication::processEvents();
    QSplitter* split = Splitter(dialog);
    ASSERT_NE(split, nullptr);
    // The user drags the border 30 pixels up.
    QSplitterHandle* handle = split->handle(1);
    const QPoint from = handle->rect().center();
    const QPoint to = from - QPoint(0, 30);
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
      QMouseEvent event(type, at, handle->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
      QApplication::sendEvent(handle, &event);
    };
    const int before = split->sizes()[0];
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_NEAR(split->sizes()[0], before - 30, 2);
    EXPECT_EQ(form.PanelBottom->FirstPaneHeight, split->sizes()[0]);
    EXPECT_EQ(LayoutRegistry().Read("RegatsForm", "PanelClassesHeightH"), form.PanelBottom->FirstPaneHeight)
        << "kept at once";
  }
  const int kept = LayoutRegistry().Read("RegatsForm", "PanelClassesHeightH").value_or(0);
  TRegatsForm form(main);
  FormDialog dialog(form, nullptr);
  dialog.resize(1000, 660);
  dialog.show();
  QApplication::processEvents();
  dialog.PullAll();
  QApplication::processEvents();
  EXPECT_NEAR(Splitter(dialog)->sizes()[0], kept, 2) << "the next showing gives the pane its kept height";
}

// A marked button and the message are drawn red and bold.
TEST_F(StageDialogView, MarksShowRedAndBold) {
  TRegatsForm form(main);
  FormDialog dialog(form, nullptr);
  dialog.show();
  QApplication::processEvents();
  auto* calc = dialog.findChild<QWidget*>(QLatin1String("CalcButton"));
  ASSERT_NE(calc, nullptr);
  EXPECT_FALSE(calc->font().bold());
  form.SetReloadNeeded(form.CalcButton, true);
  dialog.PullAll();
  EXPECT_TRUE(calc->font().bold());
  EXPECT_EQ(calc->palette().color(QPalette::ButtonText), QColor(Qt::red));
  auto* message = dialog.findChild<QLabel*>(QLatin1String("LabelErr"));
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->isVisibleTo(&dialog));
  EXPECT_NE(FromQ(message->text()).find("Необходимо загрузить результаты"), std::string::npos);
  EXPECT_EQ(message->palette().color(QPalette::WindowText), QColor(Qt::red));
  form.SetReloadNeeded(form.CalcButton, false);
  dialog.PullAll();
  EXPECT_FALSE(calc->font().bold()) << "the mark goes with the step taken";
}

}  // namespace
