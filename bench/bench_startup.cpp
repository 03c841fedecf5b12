// How long the program takes from the start of its process to its main
// window, offscreen: with nothing to open, and with the large regatta named
// on the command line (then until the regatta is shown). Beside them, the
// floor in the same run: a bare Qt main window showing one line of text,
// made by a separate program linked to Qt Widgets alone (bare_window, built
// beside this benchmark), so that it pays none of the program's own
// linking. Any window with text pays the toolkit's font set-up, so the
// floor does too; the same window without text is printed beside it. The
// start with the regatta is set over the bare program plus the regatta's
// first load, taken as the load benchmark takes it: the program's own load
// of the file in a fresh process, timed around the load alone.
//
// Every figure is a fresh process: this program run again in a child mode,
// which starts the program as its main() does, timed from before the fork
// to the moment the window is shown and painted with its first activation
// done. Each figure is the median of several runs, with their spread.
//
//   bench_startup [--runs N] [--before OLD_BENCH_STARTUP]
//
// With --before, the same child runs are made by another build of this
// benchmark (the program as it was) in the same run.
#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>
#include <QTimer>
#include <sys/stat.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "child_run.h"
#include "core/program_folders.h"
#include "document/document_globals.h"
#include "large_regatta.h"
#include "qt/application.h"

namespace {

using Clock = std::chrono::steady_clock;

// --- the child: the moment the window is there

// The monotonic clock is shared by all processes: the parent hands its
// reading taken just before the fork.
long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

const char* g_regattaName = nullptr;  // the file's name the caption shows once loaded

bool WindowReady(QMainWindow& window) {
  if (!window.isVisible()) return false;
  // The program's window: its first activation has shown the pages, and a
  // regatta named at the start is open (its path is in the caption).
  if (auto* pages = window.findChild<QTabWidget*>(QStringLiteral("RegattaPageControl"))) {
    if (!pages->isVisible()) return false;
    if (g_regattaName && !window.windowTitle().contains(QString::fromLocal8Bit(g_regattaName))) return false;
  }
  return true;
}

class ShownProbe : public QObject {
 public:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::Show && !watching_)
      if (auto* window = qobject_cast<QMainWindow*>(target)) {
        watching_ = true;
        auto* poll = new QTimer(this);
        QObject::connect(poll, &QTimer::timeout, this, [window] {
          if (!WindowReady(*window)) return;
          window->repaint();
          const long long t0 = std::atoll(std::getenv("TILLER_BENCH_T0"));
          std::printf("%.6f 1\n", (NowNs() - t0) / 1e9);
          std::fflush(stdout);
          ::_exit(0);
        });
        poll->start(0);
      }
    return false;
  }

 private:
  bool watching_ = false;
};

void InstallProbe() { qApp->installEventFilter(new ShownProbe); }

int ChildProgram(int argc, char** argv) {
  // The program sees its own command line: the path and the regatta, if any.
  std::vector<char*> args{argv[0]};
  if (argc > 2) {
    args.push_back(argv[2]);
    g_regattaName = std::strrchr(argv[2], '/') ? std::strrchr(argv[2], '/') + 1 : argv[2];
  }
  args.push_back(nullptr);
  int count = static_cast<int>(args.size()) - 1;
  qAddPreRoutine(InstallProbe);
  return RunApplication(count, args.data());
}

// The first load in a fresh process: the form made, then the load timed.
int ChildFirstLoad(const char* path) {
  MainPath = std::filesystem::current_path().string() + "/";
  TMainForm form;
  const Clock::time_point start = Clock::now();
  const bool loaded = form.LoadRegatta(path, 0, false);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%.6f %d\n", seconds, loaded ? 1 : 0);
  std::fflush(stdout);
  return 0;
}

int ChildMake(const char* path) {
  MainPath = std::filesystem::current_path().string() + "/";
  TMainForm form;
  BuildLargeRegatta(form);
  return form.SaveRegatta(path) ? 0 : 1;
}

// --- the parent

// Runs `program` in a child mode in a home of its own and reads its
// "<seconds> <shown>" line, timed from before the fork.
bool RunChild(const std::string& program, const std::vector<std::string>& args, const std::string& home,
              double& seconds) {
  const long long t0 = NowNs();
  std::string printed;
  bool exitedWell = false;
  // A home of its own: no settings, layouts or lock of the user's, and
  // nothing of a run before.
  const bool ran = RunChildProgram(program, args, printed, exitedWell, [&] {
    ::setenv("TILLER_BENCH_T0", std::to_string(t0).c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (home + "/run").c_str(), 1);
  });
  int shown = 0;
  return ran && std::sscanf(printed.c_str(), "%lf %d", &seconds, &shown) == 2 && shown == 1;
}

