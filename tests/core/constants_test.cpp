#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"

#include <gtest/gtest.h>

#include <iterator>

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

// A participant column's key is the text of its index constant's name; the
// three race sub-columns add a trailing "_". Stored files and the column
// chooser find columns by these keys.
TEST(Constants, ColumnKeysAreTheirConstantsNames) {
#define KEYED(name) {KEY_##name, #name}
  struct Case {
    const std::string& key;
    std::string name;
  };
  const Case cases[] = {
      KEYED(COL_NN),   KEYED(COL_COUNTRY), KEYED(COL_SAIL), KEYED(COL_BOW),  KEYED(COL_YACHT), KEYED(COL_FIO),
      KEYED(COL_POINTS), KEYED(COL_PLACE), KEYED(COL_SUMCTET), KEYED(COL_FLEET), KEYED(COL_TEAM), KEYED(COL_TOWN),
      KEYED(COL_COACH), KEYED(COL_KOF),   KEYED(COL_ID),   KEYED(COL_ROLE),  KEYED(COL_RZR),   KEYED(COL_SEX),
      KEYED(COL_BD),   KEYED(COL_KVAL),
  };
#undef KEYED
  for (const Case& c : cases) EXPECT_EQ(c.key, c.name);
  EXPECT_EQ(KEY_COL_RACE_PLACE, "COL_RACE_PLACE_");
  EXPECT_EQ(KEY_COL_RACE_POINTS, "COL_RACE_POINTS_");
  EXPECT_EQ(KEY_COL_RACE_CTET, "COL_RACE_CTET_");
}

// The stored names of a sport regatta's races-table columns are a file format:
// each key must stay bound to its own variable, in this order.
TEST(Constants, RaceColumnFileKeys) {
  struct Case {
    const int* col;
    const char* key;
  };
  const Case expected[] = {
      {&COL_RACEBUTTON, "RaceCol_Button"}, {&COL_RACEGROUP, "RaceCol_Group"},
      {&COL_RACENAME, "RaceCol_Name"},     {&COL_RACEDATE, "RaceCol_Date"},
      {&COL_CLASSES, "RaceCol_Class"},     {&COL_ZONE, "RaceCol_Zone"},
      {&COL_START, "RaceCol_Start"},       {&COL_FINISH, "RaceCol_Finish"},
      {&COL_UMPAIR, "RaceCol_Umpair"},     {&COL_WEATHER, "RaceCol_Weather"},
      {&COL_NOTE, "RaceCol_Note"},         {&COL_VIBROS, "RaceCol_Vibros"},
      {&COL_MEDALRACE, "RaceCol_Medal"},   {&COL_RACEFLEET, "RaceCol_Fleet"},
      {&COL_STATUS, "RaceCol_Status"},     {&COL_RACEFLEETVARIANT, "RaceCol_Variant"},
  };
  ASSERT_EQ(RaceColKeys.size(), std::size(expected));
  for (size_t i = 0; i < RaceColKeys.size(); ++i) {
    EXPECT_EQ(RaceColKeys[i].Col, expected[i].col) << i;
    EXPECT_STREQ(RaceColKeys[i].Key, expected[i].key) << i;
  }
}

TEST(Constants, RaceColumnVariablesStartInTheInitialLayout) {
  // The chooser table's keys are the variables' own names; before any
  // regatta kind is set the variables number the columns as below.
#define INITIAL(name, value) {&name, #name, value}
  struct Case {
    const int* col;
    const char* key;
    int initial;
  };
  const Case expected[] = {
      INITIAL(COL_RACEGROUP, 1),  INITIAL(COL_RACENAME, 2),   INITIAL(COL_RACEDATE, 3),
      INITIAL(COL_CLASSES, 4),    INITIAL(COL_ZONE, 5),       INITIAL(COL_RESULTS, 5),
      INITIAL(COL_START, 6),      INITIAL(COL_FILE, 6),       INITIAL(COL_FINISH, 7),
      INITIAL(COL_REGTYPE, 7),    INITIAL(COL_UMPAIR, 8),     INITIAL(COL_WEATHER, 9),
      INITIAL(COL_NOTE, 10),      INITIAL(COL_VIBROS, 11),    INITIAL(COL_MEDALRACE, 12),
      INITIAL(COL_RACEFLEET, 13), INITIAL(COL_STATUS, 14),    INITIAL(COL_RACEFLEETVARIANT, 15),
  };
#undef INITIAL
  EXPECT_EQ(COL_RACEBUTTON, 0);
  ASSERT_EQ(RacesGridColumns.size(), std::size(expected));
  for (size_t i = 0; i < RacesGridColumns.size(); ++i) {
    EXPECT_EQ(RacesGridColumns[i].Col, expected[i].col) << i;
    EXPECT_STREQ(RacesGridColumns[i].Key, expected[i].key) << i;
    EXPECT_EQ(*expected[i].col, expected[i].initial) << expected[i].key;
    EXPECT_FALSE(RacesGridColumns[i].Hidden) << expected[i].key;
  }
}

}  // namespace
