// Files that cannot be a regatta, and writes that cannot finish: a clear
// message, no crash, and the open document and the old file untouched.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <new>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/constants.h"
#include "core/text.h"
#include "regatta_document.h"
#include "document/recovery_copy.h"
#include "document/regatta_read_ahead.h"
#include "document/regatta_writer.h"
#include "document/subsystem_hooks.h"
#include "platform/grid_table.h"

namespace {

// Makes a folder refuse new files even to root (the immutable flag); false
// when the file system has no such flag.
bool SetImmutable(const std::filesystem::path& folder, bool on) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return ok;
}

class RegattaFileDamage : public RegattaFileDocumentTest {
 protected:
  std::string good;  // bytes of a sound file of the filled regatta
  std::string goodPath;

  void SetUp() override {
    RegattaFileDocumentTest::SetUp();
    FillRegatta(REGATTA_KIND_SPORT);
    goodPath = Path("good.rgd");
    ASSERT_TRUE(SaveRegatta(goodPath));
    good = Bytes(goodPath);
  }

  // Tries the bytes as a file and checks the refusal left the regatta alone
  // (and, when given, that the message names the section).
  void ExpectRefused(const std::string& bytes, const std::string& what, const std::string& section = {}) {
    SCOPED_TRACE(what);
    const std::string bad = Path("bad.rgd");
    WriteBytes(bad, bytes);
    presenter.messages.clear();
    EXPECT_FALSE(LoadRegatta(bad));
    ASSERT_EQ(presenter.messages.size(), 1u);
    EXPECT_NE(presenter.messages[0].text.find("поврежден"), std::string::npos);
    if (!section.empty()) {
      EXPECT_NE(presenter.messages[0].text.find("[" + section + "]"), std::string::npos);
    }
    const std::string again = Path("again.rgd");
    ASSERT_TRUE(SaveRegatta(again));
    EXPECT_EQ(Bytes(again), good);
  }
};

