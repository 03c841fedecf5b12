// The report dialog of every kind, shown as the user sees it, on the
// smallest screen the program is used on: 1024x700.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <cstdlib>

#include "main_window_fixture.h"
#include "small_screen.h"
#include "tick_by_space.h"
#include "platform/controls.h"
#include "core/class_columns.h"
#include "qt/form_dialog.h"
#include "qt/image_view.h"
#include "qt/print_output.h"
#include "qt/web_view.h"
#include "reports/print_form.h"
#include "reports/report_commands.h"

namespace {

// Each test first hands the presenter a callback with AnswerModal and only then runs the grid
// command. The command's form reaches the callback as a TForm, the callback wraps it in a
// FormDialog and examines it, and the value it returns is the form's modal result. The order
// matters: the callback runs inside RunGridCommand, so it must be waiting by then, and locals it
// captures by reference are filled once that call returns.
struct ReportDialogViewTest : MainWindowTest {
  // A regatta of the kind with one class, so that the dialog opens with it
  // chosen.
  void OneClassRegatta(int kind) {
    NewRegatta(kind);
    window->RunCommand([this] { form->AddClassPage("Лазер", "", "", "", "", "", "", 0, false, "", "", ""); });
  }

  // Shows the dialog the command opens, on each of its pages, and checks
  // that it fits the screen without scrolling sideways.
  void CheckFits(GridCommandSlot slot, const std::string& shot) {
    // The callback returns an int, and a gtest ASSERT returns nothing, so checks here are EXPECTs
    // and a missing widget is followed by an explicit return before it is used.
    presenter.AnswerModal([this, shot](TForm& model) {
      FormDialog dialog(model, window.get());
      dialog.show();
      // Handling one event can post others, such as layout requests, so several rounds run before
      // a size is read.
      for (int round = 0; round < 5; ++round) QApplication::processEvents();
      const QSize wanted = dialog.sizeHint();
      EXPECT_LE(wanted.width(), kScreenWidth);
      EXPECT_LE(wanted.height(), kScreenHeight - kTitleBar);
      // boundedTo takes the smaller value of each dimension, so even a dialog that asks for too
      // much is tested below at a size the screen can show.
      dialog.resize(wanted.boundedTo(QSize(kScreenWidth, kScreenHeight - kTitleBar)));
      auto* pages = dialog.findChild<QTabWidget*>(QStringLiteral("ParamsPageControl"));
      EXPECT_NE(pages, nullptr);
      if (!pages) return static_cast<int>(mrCancel);
      // Covers pages 0 and 1 only; page 2, the picture, has a test of its own further down.
      for (int page = 0; page < 2; ++page) {
        pages->setCurrentIndex(page);
        for (int round = 0; round < 5; ++round) QApplication::processEvents();
        auto* scroll = qobject_cast<QScrollArea*>(pages->currentWidget());
        // A page that is not a scroll area gives null here and has no scroll range to check. For
        // the others a maximum of 0 means the content is no wider than the viewport.
        if (scroll) {
          EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0)
              << "page " << page << " needs " << scroll->widget()->minimumSizeHint().width() << ", has "
              << scroll->viewport()->width();
        }
        // Pictures are saved only when the variable names a folder, as
        // "reports2-official-params.png" for page 0 of the first case.
        if (const char* folder = std::getenv("TILLER_SHOTS"))
          dialog.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/%1-%2.png")
                                                                 .arg(QString::fromStdString(shot))
                                                                 .arg(page ? "document" : "params"));
      }
      return static_cast<int>(mrCancel);
    });
    form->RunGridCommand(slot);
  }
};

