// Plain-number cells are read directly by the scoring stages: what they
// take for a plain number and the value they read must be exactly what the
// lenient reader and the mark tests give, or a recalculation would change.
#include "scoring/cell_values.h"

#include <gtest/gtest.h>

#include <string>

#include "core/result_codes.h"
#include "core/text.h"

namespace {

TEST(CellValuesTest, TellsPlainNumbersFromOtherTexts) {
  struct Case {
    const char* text;
    bool plain;
    const char* discardedInner;  // what DiscardedPlainNumber gives
  };
  const Case cases[] = {
      {"12", true, ""},       {"0", true, ""},         {"12,5", true, ""},      {"7.25", true, ""},
      {"5.", true, ""},       {"", false, ""},         {" 12", false, ""},      {"12 ", false, ""},
      {"-3", false, ""},      {"1,2,3", false, ""},    {"1.2,3", false, ""},    {",5", false, ""},
      {"12!", false, ""},     {"dnc", false, ""},      {"(12)", false, "12"},   {"(12,5)", false, "12,5"},
      {"( 12)", false, ""},   {"(dnc)", false, ""},    {"()", false, ""},       {"(12", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsPlainNumberCell(c.text), c.plain);
    EXPECT_EQ(std::string(DiscardedPlainNumber(c.text)), c.discardedInner);
    // A plain number, bare or discarded, reads as the mark remover leaves it.
    const std::string_view plain = PlainNumberOf(c.text);
    if (!plain.empty()) {
      EXPECT_EQ(std::string(plain), UnmarkDiscarded(c.text));
      EXPECT_TRUE(IsResultValue(plain));
      EXPECT_FALSE(IsNoPlaceCode(plain));
      EXPECT_EQ(IsDiscarded(c.text), !c.plain);
    }
  }
}

TEST(CellValuesTest, ReadsTheSameValueAsTheLenientReader) {
  const char* const texts[] = {"0",    "1",         "12",          "151",           "0,1",   "0.3",
                               "2,675", "99999999", "12345678,9",  "123456789012345", "1,005", "5.",
                               "0,000001", "1234567890123456", "98765,4321", "3,14159265358979"};
  for (const char* text : texts) EXPECT_EQ(PlainNumberValue(text), StrToFloatLenient(text)) << text;
  // Every points text of one to three decimals up to a few hundred.
  for (int whole = 0; whole <= 300; whole += 7)
    for (int fraction = 0; fraction < 1000; fraction += 13) {
      const std::string text = std::to_string(whole) + "," + std::to_string(1000 + fraction).substr(1);
      ASSERT_EQ(PlainNumberValue(text), StrToFloatLenient(text)) << text;
      ASSERT_EQ(PlainNumberValue(text.substr(0, text.size() - 1)), StrToFloatLenient(text.substr(0, text.size() - 1)))
          << text;
    }
}

}  // namespace
