// Load and save of large regattas against the floor any reader pays:
// reading the file's bytes and splitting them into line views.
//
// Every figure is taken in a fresh process (this program run again in one of
// its child modes), as a user meets it: the first load after the program
// started, not a reload with warm caches. For each of two regattas of
// similar size (a protocol-heavy one, 20 classes x 150 entries x 40 races
// with finish and start protocols, and a grid-dense one without protocols)
// it prints the first load over its floor and over the split, the save (the
// program's own: the bytes made, written, flushed and renamed over the file)
// over its floor and over the split, and the load's peak memory over the
// file's size. The same for a
// regatta of many small classes (500 classes x 20 entries x 10 races), whose
// first load per megabyte is then set over the protocol-heavy one's (the
// small-class scaling). Then the class scaling: the first
// load per class of a realistic class (150 entries x 40 races with
// protocols) at 160 classes over the same at 20 classes.
//
// The floors are what a fresh process pays before the program's own work:
// the file read and split into lines there (the load's floor), and the
// file's bytes written by the atomic writer, flushed and renamed (the
// save's floor, most of it the disk's flush). A ratio to a floor pairs each
// run of the program with a run of its floor made right after it, and is
// the median of the pairs' ratios: "first load/floor ratio" and "save with
// flush/floor ratio".
//
// Each figure is the median of several runs, with their spread. A load
// counts only when the loaded regatta, written again, gives the file's own
// bytes; a save only when its file reads back as the regatta it wrote.
//
//   bench_regatta_io [--runs N] [--before OLD_BENCH_REGATTA_IO]
//
// With --before, the same child runs are made by another build of this
// benchmark (the program as it was) in the same run, and each line shows
// both figures.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_folders.h"
#include "core/file_write.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "document/regatta_writer.h"
#include "child_run.h"
#include "large_regatta.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsOf(const std::function<void()>& run) {
  const auto start = Clock::now();
  run();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string FileBytes(const std::string& path) {
  std::string bytes;
  ReadFileBytes(path, bytes, std::size_t{1} << 31);
  return bytes;
}

// The floor: the file's bytes read and split into line views.
std::size_t SplitFile(const std::string& path) {
  const std::string bytes = FileBytes(path);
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
  return lines.size() + (lines.empty() ? 0 : lines.back().size());
}

double TightSplit(const std::string& path) {
  double best = 1e9;
  volatile std::size_t sink = 0;
  for (int i = 0; i < 9; ++i) best = std::min(best, SecondsOf([&] { sink = sink + SplitFile(path); }));
  return best;
}

// --- child modes: each prints "<seconds> <1 when checked, else 0>"

// The regatta as the program keeps it: built, written, read and written
// again, so that the file is what a load and a save of it give (a load puts
// result codes in the regatta's own spelling).
int ChildMake(int classes, int entries, int races, bool protocols, const char* path) {
  {
    TMainForm form;
    BuildLargeRegatta(form, {"bench", classes, entries, races, protocols});
    if (!form.SaveRegatta(path)) return 1;
  }
  TMainForm form;
  return form.LoadRegatta(path, 0, false) && form.SaveRegatta(path) ? 0 : 1;
}

bool LoadsAsWritten(TMainForm& form, const std::string& path) {
  return RegattaFileBytes(form, false) == FileBytes(path);
}

int ChildFirstLoad(const char* path) {
  TMainForm form;
  bool loaded = false;
  const double seconds = SecondsOf([&] { loaded = form.LoadRegatta(path, 0, false); });
  std::printf("%.6f %d\n", seconds, loaded && LoadsAsWritten(form, path) ? 1 : 0);
  return 0;
}

// The peak memory a first load adds to the process, in kB as "seconds".
int ChildLoadMemory(const char* path) {
  const long empty = PeakKilobytes();
  TMainForm form;
  const bool loaded = form.LoadRegatta(path, 0, false);
  std::printf("%ld %d\n", PeakKilobytes() - empty, loaded ? 1 : 0);
  return 0;
}

