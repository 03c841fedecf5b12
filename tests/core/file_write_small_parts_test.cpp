// A file written in many small parts, as a save hands them over: the disk is
// set to work a block at a time whatever the parts' sizes, and the file is
// every part, in order, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file_write.h"
#include "core/read_back.h"
#include "scratch_folder.h"

namespace {

// Part `n` is `size` bytes of a letter of its own, so a part lost, repeated
// or cut shows in the file.
std::string Part(std::size_t n, std::size_t size) { return std::string(size, static_cast<char>('a' + n % 26)); }

TEST(FileWriteSmallParts, EveryPartIsInTheFileOnceAndInOrder) {
  constexpr std::size_t kMegabyte = std::size_t{1} << 20;
  struct Case {
    const char* name;
    std::vector<std::size_t> sizes;
  };
  std::vector<std::size_t> small, ragged;
  for (std::size_t n = 0; n < 70; ++n) small.push_back(std::size_t{64} << 10);       // ends on block edges
  for (std::size_t n = 0; n < 90; ++n) ragged.push_back(1 + (n * 40009) % 70000);  // never on one
  const Case cases[] = {
      {"parts of a block's sixteenth", small},
      {"parts of every size", ragged},
      {"a part filling a block short of one byte, then parts across it", {kMegabyte - 1, 2, kMegabyte, 5}},
      {"a part over two blocks after a small one", {10, 2 * kMegabyte + 3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    const std::string path = folder.Path("parts.rgd");
    std::string whole;
    AtomicFileWriter file(path);
    for (std::size_t n = 0; n < c.sizes.size(); ++n) {
      const std::string part = Part(n, c.sizes[n]);
      ASSERT_TRUE(file.Append(part)) << file.Error();
      whole += part;
    }
    ASSERT_TRUE(file.Commit()) << file.Error();
    EXPECT_TRUE(ReadBack(path) == whole) << "the file is not the parts in order";
  }
}

}  // namespace
