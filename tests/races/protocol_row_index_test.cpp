// Rows by participant key: the first row of a key wins, keys that share a
// beginning stay apart, and the index grows past the room it was given.
#include <gtest/gtest.h>

#include <string>

#include "races/protocol_row_index.h"

namespace {

TEST(ProtocolRowIndexTest, FindsTheFirstRowOfEachKey) {
  ProtocolRowIndex index;
  index.Reset(4);
  index.Add("LASERRUS1", 2);
  index.Add("LASERRUS12", 3);
  index.Add("LASERRUS1", 7);  // a second row of the same boat
  index.Add("FINNRUS1", 4);

  const struct {
    const char* key;
    int row;
  } cases[] = {
      {"LASERRUS1", 2}, {"LASERRUS12", 3}, {"FINNRUS1", 4}, {"LASERRUS", -1}, {"LASERRUS123", -1}, {"", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(index.Find(c.key), c.row) << c.key;
}

TEST(ProtocolRowIndexTest, GrowsPastItsRoomAndEmptiesOnReset) {
  ProtocolRowIndex index;
  EXPECT_EQ(index.Find("A"), -1);  // never reset
  index.Reset(0);
  for (int row = 0; row < 500; ++row) index.Add("RUS" + std::to_string(row), row);
  for (int row = 0; row < 500; ++row) ASSERT_EQ(index.Find("RUS" + std::to_string(row)), row) << row;

  index.Reset(500);
  EXPECT_EQ(index.Find("RUS1"), -1);
  index.Add("RUS1", 9);
  EXPECT_EQ(index.Find("RUS1"), 9);
}

}  // namespace
