// The federation exchange dialog on screen: its job starts once the window
// is shown, the status line takes its colour, it fits a 1024x700 screen,
// and a scorer reaches both pages and every control with the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "core/presenter.h"
#include "dialog_fit.h"
#include "document/race_columns.h"
#include "empty_regatta_fixture.h"
#include "exchange/vfps_form.h"
#include "qt/form_dialog.h"
#include "qt/qtext.h"
#include "tab_walk.h"

namespace {

class ExchangeDialogView : public EmptyRegattaFixture {
 protected:
  void SetUp() override {
    StartRegatta(REGATTA_KIND_SPORT);
    main.RegId->SetText("17");
    main.RegUmpair->SetText("Судьев");
  }
  // Shows the dialog and lets the event loop turn until its job has run.
  static void ShowAndSettle(FormDialog& dialog) {
    dialog.show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
};

// Without the service's address the send reports its failure in red, after
// it prepared the results, and only once however often the window is
// activated.
TEST_F(ExchangeDialogView, TheJobRunsOnceShownAndColoursTheStatus) {
  TLoadVFPS form(main);
  form.Job = TVfpsJob::Post;
  FormDialog dialog(form);
  ShowAndSettle(dialog);
  auto* status = dialog.findChild<QLabel*>(QStringLiteral("LabelResult"));
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(status->isVisible());
  EXPECT_EQ(form.StatusColour(), clRed);
  EXPECT_TRUE(status->text().contains(QStringLiteral("#ff0000"), Qt::CaseInsensitive)) << status->text().toStdString();
  auto* answer = dialog.findChild<QPlainTextEdit*>(QStringLiteral("RequaestText"));
  ASSERT_NE(answer, nullptr);
  EXPECT_TRUE(answer->toPlainText().contains(ToQ("Не задан адрес сайта ВФПС")));
  // The results were prepared before the send was tried: the declaration,
  // the root and the two officials.
  EXPECT_EQ(form.SendGrid->Cells(1, 3), "   <judge>Судьев</judge>");

  form.RequaestText->SetLines({"seen"});
  dialog.hide();
  ShowAndSettle(dialog);
  EXPECT_EQ(form.RequaestText->Lines(), (std::vector<std::string>{"seen"}));
  dialog.hide();
}

TEST_F(ExchangeDialogView, FitsTheScreenInEitherMode) {
  for (const TVfpsJob job : {TVfpsJob::Buttons, TVfpsJob::Get}) {
    TLoadVFPS form(main);
    form.Job = job;
    FormDialog dialog(form);
    ShowAndSettle(dialog);
    // Until a job has run the status line stays hidden.
    if (job == TVfpsJob::Buttons)
      ExpectDialogFits(dialog, {"PageControl", "GetURL", "PostURL", "GetButton", "PostButton", "CloseButton"});
    else
      ExpectDialogFits(dialog, {"LabelResult", "PageControl", "CloseButton"});
    dialog.hide();
  }
}

// Tab reaches the answer, the grid and the buttons; Ctrl+PgDn turns the
// page; Escape and Enter on "Закрыть" close the dialog.
TEST_F(ExchangeDialogView, TheKeyboardReachesBothPagesAndCloses) {
  TLoadVFPS form(main);
  form.Job = TVfpsJob::Buttons;
  FormDialog dialog(form);
  ShowAndSettle(dialog);
  dialog.activateWindow();
  QApplication::processEvents();
  ExpectEveryPageReached(dialog, "exchange dialog");

  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  PressKeys(focus, Qt::Key_Escape, Qt::NoModifier);
  QApplication::processEvents();
  EXPECT_FALSE(dialog.isVisible());

  ShowAndSettle(dialog);
  auto* close = dialog.findChild<QWidget*>(QStringLiteral("CloseButton"));
  ASSERT_NE(close, nullptr);
  close->setFocus();
  PressKeys(close, Qt::Key_Return, Qt::NoModifier);
  QApplication::processEvents();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), static_cast<int>(mrOk));
}

}  // namespace