Figures Repeat(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
               int runs) {
  Figures figures;
  for (int i = 0; i < runs && !figures.failed; ++i) {
    const std::string home = folder + "home-" + std::to_string(i) + "-" + std::to_string(NowNs());
    std::filesystem::create_directories(home + "/run");
    ::chmod((home + "/run").c_str(), 0700);
    double seconds = 0;
    if (RunChild(program, args, home, seconds))
      figures.values.push_back(seconds * 1e3);
    else
      figures.failed = true;
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
  }
  return figures;
}

std::string Shown(const Figures& f) {
  if (f.failed || f.values.empty()) return "FAILED (no window)";
  char text[160];
  std::snprintf(text, sizeof text, "%.0f ms (median of %zu runs, spread %.0f to %.0f)", f.Median(), f.values.size(),
                f.Min(), f.Max());
  return text;
}

void PrintLine(const char* label, const Figures& now, const Figures* before) {
  std::printf("%s: %s", label, Shown(now).c_str());
  if (before) std::printf("; before: %s", Shown(*before).c_str());
  std::printf("\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  if (argc >= 2 && args[1] == "--program") return ChildProgram(argc, argv);
  if (argc == 3 && args[1] == "--make") return ChildMake(argv[2]);
  if (argc == 3 && args[1] == "--first-load") return ChildFirstLoad(argv[2]);

  const std::string now = std::filesystem::canonical("/proc/self/exe").string();
  // The floor: the bare window program built beside this benchmark.
  const std::string bareProgram = (std::filesystem::path(now).parent_path() / "bare_window").string();
  std::string before;
  int runs = 7;
  for (std::size_t i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--before") before = std::filesystem::absolute(args[i + 1]).string();
    if (args[i] == "--runs") runs = std::max(1, std::atoi(args[i + 1].c_str()));
  }
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("tiller_bench_start_" + std::to_string(::getpid()));
  std::filesystem::create_directories(scratch);
  std::filesystem::current_path(scratch);
  const std::string folder = scratch.string() + "/";
  const std::string regatta = folder + "large.rgd";
  if (std::system(("'" + now + "' --make '" + regatta + "'").c_str()) != 0) {
    std::fprintf(stderr, "could not make the regatta\n");
    return 1;
  }

  // Interleaved, so that a busy spell of the machine falls on all of them.
  Figures empty, loaded, bare, bareWithoutText, firstLoad, emptyBefore, loadedBefore;
  for (int i = 0; i < runs; ++i) {
    auto add = [&](Figures& into, const std::string& program, const std::vector<std::string>& childArgs) {
      const Figures one = Repeat(program, childArgs, folder, 1);
      into.failed = into.failed || one.failed;
      into.values.insert(into.values.end(), one.values.begin(), one.values.end());
    };
    add(bare, bareProgram, {"--text"});
    add(bareWithoutText, bareProgram, {});
    add(empty, now, {"--program"});
    add(loaded, now, {"--program", regatta});
    add(firstLoad, now, {"--first-load", regatta});
    if (!before.empty()) {
      add(emptyBefore, before, {"--program"});
      add(loadedBefore, before, {"--program", regatta});
    }
  }
  const bool compare = !before.empty();
  PrintLine("start to window", empty, compare ? &emptyBefore : nullptr);
  PrintLine("start to window with the regatta", loaded, compare ? &loadedBefore : nullptr);
  PrintLine("bare program", bare, nullptr);
  PrintLine("bare program without text", bareWithoutText, nullptr);
  PrintLine("first load of the regatta", firstLoad, nullptr);
  const auto ratio = [&](const char* label, const Figures& figures, const Figures& before, const Figures& floor,
                         const char* floorName) {
    if (floor.failed || floor.values.empty() || figures.failed || figures.values.empty()) return;
    std::printf("%s/%s: %.2f", label, floorName, figures.Median() / floor.Median());
    if (compare && !before.failed && !before.values.empty())
      std::printf("; before: %.2f", before.Median() / floor.Median());
    std::printf("\n");
  };
  for (const auto& [floor, floorName] :
       {std::pair<const Figures&, const char*>{bare, "bare program"}, {bareWithoutText, "bare program without text"}}) {
    ratio("start to window", empty, emptyBefore, floor, floorName);
    ratio("start to window with the regatta", loaded, loadedBefore, floor, floorName);
  }
  // The start with the regatta over what it cannot do without: a bare
  // program's start and the load of the file.
  for (const auto& [floor, floorName] :
       {std::pair<const Figures&, const char*>{bare, "bare program"}, {bareWithoutText, "bare program without text"}}) {
    if (floor.failed || floor.values.empty() || firstLoad.failed || firstLoad.values.empty() || loaded.failed ||
        loaded.values.empty())
      continue;
    const double sum = floor.Median() + firstLoad.Median();
    std::printf("start with regatta/(%s + first load): %.2f", floorName, loaded.Median() / sum);
    if (compare && !loadedBefore.failed && !loadedBefore.values.empty())
      std::printf("; before: %.2f", loadedBefore.Median() / sum);
    std::printf("\n");
  }

  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  return 0;
}
