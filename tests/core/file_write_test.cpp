// Whole-file writes: links kept, read-only files refused, leftovers of
// killed saves removed, size limits and kills never leaving a mixed file.
#include "core/file_write.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/file_buffer.h"
#include "core/read_back.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

int FilesIn(const fs::path& folder) {
  return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// The resident kilobytes of the mapping that holds `at`, from the process's
// own memory map; -1 when no mapping holds it.
long ResidentKilobytesOfMappingAt(const void* at) {
  const auto address = reinterpret_cast<std::uintptr_t>(at);
  std::ifstream maps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    std::uintptr_t begin = 0, end = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> begin >> dash >> end && dash == '-') {
      inside = begin <= address && address < end;
      continue;
    }
    long kb = 0;
    if (inside && std::sscanf(line.c_str(), "Rss: %ld kB", &kb) == 1) return kb;
  }
  return -1;
}

class FileWriteTest : public ::testing::Test {
 protected:
  ScratchFolder scratch;
  std::string Path(const std::string& name) const { return scratch.Path(name); }
};

TEST_F(FileWriteTest, SavingThroughALinkWritesItsTargetAndKeepsTheLink) {
  fs::create_directories(scratch.Root() / "real");
  const std::string target = Path("real/regatta.rgd");
  ASSERT_TRUE(WriteFileAtomically(target, "old"));
  fs::create_symlink("real/regatta.rgd", scratch.Root() / "link.rgd");

  std::string error;
  ASSERT_TRUE(WriteFileAtomically(Path("link.rgd"), "new", &error)) << error;
  EXPECT_TRUE(fs::is_symlink(scratch.Root() / "link.rgd"));
  EXPECT_EQ(ReadBack(target), "new");
  EXPECT_EQ(ReadBack(Path("link.rgd")), "new");
  EXPECT_EQ(FilesIn(scratch.Root() / "real"), 1);
}

TEST_F(FileWriteTest, ReadOnlyFileIsRefusedNotReplaced) {
  const std::string path = Path("locked.rgd");
  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  fs::permissions(NativePath(path), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(path, "new", &error));
  EXPECT_EQ(error, "файл доступен только для чтения");
  EXPECT_EQ(ReadBack(path), "old");
  EXPECT_EQ(FilesIn(scratch.Root()), 1);
}

// The pid of a process that has ended (and been waited for).
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST_F(FileWriteTest, LeftoversOfKilledSavesGoWhenTheFileIsSavedAgain) {
  const std::string path = Path("r.rgd");
  const std::string ended = std::to_string(EndedProcess());
  const std::string own = std::to_string(::getpid());
  const std::string running = std::to_string(::getppid());
  struct Case {
    std::string name;
    bool leftover;
  };
  const Case cases[] = {{"r.rgd." + ended + "-0123456789ab.tmp~", true},
                        {"r.rgd." + own + "-fedcba987654.tmp~", true},
                        {"r.rgd." + running + "-0123456789ab.tmp~", false},  // another instance's, still saving
                        {"other.rgd." + ended + "-0123456789ab.tmp~", false},  // another file's
                        {"r.rgd." + ended + "-0123456789AB.tmp~", false},      // not a name the program makes
                        {"r.rgd." + ended + "-012345.tmp~", false},
                        {"r.rgd.x" + ended + "-0123456789ab.tmp~", false},
                        {"r.rgd.0123456789ab.tmp~", false},
                        {"r.rgd.bak", false}};
  for (const Case& c : cases) ASSERT_TRUE(WriteFileAtomically(Path(c.name), "x"));
  ASSERT_TRUE(WriteFileAtomically(path, "saved"));
  for (const Case& c : cases) EXPECT_EQ(fs::exists(NativePath(Path(c.name))), !c.leftover) << c.name;
  EXPECT_EQ(ReadBack(path), "saved");

  // Opening the file sweeps them too.
  ASSERT_TRUE(WriteFileAtomically(Path(cases[0].name), "x"));
  RemoveSaveLeftovers(path);
  EXPECT_FALSE(fs::exists(NativePath(Path(cases[0].name))));
}

// Two instances save the same file over and over, each sweeping leftovers
// as it goes: neither may take away the other's temporary file mid-save.
TEST_F(FileWriteTest, TwoInstancesSavingOneFileNeverRemoveEachOthersTemporaryFile) {
  const std::string path = Path("shared.rgd");
  const std::string big(2 << 20, 'c');
  ASSERT_TRUE(WriteFileAtomically(path, big));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int failed = 0;
    for (int i = 0; i < 40; ++i) failed += WriteFileAtomically(path, big) ? 0 : 1;
    ::_exit(failed == 0 ? 0 : 1);
  }
  int failed = 0, status = 0;
  pid_t done = 0;
  while ((done = ::waitpid(child, &status, WNOHANG)) == 0) {
    failed += WriteFileAtomically(path, big) ? 0 : 1;
    RemoveSaveLeftovers(path);
  }
  ASSERT_EQ(done, child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the other instance lost a save";
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(ReadBack(path), big);
  EXPECT_EQ(FilesIn(scratch.Root()), 1);
}

