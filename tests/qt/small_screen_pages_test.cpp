// Pages that must show whole, without a scroll bar, on the smallest screen
// the program is used on (1024x700): every page of the report dialog of
// every kind, and every parameter page of the main window.
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "main_window_fixture.h"
#include "small_screen.h"
#include "tab_walk.h"
#include "qt/form_dialog.h"
#include "reports/print_form.h"
#include "reports/report_commands.h"

namespace {

const QSize kFreeArea(kScreenWidth, kScreenHeight - kTitleBar);

void Settle() {
  for (int round = 0; round < 5; ++round) QApplication::processEvents();
}

// What a page's scroll area makes the user scroll, with the room the page
// asks for and the room it has, for the message.
std::string ScrollOf(const QScrollArea& scroll) {
  const QSize wanted = scroll.widget() ? scroll.widget()->minimumSizeHint() : QSize();
  std::string text = "scrolls " + std::to_string(scroll.horizontalScrollBar()->maximum()) + " sideways and " +
                     std::to_string(scroll.verticalScrollBar()->maximum()) + " down; needs ";
  text += std::to_string(wanted.width()) + "x" + std::to_string(wanted.height()) + ", has ";
  text += std::to_string(scroll.viewport()->width()) + "x" + std::to_string(scroll.viewport()->height());
  return text;
}

void SaveShot(QWidget& widget, const QString& name) {
  if (const char* folder = std::getenv("TILLER_SHOTS"))
    widget.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

struct SmallScreenPagesTest : MainWindowTest {};

// The report dialog at the size it opens at on a 1024x700 screen: no page
// of it scrolls either way, whatever the report and the regatta's kind.
TEST_F(SmallScreenPagesTest, EveryPageOfTheReportDialogShowsWhole) {
  const struct {
    int regatta;
    GridCommandSlot slot;
    const char* shot;
    // Classes merged into one table: the merged class's name shows too.
    bool merged = false;
  } cases[] = {
      {1, ReportSailorsSlot, "list"},
      {1, ReportListCommonSlot, "summary"},
      {1, ReportResultsSlot, "preliminary"},
      {1, OfficialResultsSlot, "official"},
      {1, OfficialResultsSlot, "official-merged", true},
      {1, PrintStartProtocolSlot, "start"},
      {1, PrintWinersSlot, "winners"},
      {1, HtmlListSlot, "html-list"},
      {1, HtmlOfficialSlot, "html-official"},
      {1, HtmlOfficialSlot, "html-official-merged", true},
      {1, HtmlStatSlot, "html-stat"},
      {2, ReportResultsSlot, "cruising-results"},
      {2, ReportListCommonSlot, "cruising-summary"},
      {2, HtmlStatSlot, "cruising-stat"},
  };
  int regatta = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shot);
    if (c.regatta != regatta) {
      // The regatta before is left without saving it.
      if (regatta) presenter.AnswerMessage(mrNo);
      NewRegatta(regatta = c.regatta);
      window->RunCommand([this] { form->AddClassPage("Лазер", "", "", "", "", "", "", 0, false, "", "", ""); });
    }
    bool shown = false;
    presenter.AnswerModal([&](TForm& model) {
      shown = true;
      if (c.merged) dynamic_cast<TPrintForm&>(model).CommonTable->SetChecked(true);
      FormDialog dialog(model, window.get());
      dialog.show();
      Settle();
      dialog.resize(dialog.sizeHint().boundedTo(kFreeArea));
      auto* pages = dialog.findChild<QTabWidget*>(QStringLiteral("ParamsPageControl"));
      EXPECT_NE(pages, nullptr);
      if (!pages) return static_cast<int>(mrCancel);
      for (int page = 0; page < pages->count(); ++page) {
        if (!pages->isTabVisible(page)) continue;
        pages->setCurrentIndex(page);
        Settle();
        SCOPED_TRACE(pages->tabText(page).toStdString());
        if (c.merged && page == 0) {
          auto* name = dialog.findChild<QWidget*>(QStringLiteral("CommonClassName"));
          EXPECT_TRUE(name && name->isVisible()) << "the merged class's name shows";
        }
        if (auto* scroll = qobject_cast<QScrollArea*>(pages->currentWidget())) {
          EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << ScrollOf(*scroll);
          EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << ScrollOf(*scroll);
        }
        SaveShot(dialog, QStringLiteral("fit-report-%1-%2").arg(QLatin1String(c.shot)).arg(page));
      }
      return static_cast<int>(mrCancel);
    });
    form->RunGridCommand(c.slot);
    EXPECT_TRUE(shown);
  }
}