TEST_F(ReportDialogViewTest, EveryKindFitsTheSmallScreen) {
  // Cases of one regatta kind stand together, because a new regatta is made only where the number
  // changes from one case to the next.
  const struct {
    int regatta;
    GridCommandSlot slot;
    const char* shot;
  } cases[] = {
      {1, OfficialResultsSlot, "official"},      {1, ReportSailorsSlot, "list"},
      {1, PrintStartProtocolSlot, "start"},      {1, PrintWinersSlot, "winners"},
      {1, HtmlOfficialSlot, "html-official"},    {1, HtmlStatSlot, "html-stat"},
      {2, ReportResultsSlot, "cruising-results"}, {2, ReportListCommonSlot, "cruising-summary"},
  };
  // No case has kind 0, so the first one always makes its regatta.
  int regatta = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shot);
    if (c.regatta != regatta) {
      // The regatta before is left without saving it.
      if (regatta) presenter.AnswerMessage(mrNo);
      // The assignment also records the kind now open. With the cases above a regatta is made
      // twice: at "official" (0 to 1), with no answer queued, and at "cruising-results" (1 to 2),
      // with the No queued just before.
      OneClassRegatta(regatta = c.regatta);
    }
    CheckFits(c.slot, std::string("reports2-") + c.shot);
  }
}

// Opened by the program, the dialog takes the size its pages ask for, up to
// the screen's free area, not a share of the screen: cut to two thirds of a
// 1024x700 screen it showed scroll bars and hid its right-hand column.
TEST_F(ReportDialogViewTest, OpensAtTheSizeItsPagesAskForUpToTheScreen) {
  OneClassRegatta(1);
  // A default QSize is invalid (-1 by -1), which the check after the command relies on.
  QSize opened, asked, screen;
  presenter.AnswerModal([&](TForm& model) {
    // Set up before RunFormDialog, which returns only when the dialog has closed; the sizes are
    // read while it is still on screen.
    WhenModalShown([&](QWidget* modal) {
      opened = modal->size();
      asked = modal->sizeHint();
      // The free area less the window's frame, which must show too.
      screen = modal->screen()->availableGeometry().size() - (modal->frameGeometry().size() - modal->size());
      PressKey(modal, Qt::Key_Escape);
    });
    return RunFormDialog(model, window.get());
  });
  form->RunGridCommand(OfficialResultsSlot);
  // If the inner callback never ran, all three sizes would still be -1 by -1 and the comparison
  // below would pass, so the test has to stop here.
  ASSERT_TRUE(asked.isValid());
  // Each dimension is bounded by itself: asked 900x800 with 1000x650 free must open at 900x650.
  EXPECT_EQ(opened, asked.boundedTo(screen)) << "asked " << asked.width() << "x" << asked.height() << " on a screen of "
                                             << screen.width() << "x" << screen.height();
}

// With two classes neither starts ticked: a scorer ticks the class to
// print with Space, whichever it is (this kind prints one class at a time,
// so ticking the other moves the tick).
TEST_F(ReportDialogViewTest, AClassIsTickedForThePrintoutWithTheKeyboard) {
  NewRegatta(1);
  window->RunCommand([this] {
    form->AddClassPage("Лазер", "", "", "", "", "", "", 0, false, "", "", "");
    form->AddClassPage("Финн", "", "", "", "", "", "", 0, false, "", "", "");
  });
  // One entry for each press of Space, holding the texts of all classes ticked after it.
  std::vector<std::vector<std::string>> ticked;
  presenter.AnswerModal([&](TForm& model) {
    // The form's list and the widget share a name: the key goes to the widget, the ticks are read
    // back from the form's list.
    auto* classes = model.Find<TCheckListBox>("PrintClasses");
    FormDialog dialog(model, window.get());
    dialog.show();
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("PrintClasses"));
    EXPECT_TRUE(classes && list);
    if (!classes || !list) return static_cast<int>(mrCancel);
    // Goes from the last class to the first, so "Финн" is ticked before "Лазер", the order
    // expected at the end.
    for (int i = classes->Count() - 1; i >= 0; --i) {
      TickBySpace(list, *classes, i);
      ticked.emplace_back();
      // Looks at the whole list and not just row i, so a tick left on the other class would show
      // up as a second name.
      for (int k = 0; k < classes->Count(); ++k)
        if (classes->Item(k).Checked) ticked.back().push_back(classes->Item(k).Text);
    }
    if (const char* folder = std::getenv("TILLER_SHOTS"))
      dialog.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/report-dialog-class-ticked.png"));
    return static_cast<int>(mrCancel);
  });
  form->RunGridCommand(OfficialResultsSlot);
  EXPECT_EQ(ticked, (std::vector<std::vector<std::string>>{{"Финн"}, {"Лазер"}}));
}