// The bytes with the first line that starts with `key` after `from`
// replaced by `line` (removed when `line` is empty).
std::string WithLine(std::string bytes, const std::string& from, const std::string& key, const std::string& line) {
  const size_t at = bytes.find("\r\n" + key, bytes.find(from)) + 2;
  const size_t end = bytes.find("\r\n", at) + 2;
  bytes.replace(at, end - at, line.empty() ? "" : line + "\r\n");
  return bytes;
}

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST_F(RegattaFileDamage, DamagedOrForeignFilesAreRefused) {
  const std::string cutInLine = good.substr(0, good.find("[Race_1]") + 12);
  const std::string cutInTable = good.substr(0, good.find("Row_2=", good.find("[Лазер]")));
  const std::string cutAfterClassList = good.substr(0, good.find("[Лазер]"));
  std::string hugeRow = good;
  hugeRow.insert(hugeRow.find("Row_1="), "Row_9=" + std::string(100000, '\xB6') + "\r\n");
  std::string hugeRace = good;
  hugeRace.insert(hugeRace.find("[Race_2]") - 2, "\r\nRaceCol_9999=x");
  std::string hugeFleet = good;
  const size_t fleetAt = hugeFleet.find("FleetTable=");
  hugeFleet.replace(fleetAt, hugeFleet.find("\r\n", fleetAt) - fleetAt,
                    "FleetTable=" + std::string(1500, '\x13') + std::string(1500, '\xB6'));
  // A wide first fleet row makes every later row as wide.
  std::string wideFirstFleetRow = good;
  wideFirstFleetRow.replace(fleetAt, wideFirstFleetRow.find("\r\n", fleetAt) - fleetAt,
                            "FleetTable=" + std::string(1500, '\xB6') + std::string(20000, '\x13'));
  // Small files that would make huge tables: a wide row followed by many
  // short ones, every row of a class taking the declared width.
  const std::string manyShortRows = Repeated("Row_=\r\n", 12000);
  std::string wideClassAmplifier = WithLine(good, "[Лазер]", "ColCount=", "ColCount=2000");
  wideClassAmplifier.insert(wideClassAmplifier.find("SortSettingsColumn=", wideClassAmplifier.find("[Лазер]")),
                            manyShortRows);
  std::string fleetsAmplifier = good;
  fleetsAmplifier.insert(fleetsAmplifier.find("\r\n", fleetsAmplifier.find("[Fleets]")) + 2,
                         "Row_1=" + std::string(2000, '\xB6') + "\r\n" + Repeated("Row_1=\r\n", 12000));

  // A row's cells each end with a separator; text after the last one in a
  // row of every column would be one cell more than there are columns.
  std::string cellPastTheColumns = good;
  cellPastTheColumns.insert(cellPastTheColumns.find("\r\n", cellPastTheColumns.find("Row_1=", good.find("[Лазер]"))),
                            "лишнее");

  // A header row of five cells makes the class five columns wide; the
  // participants' points and results would be dropped.
  const size_t headersAt = good.find("Rowh_headers=", good.find("[Лазер]"));
  std::string narrowHeaders = good;
  narrowHeaders.replace(headersAt, good.find("\r\n", headersAt) - headersAt,
                        "Rowh_headers=№" + PARDELIMITER + "Страна" + PARDELIMITER + "Парус" + PARDELIMITER + "Борт" +
                            PARDELIMITER + "Участник" + PARDELIMITER);

  // As many cells as a table may hold, without the header rows: the grid
  // has them all the same, and its save would hold more.
  std::string fullTable = good;
  {
    const size_t from = fullTable.find("\r\n", fullTable.find("[Лазер]")) + 2;
    std::string rows = "RowCount=2000\r\nColCount=2000\r\n";
    for (int r = 1; r <= 2000; ++r) rows += "Row_" + std::to_string(r) + "=" + Repeated(PARDELIMITER, 1999) + "\r\n";
    fullTable.replace(from, fullTable.find("\r\n\r\n", from) + 2 - from, rows);
  }

  // The same for the fleets table: its save adds the fleet variant's line.
  std::string fullFleets = good.substr(0, good.find("[Fleets]")) + "[Fleets]\r\n";
  for (int r = 0; r < 2000; ++r) fullFleets += "Row_" + std::to_string(r) + "=" + Repeated(PARDELIMITER, 2000) + "\r\n";

  // Old cruising files keep a race's course coefficients apart, and they
  // go into every group record of the race: a coefficient of thousands of
  // bytes and a race of thousands of records would make a text of millions.
  const std::string oldCruising = Bytes(DataFile("cruising_1_1.rgd"));
  const std::string wideCoefficient =
      WithLine(WithLine(oldCruising, "[Race_1]", "RaceCol_3=", "RaceCol_3=" + Repeated("1.1" + PARDELIMITER, 1000)),
               "[Race_1]", "RaceCol_5=",
               "RaceCol_5=Группа А;" + FILEWRAPDELIMITER + PARDELIMITER + PARDELIMITER + "Группа А" + PARDELIMITER +
                   "10" + Repeated(FILEWRAPDELIMITER, 20000));

  // A class has a footer row a race and one more; each is a row of the
  // whole grid's width.
  std::string manyFooters = good;
  {
    std::string footers;
    for (int n = 0; n < MAX_RACES + 2; ++n) footers += "Rowf_" + std::to_string(n) + "=Гонка " + std::to_string(n) + PARDELIMITER + "\r\n";
    manyFooters.insert(manyFooters.find("SortSettingsColumn=", manyFooters.find("[Лазер]")), footers);
  }

  // Tables put together wrongly: which row is whose could only be guessed.
  const auto lineOf = [&](const std::string& key) {
    const size_t at = good.find("\r\n" + key, good.find("[Лазер]")) + 2;
    return good.substr(at, good.find("\r\n", at) + 2 - at);
  };
  std::string repeatedParticipant = good;
  repeatedParticipant.insert(repeatedParticipant.find("Row_2=", good.find("[Лазер]")), lineOf("Row_1="));

  // A race name is copied into the race-name row of the class grids, where
  // the separator would split it into one cell more than the grid has.
  const std::string separatedRaceName = ReplaceAll(good, "=Гонка 1\r\n", "=Гонка" + PARDELIMITER + "1\r\n");
  ASSERT_NE(separatedRaceName, good);

  struct Case {
    std::string what, bytes, section;
  };
  const long peakBefore = PeakKilobytes();
  for (const Case& c : {Case{"binary", std::string("\x7f" "ELF\0\0\1\2", 8) + good, ""},
                        Case{"binary in the middle", good.substr(0, 200) + std::string(64, '\0') + good.substr(200), ""},
                        Case{"foreign text", "hello\r\nworld\r\n", ""},
                        Case{"truncated in a line", cutInLine, ""},
                        Case{"truncated in a class table", cutInTable, "Лазер"},
                        Case{"truncated after the class list", cutAfterClassList, "Лазер"},
                        Case{"no parameters section", good.substr(good.find("[Classes]")), ""},
                        Case{"negative column count", WithLine(good, "[Лазер]", "ColCount=", "ColCount=-3"), "Лазер"},
                        Case{"missing column count", WithLine(good, "[Оптимист]", "ColCount=", ""), "Оптимист"},
                        Case{"column count below the rows' cells", WithLine(good, "[Лазер]", "ColCount=", "ColCount=5"),
                             "Лазер"},
                        Case{"cell past the last column", cellPastTheColumns, "Лазер"},
                        Case{"header row narrower than the participants", narrowHeaders, "Лазер"},
                        Case{"column count not a number", WithLine(good, "[Лазер]", "ColCount=", "ColCount=x"), "Лазер"},
                        Case{"column count of minus signs", WithLine(good, "[Лазер]", "ColCount=", "ColCount=--3"), "Лазер"},
                        Case{"column count of a bare minus", WithLine(good, "[Лазер]", "ColCount=", "ColCount=-"), "Лазер"},
                        Case{"huge column count", WithLine(good, "[Лазер]", "ColCount=", "ColCount=999999999"), "Лазер"},
                        // The columns an old file lacks go in on loading: its save
                        // would be past the limit.
                        Case{"column count of an old file near the limit",
                             WithLine(Bytes(DataFile("sport_1_3.rgd")), "[Лазер]", "ColCount=", "ColCount=1999"), "Лазер"},
                        Case{"table at the cell limit without its header rows", fullTable, "Лазер"},
                        Case{"fleets table at the cell limit without its variant line", fullFleets, "Fleets"},
                        Case{"old cruising coefficient of a whole table", wideCoefficient, "Race_1"},
                        Case{"huge row", hugeRow, "Classes"},
                        Case{"huge race column", hugeRace, "Race_1"},
                        Case{"race name holding the cell separator", separatedRaceName, "Race_1"},
                        Case{"more footer rows than races", manyFooters, "Лазер"},
                        Case{"participant row twice", repeatedParticipant, "Лазер"},
                        Case{"huge fleet table", hugeFleet, "Лазер"},
                        Case{"wide first fleet table row", wideFirstFleetRow, "Лазер"},
                        Case{"wide class amplifier", wideClassAmplifier, "Лазер"},
                        Case{"fleets amplifier", fleetsAmplifier, "Fleets"},
                        // Its table would be read as that section, or hide it.
                        Case{"class named as the fleets section", ReplaceAll(good, "Лазер", "fleets"), "Classes"},
                        Case{"class named as a race section", ReplaceAll(good, "Лазер", "Race_2"), "Classes"}}) {
    ExpectRefused(c.bytes, c.what, c.section);
  }
  // None of them got near building its tables.
  EXPECT_LT(PeakKilobytes() - peakBefore, 100 * 1024);

  // Of several defects in a section, the one on the first line is told.
  const auto footers = [&] {
    std::string rows;
    for (int n = 0; n < MAX_RACES + 2; ++n) rows += "Rowf_" + std::to_string(n) + "=Гонка" + PARDELIMITER + "\r\n";
    return rows;
  }();
  const auto insertedBefore = [&](std::string bytes, const std::string& key, const std::string& lines) {
    bytes.insert(bytes.find("\r\n" + key, bytes.find("[Лазер]")) + 2, lines);
    return bytes;
  };
  const struct {
    const char* what;
    std::string bytes, told;
  } firstDefects[] = {
      {"a repeated row before too many footers",
       insertedBefore(insertedBefore(good, "Row_2=", lineOf("Row_1=")), "SortSettingsColumn=", footers),
       "строка Row_1 повторяется"},
      {"too many footers before a repeated row",
       insertedBefore(insertedBefore(good, "Row_1=", footers), "SortSettingsColumn=", lineOf("Row_1=")),
       "слишком много итоговых строк"},
      {"the later key repeated first",
       insertedBefore(insertedBefore(good, "Row_3=", lineOf("Row_2=")), "SortSettingsColumn=", lineOf("Row_1=")),
       "строка Row_2 повторяется"},
  };
  for (const auto& c : firstDefects) {
    ExpectRefused(c.bytes, c.what, "Лазер");
    ASSERT_FALSE(presenter.messages.empty());
    EXPECT_NE(presenter.messages[0].text.find(c.told), std::string::npos) << c.what << ": " << presenter.messages[0].text;
  }
}