// Both readers, the one into a string and the one into a buffer that large
// files get in memory of their own, around the read block and the sizes
// where that memory starts and spans several huge pages.
TEST_F(FileWriteTest, ReadingGivesTheWholeFileOrNothing) {
  struct Reader {
    const char* name;
    std::function<bool(const std::string&, std::string&, std::size_t)> read;
  };
  const Reader readers[] = {
      {"into a string", [](const std::string& path, std::string& out,
                           std::size_t max) { return ReadFileBytes(path, out, max); }},
      {"into a buffer", [](const std::string& path, std::string& out, std::size_t max) {
         FileBuffer buffer(std::string("stale"));
         const bool read = ReadFileBuffer(path, buffer, max);
         // A refused file leaves nothing, whatever the buffer held.
         if (!read) {
           EXPECT_EQ(buffer.size(), 0u);
         }
         // The bytes stay where they are when the buffer is moved: views
         // into them outlive the move.
         const char* at = buffer.data();
         FileBuffer moved(std::move(buffer));
         if (read && moved.size() >= FileBuffer::kOwnMemoryFrom) {
           EXPECT_EQ(moved.data(), at);
         }
         EXPECT_EQ(buffer.size(), 0u);
         out.assign(moved.View());
         return read;
       }},
  };
  const std::size_t block = 256 << 10;
  const std::size_t own = FileBuffer::kOwnMemoryFrom;
  const std::size_t huge = std::size_t{2} << 20;
  const std::size_t sizes[] = {0, 1, block - 1, block, block + 1, 3 * block + 7, own - 1, own, huge, huge + 1,
                               2 * huge + 4099};
  for (const std::size_t size : sizes) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 23);
    const std::string path = Path("f" + std::to_string(size));
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
    for (const Reader& reader : readers) {
      SCOPED_TRACE(std::string(reader.name) + ", " + std::to_string(size) + " bytes");
      std::string read = "stale";
      ASSERT_TRUE(reader.read(path, read, size));
      EXPECT_EQ(read, bytes);
      if (size > 0) {
        EXPECT_FALSE(reader.read(path, read, size - 1));
        EXPECT_TRUE(read.empty());
      }
    }
  }
  ASSERT_EQ(::mkfifo(scratch.Path("pipe").c_str(), 0600), 0);
  for (const Reader& reader : readers) {
    SCOPED_TRACE(reader.name);
    std::string read = "stale";
    EXPECT_FALSE(reader.read(Path("missing"), read, 100));
    EXPECT_TRUE(read.empty());
    EXPECT_FALSE(reader.read(scratch.Root().string(), read, 100));
    // A pipe with no writer is refused at once, not waited on.
    EXPECT_FALSE(reader.read(Path("pipe"), read, 100));
  }
}

// A large file's own memory may be backed by huge pages, but only where the
// file fills them: a file a little over a huge page would otherwise hold
// nearly twice its size for as long as it is open.
TEST_F(FileWriteTest, AFileInMemoryOfItsOwnHoldsNoWholeHugePagePastItsEnd) {
  const std::size_t huge = std::size_t{2} << 20;
  for (const std::size_t size : {FileBuffer::kOwnMemoryFrom + 4099, huge + 4099, 2 * huge + huge / 4}) {
    SCOPED_TRACE(size);
    const std::string path = Path("f" + std::to_string(size));
    ASSERT_TRUE(WriteFileAtomically(path, std::string(size, 'x')));
    FileBuffer buffer;
    ASSERT_TRUE(ReadFileBuffer(path, buffer, size));
    ASSERT_GE(buffer.size(), FileBuffer::kOwnMemoryFrom);
    const long resident = ResidentKilobytesOfMappingAt(buffer.data());
    ASSERT_GT(resident, 0);
    // The file's bytes, to the next ordinary page.
    EXPECT_LE(static_cast<std::size_t>(resident) * 1024, size + 4096);
  }
}

