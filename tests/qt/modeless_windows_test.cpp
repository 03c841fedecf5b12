/*
 * Follows non-modal windows from ShowModeless to their end. The presenter keeps one window for a
 * form, WindowOf finds it, and it ends by CloseModeless, by a button of the form, by the user's
 * own close, or with the form, the presenter or the main window. A closed window may be deleted
 * only later, so ShownWindows and AllWindows first deliver the pending deletions and then search
 * the application's top-level windows by the form's name.
 */
#include "qt/modeless_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "document/main_form.h"
#include "platform/controls.h"
#include "platform/scripted_presenter.h"
#include "platform/timer.h"
#include "platform/window_layout.h"
#include "qt/main_window.h"
#include "scratch_program_folder.h"
#include "shell/attach_subsystems.h"
#include "shell/startup.h"
#include "qt/qt_presenter.h"
#include "qt/qtext.h"
#include "qt_app.h"

namespace {

// A small window of results: a filter field and a Close button.
struct ResultsForm : TForm {
  TEdit* filter;
  TButton* closeButton;
  int filterChanges = 0;
  ResultsForm() : TForm("ResultsWindow") {
    Caption = "Результаты";
    filter = Add<TEdit>("Filter", "Фильтр");
    filter->OnChange = [this](TComponent&) { ++filterChanges; };
    closeButton = Add<TButton>("CloseButton", "Закрыть");
    // A result other than 0 makes a click on the button close the window; the main window test
    // sets it to 0 so that only the handler runs.
    closeButton->ModalResult = mrOk;
  }
};

// The top-level windows of that name that are shown, once the windows on
// their way out are gone.
std::vector<QWidget*> ShownWindows(const char* name) {
  // The tests run no event loop of their own between steps, so without this a window waiting for
  // its deferred deletion would still be listed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  std::vector<QWidget*> shown;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == QLatin1String(name) && widget->isVisible()) shown.push_back(widget);
  return shown;
}

std::vector<QWidget*> AllWindows(const char* name) {
  // Hidden windows are listed too, so an empty answer means that the windows are gone and not just
  // out of sight.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  std::vector<QWidget*> all;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == QLatin1String(name)) all.push_back(widget);
  return all;
}

}  // namespace

TEST(ModelessWindows, OneWindowAFormRaisedAgainThenClosed) {
  TestApp();
  // Declared outside the inner block, so the presenter ends while the form still lives and has to
  // remove the window itself.
  ResultsForm form;
  {
    QtPresenter presenter;
    presenter.ShowModeless(form);
    const auto first = ShownWindows("ResultsWindow");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0]->isWindow());
    EXPECT_EQ(first[0]->windowTitle(), ToQ("Результаты"));
    EXPECT_FALSE(first[0]->isModal());

    // A second request raises the same window.
    first[0]->showMinimized();
    presenter.ShowModeless(form);
    EXPECT_EQ(ShownWindows("ResultsWindow"), first);
    EXPECT_FALSE(first[0]->isMinimized());

    presenter.CloseModeless(form);
    EXPECT_TRUE(AllWindows("ResultsWindow").empty());
    presenter.CloseModeless(form);  // nothing shown: nothing happens

    // Shown again after it was closed: a new window.
    presenter.ShowModeless(form);
    EXPECT_EQ(ShownWindows("ResultsWindow").size(), 1u);
  }
  // The presenter's end (the program's) takes its windows.
  EXPECT_TRUE(AllWindows("ResultsWindow").empty());
}

TEST(ModelessWindows, WindowWorksOnTheFormAndItsButtonClosesIt) {
  TestApp();
  ResultsForm form;
  QtPresenter presenter;
  presenter.ShowModeless(form);
  ModelessWindow* window = presenter.Modeless().WindowOf(form);
  ASSERT_NE(window, nullptr);
  auto* edit = window->findChild<QLineEdit*>(QStringLiteral("Filter"));
  ASSERT_NE(edit, nullptr);
  edit->setText(ToQ("Лазер"));
  // Qt sends textEdited for the user's edits and not for setText, so the test emits it to stand
  // for typing.
  emit edit->textEdited(edit->text());
  EXPECT_EQ(form.filter->Text(), "Лазер");
  EXPECT_EQ(form.filterChanges, 1);

  // What the program changes shows in the window at once.
  form.filter->SetText("Финн");
  EXPECT_EQ(edit->text(), ToQ("Финн"));

  window->findChild<QPushButton*>(QStringLiteral("CloseButton"))->click();
  EXPECT_TRUE(AllWindows("ResultsWindow").empty());
  EXPECT_EQ(presenter.Modeless().WindowOf(form), nullptr);

  // The user's own close goes too, and the next request makes a new window.
  presenter.ShowModeless(form);
  presenter.Modeless().WindowOf(form)->close();
  // Asked before any pending deletion is delivered: the presenter has to forget the window when it
  // closes, not when it is deleted.
  EXPECT_EQ(presenter.Modeless().WindowOf(form), nullptr);
  presenter.ShowModeless(form);
  EXPECT_EQ(ShownWindows("ResultsWindow").size(), 1u);
}