int ChildSaveFlush(const char* path) {
  TMainForm form;
  if (!form.LoadRegatta(path, 0, false)) {
    std::printf("0 0\n");
    return 0;
  }
  const std::string target = std::string(path) + ".saved";
  bool written = false;
  // The program's own save: the text made, written, flushed and renamed.
  const double seconds = SecondsOf([&] { written = form.SaveRegatta(target); });
  TMainForm reader;
  const bool same = written && reader.LoadRegatta(target, 0, false) && LoadsAsWritten(reader, target) &&
                    FileBytes(target) == FileBytes(path);
  std::error_code ignored;
  std::filesystem::remove(target, ignored);
  std::printf("%.6f %d\n", seconds, same ? 1 : 0);
  return 0;
}

// The floors in a fresh process: the split, and the bytes' atomic write.
int ChildFreshSplit(const char* path) {
  const double seconds = SecondsOf([&] { SplitFile(path); });
  std::printf("%.6f 1\n", seconds);
  return 0;
}

int ChildWriteFlush(const char* path) {
  const std::string bytes = FileBytes(path);
  const std::string target = std::string(path) + ".written";
  bool written = false;
  const double seconds = SecondsOf([&] { written = WriteFileAtomically(target, bytes); });
  const bool same = written && FileBytes(target) == bytes;
  std::error_code ignored;
  std::filesystem::remove(target, ignored);
  std::printf("%.6f %d\n", seconds, same ? 1 : 0);
  return 0;
}

// --- the parent

struct Programs {
  std::string now;
  std::string before;  // empty: no earlier build to compare with
};

// Runs `program` in a child mode and reads its "<seconds> <checked>" line;
// false when the child failed or its result did not check out.
bool RunChild(const std::string& program, const std::vector<std::string>& args, double& seconds) {
  std::string printed;
  bool exitedWell = false;
  int checked = 0;
  return RunChildProgram(program, args, printed, exitedWell) && exitedWell &&
         std::sscanf(printed.c_str(), "%lf %d", &seconds, &checked) == 2 && checked == 1;
}

Figures Repeat(const std::string& program, const std::vector<std::string>& args, int runs) {
  Figures figures;
  for (int i = 0; i < runs && !figures.failed; ++i) {
    double seconds = 0;
    if (RunChild(program, args, seconds))
      figures.values.push_back(seconds);
    else
      figures.failed = true;
  }
  return figures;
}

// The same child runs of this build and of the earlier one (when there is
// one), taken in turn so that a busy spell of the machine falls on both.
void RepeatBoth(const Programs& programs, const std::vector<std::string>& args, int runs, Figures& now,
                Figures& before) {
  for (int i = 0; i < runs; ++i) {
    const Figures one = Repeat(programs.now, args, 1);
    now.failed = now.failed || one.failed;
    now.values.insert(now.values.end(), one.values.begin(), one.values.end());
    if (programs.before.empty()) continue;
    const Figures old = Repeat(programs.before, args, 1);
    before.failed = before.failed || old.failed;
    before.values.insert(before.values.end(), old.values.begin(), old.values.end());
  }
}

// A program's figure over its floor's, each run of the program followed at
// once by a run of the floor (by this build for both builds, as the floor is
// not the program's own work), so that a busy spell of the machine falls on
// both figures of a pair: each pair gives one ratio.
struct OverFloor {
  Figures program, floor, ratio;
  void Add(const Figures& one, const Figures& base) {
    program.failed = program.failed || one.failed;
    floor.failed = floor.failed || base.failed;
    ratio.failed = program.failed || floor.failed;
    if (one.values.empty() || base.values.empty()) return;
    program.values.push_back(one.values[0]);
    floor.values.push_back(base.values[0]);
    ratio.values.push_back(one.values[0] / base.values[0]);
  }
};

