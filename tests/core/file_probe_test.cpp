/*
 * Checks that CanCreateFile really creates the file, emptying one already there, and that it
 * refuses a missing folder, a folder's own path and an empty name.
 */
#include "core/file_probe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class CanCreateFileTest : public ::testing::Test {
 protected:
  ScratchFolder scratch;
  // Refers into scratch, so it has to be declared after it.
  const fs::path& dir = scratch.Root();
};

TEST_F(CanCreateFileTest, CreatesEmptyFileInPlaceOfAnExistingOne) {
  const fs::path file = dir / "probe.htm";
  { std::ofstream(file) << "old contents"; }
  EXPECT_TRUE(CanCreateFile(file.string()));
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(fs::file_size(file), 0u);
}

TEST_F(CanCreateFileTest, CyrillicNameIsCreatedUnderItsUtf8Name) {
  // Joining with "" ends the path in a separator, so the cp1251 bytes can be appended as a plain
  // string.
  EXPECT_TRUE(CanCreateFile((dir / "").string() + "\xCE\xF2\xF7\xE5\xF2.doc"));  // "Отчет.doc" in cp1251
  EXPECT_TRUE(fs::exists(dir / u8"Отчет.doc"));
}

TEST_F(CanCreateFileTest, FailsWithoutHarm) {
  EXPECT_FALSE(CanCreateFile((dir / "missing" / "x.txt").string()));
  EXPECT_FALSE(CanCreateFile(dir.string()));  // a folder is not replaced
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_FALSE(CanCreateFile(""));
}

}  // namespace