TEST(ModelessWindows, FormThatGoesTakesItsWindowWithIt) {
  TestApp();
  QtPresenter presenter;
  auto form = std::make_unique<ResultsForm>();
  presenter.ShowModeless(*form);
  ASSERT_EQ(ShownWindows("ResultsWindow").size(), 1u);
  form.reset();
  EXPECT_TRUE(ShownWindows("ResultsWindow").empty());
  EXPECT_TRUE(AllWindows("ResultsWindow").empty());

  // While the window is on its way out (closed by the user, not yet
  // deleted), the form going is no trouble either.
  form = std::make_unique<ResultsForm>();
  presenter.ShowModeless(*form);
  presenter.Modeless().WindowOf(*form)->close();
  // The test has delivered no deletions since the close, so a window still waiting for its own
  // outlives the form until AllWindows runs.
  form.reset();
  EXPECT_TRUE(AllWindows("ResultsWindow").empty());

  // A new form at any address gets a window of its own.
  ResultsForm next;
  presenter.ShowModeless(next);
  EXPECT_EQ(ShownWindows("ResultsWindow").size(), 1u);
  presenter.CloseModeless(next);
}

TEST(ModelessWindows, FormMayRefuseTheUsersCloseButNotTheProgramsOwn) {
  TestApp();
  ResultsForm form;
  bool allow = false;
  form.OnCloseQuery = [&allow](int) { return allow; };
  QtPresenter presenter;
  presenter.ShowModeless(form);
  QWidget* window = presenter.Modeless().WindowOf(form);
  // The user's close and Escape both respect a refusal from OnCloseQuery and leave the window
  // shown; CloseModeless at the end closes it although the answer is still no.
  window->close();
  EXPECT_EQ(ShownWindows("ResultsWindow").size(), 1u);
  PressKey(window->findChild<QLineEdit*>(QStringLiteral("Filter")), Qt::Key_Escape);
  EXPECT_EQ(ShownWindows("ResultsWindow").size(), 1u);
  allow = true;
  PressKey(window->findChild<QLineEdit*>(QStringLiteral("Filter")), Qt::Key_Escape);
  EXPECT_TRUE(AllWindows("ResultsWindow").empty());

  allow = false;
  presenter.ShowModeless(form);
  presenter.CloseModeless(form);
  EXPECT_TRUE(AllWindows("ResultsWindow").empty());
}

TEST(ModelessWindows, BesideTheMainWindowItsActionsAreCommandsAndItGoesWithIt) {
  TestApp();
  ScriptedPresenter scripted;
  ScopedPresenter scope{scripted};
  MemoryLayoutStore layouts;
  SetLayoutRegistry(&layouts);
  ScratchProgramFolder scratch;
  scratch.Keep(LangFileName);
  ManualTimers timers;
  auto document = std::make_unique<TMainForm>();
  AttachSubsystems(*document);
  document->FormCreate({"prog"}, scratch.Path(""));
  auto main = std::make_unique<MainWindow>(*document, nullptr, timers.Factory());
  main->show();

  ResultsForm form;
  bool inCommand = false;
  form.closeButton->ModalResult = 0;
  // The command scope can be seen only while the click is being handled, so the handler notes it
  // for the check afterwards.
  form.closeButton->OnClick = [&inCommand](TComponent&) { inCommand = CommandScope::Active(); };
  QtPresenter presenter;
  presenter.ShowModeless(form);
  ModelessWindow* window = presenter.Modeless().WindowOf(form);
  ASSERT_NE(window, nullptr);
  // The presenter was not handed the main window here, yet its window must be a child of it. Qt
  // deletes children with their parent, which is how the window goes when the main one does.
  EXPECT_EQ(window->parentWidget(), main.get());
  EXPECT_TRUE(window->isWindow());
  window->findChild<QPushButton*>(QStringLiteral("CloseButton"))->click();
  EXPECT_TRUE(inCommand);

  // The main window was built on the document, so it goes first and the document after it.
  main.reset();
  EXPECT_TRUE(AllWindows("ResultsWindow").empty());
  EXPECT_EQ(presenter.Modeless().WindowOf(form), nullptr);
  document.reset();
  // The store is a local of this test, so the registry must let go of it before the test returns.
  SetLayoutRegistry(nullptr);
}
