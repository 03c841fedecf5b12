// Load and save of large regattas against the floor any reader pays:
// reading the file's bytes and splitting them into line views.
//
// Two regattas of similar size: a protocol-heavy one (20 classes x 150
// entries x 40 races, every race with its finish and start protocols) and
// a grid-dense one (class grids without protocols). For each it prints the
// load/split and save/split ratios (the save built in memory; writing and
// flushing the file timed on its own line), the first load in a fresh
// process and the memory that load takes above the empty process. Last, the
// class scaling: load time per class-entry-race at 160 classes over that at
// 20 classes.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants.h"
#include "core/file_write.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "document/race_columns.h"
#include "document/regatta_writer.h"
#include "large_regatta.h"

namespace {


std::string ScratchFolder() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tiller_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder.string() + "/";
}

// The floor: the file's bytes read and split into line views.
std::size_t SplitFile(const std::string& path) {
  std::string bytes;
  ReadFileBytes(path, bytes, std::size_t{1} << 30);
  std::vector<std::string_view> lines;
  const char* at = bytes.data();
  const char* end = at + bytes.size();
  while (at < end) {
    const char* eol = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
    if (!eol) eol = end;
    const char* stop = eol > at && eol[-1] == '\r' ? eol - 1 : eol;
    lines.emplace_back(at, static_cast<std::size_t>(stop - at));
    at = eol + 1;
  }
  benchmark::DoNotOptimize(lines.data());
  return lines.size();
}

double BestSeconds(const std::function<void()>& run, int times) {
  double best = 1e9;
  for (int i = 0; i < times; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// In a fresh process (this program run again): one load of the file, its
// time and the peak memory it added to the empty process.
int FirstLoad(const char* path) {
  const long empty = PeakKilobytes();
  TMainForm form;
  const long formOnly = PeakKilobytes();
  bool loaded = false;
  const double seconds = BestSeconds([&] { loaded = form.LoadRegatta(path, 0, false); }, 1);
  std::printf("%.6f %ld %ld %d\n", seconds, formOnly - empty, PeakKilobytes() - empty, loaded ? 1 : 0);
  return 0;
}

struct FreshLoad {
  double seconds = 0;
  long formKb = 0, peakKb = 0;
};

FreshLoad RunFreshLoad(const std::string& path) {
  int out[2];
  FreshLoad result;
  if (::pipe(out) != 0) return result;
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::execl("/proc/self/exe", "bench_regatta_io", "--first-load", path.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  char text[256] = {};
  std::size_t got = 0;
  for (ssize_t n; got + 1 < sizeof text && (n = ::read(out[0], text + got, sizeof text - 1 - got)) > 0;)
    got += static_cast<std::size_t>(n);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  int loaded = 0;
  if (std::sscanf(text, "%lf %ld %ld %d", &result.seconds, &result.formKb, &result.peakKb, &loaded) != 4 || !loaded)
    result = FreshLoad{};
  return result;
}

void Measure(TMainForm& form, const Shape& shape, const std::string& folder) {
  BuildLargeRegatta(form, shape);
  const std::string path = folder + shape.name + ".rgd";
  form.SaveRegatta(path);
  const double size = static_cast<double>(std::filesystem::file_size(path));
  const double split = BestSeconds([&] { SplitFile(path); }, 7);
  std::string text;
  const double save = BestSeconds([&] { text = RegattaFileBytes(form, false); }, 5);
  const double flush = BestSeconds([&] { WriteFileAtomically(path, text); }, 3);
  const double load = BestSeconds([&] { form.LoadRegatta(path, 0, false); }, 5);
  const FreshLoad fresh = RunFreshLoad(path);
  std::printf("== %s: %d classes x %d entries x %d races, file %.2f MB\n", shape.name, shape.classes, shape.entries,
              shape.races, size / 1e6);
  std::printf("split: %.1f ms, load: %.1f ms, save in memory: %.1f ms\n", split * 1e3, load * 1e3, save * 1e3);
  std::printf("load/split ratio: %.2f\n", load / split);
  std::printf("save/split ratio: %.2f\n", save / split);
  std::printf("write and flush: %.1f ms\n", flush * 1e3);
  std::printf("first load in a fresh process: %.1f ms\n", fresh.seconds * 1e3);
  std::printf("peak memory of that load above the empty process: %.1f MB (%.2fx the file size)\n",
              (fresh.peakKb - fresh.formKb) / 1024.0, (fresh.peakKb - fresh.formKb) * 1024.0 / size);
}

double LoadPerCell(TMainForm& form, const Shape& shape, const std::string& folder) {
  BuildLargeRegatta(form, shape);
  const std::string path = folder + "scaling.rgd";
  form.SaveRegatta(path);
  const double load = BestSeconds([&] { form.LoadRegatta(path, 0, false); }, 3);
  return load / (static_cast<double>(shape.classes) * shape.entries * shape.races);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--first-load") return FirstLoad(argv[2]);
  const std::string folder = ScratchFolder();
  MainPath = folder;
  {
    TMainForm form;
    Measure(form, kProtocolHeavy, folder);
    Measure(form, kGridDense, folder);
    const double at20 = LoadPerCell(form, {"scaling", 20, 20, 10, false}, folder);
    const double at160 = LoadPerCell(form, {"scaling", 160, 20, 10, false}, folder);
    std::printf("class scaling: %.2f\n", at160 / at20);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return 0;
}
