#pragma once
// A short-lived child process that runs a program we do not trust with our
// own memory (a library reading a file from outside), under limits, and
// hands back what it printed. The program is started with an argument list,
// never through a shell; its error output is dropped.
#include <cstddef>
#include <string>
#include <vector>

struct ChildLimits {
  std::size_t AddressSpaceBytes = std::size_t{1} << 30;
  int CpuSeconds = 10;
  std::size_t OutputBytes = std::size_t{64} << 20;
  // Wall-clock bound for a child that waits instead of working.
  int WallSeconds = 30;
};

struct ChildOutcome {
  bool Started = false;
  bool Exited = false;  // ended by itself, with ExitCode
  int ExitCode = -1;
  int Signal = 0;  // the signal that ended it, 0 when none
  bool OutputCut = false;
  bool TimedOut = false;
  std::string Output;
  // Ended by itself with status 0 within every limit.
  bool Clean() const { return Started && Exited && ExitCode == 0 && !OutputCut && !TimedOut; }
};

ChildOutcome RunLimitedChild(const std::string& program, const std::vector<std::string>& args,
                             const ChildLimits& limits = {});