TEST_F(ReportDialogViewTest, ADoubleClickOnTheTitleOpensItsEdit) {
  OneClassRegatta(1);
  std::string editCaption;
  QString shownTitle;
  presenter.AnswerModal([&](TForm& model) {
    FormDialog dialog(model, window.get());
    dialog.show();
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("HeaderLabel"));
    EXPECT_NE(label, nullptr);
    if (!label) return static_cast<int>(mrCancel);
    // Queued while the first callback is still running: this one answers the edit form that the
    // double click opens.
    presenter.AnswerModal([&](TForm& edit) {
      editCaption = edit.Caption;
      edit.Find<TMemo>("EditMemo")->SetLines({"Кубок <b>залива</b>", "Итоги"});
      return static_cast<int>(mrOk);
    });
    // A point just inside the label's top left corner, in the label's own coordinates; the event
    // also needs it in screen coordinates.
    const QPointF at(4, 4);
    QMouseEvent click(QEvent::MouseButtonDblClick, at, label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(label, &click);
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    // Copied now, because the label is destroyed with the dialog when this callback returns.
    shownTitle = label->text();
    if (const char* folder = std::getenv("TILLER_SHOTS"))
      dialog.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/reports-title-edited.png"));
    return static_cast<int>(mrCancel);
  });
  form->RunGridCommand(OfficialResultsSlot);
  // The caption stays empty if the double click opened no form.
  EXPECT_EQ(editCaption, "Изменение заголовка");
  // The new title is shown at once, the typed mark-up as text.
  EXPECT_TRUE(shownTitle.contains(QStringLiteral("&lt;b&gt;"))) << shownTitle.toStdString();
  EXPECT_TRUE(shownTitle.contains(ToQ("Итоги"))) << shownTitle.toStdString();
}

