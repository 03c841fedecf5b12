#pragma once
// What the benchmarks that time fresh processes share: running this
// benchmark again in a child mode and reading the line it prints, and the
// figures of several such runs.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

struct Figures {
  std::vector<double> values;
  bool failed = false;
  double Median() const {
    if (values.empty()) return 0;
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  }
  double Min() const { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }
  double Max() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
};

// Runs `program` with `args` in a child process and hands back the start of
// what it printed. Its error output is dropped: the platform's notes would
// drown the figures. `inChild` runs in the child before the program starts
// (its environment). False when no child could be made; `exitedWell` tells
// whether it ended with status 0.
inline bool RunChildProgram(const std::string& program, const std::vector<std::string>& args, std::string& printed,
                            bool& exitedWell, const std::function<void()>& inChild = {}) {
  printed.clear();
  exitedWell = false;
  int out[2];
  if (::pipe(out) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(out[0]);
    ::close(out[1]);
    return false;
  }
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    if (const int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0) ::dup2(quiet, STDERR_FILENO);
    if (inChild) inChild();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  char text[256];
  for (ssize_t n; printed.size() < sizeof text && (n = ::read(out[0], text, sizeof text)) > 0;)
    printed.append(text, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  exitedWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return true;
}
