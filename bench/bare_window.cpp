// The floor of the start-up benchmark: a bare Qt main window in a program of
// its own, linked only to Qt Widgets, so that it pays none of the program's
// linking, symbol binding or static set-up. With "--text" the window shows
// one line of text, and so pays the font set-up every window with text
// pays. It prints the seconds from the moment in TILLER_BENCH_T0 (the
// parent's monotonic clock before the fork) to the window shown and
// painted, then "1", and ends.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  const char* t0 = std::getenv("TILLER_BENCH_T0");
  if (!t0) {
    std::fprintf(stderr, "bare_window: TILLER_BENCH_T0 is not set\n");
    return 2;
  }
  const long long start = std::atoll(t0);
  const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
  QApplication app(argc, argv);
  QMainWindow window;
  if (text) window.setCentralWidget(new QLabel(QStringLiteral("Regatta"), &window));
  window.resize(1024, 700);
  window.show();
  // The first turn of the event loop once the window is up, as the
  // program's window is taken: shown, then painted.
  QTimer::singleShot(0, &window, [&window, start] {
    window.repaint();
    std::printf("%.6f 1\n", (NowNs() - start) / 1e9);
    std::fflush(stdout);
    ::_exit(0);
  });
  return QApplication::exec();
}
