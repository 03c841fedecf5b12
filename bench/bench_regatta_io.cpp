// Save and load of a large regatta (20 classes x 150 entries x 40 races,
// with crews and protocols), against merely reading the file's bytes and
// splitting them into lines. Prints the ratios, the file's size and the
// peak memory on lines of their own.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/file_write.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "document/regatta_writer.h"
#include "document/race_columns.h"
#include "large_regatta.h"

namespace {

struct Fixture {
  TMainForm form;
  std::string path;

  Fixture() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tiller_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    MainPath = folder.string() + "/";
    path = MainPath + "large.rgd";
    Build();
    form.SaveRegatta(path);
  }
  ~Fixture() {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(MainPath), ignored);
  }

  void Build() { BuildLargeRegatta(form); }
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

// Reading the file's bytes and splitting them into lines: the floor any
// reader of this file has to pay.
std::size_t SplitFile(const std::string& path) {
  std::string bytes;
  ReadFileBytes(path, bytes, std::size_t{1} << 30);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\n') continue;
    std::size_t end = i;
    if (end > start && bytes[end - 1] == '\r') --end;
    lines.emplace_back(bytes, start, end - start);
    start = i + 1;
  }
  return lines.size();
}

void BM_ReadAndSplit(benchmark::State& state) {
  Fixture& f = TheFixture();
  for (auto _ : state) benchmark::DoNotOptimize(SplitFile(f.path));
}
BENCHMARK(BM_ReadAndSplit)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
  Fixture& f = TheFixture();
  for (auto _ : state) benchmark::DoNotOptimize(f.form.SaveRegatta(f.path));
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// The save without the disk: the file's text built in memory. What is left
// of a save is writing and syncing the file, which data safety requires.
std::size_t FileTextInMemory(TMainForm& form) { return RegattaFileText(form, false, {}).Text().size(); }

void BM_SaveInMemory(benchmark::State& state) {
  Fixture& f = TheFixture();
  for (auto _ : state) benchmark::DoNotOptimize(FileTextInMemory(f.form));
}
BENCHMARK(BM_SaveInMemory)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
  Fixture& f = TheFixture();
  for (auto _ : state) benchmark::DoNotOptimize(f.form.LoadRegatta(f.path, 0, false));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

double BestSeconds(const std::function<void()>& run, int times) {
  double best = 1e9;
  for (int i = 0; i < times; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();

  Fixture& f = TheFixture();
  const double split = BestSeconds([&] { SplitFile(f.path); }, 5);
  const double save = BestSeconds([&] { f.form.SaveRegatta(f.path); }, 5);
  const double saveInMemory = BestSeconds([&] { FileTextInMemory(f.form); }, 5);
  const double load = BestSeconds([&] { f.form.LoadRegatta(f.path, 0, false); }, 5);
  std::error_code ec;
  const auto size = std::filesystem::file_size(f.path, ec);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("file size: %llu bytes\n", static_cast<unsigned long long>(size));
  std::printf("split: %.1f ms, save: %.1f ms, load: %.1f ms\n", split * 1e3, save * 1e3, load * 1e3);
  std::printf("load/split ratio: %.2f\n", load / split);
  std::printf("save/split ratio: %.2f\n", save / split);
  std::printf("save in memory: %.1f ms, in-memory save/split ratio: %.2f\n", saveInMemory * 1e3,
              saveInMemory / split);
  std::printf("peak memory: %ld KB\n", usage.ru_maxrss);
  benchmark::Shutdown();
  return 0;
}