// Mixed-up class tables, as a hand-made or damaged file may hold them: the
// race ids' header row among the participant rows, and a cruising group's table
// (its races three columns wide, the third the times) in a sport file.
// Loaded, each recalculation would read them differently.
TEST_F(RegattaFileDamage, ClassTablesOfAnotherLayoutAreRefused) {
  const auto section = [](const std::string& bytes, const std::string& name) {
    const size_t at = bytes.find("[" + name + "]");
    return bytes.substr(at, bytes.find("\r\n\r\n", at) + 2 - at);
  };
  FillRegatta(REGATTA_KIND_OFFSHORE);
  const std::string cruisingPath = Path("cruising.rgd");
  ASSERT_TRUE(SaveRegatta(cruisingPath));
  const std::string cruising = Bytes(cruisingPath);
  ASSERT_TRUE(LoadRegatta(goodPath));

  std::string cruisingTable = good;
  cruisingTable.replace(good.find("[Лазер]"), section(good, "Лазер").size(), section(cruising, "Лазер"));

  // The race-id header row given once more as a participant's row.
  const size_t headersAt = good.find("\r\nRowh_headers=", good.find("[Лазер]")) + 2;
  const std::string headers = good.substr(headersAt + 13, good.find("\r\n", headersAt) - headersAt - 13);
  std::string headerAmongRows = good;
  headerAmongRows.insert(headerAmongRows.find("\r\nRow_3=", good.find("[Лазер]")) + 2, "Row_9=" + headers + "\r\n");

  ExpectRefused(cruisingTable, "a cruising group's table in a sport file", "Лазер");
  ExpectRefused(headerAmongRows, "the race ids' header row as a participant's", "Лазер");

  // The cruising file itself still loads, with its group's race columns.
  EXPECT_TRUE(LoadRegatta(cruisingPath));
}

