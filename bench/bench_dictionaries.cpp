// The yacht and sailor dictionaries at the size of a federation's: 50,000
// yachts with every coefficient filled, and 50,000 sailors.
//
// Every figure is taken in a fresh process (this program run again in one
// of its child modes), as a scorer meets it when opening a window for the
// first time in a run. A yacht child opens the window on the file (load),
// sorts by name and by the ORC GPH column, looks up a yacht that is not
// there (the first look-up, which builds the keys, and the next one, as
// typing makes them), and saves. A sailor child opens its window, sorts by
// name, gathers the names into a unique list (twice, as the sailor dialog
// does on each opening) and saves. Sorts run as a header click runs them.
// Each child also reports its peak memory.
//
// Each figure is the median of several runs with their spread. A run counts
// only when its load held every row and its save wrote the file read.
//
//   bench_dictionaries [--runs N] [--rows N]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/file_write.h"
#include "dictionaries/sailor_form.h"
#include "dictionaries/yacht_form.h"
#include "platform/grid_table.h"

namespace {

double MsOf(const std::function<void()>& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Figure(const char* name, double value) { std::printf("%s %.3f\n", name, value); }

double PeakMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

const char* const kCountries[] = {"RUS", "UKR", "EST", "FIN", "LAT", "BLR", "KAZ", "GER"};
const char* const kTypes[] = {"Х-99", "Картер 30", "Дюфур 34", "First 31.7", "J-80", "Бавария 40", "Конрад 25",
                              "Сигма 33"};

// --- child modes

int MakeFiles(int rows, const std::string& folder) {
  {
    TYachtDictionary yachts;
    yachts.CreateYachtsDic(folder + "/missing-offshore.list");
    TAdvStringGrid& g = yachts.YachtsGrid;
    g.SetRowCount(g.FixedRows() + rows);
    for (int i = 0; i < rows; ++i) {
      const int r = g.FixedRows() + i;
      g.SetCells(yachts.Col[ycCountry], r, kCountries[i % 8]);
      g.SetCells(yachts.SailCol(), r, std::to_string(100 + i));
      g.SetCells(yachts.NameCol(), r, "Яхта " + std::to_string((i * 7919) % rows));
      g.SetCells(yachts.TypeCol(), r, kTypes[i % 8]);
      for (int e = ycYear; e < YACHT_COLUMN_COUNT; ++e)
        g.SetCells(yachts.Col[static_cast<size_t>(e)], r, std::to_string(0.5 + ((i * 31 + e * 17) % 9973) / 10000.0));
    }
    yachts.RenumberRows();
    yachts.YachtsFileName = folder + "/offshore.list";
    yachts.YachtsChanged = true;
    if (!yachts.SaveButtonClick()) return 1;
  }
  TSailorDictionary sailors;
  sailors.CreateSailorsDic(folder + "/missing-sailors.list");
  TAdvStringGrid& g = sailors.SailorsGrid;
  g.SetRowCount(g.FixedRows() + rows);
  for (int i = 0; i < rows; ++i) {
    const int r = g.FixedRows() + i;
    // About one name in five is shared, as namesakes and sailors entered twice are.
    g.SetCells(sailors.NameCol(), r, "Фамилия" + std::to_string((i * 7919) % (rows * 4 / 5 + 1)) + " Имя");
    g.SetCells(sailors.YearCol(), r, std::to_string(1950 + i % 60));
    g.SetCells(sailors.ClassCol(), r, kTypes[i % 8]);
    g.SetCells(sailors.SailCol(), r, std::to_string(i));
    g.SetCells(sailors.Column(scTown), r, "Город " + std::to_string(i % 300));
    g.SetCells(sailors.Column(scTeam), r, "Клуб " + std::to_string(i % 120));
    g.SetCells(sailors.Column(scCountry), r, kCountries[i % 8]);
  }
  sailors.RenumberRows();
  sailors.SailorsFileName = folder + "/sailors.list";
  sailors.SailorsChanged = true;
  return sailors.SaveButtonClick() ? 0 : 1;
}

std::string Bytes(const std::string& path) {
  std::string bytes;
  ReadFileBytes(path, bytes, std::size_t{1} << 31);
  return bytes;
}

// A save writes the bytes the load read: nothing was lost on the way.
bool SavedAsRead(const std::string& original, const std::string& saved) { return Bytes(original) == Bytes(saved); }

// The child's exit status, with what did not check out on stderr.
int Checked(bool whole, bool saved, bool found) {
  if (!whole) std::fprintf(stderr, "the load did not hold every row\n");
  if (!saved) std::fprintf(stderr, "the save did not write the file read\n");
  if (!found) std::fprintf(stderr, "the look-up or the list was wrong\n");
  return whole && saved && found ? 0 : 1;
}

int YachtChild(int rows, const std::string& file) {
  std::unique_ptr<TDicYachtForm> form;
  Figure("load", MsOf([&] { form = std::make_unique<TDicYachtForm>(file); }));
  TYachtDictionary& dic = *form->Dic;
  const bool whole = dic.YachtsGrid.RowCount() - dic.YachtsGrid.FixedRows() == rows;
  const std::string copy = file + ".copy";
  std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
  dic.YachtsFileName = copy;
  dic.YachtsChanged = true;
  Figure("save", MsOf([&] { dic.SaveButtonClick(); }));
  const bool saved = SavedAsRead(file, copy);
  int found = 0;
  Figure("first look-up", MsOf([&] { found += dic.FoundYacht("NOR", "1", "Нет такой"); }));
  Figure("look-up", MsOf([&] { found += dic.FoundYacht("NOR", "2", "Нет такой"); }));
  Figure("sort by name", MsOf([&] { dic.YachtsGrid.ClickSort(dic.NameCol()); }));
  Figure("sort by GPH", MsOf([&] { dic.YachtsGrid.ClickSort(dic.Col[ycOrcGph]); }));
  Figure("peak MB", PeakMegabytes());
  if (saved) std::filesystem::remove(copy);  // else left for a look
  return Checked(whole, saved, found == -2);
}

int SailorChild(int rows, const std::string& file) {
  std::unique_ptr<TDicSailorsForm> form;
  Figure("load", MsOf([&] { form = std::make_unique<TDicSailorsForm>(file); }));
  TSailorDictionary& dic = *form->Dic;
  const bool whole = dic.SailorsGrid.RowCount() - dic.SailorsGrid.FixedRows() == rows;
  const std::string copy = file + ".copy";
  std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
  dic.SailorsFileName = copy;
  dic.SailorsChanged = true;
  Figure("save", MsOf([&] { dic.SaveButtonClick(); }));
  const bool saved = SavedAsRead(file, copy);
  std::vector<std::string> names;
  Figure("unique names", MsOf([&] { dic.GetNames(&names, true); }));
  names.clear();
  Figure("unique names again", MsOf([&] { dic.GetNames(&names, true); }));
  Figure("sort by name", MsOf([&] { dic.SailorsGrid.ClickSort(dic.NameCol()); }));
  Figure("peak MB", PeakMegabytes());
  if (saved) std::filesystem::remove(copy);  // else left for a look
  return Checked(whole, saved, !names.empty() && names.size() < static_cast<size_t>(rows));
}

// --- the parent

using Runs = std::map<std::string, std::vector<double>>;

// Runs this program in a child mode and adds its "name value" lines; false
// when the child failed its checks.
bool RunChild(const std::vector<std::string>& args, Runs& runs, std::vector<std::string>& order) {
  int out[2];
  if (::pipe(out) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv("/proc/self/exe", argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  for (std::size_t from = 0, eol; (eol = text.find('\n', from)) != std::string::npos; from = eol + 1) {
    const std::string line = text.substr(from, eol - from);
    const std::size_t space = line.rfind(' ');
    if (space == std::string::npos) continue;
    const std::string name = line.substr(0, space);
    if (!runs.count(name)) order.push_back(name);
    runs[name].push_back(std::atof(line.c_str() + space + 1));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Report(const char* title, const Runs& runs, const std::vector<std::string>& order) {
  std::printf("%s\n", title);
  for (const std::string& name : order) {
    std::vector<double> v = runs.at(name);
    std::sort(v.begin(), v.end());
    const double median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    const bool memory = name == "peak MB";
    std::printf("  %-20s %9.1f %s  (%.1f .. %.1f over %zu runs)\n", name.c_str(), median, memory ? "MB" : "ms",
                v.front(), v.back(), v.size());
  }
}

int Measure(const char* title, const std::string& mode, int rows, const std::string& file, int count) {
  Runs runs;
  std::vector<std::string> order;
  for (int i = 0; i < count; ++i)
    if (!RunChild({"bench_dictionaries", "--child", mode, std::to_string(rows), file}, runs, order)) {
      std::printf("%s: a run failed its checks\n", title);
      return 1;
    }
  Report(title, runs, order);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--child") == 0) {
    const std::string mode = argv[2];
    const int rows = std::atoi(argv[3]);
    if (mode == "make") return MakeFiles(rows, argv[4]);
    if (mode == "yachts") return YachtChild(rows, argv[4]);
    if (mode == "sailors") return SailorChild(rows, argv[4]);
    return 2;
  }
  int count = 7;
  int rows = 50000;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--runs") == 0) count = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--rows") == 0) rows = std::max(1, std::atoi(argv[i + 1]));
  }
  std::string folder = (std::filesystem::temp_directory_path() / "bench_dictionaries_XXXXXX").string();
  if (!::mkdtemp(folder.data())) return 1;
  Runs made;
  std::vector<std::string> order;
  int failed = RunChild({"bench_dictionaries", "--child", "make", std::to_string(rows), folder}, made, order) ? 0 : 1;
  if (!failed) {
    std::printf("%d yachts and %d sailors, each figure in a fresh process\n", rows, rows);
    failed += Measure("yacht dictionary", "yachts", rows, folder + "/offshore.list", count);
    failed += Measure("sailors dictionary", "sailors", rows, folder + "/sailors.list", count);
  } else {
    std::printf("the dictionaries could not be made\n");
  }
  std::filesystem::remove_all(folder);
  return failed;
}
