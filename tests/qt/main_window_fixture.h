#pragma once
// The main window over a real document, and a class page of a saved sport
// regatta shown in it, for the tests that drive the window as a user does.
#include "qt/main_window.h"

#include <gtest/gtest.h>
#include <QAbstractSpinBox>
#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include "core/cp1251.h"
#include "core/file_write.h"
#include "document/main_form.h"
#include "platform/grid_table.h"
#include "shell/attach_subsystems.h"
#include "document/regatta_file_state.h"
#include "document/regatta_writer.h"
#include "platform/scripted_presenter.h"
#include "platform/timer.h"
#include "platform/write_queue.h"
#include "qt/grid_view.h"
#include "qt/qtext.h"
#include "qt_app.h"
#include "document/regatta_kind_form.h"
#include "platform/window_layout.h"
#include "scratch_program_folder.h"
#include "shell/find_replace.h"
#include "shell/startup.h"

class MainWindowTest : public ::testing::Test {
 protected:
  ScriptedPresenter presenter;
  ScopedPresenter scope{presenter};
  MemoryLayoutStore layouts;
  ScratchProgramFolder scratch;
  const std::filesystem::path& folder = scratch.Root();
  ManualTimers timers;
  std::unique_ptr<TMainForm> form;
  std::unique_ptr<MainWindow> window;

  void SetUp() override {
    TestApp();
    SetLayoutRegistry(&layouts);
    scratch.Keep(LangFileName);
    OpenWindow();
  }
  // A new document in a new window, started as the program starts (the
  // ones before are gone first).
  void OpenWindow() {
    window.reset();
    form = std::make_unique<TMainForm>();
    AttachSubsystems(*form);
    form->FormCreate({"prog"}, scratch.Path(""));
    window = std::make_unique<MainWindow>(*form, nullptr, timers.Factory());
    window->show();
    WaitFor([this] { return form->StartupDone; });
  }
  void TearDown() override {
    window.reset();
    form.reset();
    SetLayoutRegistry(nullptr);
  }

  // Runs the events already posted (no timer is waited for) until `done`.
  static void WaitFor(const std::function<bool()>& done) {
    for (int round = 0; round < 100 && !done(); ++round) QApplication::processEvents();
  }

  // The delay after typing before the recovery copy is written.
  ManualTimer& RecoveryTimer() { return timers[0]; }

  QAction* Action(const TComponent* model) {
    QAction* action = window->ActionOf(model);
    EXPECT_NE(action, nullptr);
    return action;
  }

  // New regatta of the kind chosen in the kind dialog.
  void NewRegatta(int kind) {
    presenter.AnswerModal([kind](TForm& f) {
      if (auto* dialog = dynamic_cast<TRegTypeForm*>(&f)) {
        (kind == 2 ? dialog->Offshore : kind == 3 ? dialog->Kubok : dialog->Sport)->Click();
        return f.ModalResult;
      }
      return kind;
    });
    Action(form->FileNewItem)->trigger();
  }
};

// A class page of a new sport regatta, saved so that the caption carries no
// change mark.
struct ClassPageTest : MainWindowTest {
  void SetUp() override {
    MainWindowTest::SetUp();
    NewRegatta(1);
    window->RunCommand([this] { form->AddClassPage("Лазер", "", "", "", "", "", "", 0, false, "", "", ""); });
    presenter.AnswerFile(Utf8ToCp1251((folder / "autumn.rgd").string()));
    Action(form->FileSaveAsItem)->trigger();
    ASSERT_EQ(window->pages()->count(), 3);
    ASSERT_FALSE(window->windowTitle().startsWith(QStringLiteral("* ")));
  }
  GridView* ViewOf(const TAdvStringGrid* grid) {
    for (GridView* view : window->findChildren<GridView*>())
      if (view->HasGrid() && &view->grid() == grid) return view;
    return nullptr;
  }
  // Right-clicks a cell of one part of the view and returns the popup shown.
  QMenu* RightClick(QTableView* part, int row, int col) {
    emit part->customContextMenuRequested(part->visualRect(part->model()->index(row, col)).center());
    for (QMenu* menu : window->findChildren<QMenu*>())
      if (menu->isVisible()) return menu;
    return nullptr;
  }
  static QAction* Item(QMenu* menu, const std::string& caption) {
    for (QAction* action : menu->actions())
      if (action->text().startsWith(ToQ(caption))) return action;
    return nullptr;
  }
};