TEST_F(RegattaFileDamage, EmptyOrMissingFileLeavesTheDocument) {
  ExpectRefused("", "empty file");
  presenter.messages.clear();
  EXPECT_FALSE(LoadRegatta(Path("missing.rgd")));
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].text.find("не существует"), std::string::npos);
}

// Odd but readable input loads without a crash: every cut of a file either
// is refused or loads, and what loads is written back the same after one
// more load (save, load, save: identical bytes).
TEST_F(RegattaFileDamage, AnyCutOfAFileLoadsOrIsRefusedAndRoundTrips) {
  const std::string path = Path("cut.rgd"), first = Path("first.rgd"), second = Path("second.rgd");
  int loaded = 0;
  for (size_t cut = 0; cut < good.size(); cut += 97) {
    SCOPED_TRACE(cut);
    std::string bytes = good.substr(0, cut);
    bytes += "\r\n";
    WriteBytes(path, bytes);
    presenter.messages.clear();
    if (!LoadRegatta(path)) continue;
    ++loaded;
    ASSERT_TRUE(SaveRegatta(first));
    ASSERT_TRUE(LoadRegatta(first));
    ASSERT_TRUE(SaveRegatta(second));
    EXPECT_EQ(Bytes(first), Bytes(second));
  }
  EXPECT_GT(loaded, 0);
}