// Laid out anew, the report dialog is still worked with the keyboard
// alone: Tab reaches every control of each page, the column boxes in the
// order they read (down the first column, then the second), and Escape
// closes the dialog without printing.
TEST_F(SmallScreenPagesTest, TheReportDialogIsWalkedByTabAndClosedByEscape) {
  NewRegatta(1);
  window->RunCommand([this] { form->AddClassPage("Лазер", "", "", "", "", "", "", 0, false, "", "", ""); });
  for (const auto& [slot, name] : {std::pair{OfficialResultsSlot, "official"}, {PrintStartProtocolSlot, "start"},
                                   {HtmlOfficialSlot, "html-official"}}) {
    SCOPED_TRACE(name);
    int result = -1;
    presenter.AnswerModal([&](TForm& model) {
      auto& report = dynamic_cast<TPrintForm&>(model);
      WhenModalShown([&](QWidget* modal) {
        auto* pages = modal->findChild<QTabWidget*>(QStringLiteral("ParamsPageControl"));
        ASSERT_NE(pages, nullptr);
        pages->setCurrentIndex(0);
        Settle();
        // From the page's first control, as a scorer starts on it.
        for (QWidget* next = pages->currentWidget()->nextInFocusChain(); next; next = next->nextInFocusChain())
          if (pages->currentWidget()->isAncestorOf(next) && next->isVisible() && next->isEnabled() &&
              (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            break;
          }
        std::vector<std::string> reading;
        for (const auto& box : report.ColumnsCheckGroup->Children())
          if (report.ColumnsCheckGroup->Visible && box->Visible && box->Enabled) reading.push_back(box->Name);
        std::vector<std::string> boxes;
        for (QWidget* reached : WalkTabOrder(*modal)) {
          const std::string reachedName = reached->objectName().toStdString();
          if (std::find(reading.begin(), reading.end(), reachedName) != reading.end()) boxes.push_back(reachedName);
        }
        EXPECT_EQ(boxes, reading);
        ExpectEveryPageReached(*modal, name);
        PressKey(QApplication::focusWidget(), Qt::Key_Escape);
      });
      return result = RunFormDialog(model, window.get());
    });
    form->RunGridCommand(slot);
    EXPECT_EQ(result, static_cast<int>(mrCancel));
  }
}

// Every parameter page of every kind of regatta, turned to in the main
// window on a 1024x700 screen: none scrolls sideways (the cup's
// "Участники" did, by 93 px, its two choices side by side).
TEST_F(SmallScreenPagesTest, EveryParameterPageShowsWholeInTheWidth) {
  window->resize(kFreeArea);
  for (const int kind : {1, 2, 3}) {
    SCOPED_TRACE(kind);
    NewRegatta(kind);
    Settle();
    auto* params = window->findChild<QTabWidget*>(QStringLiteral("ParamsPages"));
    ASSERT_NE(params, nullptr);
    for (int page = 0; page < params->count(); ++page) {
      if (!params->isTabVisible(page)) continue;
      SCOPED_TRACE(params->tabText(page).toStdString());
      params->setCurrentIndex(page);
      Settle();
      EXPECT_LE(window->width(), kScreenWidth);
      auto* scroll = qobject_cast<QScrollArea*>(params->currentWidget());
      ASSERT_NE(scroll, nullptr);
      EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << ScrollOf(*scroll);
      SaveShot(*window, QStringLiteral("fit-params-%1-%2").arg(kind).arg(page));
    }
    // The regatta is left without saving it.
    presenter.AnswerMessage(mrNo);
  }
}

}  // namespace
