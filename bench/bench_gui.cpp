// How long the window freezes under a scorer's hands, with the large
// regatta loaded in an offscreen window: switching to the races page and
// between class pages (pages turned to for the first time and pages seen
// before, each from the tab's change until the event loop has painted the
// page and has nothing left to do), and the longest time the window's thread
// is busy from a cell edit until its recovery copy is on disk. Then, on the
// large regatta as processing its protocols leaves it (races 1 to 39 in the
// results, race 40 not), the window's time from the click until it is idle
// again for including and excluding race 40, recalculating one class with
// its protocols and recalculating every class with protocols, and for
// confirming race 40 in the race dialog once it is in the results (its row
// written, its protocols processed, the race taken out and put back in,
// its classes rescored and the page shown again), timed from the click on
// the dialog's confirm button.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

#include "core/keywords.h"
#include "core/presenter.h"
#include "document/regatta_file_state.h"
#include "large_regatta.h"
#include "platform/scripted_presenter.h"
#include "platform/timer.h"
#include "qt/grid_model.h"
#include "qt/grid_view.h"
#include "qt/main_window.h"
#include "qt/progress_window.h"
#include "qt/tiller_application.h"
#include "races/race_dialog_commands.h"
#include "races/race_form.h"
#include "shell/attach_subsystems.h"
#include "shell/edit_form.h"
#if __has_include("platform/write_queue.h")
#include "core/program_folders.h"
#include "core/races_columns.h"
#include "platform/grid_table.h"
#include "platform/write_queue.h"
#define TILLER_WRITES_ON_A_WORKER 1
#endif