// A load stopped half-way (out of memory while the second class is laid
// out) leaves no half regatta under a file's name: a save would put it over
// that file, and an edit over that file's recovery copy.
// While it lives, binding the second class grid runs out of memory: a load
// stops half-way through its classes.
class SecondClassGridFails {
 public:
  SecondClassGridFails() {
    Subsystems().BindClassGrid = [this](TMainForm&, TAdvStringGrid*) {
      if (++bound_ == 2) throw std::bad_alloc();
    };
  }
  ~SecondClassGridFails() { Subsystems().BindClassGrid = saved_; }
  SecondClassGridFails(const SecondClassGridFails&) = delete;
  SecondClassGridFails& operator=(const SecondClassGridFails&) = delete;

 private:
  std::function<void(TMainForm&, TAdvStringGrid*)> saved_ = Subsystems().BindClassGrid;
  int bound_ = 0;
};

TEST_F(RegattaFileDamage, ALoadStoppedHalfWayLeavesNoHalfRegattaUnderAFilesName) {
  ASSERT_TRUE(LoadRegatta(goodPath));
  ASSERT_EQ(RegattaFileName, goodPath);
  const std::string otherPath = Path("other.rgd");
  WriteBytes(otherPath, good);

  presenter.messages.clear();
  {
    SecondClassGridFails failing;
    EXPECT_FALSE(LoadRegatta(otherPath));
  }

  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].text.find("не хватило памяти"), std::string::npos) << presenter.messages[0].text;
  EXPECT_TRUE(RegattaFileName.empty());
  EXPECT_EQ(TempFileName, ProgramFolder() + UNNAMED_RECOVERY_COPY);
  EXPECT_FALSE(IsChanged());
  EXPECT_EQ(PageCount(), 2) << "no class page of the half-loaded regatta is left";
  EXPECT_EQ(Bytes(goodPath), good);
  EXPECT_EQ(Bytes(otherPath), good);

  // Nothing is left in a state that stops the next load.
  ASSERT_TRUE(LoadRegatta(otherPath));
  EXPECT_EQ(RegattaFileName, otherPath);
  const std::string again = Path("again.rgd");
  ASSERT_TRUE(SaveRegatta(again));
  EXPECT_EQ(Bytes(again), good);
}

// The page menu and the class information name the pages there are, after a
// whole load and after an added file that stopped half-way alike.
TEST_F(RegattaFileDamage, ThePageMenuAndClassNamesListTheLoadedPages) {
  const auto expectListed = [this](const std::vector<std::string>& classes) {
    const std::vector<std::string> pages = PageCaptions();
    const std::vector<TPageMenuItem> menu = PageMenu();
    ASSERT_EQ(static_cast<int>(pages.size()), static_cast<int>(classes.size()) + 2);
    std::vector<std::string> classPages;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
      if (i >= 2) classPages.push_back(pages[i]);
      ASSERT_LT(i, static_cast<int>(menu.size()));
      EXPECT_EQ(menu[i].caption, pages[i]);
      EXPECT_EQ(menu[i].tag, i);
      EXPECT_TRUE(menu[i].visible);
    }
    for (int i = static_cast<int>(pages.size()); i < static_cast<int>(menu.size()); ++i)
      EXPECT_FALSE(menu[i].visible) << i;
    EXPECT_EQ(classPages, classes);
    EXPECT_EQ(ClassNames(), classes);
  };

  NewRegatta(REGATTA_KIND_SPORT);
  ASSERT_TRUE(LoadRegatta(goodPath));
  {
    SCOPED_TRACE("whole load");
    expectListed({"Лазер", "Оптимист"});
  }

  NewRegatta(REGATTA_KIND_SPORT);
  {
    SecondClassGridFails failing;
    EXPECT_FALSE(LoadRegatta(goodPath, true));
  }
  {
    SCOPED_TRACE("added file stopped half-way");
    expectListed({"Лазер", "Оптимист"});
  }
}

