#include "core/column_descriptors.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/constants.h"

namespace {

std::vector<std::string> KeysInKind(bool cruising) {
  std::vector<std::string> keys;
  for (const ColumnDescriptor& entry : ColumnDescriptors)
    if (ColumnInKind(entry, cruising)) keys.push_back(entry.key);
  return keys;
}

bool Has(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

TEST(ColumnDescriptors, KindFilterPicksOneOfEachSharedIndex) {
  InitColumnTable();
  const auto cruising = KeysInKind(true);
  const auto sport = KeysInKind(false);
  for (const std::string& key : {KEY_COL_YACHT, KEY_COL_KOF, KEY_COL_SUMCTET, KEY_COL_RACE_CTET, KEY_COL_KVAL}) {
    EXPECT_TRUE(Has(cruising, key)) << key;
    EXPECT_FALSE(Has(sport, key)) << key;
  }
  for (const std::string& key : {KEY_COL_BOW, KEY_COL_COACH}) {
    EXPECT_FALSE(Has(cruising, key)) << key;
    EXPECT_TRUE(Has(sport, key)) << key;
  }
  EXPECT_EQ(cruising.size(), 20u);
  EXPECT_EQ(sport.size(), 17u);
  EXPECT_EQ(ColumnDescriptors.front().key, KEY_COL_COUNTRY);
  EXPECT_EQ(ColumnDescriptors.back().key, KEY_COL_FLEET);
}

TEST(ColumnDescriptors, ChooserCaptions) {
  InitColumnTable();
  ColumnDescriptor& sail = ColumnDescriptors[1];
  ColumnDescriptor& bow = ColumnDescriptors[2];
  ColumnDescriptor& racePoints = ColumnDescriptors[9];
  ASSERT_EQ(racePoints.index, COL_RACE_POINTS);

  SetChooserCaption(sail, "Номер" + WRAPDELIMITER + "паруса");
  EXPECT_EQ(sail.chooserCaption, "Номер паруса");
  SetChooserCaption(racePoints, "whatever the header says");
  EXPECT_EQ(racePoints.chooserCaption, COL_RACE_POINTS_NAME);

  // Equal header texts: the first entry in table order wins.
  SetChooserCaption(bow, "Номер паруса");
  EXPECT_EQ(FindColumnByChooserCaption("Номер паруса"), &sail);
  EXPECT_EQ(FindColumnByChooserCaption("nothing"), nullptr);

  SetChooserCaption(bow, std::string(300, 'x'));
  EXPECT_EQ(bow.chooserCaption.size(), kMaxChooserCaption);

  InitColumnTable();
  EXPECT_TRUE(ColumnDescriptors[1].chooserCaption.empty());
}

}  // namespace
