/*
 * Splits sample paths into file name, stem and folder with the three path helpers and compares
 * each part with a table.
 */
#include "core/paths.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
  const char* path;
  const char* name;
  const char* stem;
  const char* folder;
};

// Folder plus name gives back the path, so the folder keeps its final slash. The stem loses just
// the last extension, and a leading dot starts no extension.
TEST(Paths, NameStemAndFolder) {
  const PathCase cases[] = {
      {"/home/регаты/Кубок 2024.rgd", "Кубок 2024.rgd", "Кубок 2024", "/home/регаты/"},
      {"race.rgd", "race.rgd", "race", ""},
      {"/data/", "", "", "/data/"},
      {"a/b.c/name", "name", "name", "a/b.c/"},
      {"/x/.ini", ".ini", ".ini", "/x/"},
      {"/x/archive.tar.gz", "archive.tar.gz", "archive.tar", "/x/"},
      {"", "", "", ""},
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(PathFileName(c.path), c.name) << c.path;
    EXPECT_EQ(PathStem(PathFileName(c.path)), c.stem) << c.path;
    EXPECT_EQ(PathFolder(c.path), c.folder) << c.path;
  }
}

}  // namespace