// The address space this process takes now, from /proc/self/statm.
std::size_t MappedBytes() {
  std::size_t pages = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%zu", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// A file the memory left cannot hold while it is read and checked (its
// line views alone are eight times its size) is refused; the program goes
// on with the regatta it had. Run in a child process held to a little more
// memory than it has.
TEST_F(RegattaFileDamage, AFileTooLargeForTheMemoryLeftIsRefusedAndTheRegattaKept) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator does not keep to an address-space limit";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string big = Path("big.rgd");
  WriteBytes(big, good + Repeated("a\r\n", 4 << 20));
  // The child runs the test anew in a fresh process, with a scratch folder
  // of its own, and ends without unwinding: it must take that folder away
  // itself. Its temporary folder lies in ours, to see that it did.
  const std::filesystem::path childTemp = folder / "child_temp";
  std::filesystem::create_directories(childTemp);
  const char* const oldTemp = std::getenv("TMPDIR");
  const std::string keptTemp = oldTemp ? oldTemp : "";
  ::setenv("TMPDIR", childTemp.c_str(), 1);
  const auto exitClean = [&](int code) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::_Exit(code);
  };
  const auto loadWithLittleMemory = [&] {
    if (!LoadRegatta(goodPath)) exitClean(2);
    presenter.messages.clear();
    rlimit limit{};
    limit.rlim_cur = MappedBytes() + (48u << 20);
    limit.rlim_max = RLIM_INFINITY;
    if (::setrlimit(RLIMIT_AS, &limit) != 0) exitClean(3);
    const bool loaded = LoadRegatta(big);
    const bool told = presenter.messages.size() == 1 &&
                      presenter.messages[0].text.find("не хватило памяти") != std::string::npos;
    exitClean(!loaded && told && RegattaFileName == goodPath && PageCount() > 2 ? 0 : 4);
  };
  EXPECT_EXIT(loadWithLittleMemory(),
      ::testing::ExitedWithCode(0), "");
  if (oldTemp)
    ::setenv("TMPDIR", keptTemp.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  EXPECT_TRUE(std::filesystem::is_empty(childTemp)) << "the child left its scratch folder behind";
}

// As many footer rows as a class can have load, in their order, each name
// once with the values of all its lines.
TEST_F(RegattaFileDamage, TheMostFooterRowsAClassCanHaveLoadInOrder) {
  std::string footers;
  for (int n = 0; n < MAX_RACES; ++n)
    footers += "Rowf_" + std::to_string(n) + "=Гонка " + std::to_string(n) + PARDELIMITER + "КВ " + std::to_string(n) + PARDELIMITER + "\r\n";
  footers += "Rowf_9=Гонка 7" + PARDELIMITER + PARDELIMITER + "ещё" + PARDELIMITER + "\r\n";
  std::string bytes = good;
  bytes.insert(bytes.find("SortSettingsColumn=", bytes.find("[Лазер]")), footers);
  const std::string path = Path("footers.rgd");
  WriteBytes(path, bytes);
  ASSERT_TRUE(LoadRegatta(path));
  ASSERT_TRUE(SelectClass("Лазер", false));
  const TAdvStringGrid& grid = *ShownClassGrid();
  ASSERT_EQ(grid.FixedFooters(), MAX_RACES);
  const int first = grid.RowCount() - MAX_RACES;
  EXPECT_EQ(grid.LastDataRow(), first - 1);
  EXPECT_EQ(grid.Cells(COL_SAIL, grid.FixedRows() + 2), "303");  // the participants stay above
  for (int n = 0; n < MAX_RACES; ++n) {
    EXPECT_EQ(grid.Cells(0, first + n), "Гонка " + std::to_string(n));
    EXPECT_EQ(grid.Cells(COL_YACHT, first + n), "КВ " + std::to_string(n) + (n == 7 ? WRAPDELIMITER + "ещё" : ""));
  }
}

