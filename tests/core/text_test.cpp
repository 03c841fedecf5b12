/*
 * Checks the core text helpers: trimming, searching, cutting delimited text into fields and lists,
 * padding, cleaning, case changes, number reading and shuffling. Most tests hold inputs and
 * expected results in a table and run it through one loop, streaming the input into the message so
 * that a failing row can be found. Each test builds its own strings and lists. Some helpers are
 * checked together because they must agree, such as counting fields and extracting them.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/cell_marks.h"

namespace {

using Lines = std::vector<std::string>;

TEST(TrimTest, ControlCharactersAreTrimmedAndCountAsBlank) {
  const std::string wraps = FILEWRAPDELIMITER + WRAPDELIMITER + "\t " + OWNDELIMITER + HIDEDELIMITER;
  EXPECT_TRUE(IsBlank(wraps));
  EXPECT_TRUE(IsBlank(""));
  EXPECT_FALSE(IsBlank(PARDELIMITER));  // 0xB6 is above the blank
  EXPECT_EQ(Trim(wraps + "a b" + wraps), "a b");
  EXPECT_EQ(TrimLeft(" a "), "a ");
  EXPECT_EQ(TrimRight(" a "), " a");
}

TEST(PosTextTest, FindsOneBasedWithOptionalCase) {
  // Positions start at 1 and 0 means not found, so an empty search text gives 0 as well, unlike
  // std::string::find.
  struct Case {
    const char* sub;
    const char* text;
    bool ignoreCase;
    int pos;
  } cases[] = {
      {"b", "abc", false, 2},      {"", "abc", false, 0},         {"x", "abc", false, 0},
      {"B", "abc", false, 0},      {"B", "abc", true, 2},         {"гонка", "1 ГОНКА", true, 3},
      {"ё", "Ё", true, 1},         {"abcd", "abc", false, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(PosText(c.sub, c.text, c.ignoreCase), c.pos) << c.sub << " in " << c.text;
}

TEST(ContainsWholeWordTest, ItemsOfADelimitedList) {
  EXPECT_TRUE(ContainsWholeWord("B", "A,B,C", ",", false));
  EXPECT_FALSE(ContainsWholeWord("B", "A,BC", ",", false));
  EXPECT_TRUE(ContainsWholeWord("a", "a", ",", false));
  EXPECT_FALSE(ContainsWholeWord("b", "a, b", ",", false));  // blanks around items stay
  EXPECT_TRUE(ContainsWholeWord("b", "A,B", ",", true));
  EXPECT_TRUE(ContainsWholeWord("B", "ABC", "   ", false));  // blank set: plain search
}

TEST(FieldsTest, CountAndExtract) {
  // Without charMode the whole of sep is one delimiter; with it each character of sep splits. In
  // "aaa" the delimiter "aa" is met at the first and the second character, so two hits make three
  // fields.
  struct Case {
    std::string text, sep;
    bool charMode;
    int count;
    std::vector<std::string> fields;
  } cases[] = {
      {"", ",", false, 1, {""}},
      {"a", ",", false, 1, {"a"}},
      {"a,,b", ",", false, 3, {"a", "", "b"}},
      {"a,b;c", ",;", true, 3, {"a", "b", "c"}},     // character mode by flag
      {"a::b", "::", false, 2, {"a", "b"}},          // string mode
      {"aaa", "aa", false, 3, {"", "a", ""}},        // overlapping occurrences count
      {"x" + PARDELIMITER + "y", PARDELIMITER, false, 2, {"x", "y"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FieldCount(c.text, c.sep, c.charMode), c.count) << c.text;
    for (size_t i = 0; i < c.fields.size(); ++i)
      EXPECT_EQ(ExtractField(c.text, c.sep, static_cast<int>(i) + 1, c.charMode), c.fields[i]) << c.text << " #" << i + 1;
  }
  // A field number of 0, below 0 or past the last gives an empty string, the same as a field that
  // is empty; only FieldCount tells them apart.
  EXPECT_EQ(ExtractField("a", ",", 2), "");
  EXPECT_EQ(ExtractField("a,b", ",", 0), "");
  EXPECT_EQ(ExtractField("a,b", ",", -1), "");
}

TEST(DelimTest, AfterAndBefore) {
  // A positive n counts delimiters from the left, a negative one from the right, so with two "="
  // both 2 and -1 pick the last. "Key=" has nothing after its delimiter, so an empty result alone
  // does not mean that none was found.
  struct Case {
    const char* delims;
    const char* text;
    int n;
    const char* after;
    const char* before;
  } cases[] = {
      {"=", "Key=Value=X", 1, "Value=X", "Key"},
      {"=", "Key=Value=X", -1, "X", "Key=Value"},
      {"=", "Key=Value=X", 2, "X", "Key=Value"},
      {"=", "Key=Value=X", 3, "", ""},
      {"=", "NoDelimiter", 1, "", ""},
      {"=", "Key=", 1, "", "Key"},
      {"=", "a=b", 0, "", ""},
      {"[]", "[Section]", 1, "ection]", ""},  // a longer delimiter text is skipped whole
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextAfterDelim(c.delims, c.text, c.n), c.after) << c.text << " " << c.n;
    EXPECT_EQ(TextBeforeDelim(c.delims, c.text, c.n), c.before) << c.text << " " << c.n;
  }
}

TEST(SplitToListTest, MinimumCountKeepEmptyAndUnique) {
  // Items are trimmed, then blank ones are dropped unless keepEmpty is set. A minimum count keeps
  // them too and fills up at the end: "a, ,b" with 5 gives three items and two empty ones.
  struct Case {
    std::string text;
    int minCount;
    bool unique, keepEmpty;
    Lines expected;
  } cases[] = {
      {"a, ,b", 0, false, false, {"a", "b"}},
      {"a, ,b", 0, false, true, {"a", "", "b"}},
      {"a, ,b", 5, false, false, {"a", "", "b", "", ""}},
      {"a,A,b", 0, true, false, {"a", "b"}},
      {"a" + WRAPDELIMITER + "b" + FILEWRAPDELIMITER + "c", 0, false, false, {"a", "b", "c"}},  // line breaks always split
  };
  for (const auto& c : cases) {
    // The old entry must be missing from each result: the sixth argument, true here, clears the
    // list first.
    Lines list{"old"};
    SplitToList(c.text, list, c.minCount, ",", c.unique, true, 0, "", c.keepEmpty);
    EXPECT_EQ(list, c.expected) << c.text;
  }
}

TEST(SplitToListTest, AppendsWithoutClearAndTakesSubFields) {
  Lines list{"B"};
  SplitToList("a|1, b|2", list, 0, ",", true, false, 2, "|");
  EXPECT_EQ(list, (Lines{"B", "1", "2"}));
  list = {"B"};
  SplitToList("a, b", list, 0, ",", true, false);
  EXPECT_EQ(list, (Lines{"B", "a"}));  // "b" is held already, ignoring case
}

// Many texts into one list, each passed through the same buffer as a
// reader of grid cells passes them: the list must be what adding the texts
// one by one gives.
TEST(DistinctLinesTest, ManyTextsGiveWhatAddingThemOneByOneGives) {
  const std::string br = WRAPDELIMITER;
  const struct {
    const char* what;
    Lines start, texts, expected;
  } cases[] = {
      {"repeated", {}, {"RUS", "RUS", "RUS"}, {"RUS"}},
      {"alternating", {}, {"RUS", "UKR", "RUS", "UKR", "BLR"}, {"RUS", "UKR", "BLR"}},
      {"blanks between", {}, {"Сочи", "", "Сочи", "  ", "Анапа", br}, {"Сочи", "Анапа"}},
      {"case and blanks", {}, {"сочи", " Сочи ", "СОЧИ", "Сочи\t"}, {"сочи"}},
      {"held at the start", {"Rus"}, {"RUS", "RUS", "ukr"}, {"Rus", "ukr"}},
      {"lines", {}, {"a" + br + "b", "c", "a" + br + "b", "B" + FILEWRAPDELIMITER + "d"}, {"a", "b", "c", "d"}},
      {"one line then its cell", {}, {"b", "a" + br + "b", "a"}, {"b", "a"}},
  };
  for (const auto& c : cases) {
    Lines many = c.start, oneByOne = c.start;
    // DistinctLines writes into the vector it was given. The comparison below runs while the
    // object still lives, so each line must already be in the vector and not wait for the
    // destructor.
    DistinctLines lines(many);
    std::string buffer;
    for (const std::string& text : c.texts) {
      buffer = text;
      lines.Add(buffer);
      AddDistinctLines(oneByOne, text, false);
    }
    EXPECT_EQ(many, c.expected) << c.what;
    EXPECT_EQ(oneByOne, c.expected) << c.what;
  }
}

TEST(JoinListTest, BlankLinesAndSeparators) {
  EXPECT_EQ(JoinList({"", "a", "", "b"}, ",", true), "a,,b");
  EXPECT_EQ(JoinList({"", "a", "", "b"}, ",", false), "a,b");
  EXPECT_EQ(JoinList({" a ", "b\t"}, "; "), "a; b");
  EXPECT_EQ(JoinList({}, ","), "");
}

TEST(AddDistinctLinesTest, OnlyLineBreaksSeparateAndDuplicatesAreSkipped) {
  Lines list{"Alpha"};
  AddDistinctLines(list, "alpha" + WRAPDELIMITER + "beta, gamma" + FILEWRAPDELIMITER + "BETA, GAMMA", false);
  EXPECT_EQ(list, (Lines{"Alpha", "beta, gamma"}));
  // The flag empties the list first, so "Alpha" goes. Entries are trimmed and split at line
  // breaks, and the second "x" is skipped as a duplicate.
  AddDistinctLinesOfList(list, {" x ", "Y" + WRAPDELIMITER + "x"}, true);
  EXPECT_EQ(list, (Lines{"x", "Y"}));
  AddDistinctLinesOfList(list, {}, true);
  EXPECT_TRUE(list.empty());
}

TEST(ShapingTest, FiltersReplacementAndPadding) {
  EXPECT_EQ(DeleteChars("ab", "abcABC"), "cABC");
  EXPECT_EQ(KeepChars("0123456789", "R-12a3"), "123");
  EXPECT_EQ(ReplaceIfFound("Гонка гонка", "ГОНКА", "Race", true), "Race Race");
  EXPECT_EQ(ReplaceIfFound("Гонка", "ГОНКА", "Race", false), "Гонка");
  // The scan goes on after the replaced part: the first two letters become "b" and the last "a" is
  // left over.
  EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");

  // Text longer than the width keeps its right end, so "12345" at 3 gives "345". A pad of several
  // characters is added whole: "7" at 4 grows to "ab7" and then "abab7", one character over the
  // width.
  struct Pad {
    const char* text;
    int width;
    const char* pad;
    const char* result;
  } pads[] = {
      {"7", 3, "0", "007"}, {"12345", 3, "0", "345"}, {"7", 0, "0", ""},    {"7", -2, "0", ""},
      {"7", 3, "", "  7"},  {"7", 4, "ab", "abab7"},  {"", 2, "0", "00"},
  };
  for (const auto& p : pads) EXPECT_EQ(PadLeft(p.text, p.width, p.pad), p.result) << p.text << "/" << p.width;
}

TEST(ShapingTest, StripHtmlAndSafeFileName) {
  // Entities are removed, not decoded, which leaves two blanks side by side. An "&" with no ";"
  // after it takes the rest of the text with it.
  EXPECT_EQ(StripHtml("<b>Tom</b> &amp; Jerry"), "Tom  Jerry");
  EXPECT_EQ(StripHtml("Tom & Jerry"), "Tom ");
  EXPECT_EQ(StripHtml("a > b; c"), "a > b; c");
  EXPECT_EQ(SafeFileName("Кубок \"Паруса\": 2024/1.rgd" + WRAPDELIMITER + "tail"), "Кубок Паруса 20241rgd");
  EXPECT_EQ(SafeFileName("a*b?c{d}[e]'f<g>h;i%j&k^l\\m"), "abcdefghijklm");
  // Line feeds, pipes and control characters never reach a proposed name.
  const struct {
    // \n, \r\n and \x13 end the name, while the other control characters only drop out. Some
    // literals are cut in two because a hex escape takes in every hex digit that follows it.
    std::string text, name;
  } cases[] = {
      {"Итоги\nrm -rf", "Итоги"},         {"Итоги\r\n2024", "Итоги"},  {"Итоги\x13" "2024", "Итоги"},
      {"a|b", "ab"},                      {"a\tb\x01" "c\x1B" "d\x7F", "abcd"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SafeFileName(c.text), c.name) << c.text;
}

TEST(CapitalizeTest, WordsAndSurnames) {
  EXPECT_EQ(CapitalizeWords("иванов иван, г.москва, ярославская обл."), "Иванов Иван, Г.Москва, Ярославская обл.");
  EXPECT_EQ(CapitalizeWords("петров-водкин, ярославская ОБЛ."), "Петров-Водкин, Ярославская обл.");
  EXPECT_EQ(CapitalizeWords("клуб Я.К север"), "Клуб я/к Север");
  EXPECT_EQ(CapitalizeWords("a,b", ","), "A,B");
  EXPECT_EQ(CapitalizeSurnames("Иванов Иван"), "ИВАНОВ Иван");
  EXPECT_EQ(CapitalizeSurnames("петров петр" + WRAPDELIMITER + "сидоров-младший сидор"),
            "ПЕТРОВ Петр" + WRAPDELIMITER + "СИДОРОВ-МЛАДШИЙ Сидор");
}

TEST(TransliterateTest, RowsChainAndUpperCaseFollows) {
  // Rows run in order, each on the result of the one before. Capital Ж gives "ZH", Cyrillic а
  // gives Latin a, which the next rows turn into b and then c; б has no row and stays. Moving a
  // row can change the result.
  std::vector<TranslitRow> table{{"ж", "zh"}, {" а ", "a"}, {"a", "b"}, {"b", "c"}};
  EXPECT_EQ(Transliterate("Жаба", table), "ZHcбc");
  EXPECT_EQ(Transliterate("xyz", {}), "xyz");
}

TEST(NumberTest, LenientReaders) {
  // Once a number has begun, reading ends at the first character that cannot continue it, so
  // "1.2.3" gives 1.2 and "1e" gives 1; text with no number gives 0.
  struct FloatCase {
    const char* text;
    double value;
  } floats[] = {
      {"12,5!", 12.5}, {"12.5", 12.5},  {" -3,25 ", -3.25}, {"75%", 75},   {"x", 0},   {"", 0},
      {"1.2.3", 1.2},  {".5", 0.5},     {"7.", 7},          {"1e3x", 1000}, {"1e", 1}, {"!4,0", 4},
      // A decimal comma alone is read in place; anything more is cleaned first.
      {"10,0", 10},    {"-0,75", -0.75}, {",5", 0.5},        {"1,2,3", 1.2}, {"1,5%", 1.5}, {"2,5!", 2.5},
      {"1,25e2", 125}, {"3,", 3},        {"1,000000000000000000000000000000000001", 1},
  };
  for (const auto& c : floats) EXPECT_DOUBLE_EQ(StrToFloatLenient(c.text), c.value) << c.text;

  // Values out of range stop at the limits of int. The lowest is written as -2147483647 - 1
  // because the literal 2147483648 does not fit an int.
  struct IntCase {
    const char* text;
    int value;
  } ints[] = {
      {"75%", 75}, {"x", 0},  {"12.7", 12}, {" -8 ", -8}, {"+5", 5}, {"!3", 3}, {"-", 0},
      {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
  };
  for (const auto& c : ints) EXPECT_EQ(StrToIntLenient(c.text), c.value) << c.text;

  // The stored-value reader skips nothing inside the text.
  IntCase leading[] = {
      {"12abc", 12}, {" \t-7 z", -7}, {"1!5", 1}, {"50%", 50}, {"!3", 0},  {"+", 0},
      {"", 0},       {"12.7", 12},     {"- 5", 0}, {"007", 7},  {"99999999999", 2147483647},
  };
  for (const auto& c : leading) EXPECT_EQ(LeadingInteger(c.text), c.value) << c.text;

  std::uint32_t hex = 7;
  EXPECT_TRUE(HexToUInt32("8000000f", hex));
  EXPECT_EQ(hex, 0x8000000Fu);
  for (const char* bad : {"", "123456789", "0x12", "1G"}) {
    EXPECT_FALSE(HexToUInt32(bad, hex)) << bad;
    EXPECT_EQ(hex, 0x8000000Fu);  // untouched
  }
}

TEST(MessageToHtmlTest, LineBreaksBoldAndAlignment) {
  EXPECT_EQ(MessageToHtml("\bОшибка" + WRAPDELIMITER + "текст"), "<b>Ошибка</b><br>текст");
  EXPECT_EQ(MessageToHtml("a\n\n\n\nb"), "a</b><br><br></b><br><br>b");
  EXPECT_EQ(MessageToHtml("a<BR><Br><bR><br>b"), "a<br><br><br><br>b");  // case fixed after the runs shrink
  EXPECT_EQ(MessageToHtml("<CENTER>x</P>\ty"), "<p align=\"CENTER\">x</p>  <b>y");
}

TEST(SortMemoLinesTest, IgnoresCaseAndPlacesYoAfterYe) {
  Lines lines{"банан", "Ёж", "абрикос", "Яблоко", "ель", "Ж"};
  // Ё lies outside the run from А to я in Unicode, so comparing code points would not put it
  // between "ель" and "Ж".
  SortMemoLines(lines);
  EXPECT_EQ(lines, (Lines{"абрикос", "банан", "ель", "Ёж", "Ж", "Яблоко"}));
}

TEST(ShuffleListTest, KeepsItemsAndDoesNotRepeatWithinOneSecond) {
  Lines items;
  for (int i = 0; i < 20; ++i) items.push_back(std::to_string(i));
  // Equal orders collapse in the set, and at least 9 of 10 must remain. With 20 items a chance
  // repeat is next to impossible.
  std::set<Lines> orders;
  for (int run = 0; run < 10; ++run) {
    Lines shuffled = items;
    ShuffleList(shuffled);
    Lines sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    Lines expected = items;
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(sorted, expected);
    orders.insert(shuffled);
  }
  // Ten shuffles in quick succession: a generator reseeded from the clock
  // would give the same order every time.
  EXPECT_GT(orders.size(), 8u);
}

TEST(ShuffleListTest, EveryOrderOfThreeIsAboutEquallyLikely) {
  std::map<Lines, int> counts;
  // Six orders share 6000 runs, about 1000 each. The standard deviation is near 29, so the allowed
  // 150 is about five of them and a fair shuffle hardly ever fails.
  const int runs = 6000;
  for (int i = 0; i < runs; ++i) {
    Lines l{"a", "b", "c"};
    ShuffleList(l);
    ++counts[l];
  }
  // An order that never came up has no entry in the map, so the loop below would pass over it.
  ASSERT_EQ(counts.size(), 6u);
  for (const auto& [order, n] : counts) EXPECT_NEAR(n, runs / 6, 150) << order[0] << order[1] << order[2];
}

TEST(SystemHelpersTest, TempPathAndSwitches) {
  std::string temp = TempPath();
  ASSERT_FALSE(temp.empty());
  EXPECT_EQ(temp.back(), '/');
  EXPECT_FALSE(CrewByNumberMode());
  EXPECT_FALSE(EditInProgress(nullptr));
  EXPECT_FALSE(AcceptNumericCrew());
}

}  // namespace