// The picture page at 1024x700: the table drawn as one picture, shown at
// its own size in a pane a drag with the mouse pans, or whole once
// "Показать рисунок целиком" is ticked (then a drag pans nothing).
TEST_F(ReportDialogViewTest, ThePicturePageShowsTheTableWholeOrPannedByADrag) {
  presenter.paintPicture = PaintRequestPicture;
  OneClassRegatta(1);
  window->RunCommand([this] {
    TAdvStringGrid* grid = form->CurClassGrid;
    for (int n = 0; n < 40; ++n) {
      const int row = grid->FixedRows() + n;
      // Boat rows end where the footer rows begin. With 5 rows and 1 footer the footer is row 4,
      // so writing to row 4 first inserts a row there and the footer moves to row 5.
      if (grid->RowCount() - grid->FixedFooters() <= row) grid->InsertRows(grid->RowCount() - grid->FixedFooters(), 1);
      grid->SetCells(COL_COUNTRY, row, "RUS");
      grid->SetCells(COL_SAIL, row, std::to_string(100 + n));
      grid->SetCells(COL_FIO, row, "Участник с длинной фамилией номер " + std::to_string(n + 1));
    }
  });
  presenter.AnswerModal([this](TForm& model) {
    // A cast to a reference throws if the command opened some other form.
    auto& report = dynamic_cast<TPrintForm&>(model);
    FormDialog dialog(model, window.get());
    dialog.show();
    dialog.resize(kScreenWidth, kScreenHeight - kTitleBar);
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    report.ParamsPageControl->SetActivePageIndex(2);
    for (int round = 0; round < 10; ++round) QApplication::processEvents();
    auto* view = dialog.findChild<ImageView*>();
    EXPECT_NE(view, nullptr);
    if (!view) return static_cast<int>(mrCancel);
    // A QScrollArea keeps its widget inside a viewport widget, so the pane is the picture's
    // grandparent.
    auto* pane = qobject_cast<QScrollArea*>(view->parentWidget()->parentWidget());
    EXPECT_NE(pane, nullptr);
    if (!pane) return static_cast<int>(mrCancel);
    EXPECT_EQ(view->Picture().size(), QSize(report.JpegWidth->Value(), report.JpegHeight->Value()));
    EXPECT_GT(pane->verticalScrollBar()->maximum(), 0) << "a long table runs below the pane";
    EXPECT_GT(pane->height(), 400) << "the picture takes the page's height";
    if (const char* folder = std::getenv("TILLER_SHOTS"))
      dialog.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/report-picture-own-size.png"));

    // Sends a whole left-button drag straight to the picture, in its own coordinates. For the move
    // no button has changed but the left one is held; at the release it is the button that changed
    // and none is held.
    auto drag = [&](QPoint from, QPoint to) {
      QMouseEvent press(QEvent::MouseButtonPress, from, view->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QApplication::sendEvent(view, &press);
      QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(view, &move);
      QMouseEvent release(QEvent::MouseButtonRelease, to, view->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
      QApplication::sendEvent(view, &release);
      for (int round = 0; round < 3; ++round) QApplication::processEvents();
    };
    // From y 300 to y 100 is 200 pixels up, which takes the scroll bar from 0 to 200.
    drag(QPoint(100, 300), QPoint(100, 100));
    EXPECT_EQ(pane->verticalScrollBar()->value(), 200) << "dragged up by 200 pixels";
    if (const char* folder = std::getenv("TILLER_SHOTS"))
      dialog.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/report-picture-panned.png"));

    report.ShrinkButton->SetChecked(true);
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    EXPECT_EQ(pane->verticalScrollBar()->maximum(), 0) << "whole: nothing to scroll";
    EXPECT_LE(view->pixmap().height(), pane->viewport()->height());
    // The same drag that moved the pane by 200 before.
    drag(QPoint(100, 300), QPoint(100, 100));
    EXPECT_EQ(pane->verticalScrollBar()->value(), 0);
    if (const char* folder = std::getenv("TILLER_SHOTS"))
      dialog.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/report-picture-whole.png"));
    return static_cast<int>(mrCancel);
  });
  form->RunGridCommand(OfficialResultsSlot);
}

// The HTML page at 1024x700: the document takes the page's height.
TEST_F(ReportDialogViewTest, TheHtmlDocumentTakesThePagesHeight) {
  OneClassRegatta(1);
  presenter.AnswerModal([this](TForm& model) {
    FormDialog dialog(model, window.get());
    dialog.show();
    dialog.resize(kScreenWidth, kScreenHeight - kTitleBar);
    for (int round = 0; round < 10; ++round) QApplication::processEvents();
    auto* page = dynamic_cast<TPrintForm&>(model).ParamsPageControl;
    // Page 1 is chosen through the form, after the dialog has its final size, and the rounds below
    // let the page lay itself out before its height is read.
    page->SetActivePageIndex(1);
    for (int round = 0; round < 10; ++round) QApplication::processEvents();
    auto* browser = dialog.findChild<WebView*>();
    EXPECT_NE(browser, nullptr);
    if (browser) {
      // More than half the dialog's height is required, not all of it, since the document shares
      // the dialog with other controls.
      EXPECT_GT(browser->height(), (kScreenHeight - kTitleBar) / 2) << browser->height();
    }
    if (const char* folder = std::getenv("TILLER_SHOTS"))
      dialog.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/report-dialog-html-1024x700.png"));
    return static_cast<int>(mrCancel);
  });
  form->RunGridCommand(HtmlOfficialSlot);
}

}  // namespace
