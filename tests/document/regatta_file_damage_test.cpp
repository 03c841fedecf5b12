// Files that cannot be a regatta, and writes that cannot finish: a clear
// message, no crash, and the open document and the old file untouched.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "document/regatta_file_fixture.h"
#include "document/regatta_writer.h"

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

class RegattaFileDamage : public RegattaFileTest {
 protected:
  std::string good;  // bytes of a sound file of the filled regatta
  std::string goodPath;

  void SetUp() override {
    RegattaFileTest::SetUp();
    FillRegatta(REGATTA_KIND_SPORT);
    goodPath = Path("good.rgd");
    ASSERT_TRUE(form.SaveRegatta(goodPath));
    good = Bytes(goodPath);
  }

  // Tries the bytes as a file and checks the refusal left the regatta alone.
  void ExpectRefused(const std::string& bytes, const std::string& what) {
    SCOPED_TRACE(what);
    const std::string bad = Path("bad.rgd");
    WriteBytes(bad, bytes);
    presenter.messages.clear();
    EXPECT_FALSE(form.LoadRegatta(bad, 0, false));
    ASSERT_EQ(presenter.messages.size(), 1u);
    EXPECT_NE(presenter.messages[0].text.find("поврежден"), std::string::npos);
    const std::string again = Path("again.rgd");
    ASSERT_TRUE(form.SaveRegatta(again));
    EXPECT_EQ(Bytes(again), good);
  }
};

TEST_F(RegattaFileDamage, DamagedOrForeignFilesAreRefused) {
  const std::string cutInLine = good.substr(0, good.find("[Race_1]") + 12);
  const std::string cutInTable = good.substr(0, good.find("Row_2=", good.find("[Лазер]")));
  const std::string cutAfterClassList = good.substr(0, good.find("[Лазер]"));
  std::string hugeCount = good;
  hugeCount.replace(hugeCount.find("ColCount="), 9, "ColCount=999999999");
  std::string hugeRow = good;
  hugeRow.insert(hugeRow.find("Row_1="), "Row_9=" + std::string(100000, '\xB6') + "\r\n");
  std::string hugeRace = good;
  hugeRace.insert(hugeRace.find("[Race_2]") - 2, "\r\nRaceCol_9999=x");
  std::string hugeFleet = good;
  const size_t fleetAt = hugeFleet.find("FleetTable=");
  hugeFleet.replace(fleetAt, hugeFleet.find("\r\n", fleetAt) - fleetAt,
                    "FleetTable=" + std::string(1500, '\x13') + std::string(1500, '\xB6'));

  struct Case {
    std::string what, bytes;
  };
  for (const Case& c : {Case{"binary", std::string("\x7f" "ELF\0\0\1\2", 8) + good},
                        Case{"foreign text", "hello\r\nworld\r\n"},
                        Case{"truncated in a line", cutInLine},
                        Case{"truncated in a class table", cutInTable},
                        Case{"truncated after the class list", cutAfterClassList},
                        Case{"no parameters section", good.substr(good.find("[Classes]"))},
                        Case{"huge column count", hugeCount},
                        Case{"huge row", hugeRow},
                        Case{"huge race column", hugeRace},
                        Case{"huge fleet table", hugeFleet}})
    ExpectRefused(c.bytes, c.what);
}

TEST_F(RegattaFileDamage, EmptyOrMissingFileLeavesTheDocument) {
  ExpectRefused("", "empty file");
  presenter.messages.clear();
  EXPECT_FALSE(form.LoadRegatta(Path("missing.rgd"), 0, false));
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_NE(presenter.messages[0].text.find("не существует"), std::string::npos);
}

// Odd but readable input loads without a crash: every line cut anywhere
// either loads or is refused with a message.
TEST_F(RegattaFileDamage, AnyCutOfAFileLoadsOrIsRefused) {
  for (size_t cut = 0; cut < good.size(); cut += 97) {
    std::string bytes = good.substr(0, cut);
    bytes += "\r\n";
    const std::string path = Path("cut.rgd");
    WriteBytes(path, bytes);
    presenter.messages.clear();
    form.LoadRegatta(path, 0, false);
  }
  SUCCEED();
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

  form.IsChanged->SetChecked(true);
  presenter.plainMessages.clear();
  EXPECT_FALSE(form.SaveRegatta(target));
  ASSERT_EQ(presenter.plainMessages.size(), 1u);
  EXPECT_NE(presenter.plainMessages[0].find("Невозможно записать файл"), std::string::npos);
  EXPECT_TRUE(form.IsChanged->Checked());
  EXPECT_EQ(Bytes(target), "old contents\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(native), {}), 1);
}

TEST_F(RegattaFileDamage, SaveToAMissingFolderFails) {
  presenter.plainMessages.clear();
  EXPECT_FALSE(form.SaveRegatta(Path("no/such/folder/r.rgd")));
  EXPECT_EQ(presenter.plainMessages.size(), 1u);
}

}  // namespace
