#pragma once
// What the benchmarks report of several runs: the thread's own CPU time (so
// other load on the machine counts less) and the median with its spread.
#include <time.h>

#include <algorithm>
#include <vector>

inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Figure {
  double median = 0, spread = 0;
};

// The median of the runs and their spread as a share of it.
inline Figure Of(std::vector<double> runs) {
  std::sort(runs.begin(), runs.end());
  const double median = runs[runs.size() / 2];
  return {median, median > 0 ? (runs.back() - runs.front()) / median : 0};
}