// A file-size limit (a full disk acts alike) fails the write, whole or in
// parts, with its reason: nothing after the failed part is written, the
// commit is refused and the old file stays.
TEST_F(FileWriteTest, FileSizeLimitIsAFailedWriteNotAKilledProgram) {
  const std::string path = Path("big.rgd");
  struct Case {
    const char* name;
    std::function<bool()> failsAsItShould;  // run in a child under the limit
  };
  const Case cases[] = {
      {"whole",
       [&] {
         std::string error;
         const bool written = WriteFileAtomically(path, std::string(1 << 20, 'x'), &error);
         return !written && error == "превышен допустимый размер файла";
       }},
      {"in parts",
       [&] {
         AtomicFileWriter file(path);
         const bool first = file.Append(std::string(1 << 11, 'x'));
         const bool second = file.Append(std::string(1 << 12, 'y'));
         const bool third = file.Append("z");
         const bool committed = file.Commit();
         return first && !second && !third && !committed && file.Error() == "превышен допустимый размер файла";
       }},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      rlimit limit{4096, 4096};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ::_exit(c.failsAsItShould() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << c.name << ": the child was killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << c.name;
    EXPECT_EQ(ReadBack(path), "old") << c.name;
    EXPECT_EQ(FilesIn(scratch.Root()), 1) << c.name;
  }
}

// A file written in parts replaces its target only when it is committed,
// whole and in order; until then, and for a writer dropped unfinished, the
// old file is what a reader finds.
TEST_F(FileWriteTest, AFileWrittenInPartsReplacesItsTargetOnlyWhenCommitted) {
  const std::string path = Path("parts.rgd");
  // Parts around the size the writer hands to the disk at a time.
  const std::string parts[] = {"head\r\n", std::string((1 << 20) + 7, 'a'), "", std::string(3 << 20, 'b'), "end"};
  std::string whole;
  for (const std::string& part : parts) whole += part;
  for (const bool commit : {false, true}) {
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    {
      AtomicFileWriter file(path);
      for (const std::string& part : parts) {
        ASSERT_TRUE(file.Append(part)) << file.Error();
        EXPECT_EQ(ReadBack(path), "old");
      }
      EXPECT_EQ(FilesIn(scratch.Root()), 2);  // the old file and the one being written
      if (commit) {
        EXPECT_TRUE(file.Commit()) << file.Error();
        EXPECT_TRUE(file.Commit());  // once committed, it stays so
        EXPECT_TRUE(file.Error().empty());
      }
    }
    EXPECT_EQ(ReadBack(path), commit ? whole : "old") << "commit " << commit;
    EXPECT_EQ(FilesIn(scratch.Root()), 1) << "commit " << commit;
  }
}

// What cannot be written at all says why at once and writes nothing.
TEST_F(FileWriteTest, AWriterForATargetThatCannotBeWrittenSaysWhyAndLeavesNothing) {
  fs::create_directories(scratch.Root() / "folder");
  const std::string locked = Path("locked.rgd");
  ASSERT_TRUE(WriteFileAtomically(locked, "old"));
  fs::permissions(NativePath(locked), fs::perms::owner_read);
  struct Case {
    std::string path;
    std::string error;
  };
  const Case cases[] = {{Path("folder"), "указана папка, а не файл"},
                        {locked, "файл доступен только для чтения"},
                        {Path("missing/r.rgd"), "папка не существует"}};
  for (const Case& c : cases) {
    AtomicFileWriter file(c.path);
    EXPECT_FALSE(file.Append("new")) << c.path;
    EXPECT_FALSE(file.Commit()) << c.path;
    EXPECT_EQ(file.Error(), c.error) << c.path;
  }
  EXPECT_EQ(ReadBack(locked), "old");
  EXPECT_EQ(FilesIn(scratch.Root()), 2);
}

// A child saves two large versions in turn and is killed while saving; the
// file is then one of them whole, never a mix or a cut.
TEST_F(FileWriteTest, KillDuringASaveLeavesTheOldOrTheNewFile) {
  const std::string path = Path("r.rgd");
  const std::string a(4 << 20, 'a'), b(4 << 20, 'b');
  ASSERT_TRUE(WriteFileAtomically(path, a));
  for (int round = 0; round < 3; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      for (int i = 0;; ++i) {
        WriteFileAtomically(path, i % 2 ? a : b);
        // Tells the parent a save is done; the next one starts at once.
        if (i == round) (void)!::write(ready[1], "x", 1);
      }
    }
    ::close(ready[1]);
    char byte;
    const ssize_t got = ::read(ready[0], &byte, 1);
    ::close(ready[0]);
    // The child never ends by itself: it is killed whatever happened.
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(got, 1);
    const std::string bytes = ReadBack(path);
    EXPECT_TRUE(bytes == a || bytes == b) << "round " << round << ": " << bytes.size() << " bytes";
  }
  // The next save clears what the kills left.
  ASSERT_TRUE(WriteFileAtomically(path, "done"));
  EXPECT_EQ(FilesIn(scratch.Root()), 1);
}

}  // namespace
