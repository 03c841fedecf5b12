// How long the window freezes under a scorer's hands, with the large
// regatta loaded in an offscreen window: switching to the races page,
// switching between class pages, and the longest time the window's thread
// is busy from a cell edit until its recovery copy is on disk.
#include <QAbstractItemDelegate>
#include <QApplication>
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
#include "platform/timer.h"
#include "qt/grid_model.h"
#include "qt/grid_view.h"
#include "qt/main_window.h"
#include "qt/tiller_application.h"
#include "shell/attach_subsystems.h"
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

  // A cell edit as the editor ends it, then the pause after typing.
  double stall = 0;
  for (int round = 0; round < 3; ++round) {
    SwitchTo(window, 2);
    GridView* view = ClassGridView(window, 2);
    if (!view) break;
    const TAdvStringGrid& grid = view->grid();
    const QModelIndex cell = view->gridModel().index(grid.FixedRows() + round, COL_FIO);
    stall = std::max(stall, Ms([&] {
      view->gridModel().setData(cell, QStringLiteral("Smith %1").arg(round), Qt::EditRole);
      emit view->itemDelegate()->commitData(nullptr);
      QApplication::processEvents();
    }));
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
