// The recent-files list reaches the settings file when it changes. Saving
// the regatta that already heads the list writes (and flushes) nothing, so
// a scorer's save is the regatta's file alone.
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

#include "core/file_write.h"
#include "document/main_form.h"
#include "settings_fixture.h"

namespace {

// The file's time of change, set back to a day long past, so that a write
// after it shows whatever the clock's resolution.
constexpr std::time_t kLongAgo = 946684800;  // 2000-01-01

std::time_t ChangedAt(const std::string& path) {
  struct stat info {};
  return ::stat(NativePath(path).c_str(), &info) == 0 ? info.st_mtime : 0;
}

void SetChangedLongAgo(const std::string& path) {
  const timespec times[2] = {{kLongAgo, 0}, {kLongAgo, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, NativePath(path).c_str(), times, 0), 0);
}

TEST_F(SettingsTest, TheRecentFilesAreWrittenOnlyWhenTheyChange) {
  ASSERT_TRUE(SaveSetupFile());
  AddNewHistory(Path("a.rgd"), 0);
  ASSERT_TRUE(form.SaveHistorySetup());
  ASSERT_NE(Bytes(SetupFileName).find(Path("a.rgd")), std::string::npos);

  SetChangedLongAgo(SetupFileName);
  AddNewHistory(Path("a.rgd"), 0);  // saved again: it heads the list already
  EXPECT_TRUE(form.SaveHistorySetup());
  EXPECT_EQ(ChangedAt(SetupFileName), kLongAgo) << "the unchanged list was written again";

  AddNewHistory(Path("b.rgd"), 0);
  EXPECT_TRUE(form.SaveHistorySetup());
  EXPECT_NE(ChangedAt(SetupFileName), kLongAgo) << "the changed list was not written";
  EXPECT_LT(Bytes(SetupFileName).find(Path("b.rgd")), Bytes(SetupFileName).find(Path("a.rgd")));
}

}  // namespace
