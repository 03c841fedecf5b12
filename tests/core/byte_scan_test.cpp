// The block scans must agree with a plain byte loop wherever the bytes they
// look for fall against the sixteen-byte blocks, and must leave every other
// byte (cp1251 letters, the high half of the code page) alone.
#include "core/byte_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A text of `size` bytes where every third byte is the one sought and the
// rest run through the whole code page.
std::string Mixed(std::size_t size, char sought) {
  std::string text;
  for (std::size_t i = 0; i < size; ++i) text += i % 3 == 1 ? sought : static_cast<char>(0x20 + (i * 37) % 0xE0);
  return text;
}

TEST(ByteScanTest, CountAndReplaceMatchAByteLoopOnEveryLengthAroundTheBlocks) {
  for (const char sought : {'\x13', '\xB6', '\0'}) {
    for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 100u}) {
      const std::string text = Mixed(size, sought);
      std::size_t count = 0;
      std::string replaced = text;
      for (char& c : replaced)
        if (c == sought) ++count, c = '\r';
      EXPECT_EQ(CountByte(text, sought), count) << size;
      std::string converted = text;
      ReplaceByte(converted, sought, '\r');
      EXPECT_EQ(converted, replaced) << size;
    }
  }
}

}  // namespace
