#include "core/constants.h"

#include <gtest/gtest.h>

namespace {

// Texts that mix look-alike Latin and Cyrillic letters, written here byte by
// byte so a wrong script in the constant shows up (cp1251: Latin "E" 0x45,
// Cyrillic "Е" 0xC5, Latin "C" 0x43, Cyrillic "С" 0xD1, Cyrillic "Т" 0xD2).
TEST(Constants, LookAlikeLettersHaveTheirScript) {
  struct Case {
    const std::string& constant;
    std::string bytes;
  };
  const Case cases[] = {
      {RACEETHEADER, "ET"},
      {RACECTHEADER, "CT"},
      {RACEKVALHEADER3, "\xCA\xC2\xCB"},
      {CALCTYPE_UPO, "\xD3\xCF\xCE-TOTD"},
      {CALCTYPE_UPO_ALT, "UPO"},
      {CALCTYPE_ORC_BY_PLOT, "ORC-\xEA\xF0\xE8\xE2\xFB\xE5"},
      {CALCTYPE_CTET_ALT, "CT=ET"},
      {CALCTYPE_RPO, "\xD0\xCF\xCE"},
      {CALCTYPE_RPO_ALT, "\xD0\xCF\xCE"},
      {COMMON_GROUP, std::string("\xC5\xD2") + " \xE8\xE7 \xE4\xF0\xF3\xE3\xE8\xF5 \xE3\xF0\xF3\xEF\xEF"},
      {COL_SUMCTET_NAME, "\xD1\xF3\xEC\xEC\xE0 \xD1\xD2/\xC5\xD2"},
      {COL_RACE_CTET_NAME, "CT/ET \xE2 \xE3\xEE\xED\xEA\xE5"},
      {COL_ID_NAME, "ID \xC2\xD4\xCF\xD1"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.constant, c.bytes);
  EXPECT_EQ(COMMONCALC_GROUP.substr(0, 2), "\xD1\xD2");
  EXPECT_NE(COMMONCALC_GROUP.find(" \xC5\xD2 "), std::string::npos);
}

TEST(Constants, DelimitersAndMarksAreExactBytes) {
  EXPECT_EQ(PARDELIMITER, "\xB6");
  EXPECT_EQ(WRAPDELIMITER, "\r");
  EXPECT_EQ(FILEWRAPDELIMITER, "\x13");
  EXPECT_EQ(OWNDELIMITER, "\x15");
  EXPECT_EQ(HIDEDELIMITER, "\x19");
  EXPECT_EQ(MES_MEDALRACE, "\x19MEDAL");
  EXPECT_EQ(MES_FINALRACE, "\x19" "FINAL");
  EXPECT_EQ(MES_BLOCK_RACE.front(), ' ');
  EXPECT_EQ(MES_BLOCK_RACE.back(), ' ');
  EXPECT_EQ(RDG_NO, "\xCD\xE5_\xE8\xE7\xEC\xE5\xED\xFF\xF2\xFC");
  EXPECT_EQ(DIST_ORC_INSHORE, "Winward");
  EXPECT_EQ(BADRESULT, "99999999");
}

TEST(Constants, RaceColumnTablesFollowTheirVariables) {
  ResetRaceColumnVariables();
  ASSERT_EQ(RaceColKeys.front().Col, &COL_RACEBUTTON);
  EXPECT_STREQ(RaceColKeys.back().Key, "RaceCol_Variant");
  // The keys of the chooser table are the variables' own names, and the
  // initial values number the sport layout's columns.
  const int initial[] = {1, 2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  for (size_t i = 0; i < RacesGridColumns.size(); ++i) {
    EXPECT_EQ(*RacesGridColumns[i].Col, initial[i]) << RacesGridColumns[i].Key;
    EXPECT_FALSE(RacesGridColumns[i].Hidden);
  }
  EXPECT_STREQ(RacesGridColumns[0].Key, "COL_RACEGROUP");
  EXPECT_STREQ(RacesGridColumns[17].Key, "COL_RACEFLEETVARIANT");

  // A kind switch reassigns the variables; the tables follow them.
  COL_RACENAME = 1;
  EXPECT_EQ(*RacesGridColumns[1].Col, 1);
  EXPECT_EQ(*RaceColKeys[2].Col, 1);
  ResetRaceColumnVariables();
  EXPECT_EQ(COL_RACENAME, 2);
}

}  // namespace
