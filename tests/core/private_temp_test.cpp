#include "core/private_temp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// The system's temporary folder is a scratch folder for the test's length;
// the run's folder made meanwhile goes with it.
class PrivateTemp : public ::testing::Test {
 protected:
  void SetUp() override {
    RemovePrivateTempFolder();
    if (const char* old = std::getenv("TMPDIR")) oldTmpdir_ = old, hadTmpdir_ = true;
    ::setenv("TMPDIR", scratch_.Root().c_str(), 1);
  }
  void TearDown() override {
    RemovePrivateTempFolder();
    if (hadTmpdir_)
      ::setenv("TMPDIR", oldTmpdir_.c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }

  // A folder as a run of the given pid would have left it, with a file.
  fs::path LeftFolder(const std::string& name) {
    const fs::path folder = scratch_.Root() / name;
    fs::create_directory(folder);
    std::ofstream(folder / "report.html") << "x";
    return folder;
  }

  ScratchFolder scratch_;

 private:
  std::string oldTmpdir_;
  bool hadTmpdir_ = false;
};

mode_t Mode(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// A pid that is surely gone: a child that has exited and been reaped.
pid_t DeadPid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

}  // namespace

TEST_F(PrivateTemp, FolderIsTheUsersAloneUnderTmpdir) {
  const std::string folder = PrivateTempFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(fs::path(folder).parent_path().parent_path(), scratch_.Root());
  EXPECT_EQ(Mode(folder), 0700u);
  EXPECT_EQ(PrivateTempFolder(), folder);  // one folder a run

  const std::string file = NewPrivateTempFile(".html");
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.rfind(folder, 0), 0u);
  EXPECT_EQ(Mode(file), 0600u);
  EXPECT_EQ(fs::file_size(file), 0u);
}

TEST_F(PrivateTemp, FileNamesAreNewAndUnpredictable) {
  std::set<std::string> names;
  for (int i = 0; i < 8; ++i) {
    const std::string file = NewPrivateTempFile(".doc");
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(file.ends_with(".doc")) << file;
    names.insert(fs::path(file).stem().string());
  }
  ASSERT_EQ(names.size(), 8u);
  // Not a counter or a clock: any two names differ in more than one place.
  for (const std::string& a : names)
    for (const std::string& b : names) {
      if (a >= b) continue;
      ASSERT_EQ(a.size(), b.size());
      int differing = 0;
      for (size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
      EXPECT_GT(differing, 1) << a << " " << b;
    }
}

TEST_F(PrivateTemp, SuffixThatLeavesTheFolderIsRefused) {
  for (const std::string& suffix : {std::string("/../x.html"), std::string("a/b"), std::string("x\0y", 3)})
    EXPECT_EQ(NewPrivateTempFile(suffix), "") << suffix;
  EXPECT_EQ(std::distance(fs::directory_iterator(PrivateTempFolder()), fs::directory_iterator()), 0);
}

TEST_F(PrivateTemp, ExitOfTheRunRemovesItsFolderButAForkedChildLeavesIt) {
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    // The child is a run of its own: it makes its folder and a file and
    // exits the ordinary way.
    const std::string file = NewPrivateTempFile(".html");
    const std::string folder = PrivateTempFolder() + "\n";
    if (::write(pipeFds[1], folder.data(), folder.size()) < 0 || file.empty()) std::_Exit(2);
    std::exit(0);
  }
  ::close(pipeFds[1]);
  std::string folder;
  char c;
  while (::read(pipeFds[0], &c, 1) == 1 && c != '\n') folder += c;
  ::close(pipeFds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_FALSE(folder.empty());
  EXPECT_FALSE(fs::exists(folder));

  // A run's own folder stays when a child forked from it exits.
  const std::string mine = PrivateTempFolder();
  const pid_t forked = ::fork();
  if (forked == 0) std::exit(0);
  ASSERT_EQ(::waitpid(forked, &status, 0), forked);
  EXPECT_TRUE(fs::exists(mine));
}

TEST_F(PrivateTemp, StartRemovesOnlyFoldersOfRunsThatAreGone) {
  const fs::path dead = LeftFolder("tillerscores-" + std::to_string(DeadPid()) + "-a1B2c3");
  const fs::path live = LeftFolder("tillerscores-" + std::to_string(::getppid()) + "-d4E5f6");
  const fs::path notOurs = LeftFolder("tillerscores-" + std::to_string(DeadPid()) + "-toolongname");
  const fs::path other = LeftFolder("other-" + std::to_string(DeadPid()) + "-a1B2c3");
  const std::string mine = PrivateTempFolder();
  // A link under our name is not followed into the folder it points at.
  const fs::path target = LeftFolder("target");
  fs::create_directory_symlink(target, scratch_.Root() / ("tillerscores-" + std::to_string(DeadPid()) + "-linkXY"));

  RemoveStalePrivateTempFolders();

  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::exists(live / "report.html"));
  EXPECT_TRUE(fs::exists(notOurs / "report.html"));
  EXPECT_TRUE(fs::exists(other / "report.html"));
  EXPECT_TRUE(fs::exists(mine));
  EXPECT_TRUE(fs::exists(target / "report.html"));
}
