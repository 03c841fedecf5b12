// How long the window freezes under a scorer's hands, with the large
// regatta loaded in an offscreen window: switching to the races page,
// switching between class pages, and the longest time the window's thread
// is busy from a cell edit until its recovery copy is on disk.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "document/regatta_file_state.h"
#include "large_regatta.h"
#include "platform/scripted_presenter.h"
#include "platform/timer.h"
#include "qt/grid_model.h"
#include "qt/grid_view.h"
#include "qt/main_window.h"
#include "qt/tiller_application.h"
#include "shell/attach_subsystems.h"
#include "shell/edit_form.h"
#if __has_include("platform/write_queue.h")
#include "platform/write_queue.h"
#define TILLER_WRITES_ON_A_WORKER 1
#endif

namespace {

double Ms(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Shows the page and paints it, as the screen would.
double SwitchTo(MainWindow& window, int page) {
  return Ms([&] {
    window.pages()->setCurrentIndex(page);
    QApplication::processEvents();
    window.pages()->currentWidget()->repaint();
    QApplication::processEvents();
  });
}

GridView* ClassGridView(MainWindow& window, int page) {
  for (GridView* view : window.pages()->widget(page)->findChildren<GridView*>())
    if (view->HasGrid() && view->grid().Name.rfind("classgrid_", 0) == 0) return view;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TillerApplication app(argc, argv);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tiller_bench_gui_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  MainPath = folder.string() + "/";
  const std::string path = MainPath + "large.rgd";
  {
    TMainForm builder;
    BuildLargeRegatta(builder);
    builder.SaveRegatta(path);
  }

  TMainForm form;
  AttachSubsystems(form);
  ManualTimers timers;
  MainWindow window(form, nullptr, timers.Factory());
  window.resize(1280, 900);
  window.show();
  QApplication::processEvents();
  form.LoadRegatta(path, 0, false);
  TempFileName = MainPath + "large_copy.tmp";
  window.Sync();
  QApplication::processEvents();

  double races = 0, classes = 0;
  for (int round = 0; round < 3; ++round) {
    SwitchTo(window, 0);
    races = std::max(races, SwitchTo(window, 1));
    SwitchTo(window, 2);
    classes = std::max(classes, SwitchTo(window, 3));
    classes = std::max(classes, SwitchTo(window, 2));
  }

  // A cell edit as a scorer makes it: Ctrl+Enter on the cell, new text in
  // the edit dialog, OK; then the pause after typing. Class grids are not
  // edited in place, so the dialog is the way a cell changes.
  ScriptedPresenter presenter;
  ScopedPresenter answering(presenter);
  double stall = 0;
  for (int round = 0; round < 3; ++round) {
    SwitchTo(window, 2);
    GridView* view = ClassGridView(window, 2);
    if (!view) break;
    const TAdvStringGrid& grid = view->grid();
    const int row = grid.FixedRows() + round;
    const int col = form.FirstRaceCol;
    const QPoint at = view->visualRect(view->gridModel().index(row, col)).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent click(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(view->viewport(), &click);
    }
    QApplication::processEvents();
    const std::string typed = "Smith " + std::to_string(round);
    presenter.AnswerModal([typed](TForm& dialog) {
      static_cast<TEditForm&>(dialog).EditMemo->SetLines({typed});
      return 1;
    });
    stall = std::max(stall, Ms([&] {
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
      QApplication::sendEvent(view, &enter);
      QApplication::processEvents();
    }));
    // A figure for an edit that never happened would say nothing.
    if (grid.Cells(col, row) != typed) {
      std::fprintf(stderr, "the edit did not reach the cell\n");
      return 1;
    }
    // The pause after typing: the worker has had its time (the copy waits
    // a second and a half for the edits to stop).
#ifdef TILLER_WRITES_ON_A_WORKER
    form.FileWrites().Flush();
#endif
    stall = std::max(stall, Ms([&] {
      for (std::size_t i = 0; i < timers.size(); ++i) timers[i].Fire();
      QApplication::processEvents();
    }));
    // The window's thread is free while the worker writes.
#ifdef TILLER_WRITES_ON_A_WORKER
    form.FileWrites().Flush();
#endif
    stall = std::max(stall, Ms([&] { QApplication::processEvents(); }));
  }

  std::printf("races page switch: %.1f ms\n", races);
  std::printf("class page switch: %.1f ms\n", classes);
  std::printf("edit stall: %.1f ms\n", stall);
  std::fflush(stdout);
  window.hide();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return 0;
}
