/*
 * Checks the shared ColumnDescriptors table: the order and content of its rows, which of them
 * belong to a cruising or a sport regatta, and the captions the column chooser shows. The table is
 * global and SetChooserCaption writes into it, so each test starts with InitColumnTable and does
 * not depend on what ran before. The expected rows are written out in full, so a change to the
 * table has to be repeated here, along with the counts and positions the other tests use.
 */
#include "core/column_descriptors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/cell_marks.h"
#include "core/class_columns.h"

namespace {

// Collects the keys in table order, as ColumnInKind admits them. The table must be filled first,
// or the result says nothing about the filter.
std::vector<std::string> KeysInKind(bool cruising) {
  std::vector<std::string> keys;
  for (const ColumnDescriptor& entry : ColumnDescriptors)
    if (ColumnInKind(entry, cruising)) keys.push_back(entry.key);
  return keys;
}

bool Has(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The chooser lists the entries in this order and the visibility pass
// applies them in it; each row carries its own column's index, key, caption
// and kind flags.
TEST(ColumnDescriptors, RowsInTableOrder) {
  struct Row {
    int index;
    std::string key;
    const std::string& caption;
    bool notInCruising, onlyInCruising;
  };
  // An index alone does not identify a row: 3 is both COL_BOW and COL_YACHT, and -4 both COL_COACH
  // and COL_KOF. In each pair one row is barred from cruising and the other is limited to it, so
  // only one applies in a given kind.
  const Row rows[] = {
      {1, "COL_COUNTRY", COL_COUNTRY_NAME, false, false},
      {2, "COL_SAIL", COL_SAIL_NAME, false, false},
      {3, "COL_BOW", COL_BOW_NAME, true, false},
      {3, "COL_YACHT", COL_YACHT_NAME, false, true},
      {4, "COL_FIO", COL_FIO_NAME, false, false},
      {5, "COL_POINTS", COL_POINTS_NAME, false, false},
      {6, "COL_PLACE", COL_PLACE_NAME, false, false},
      {7, "COL_SUMCTET", COL_SUMCTET_NAME, false, true},
      {-997, "COL_RACE_PLACE_", COL_RACE_PLACE_NAME, false, false},
      {-998, "COL_RACE_POINTS_", COL_RACE_POINTS_NAME, false, false},
      {-999, "COL_RACE_CTET_", COL_RACE_CTET_NAME, false, true},
      {-10, "COL_KVAL", COL_KVAL_NAME, false, true},
      {-9, "COL_BD", COL_BD_NAME, false, false},
      {-8, "COL_SEX", COL_SEX_NAME, false, false},
      {-7, "COL_RZR", COL_RZR_NAME, false, false},
      {-6, "COL_ROLE", COL_ROLE_NAME, false, false},
      {-5, "COL_ID", COL_ID_NAME, false, false},
      {-4, "COL_COACH", COL_COACH_NAME, true, false},
      {-4, "COL_KOF", COL_KOF_NAME, false, true},
      {-3, "COL_TOWN", COL_TOWN_NAME, false, false},
      {-2, "COL_TEAM", COL_TEAM_NAME, false, false},
      {-1, "COL_FLEET", COL_FLEET_NAME, false, false},
  };
  InitColumnTable();
  // Stops the test on a different row count, since the loop below indexes both tables by the same
  // i.
  ASSERT_EQ(ColumnDescriptors.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    const ColumnDescriptor& entry = ColumnDescriptors[i];
    EXPECT_EQ(entry.index, rows[i].index) << rows[i].key;
    EXPECT_EQ(entry.key, rows[i].key);
    EXPECT_EQ(entry.caption, rows[i].caption) << rows[i].key;
    EXPECT_EQ(entry.notInCruising, rows[i].notInCruising) << rows[i].key;
    EXPECT_EQ(entry.onlyInCruising, rows[i].onlyInCruising) << rows[i].key;
    EXPECT_TRUE(entry.chooserCaption.empty()) << rows[i].key;
  }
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
  // Of the 22 rows, two are barred from cruising, which leaves 20; five are for cruising only,
  // which leaves 17 for sport.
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
  // The entries above are picked by position; this stops the test if position 9 no longer holds
  // the race points column, whose caption follows a rule of its own.
  ASSERT_EQ(racePoints.index, COL_RACE_POINTS);

  // The line break inside a header becomes a space, so the chooser shows the caption on one line.
  SetChooserCaption(sail, "Номер" + WRAPDELIMITER + "паруса");
  EXPECT_EQ(sail.chooserCaption, "Номер паруса");
  // The race points entry ignores the header text it is given and takes its fixed name.
  SetChooserCaption(racePoints, "whatever the header says");
  EXPECT_EQ(racePoints.chooserCaption, COL_RACE_POINTS_NAME);

  // Equal header texts: the first entry in table order wins.
  SetChooserCaption(bow, "Номер паруса");
  EXPECT_EQ(FindColumnByChooserCaption("Номер паруса"), &sail);
  EXPECT_EQ(FindColumnByChooserCaption("nothing"), nullptr);

  // An overlong header is cut to the limit, not refused.
  SetChooserCaption(bow, std::string(300, 'x'));
  EXPECT_EQ(bow.chooserCaption.size(), kMaxChooserCaption);

  // Filling the table again clears the captions. The entry is then read through the table, so the
  // check does not rely on the earlier reference still being good.
  InitColumnTable();
  EXPECT_TRUE(ColumnDescriptors[1].chooserCaption.empty());
}

}  // namespace
