#pragma once
// A file's bytes read and written whole, and the regatta files of the test
// data, for the file tests with or without the form in sight.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/file_write.h"

inline std::string FileBytes(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(path, bytes, 1u << 30)) << path;
  return bytes;
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
  ASSERT_TRUE(WriteFileAtomically(path, bytes)) << path;
}

// A file of tests/data/regatta_files.
inline std::string RegattaDataFile(const std::string& name) {
  const char* root = std::getenv("TILLER_TEST_DATA");
  return std::string(root ? root : "tests/data") + "/regatta_files/" + name;
}
