#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/file_write.h"

// A written file's bytes as the tests read them back; a file that cannot be
// read fails the test and reads as empty.
inline std::string ReadBack(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(path, bytes, 1u << 30)) << path;
  return bytes;
}
