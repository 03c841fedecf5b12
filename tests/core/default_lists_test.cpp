/*
 * Checks the functions that fill default lists: lines of a settings memo win, and the built-in
 * entries stand in when the memo is empty. The memos come through a reader installed for the whole
 * program, so each test creates a Memos object first and keeps it alive while it fills lists.
 */
#include "core/default_lists.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Settings memos for one test, by control name.
class Memos {
 public:
  // The reader captures this, so it is good only while the object lives at the same address. An
  // unknown name reads as an empty memo, so a test lists just the memos it needs.
  explicit Memos(std::map<std::string, std::vector<std::string>> memos) : memos_(std::move(memos)) {
    SetSettingsMemoReader([this](std::string_view name) {
      auto it = memos_.find(std::string(name));
      return it == memos_.end() ? std::vector<std::string>{} : it->second;
    });
  }
  // Takes the reader out before the map it looks into is destroyed.
  ~Memos() { SetSettingsMemoReader(nullptr); }

 private:
  std::map<std::string, std::vector<std::string>> memos_;
};

using Fill = void (*)(std::vector<std::string>&);

TEST(DefaultLists, BuiltInListsWhenMemosAreEmpty) {
  Memos memos({});
  struct Case {
    Fill fill;
    size_t size;
    std::string first, last;
  };
  const Case cases[] = {
      {FillDefaultCountries, 119, "ALG", "СОК"},
      {FillDefaultGroups, 8, "Группа 1", "Сводная группа"},
      {FillDefaultClassesRus, 24, "29-й", "Финн"},
      {FillDefaultClassesEng, 24, "420", "Zoom-8"},
      {FillDefaultQualifications, 5, "я/к", "3"},
      {FillDefaultRoles, 13, "капитан", "баковый"},
      {FillDefaultYachtTypes, 29, "Инд.проект", "111"},
  };
  for (const Case& c : cases) {
    // The leftover entry shows that filling replaces the list instead of adding to it: an append
    // would give one entry too many and "stale" in front.
    std::vector<std::string> list = {"stale"};
    c.fill(list);
    ASSERT_EQ(list.size(), c.size) << c.first;
    EXPECT_EQ(list.front(), c.first);
    EXPECT_EQ(list.back(), c.last);
    for (const std::string& entry : list) EXPECT_FALSE(entry.empty()) << c.first;
  }
}

TEST(DefaultLists, LookAlikeLettersInBuiltIns) {
  Memos memos({});
  std::vector<std::string> countries;
  FillDefaultCountries(countries);
  EXPECT_EQ(countries[10], "A\xCD\xCE");  // Latin "A", Cyrillic "НО"
  std::vector<std::string> yachts;
  FillDefaultYachtTypes(yachts);
  EXPECT_EQ(yachts[4], "\xCA\xEE\xED\xF0\xE0\xE4-25R");
  EXPECT_EQ(yachts[5], "\xCA\xEE\xED\xF0\xE0\xE4-25RT");
  // This name ends in a Cyrillic letter, 0xD2, where the one before it ends in Latin "RT"; on
  // screen the final letters look the same.
  EXPECT_EQ(yachts[6], "\xCA\xEE\xED\xF0\xE0\xE4-25\xD2");
  EXPECT_EQ(yachts[10], "\xCA\xF3\xF0\xFC\xE5\xF0-VII");
}

TEST(DefaultLists, MemoLinesReplaceTheBuiltInsAsTheyAre) {
  Memos memos({{"CountryesMemo", {"RUS"}}, {"RoleMemo", {"рулевой", "", "матрос"}}});
  std::vector<std::string> list;
  FillDefaultCountries(list);
  EXPECT_EQ(list, std::vector<std::string>{"RUS"});
  FillDefaultRoles(list);
  // The blank line in the middle is kept, so memo lines are not filtered.
  EXPECT_EQ(list, (std::vector<std::string>{"рулевой", "", "матрос"}));
}

TEST(DefaultLists, Ranks) {
  Memos memos({{"RzrRusMemo", {"КМС", "МС"}}});
  std::vector<std::string> list;

  FillDefaultRanks(list, /*russian=*/true, /*builtinsOnly=*/false);
  EXPECT_EQ(list, (std::vector<std::string>{"КМС", "МС"}));

  // The English memo is empty: English built-ins, whatever the Russian memo holds.
  FillDefaultRanks(list, /*russian=*/false, /*builtinsOnly=*/false);
  ASSERT_EQ(list.size(), 16u);
  EXPECT_EQ(list[1], "n/a");
  EXPECT_EQ(list.front(), "-");
  EXPECT_EQ(list.back(), "-");

  // With builtinsOnly the filled Russian memo is passed over: 16 entries, not its two.
  FillDefaultRanks(list, /*russian=*/true, /*builtinsOnly=*/true);
  ASSERT_EQ(list.size(), 16u);
  EXPECT_EQ(list[1], "б/р");
  EXPECT_EQ(list[13], "МСМК");
}

}  // namespace