// With an earlier build, the two builds' pairs take turns going first, so
// that neither always runs after the same neighbour.
void RepeatOverFloor(const Programs& programs, const std::vector<std::string>& args,
                     const std::vector<std::string>& floorArgs, int runs, OverFloor& now, OverFloor& before) {
  auto pairOf = [&](const std::string& program, OverFloor& figures) {
    const Figures one = Repeat(program, args, 1);
    figures.Add(one, Repeat(programs.now, floorArgs, 1));
  };
  for (int i = 0; i < runs; ++i) {
    const bool beforeFirst = !programs.before.empty() && i % 2 == 1;
    if (beforeFirst) pairOf(programs.before, before);
    pairOf(programs.now, now);
    if (!programs.before.empty() && !beforeFirst) pairOf(programs.before, before);
  }
}

Figures Scaled(Figures figures, double by) {
  for (double& value : figures.values) value *= by;
  return figures;
}

std::string Shown(const Figures& f) {
  if (f.failed || f.values.empty()) return "FAILED (the result did not match the written regatta)";
  char text[160];
  std::snprintf(text, sizeof text, "%.2f (median of %zu runs, spread %.2f to %.2f)", f.Median(), f.values.size(),
                f.Min(), f.Max());
  return text;
}

void PrintLine(const char* label, const Figures& now, const Figures* before) {
  std::printf("%s: %s", label, Shown(now).c_str());
  if (before) std::printf("; before: %s", Shown(*before).c_str());
  std::printf("\n");
  std::fflush(stdout);
}

std::string MakeFixture(const std::string& program, const std::string& folder, const char* name, const Shape& shape) {
  const std::string path = folder + name + ".rgd";
  const std::string args[] = {program,
                              "--make",
                              std::to_string(shape.classes),
                              std::to_string(shape.entries),
                              std::to_string(shape.races),
                              shape.protocols ? "1" : "0",
                              path};
  std::string command;
  for (const std::string& arg : args) command += "'" + arg + "' ";
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "could not make %s\n", path.c_str());
  return path;
}

void MeasureFixture(const Programs& programs, const std::string& path, const char* name, int runs) {
  const double size = static_cast<double>(std::filesystem::file_size(path));
  const double split = TightSplit(path);
  std::printf("== %s: file %.2f MB, split %.1f ms\n", name, size / 1e6, split * 1e3);
  OverFloor load, save, loadBefore, saveBefore;
  RepeatOverFloor(programs, {"--first-load", path}, {"--fresh-split", path}, runs, load, loadBefore);
  RepeatOverFloor(programs, {"--save-flush", path}, {"--write-flush", path}, runs, save, saveBefore);
  const bool compare = !programs.before.empty();
  PrintLine("first load/floor ratio", load.ratio, compare ? &loadBefore.ratio : nullptr);
  PrintLine("save with flush/floor ratio", save.ratio, compare ? &saveBefore.ratio : nullptr);
  const Figures loadBeforeSplit = Scaled(loadBefore.program, 1 / split);
  const Figures saveBeforeSplit = Scaled(saveBefore.program, 1 / split);
  PrintLine("first load/split ratio", Scaled(load.program, 1 / split), compare ? &loadBeforeSplit : nullptr);
  PrintLine("save+flush/split ratio", Scaled(save.program, 1 / split), compare ? &saveBeforeSplit : nullptr);
  PrintLine("  floor: split in a fresh process/split ratio", Scaled(load.floor, 1 / split), nullptr);
  PrintLine("  floor: atomic write and flush of the bytes/split ratio", Scaled(save.floor, 1 / split), nullptr);
  // Peak memory of the load over the file's size, net of the empty process.
  Figures memory, memoryBefore;
  RepeatBoth(programs, {"--load-memory", path}, std::max(1, runs / 2), memory, memoryBefore);
  const double kbPerFile = 1024 / size;
  memoryBefore = Scaled(memoryBefore, kbPerFile);
  PrintLine("memory/file", Scaled(memory, kbPerFile), compare ? &memoryBefore : nullptr);
}

// The median first load of a fixture, in seconds per megabyte of its file.
Figures LoadPerMegabyte(const std::string& program, const std::string& path, int runs) {
  const double megabytes = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  return Scaled(Repeat(program, {"--first-load", path}, runs), 1 / megabytes);
}

