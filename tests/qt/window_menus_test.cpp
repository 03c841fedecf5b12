// The menus of the main window as the user meets them: the results menu of
// each kind of regatta, commands run from a clicked popup item while their
// progress is shown, and pages that are only looked at.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>

#include "core/class_columns.h"
#include "main_window_fixture.h"
#include "platform/grid_table.h"
#include "platform/progress_form.h"
#include "qt/command_path.h"
#include "qt/progress_window.h"

namespace {

// An object that asks to be deleted while an event of its own is handled,
// as a menu does when its item is clicked.
class ClosesOnEvent : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    deleteLater();
    return true;
  }
};

TEST(CommandPath, APumpInsideACommandDeletesNothingWhoseCodeMayBeOnTheStack) {
  TestApp();
  QPointer<QObject> closing = new ClosesOnEvent;
  {
    CommandScope running;
    QEvent handled(QEvent::User);
    QApplication::sendEvent(closing, &handled);
    PumpEventsInsideCommand();
    EXPECT_FALSE(closing.isNull());
  }
  // Once the command is over it goes.
  for (int round = 0; round < 10 && closing; ++round) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(closing.isNull());
}

// Clicks `action` in its open menu with the mouse, as the user does.
void ClickInMenu(QMenu* menu, QAction* action) {
  const QPoint at = menu->actionGeometry(action).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, at, menu->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(menu, &event);
  }
}

struct ProgressPageTest : ClassPageTest {
  ProgressWindow* progress = nullptr;
  // Each reading of the progress clock is a tenth of a second later, so the
  // window comes up (and pumps events) even for the small class here.
  std::function<double()> clock = ProgressForm().Clock;
  void SetUp() override {
    ClassPageTest::SetUp();
    ProgressForm().Clock = [now = 0.0]() mutable { return now += 0.1; };
    progress = InstallProgressWindow(window.get());
    window->RunCommand([this] {
      for (int i = 0; i < 3; ++i) {
        const int row = form->CurClassGrid->FirstDataRow() + i;
        if (row >= form->CurClassGrid->RowCount()) form->CurClassGrid->SetRowCount(row + 1);
        form->CurClassGrid->SetCells(COL_FIO, row, "Иванов " + std::to_string(i));
      }
    });
  }
  void TearDown() override {
    delete progress;
    ProgressForm().Clock = clock;
    ClassPageTest::TearDown();
  }
};

// Each recalculation of the class popup shows its progress while the menu
// it was clicked in is still closing: the menu is there until its click is
// over, whatever the progress window pumps meanwhile.
TEST_F(ProgressPageTest, ARecalculationClickedInThePopupLeavesTheClosingMenuAlone) {
  GridView* view = ViewOf(form->CurClassGrid);
  ASSERT_NE(view, nullptr);
  for (const char* caption : {"Пересчет итоговых мест и очков с пересчетом очков в гонках",
                              "Пересчет итоговых мест и очков без перерасчета очков в гонках",
                              "Пересчет всех гонок с восстановлением"}) {
    QMenu* menu = RightClick(view, form->CurClassGrid->FirstDataRow(), COL_FIO);
    ASSERT_NE(menu, nullptr) << caption;
    QAction* action = Item(menu, caption);
    ASSERT_NE(action, nullptr) << caption;
    ASSERT_TRUE(action->isEnabled()) << caption;
    QPointer<QMenu> guard(menu);
    int shown = 0, menuGone = 0;
    Connection watch = ProgressForm().OnUpdate.Connect([&](const TProgressForm& model, bool) {
      if (!model.Visible) return;
      ++shown;
      if (!guard) ++menuGone;
    });
    ClickInMenu(menu, action);
    EXPECT_GT(shown, 0) << caption;
    EXPECT_EQ(menuGone, 0) << caption;
    EXPECT_FALSE(progress->isVisible()) << caption;
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("* "))) << caption;
    // Back in the event loop the closed menu goes.
    WaitFor([&guard] {
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      return guard.isNull();
    });
    EXPECT_TRUE(guard.isNull()) << caption;
  }
}

// The results menu offers every command the regatta's kind names, however
// late the kind named them, and each runs its command.
TEST_F(MainWindowTest, TheResultsMenuOffersEveryItemOfTheRegattasKind) {
  for (int kind : {1, 2, 3}) {
    NewRegatta(kind);
    window->RunCommand([this] { form->AddClassPage("Лазер", "", "", "", "", "", "", 0, false, "", "", ""); });
    QAction* results = Action(form->ResultsMenu);
    ASSERT_NE(results->menu(), nullptr);
    QMenu* menu = results->menu();
    emit menu->aboutToShow();
    std::vector<std::string> expected, run;
    for (int i = 0; i < form->ResultsMenu->Count(); ++i) {
      TMenuItem* item = form->ResultsMenu->Items(i);
      if (!item->Visible || item->Caption.empty()) continue;
      QAction* shown = nullptr;
      for (QAction* action : menu->actions())
        if (action->isVisible() && action->text() == ToQ(item->Caption)) shown = action;
      ASSERT_NE(shown, nullptr) << "kind " << kind << ": " << item->Caption;
      // An item the kind leaves disabled shows so and runs nothing.
      EXPECT_EQ(shown->isEnabled(), item->Enabled) << "kind " << kind << ": " << item->Caption;
      if (!item->Enabled) continue;
      expected.push_back(item->Name);
      item->OnClick = [&run](TMenuItem& sender) { run.push_back(sender.Name); };
      window->RunCommand([] {});
      shown->trigger();
    }
    EXPECT_FALSE(expected.empty()) << "kind " << kind;
    EXPECT_EQ(run, expected) << "kind " << kind;
    presenter.AnswerMessage(mrNo);  // the save question of the next New
  }
}

// Looking at the pages of the parameters page changes nothing: a saved
// regatta stays saved, and closing asks nothing.
TEST_F(ClassPageTest, ShowingTheParameterTabsLeavesTheRegattaUnchanged) {
  window->pages()->setCurrentIndex(0);
  QApplication::processEvents();
  auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("ParamsPages"));
  ASSERT_NE(tabs, nullptr);
  for (int i = 0; i < tabs->count(); ++i) {
    if (!tabs->isTabVisible(i)) continue;
    tabs->setCurrentIndex(i);
    tabs->currentWidget()->grab();
    QApplication::processEvents();
    EXPECT_FALSE(form->IsChanged->Checked()) << tabs->tabText(i).toStdString();
    EXPECT_FALSE(window->windowTitle().startsWith(QStringLiteral("* "))) << tabs->tabText(i).toStdString();
  }
  form->FinishFileWrites();
  RecoveryTimer().Fire();
  EXPECT_FALSE(form->IsChanged->Checked());
}

}  // namespace
