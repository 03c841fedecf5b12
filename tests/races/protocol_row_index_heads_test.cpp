// A look-up compares a key's first eight bytes as one number: keys alike
// in those bytes, or in all but their length, are still told apart.
#include <gtest/gtest.h>

#include <string>

#include "races/protocol_row_index.h"

namespace {

TEST(ProtocolRowIndexHeadsTest, KeysAlikeInTheirFirstBytesOrLengthStayApart) {
  using namespace std::string_literals;
  ProtocolRowIndex index;
  index.Reset(8);
  const struct {
    std::string key;
    int row;
  } filed[] = {
      {"RUS1000", 1}, {"RUS10000", 2}, {"RUS100001", 3}, {"RUS100002", 4}, {"A", 5}, {"A\0"s, 6},
      {"\xD0\xCE\xD1" "12", 7},  // upper-half bytes
      {"12345678ABCDEFGH1", 8},
  };
  for (const auto& f : filed) ASSERT_EQ(index.Add(f.key, f.row), -1) << f.key;
  for (const auto& f : filed) EXPECT_EQ(index.Find(f.key), f.row) << f.key;
  for (const std::string& missing : {"RUS100"s, "RUS100003"s, "A\0\0"s, "12345678ABCDEFGH2"s, "12345678ABCDEFGH"s,
                                    "\xD0\xCE\xD1" "1"s, ""s})
    EXPECT_EQ(index.Find(missing), -1) << missing;
  // Filed again when it grows, every key keeps its row.
  for (int row = 100; row < 200; ++row) index.Add("X" + std::to_string(row), row);
  for (const auto& f : filed) EXPECT_EQ(index.Find(f.key), f.row) << f.key;
}

}  // namespace