namespace {

double Ms(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

// Events delivered to the program's objects, and paints of its grid views'
// cell areas: the switch below runs the event loop until it delivers none.
struct EventCount : QObject {
  long events = 0;
  long gridPaints = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    ++events;
    if (event->type() == QEvent::Paint && watched->parent() && qobject_cast<QTableView*>(watched->parent()) &&
        static_cast<QWidget*>(watched) == static_cast<QTableView*>(watched->parent())->viewport())
      ++gridPaints;
    return false;
  }
};
// Turns to the page as a click on its tab does and lets the event loop run
// until it has nothing left to deliver: the page stands painted, once, as on
// a screen. The wall time, and the window thread's CPU time in `cpu` (less
// noisy on a busy machine). Not inlined, so a profiler can be told to count
// only inside it.
[[gnu::noinline]] double SwitchTo(MainWindow& window, EventCount& events, int page, double* cpu = nullptr) {
  const double start = ThreadMs();
  const double wall = Ms([&] {
    window.pages()->setCurrentIndex(page);
    for (int pass = 0; pass < 100; ++pass) {
      const long before = events.events;
      QApplication::processEvents();
      if (events.events == before) break;
    }
  });
  if (cpu) *cpu = ThreadMs() - start;
  return wall;
}

GridView* ClassGridView(MainWindow& window, int page) {
  for (GridView* view : window.pages()->widget(page)->findChildren<GridView*>())
    if (view->HasGrid() && view->grid().Name.rfind("classgrid_", 0) == 0) return view;
  return nullptr;
}

// The times of several switches of one kind, wall and the window thread's CPU.
struct Times {
  std::vector<double> wall, cpu;
  void Take(const std::function<double(double*)>& run) {
    double threadMs = 0;
    wall.push_back(run(&threadMs));
    cpu.push_back(threadMs);
  }
  void Add(const Times& other) {
    wall.insert(wall.end(), other.wall.begin(), other.wall.end());
    cpu.insert(cpu.end(), other.cpu.begin(), other.cpu.end());
  }
  double LargestWall() const { return wall.empty() ? 0 : *std::max_element(wall.begin(), wall.end()); }
  double LargestCpu() const { return cpu.empty() ? 0 : *std::max_element(cpu.begin(), cpu.end()); }
  // The median of each, with the smallest and largest beside it.
  void PrintSpread(const char* what) const {
    const auto print = [what](const char* kind, std::vector<double> values) {
      if (values.empty()) return;
      std::sort(values.begin(), values.end());
      std::printf("%s (%s): median %.1f ms (%.1f-%.1f, %zu switches)\n", what, kind, values[values.size() / 2],
                  values.front(), values.back(), values.size());
    };
    print("cpu", cpu);
    print("wall", wall);
  }
};

// The large regatta as a committee has it after processing the protocols
// of races 1 to 39: the class grids' race columns are the ones processing
// made, and race 40 is out of the results.
void ProcessLargeRegatta(TMainForm& form) {
  BuildLargeRegatta(form);
  for (const std::string& name : form.ClassNames) {
    if (!form.SelectClassPage(name, false, "") || form.RaceCount < 1) continue;
    TAdvStringGrid* grid = form.CurClassGrid;
    grid->RemoveCols(form.FirstRaceCol, form.LastRaceCol - form.FirstRaceCol + form.ColsPerRace);
    form.SetClassParams(form.CurClassPage);
  }
  form.RegattaPageControl->Visible = true;
  form.AllResultsProtoRecalc(nullptr);
  form.RaceActivate(nullptr, form.RacesGrid->FixedRows() + kProtocolHeavy.races - 1, 0, true, false, false);
}

bool RaceIncluded(TMainForm& form, int row) {
  return IsActiveRace(form.RacesGrid->Cells(COL_RACEBUTTON, row));
}

// The window thread's time (CPU, and wall beside it) for one command run as
// a click runs it, until the window has done what the command left for it.
struct CommandTime {
  double cpu = 1e9, wall = 1e9;
  void Take(MainWindow& window, const std::function<void()>& command) {
    const double start = ThreadMs();
    const double wallMs = Ms([&] {
      window.RunCommand(command);
      QApplication::processEvents();
    });
    cpu = std::min(cpu, ThreadMs() - start);
    wall = std::min(wall, wallMs);
  }
  void Print(const char* what) const {
    std::printf("%s: %.1f ms\n", what, cpu);
    std::printf("%s (wall): %.1f ms\n", what, wall);
  }
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // `--keep <folder>` makes the regattas in that folder and leaves them
  // there, to be opened in the program and looked at.
  std::filesystem::path kept;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--keep") kept = argv[i + 1];
  TillerApplication app(argc, argv);
  const std::filesystem::path folder =
      !kept.empty() ? kept
                    : std::filesystem::temp_directory_path() / ("tiller_bench_gui_" + std::to_string(::getpid()));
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
  // The program's progress window, as the program has it: what it shows and
  // the events it pumps are part of the time a scorer waits.
  InstallProgressWindow(&window);
  window.resize(1280, 900);
  window.show();
  QApplication::processEvents();
  form.LoadRegatta(path, 0, false);
  TempFileName = MainPath + "large_copy.tmp";
  window.Sync();
  QApplication::processEvents();

  EventCount events;
  app.installEventFilter(&events);
  // Class pages turned to for the first time, each from the one before,
  // then pages seen before, back and forth; the races page from the
  // parameters.
  Times races, first, again;
  // The most paints of a class grid's cell areas in one switch (a class
  // page has its grid and up to five frozen parts: each painted once).
  long firstPaints = 0, againPaints = 0;
  const auto turn = [&](Times& times, int page, long* paints) {
    const long before = events.gridPaints;
    times.Take([&](double* cpu) { return SwitchTo(window, events, page, cpu); });
    if (paints) *paints = std::max(*paints, events.gridPaints - before);
  };
  for (int page = 2; page < std::min(window.pages()->count(), 8); ++page) {
    const bool seen = ClassGridView(window, page) != nullptr;
    turn(seen ? again : first, page, seen ? &againPaints : &firstPaints);
  }
  for (int round = 0; round < 3; ++round) {
    SwitchTo(window, events, 0);
    turn(races, 1, nullptr);
    for (const int page : {2, 3}) turn(again, page, &againPaints);
  }
  Times classes = first;
  classes.Add(again);