// The most classes a file may list, each with a small table: a file of a
// few hundred kilobytes that loads whole without building more than it holds.
// Its time is measured by the file benchmark, not here: a test waits on no clock.
TEST_F(RegattaFileDamage, AFileOfTheMostClassesLoadsWhole) {
  const std::string p = PARDELIMITER;
  std::string bytes = good.substr(0, good.find("[Classes]")) + "[Classes]\r\n";
  const int classes = MaxFileClasses();
  for (int k = 1; k <= classes; ++k) bytes += "Row_" + std::to_string(k) + "=К" + std::to_string(k) + p + p + p + p + p + p + p + "\r\n";
  for (int k = 1; k <= classes; ++k)
    bytes += "\r\n[К" + std::to_string(k) + "]\r\nRowCount=3\r\nColCount=5\r\nRowh_headers=№" + p + "Страна" + p + "Парус" + p +
             "Борт" + p + "Участник" + p + "\r\nRowh_racename=" + p + p + p + p + p + "\r\nRow_1=1" + p + "RUS" + p + std::to_string(k) + p + p + "Иванов" + p + "\r\n";
  const std::string path = Path("classes.rgd");
  WriteBytes(path, bytes);
  const long peakBefore = PeakKilobytes();
  presenter.messages.clear();
  ASSERT_TRUE(LoadRegatta(path)) << (presenter.messages.empty() ? "" : presenter.messages[0].text);
  EXPECT_EQ(PageCount(), classes + 2);
  EXPECT_LT(PeakKilobytes() - peakBefore, 100 * 1024) << bytes.size() << " bytes";
}

TEST_F(RegattaFileDamage, FailedWriteKeepsTheOldFileAndSaysSo) {
  const std::string dir = Path("locked");
  const std::filesystem::path native = NativePath(dir);
  std::filesystem::create_directories(native);
  const std::string target = dir + "/regatta.rgd";
  WriteBytes(target, "old contents\r\n");
  std::filesystem::permissions(native, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const bool immutable = ::access(native.c_str(), W_OK) == 0 && SetImmutable(native, true);
  struct Unlock {
    std::filesystem::path folder;
    bool immutable;
    ~Unlock() {
      if (immutable) SetImmutable(folder, false);
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
  } unlock{native, immutable};
  if (!immutable && ::access(native.c_str(), W_OK) == 0) GTEST_SKIP() << "cannot make a folder read-only here";

  SetChanged(true);
  presenter.plainMessages.clear();
  EXPECT_FALSE(SaveRegatta(target));
  ASSERT_EQ(presenter.plainMessages.size(), 1u);
  EXPECT_NE(presenter.plainMessages[0].find("Невозможно записать файл"), std::string::npos);
  // The folder is what takes no new file: the message names it.
  const std::string& said = presenter.plainMessages[0];
  EXPECT_NE(said.find(" в папку " + dir), std::string::npos) << said;
  EXPECT_EQ(said.find(" в папку " + target), std::string::npos) << said;
  EXPECT_TRUE(IsChanged());
  EXPECT_EQ(Bytes(target), "old contents\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(native), {}), 1);
}

TEST_F(RegattaFileDamage, SaveToAMissingFolderFails) {
  presenter.plainMessages.clear();
  EXPECT_FALSE(SaveRegatta(Path("no/such/folder/r.rgd")));
  EXPECT_EQ(presenter.plainMessages.size(), 1u);
}

}  // namespace