// The first load per megabyte of many small classes over that of the
// protocol-heavy regatta, pairing the runs: near 1 when a load is linear in
// its classes.
Figures SmallClassScaling(const std::string& program, const std::string& heavy, const std::string& small, int runs) {
  const Figures perHeavy = LoadPerMegabyte(program, heavy, runs);
  const Figures perSmall = LoadPerMegabyte(program, small, runs);
  Figures ratio;
  ratio.failed = perHeavy.failed || perSmall.failed;
  for (std::size_t i = 0; i < perHeavy.values.size() && i < perSmall.values.size(); ++i)
    ratio.values.push_back(perSmall.values[i] / perHeavy.values[i]);
  return ratio;
}

// The first load per class at 160 classes over that at 20, pairing the runs.
Figures ClassScaling(const std::string& program, const std::string& small, const std::string& large, int runs) {
  const Figures at20 = Repeat(program, {"--first-load", small}, runs);
  const Figures at160 = Repeat(program, {"--first-load", large}, runs);
  Figures ratio;
  ratio.failed = at20.failed || at160.failed;
  for (std::size_t i = 0; i < at20.values.size() && i < at160.values.size(); ++i)
    ratio.values.push_back((at160.values[i] / 160) / (at20.values[i] / 20));
  return ratio;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  // A child works in the folder its parent made for the run.
  MainPath = std::filesystem::current_path().string() + "/";
  if (args.size() == 7 && args[1] == "--make")
    return ChildMake(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), args[5] == "1", argv[6]);
  if (args.size() == 3 && args[1] == "--first-load") return ChildFirstLoad(argv[2]);
  if (args.size() == 3 && args[1] == "--load-memory") return ChildLoadMemory(argv[2]);
  if (args.size() == 3 && args[1] == "--save-flush") return ChildSaveFlush(argv[2]);
  if (args.size() == 3 && args[1] == "--fresh-split") return ChildFreshSplit(argv[2]);
  if (args.size() == 3 && args[1] == "--write-flush") return ChildWriteFlush(argv[2]);

  Programs programs{std::filesystem::canonical("/proc/self/exe").string(), {}};
  int runs = 5;
  for (std::size_t i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--before") programs.before = std::filesystem::absolute(args[i + 1]).string();
    if (args[i] == "--runs") runs = std::max(1, std::atoi(args[i + 1].c_str()));
  }

  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("tiller_bench_io_" + std::to_string(::getpid()));
  std::filesystem::create_directories(scratch);
  const std::string folder = scratch.string() + "/";
  // The children find no settings file of the user's here.
  ::setenv("HOME", folder.c_str(), 1);
  std::filesystem::current_path(scratch);

  const std::string heavy = MakeFixture(programs.now, folder, kProtocolHeavy.name, kProtocolHeavy);
  MeasureFixture(programs, heavy, kProtocolHeavy.name, runs);
  MeasureFixture(programs, MakeFixture(programs.now, folder, kGridDense.name, kGridDense), kGridDense.name, runs);
  const std::string smallClasses = MakeFixture(programs.now, folder, kSmallClasses.name, kSmallClasses);
  MeasureFixture(programs, smallClasses, kSmallClasses.name, runs);
  const Figures smallScaling = SmallClassScaling(programs.now, heavy, smallClasses, runs);
  Figures smallScalingBefore;
  if (!programs.before.empty()) smallScalingBefore = SmallClassScaling(programs.before, heavy, smallClasses, runs);
  PrintLine("small-class scaling", smallScaling, programs.before.empty() ? nullptr : &smallScalingBefore);

  const Shape realistic{"classes", 20, 150, 40, true};
  Shape many = realistic;
  many.classes = 160;
  const std::string small = MakeFixture(programs.now, folder, "classes-20", realistic);
  const std::string large = MakeFixture(programs.now, folder, "classes-160", many);
  const int scalingRuns = std::max(1, runs / 2);
  const Figures scaling = ClassScaling(programs.now, small, large, scalingRuns);
  Figures scalingBefore;
  if (!programs.before.empty()) scalingBefore = ClassScaling(programs.before, small, large, scalingRuns);
  PrintLine("class scaling", scaling, programs.before.empty() ? nullptr : &scalingBefore);

  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  return 0;
}