  // A cell edit as a scorer makes it: Ctrl+Enter on the cell, new text in
  // the edit dialog, OK; then the pause after typing. Class grids are not
  // edited in place, so the dialog is the way a cell changes.
  ScriptedPresenter presenter;
  ScopedPresenter answering(presenter);
  double stall = 0;
  for (int round = 0; round < 3; ++round) {
    SwitchTo(window, events, 2);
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

  std::printf("races page switch: %.1f ms\n", races.LargestWall());
  std::printf("class page switch: %.1f ms\n", classes.LargestWall());
  std::printf("races page switch (cpu): %.1f ms\n", races.LargestCpu());
  std::printf("class page switch (cpu): %.1f ms\n", classes.LargestCpu());
  first.PrintSpread("class page switch, first visit");
  again.PrintSpread("class page switch, seen before");
  std::printf("class page switch, grid areas painted: %ld first visit, %ld seen before\n", firstPaints, againPaints);
  std::printf("edit stall: %.1f ms\n", stall);
  std::fflush(stdout);

  const std::string processedPath = MainPath + "large_processed.rgd";
  {
    TMainForm builder;
    ProcessLargeRegatta(builder);
    builder.SaveRegatta(processedPath);
  }
  form.LoadRegatta(processedPath, 0, false);
  window.Sync();
  QApplication::processEvents();
  const int race40 = form.RacesGrid->FixedRows() + kProtocolHeavy.races - 1;
  if (RaceIncluded(form, race40)) {
    std::fprintf(stderr, "race 40 is in the results of the processed regatta\n");
    return 1;
  }
  SwitchTo(window, events, 1);
  // The button of the race's row, as a click on it runs it; the scorer
  // answers yes to the question each way (no start-area protocol on the
  // way in, the confirmation on the way out).
  auto clickRace = [&](CommandTime& time) {
    time.Take(window, [&] { form.RacesGrid->OnButtonClick(form.RacesGrid, COL_RACEBUTTON, race40); });
  };
  CommandTime include, exclude, recalcClass, recalcAll;
  for (int round = 0; round < 3; ++round) {
    presenter.AnswerMessage(mrYes);
    clickRace(include);
    if (!RaceIncluded(form, race40)) {
      std::fprintf(stderr, "race 40 was not included\n");
      return 1;
    }
    presenter.AnswerMessage(mrYes);
    clickRace(exclude);
    if (RaceIncluded(form, race40)) {
      std::fprintf(stderr, "race 40 was not excluded\n");
      return 1;
    }
  }
  // The race in the results again, then confirmed in its dialog as a
  // scorer does after correcting a protocol: the dialog opens on the race's
  // row, "recalculate the race" ticked, and the confirm button is clicked.
  presenter.AnswerMessage(mrYes);
  clickRace(include);
  CommandTime confirm;
  for (int round = 0; round < 3 && RaceIncluded(form, race40); ++round) {
    form.RacesGrid->SetRow(race40);
    double clickCpu = 0;
    std::chrono::steady_clock::time_point clickWall;
    presenter.AnswerModal([&](TForm& dialog) {
      static_cast<TRaceForm&>(dialog).RaceToRecalc->SetChecked(true);
      clickCpu = ThreadMs();
      clickWall = std::chrono::steady_clock::now();
      return static_cast<int>(mrOk);
    });
    const std::size_t asked = presenter.messages.size();
    window.RunCommand([&] { RaceEditExecute(form); });
    QApplication::processEvents();
    confirm.cpu = std::min(confirm.cpu, ThreadMs() - clickCpu);
    confirm.wall = std::min(
        confirm.wall, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - clickWall).count());
    // A figure for a confirm that left the race out, or stopped at a
    // question, would say nothing.
    if (!RaceIncluded(form, race40) || presenter.messages.size() != asked) {
      std::fprintf(stderr, "race 40 was not confirmed into the results\n");
      return 1;
    }
  }
  SwitchTo(window, events, 2);
  for (int round = 0; round < 3; ++round) {
    recalcClass.Take(window, [&] { form.ResultsProtoRecalcClick(form.ThisResultsCalcProtButton); });
    recalcAll.Take(window, [&] { form.AllResultsProtoRecalcClick(form.AllResultsCalcProtButton); });
  }
  confirm.Print("confirm race");
  include.Print("include race");
  exclude.Print("exclude race");
  recalcClass.Print("recalc class");
  recalcAll.Print("recalc all");
  std::fflush(stdout);
  window.hide();
  std::error_code ignored;
  if (kept.empty()) std::filesystem::remove_all(folder, ignored);
  return 0;
}
