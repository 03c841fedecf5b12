// Whole-file writes: links kept, read-only files refused, leftovers of
// killed saves removed, size limits and kills never leaving a mixed file.
#include "core/file_write.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(path, bytes, 1u << 30)) << path;
  return bytes;
}

int FilesIn(const fs::path& folder) {
  return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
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
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(Read(Path("link.rgd")), "new");
  EXPECT_EQ(FilesIn(scratch.Root() / "real"), 1);
}

TEST_F(FileWriteTest, ReadOnlyFileIsRefusedNotReplaced) {
  const std::string path = Path("locked.rgd");
  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  fs::permissions(NativePath(path), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(path, "new", &error));
  EXPECT_EQ(error, "файл доступен только для чтения");
  EXPECT_EQ(Read(path), "old");
  EXPECT_EQ(FilesIn(scratch.Root()), 1);
}

TEST_F(FileWriteTest, LeftoversOfKilledSavesGoWhenTheFileIsSavedAgain) {
  const std::string path = Path("r.rgd");
  struct Case {
    std::string name;
    bool leftover;
  };
  const Case cases[] = {{"r.rgd.0123456789ab.tmp~", true},
                        {"r.rgd.fedcba987654.tmp~", true},
                        {"other.rgd.0123456789ab.tmp~", false},  // another file's
                        {"r.rgd.0123456789AB.tmp~", false},      // not a name the program makes
                        {"r.rgd.012345.tmp~", false},
                        {"r.rgd.bak", false}};
  for (const Case& c : cases) ASSERT_TRUE(WriteFileAtomically(Path(c.name), "x"));
  ASSERT_TRUE(WriteFileAtomically(path, "saved"));
  for (const Case& c : cases) EXPECT_EQ(fs::exists(NativePath(Path(c.name))), !c.leftover) << c.name;
  EXPECT_EQ(Read(path), "saved");

  // Opening the file sweeps them too.
  ASSERT_TRUE(WriteFileAtomically(Path(cases[0].name), "x"));
  RemoveSaveLeftovers(path);
  EXPECT_FALSE(fs::exists(NativePath(Path(cases[0].name))));
}

TEST_F(FileWriteTest, FileSizeLimitIsAFailedWriteNotAKilledProgram) {
  const std::string path = Path("big.rgd");
  ASSERT_TRUE(WriteFileAtomically(path, "old"));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    const bool written = WriteFileAtomically(path, std::string(1 << 20, 'x'), &error);
    ::_exit(!written && error == "превышен допустимый размер файла" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child was killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Read(path), "old");
  EXPECT_EQ(FilesIn(scratch.Root()), 1);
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
    const std::string bytes = Read(path);
    EXPECT_TRUE(bytes == a || bytes == b) << "round " << round << ": " << bytes.size() << " bytes";
  }
  // The next save clears what the kills left.
  ASSERT_TRUE(WriteFileAtomically(path, "done"));
  EXPECT_EQ(FilesIn(scratch.Root()), 1);
}

}  // namespace
