/*
 * Checks the conversions between cp1251 and UTF-8 and the case functions. Single bytes are
 * compared with the system's iconv and converted back, while literals, broken input and letter
 * pairs have fixed expectations.
 */
#include "core/cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace {

// The system's iconv is an independent reference for every assigned byte.
std::string IconvToUtf8(unsigned char byte) {
  iconv_t cd = iconv_open("UTF-8", "CP1251");
  char in[1] = {static_cast<char>(byte)};
  char out[8] = {};
  char* inp = in;
  char* outp = out;
  size_t inleft = 1, outleft = sizeof out;
  size_t rc = iconv(cd, &inp, &inleft, &outp, &outleft);
  iconv_close(cd);
  // A byte iconv cannot convert gives an empty string; the caller then skips the comparison but
  // still checks the round trip.
  if (rc == static_cast<size_t>(-1)) return {};
  return std::string(out, outp);
}

TEST(Cp1251, EveryByteMatchesSystemTableAndRoundTrips) {
  for (int b = 1; b < 256; ++b) {
    std::string byte(1, static_cast<char>(b));
    std::string utf8 = Cp1251ToUtf8(byte);
    std::string ref = IconvToUtf8(static_cast<unsigned char>(b));
    if (!ref.empty()) {
      EXPECT_EQ(utf8, ref) << "byte " << b;
    }
    EXPECT_EQ(Utf8ToCp1251(utf8), byte) << "byte " << b;
  }
}

// Five letters must take five bytes; a build that kept the literals in UTF-8 would give ten.
TEST(Cp1251, LiteralsAreCompiledAsCp1251) {
  const std::string word = "Гонка";
  ASSERT_EQ(word.size(), 5u);
  EXPECT_EQ(static_cast<unsigned char>(word[0]), 0xC3);
  EXPECT_EQ(Cp1251ToUtf8(word), std::string(u8"Гонка", u8"Гонка" + 10));
}

TEST(Cp1251, MalformedAndForeignUtf8BecomesQuestionMark) {
  EXPECT_EQ(Utf8ToCp1251("\xD0"), "?");             // cut sequence
  // The literal is split because a hex escape takes every hex digit after it, and "b" is one.
  EXPECT_EQ(Utf8ToCp1251("a\xFF" "b"), "a?b");       // invalid lead byte
  EXPECT_EQ(Utf8ToCp1251("\xE4\xB8\xAD"), "?");     // CJK, not in cp1251
}

// Each pair is checked in both directions; digits, spaces and brackets must come through
// unchanged.
TEST(Cp1251, CaseCoversCyrillic) {
  struct Case { const char* lower; const char* upper; };
  const Case cases[] = {
      {"abcxyz", "ABCXYZ"},
      {"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
      {"ђѓљњќћџўјґєіїѕ", "ЂЃЉЊЌЋЏЎЈҐЄІЇЅ"},
      {"dnf 12 сп(a)", "DNF 12 СП(A)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1251UpperCase(c.lower), c.upper);
    EXPECT_EQ(Cp1251LowerCase(c.upper), c.lower);
  }
  EXPECT_EQ(Cp1251Upper('\xB6'), '\xB6');  // the field delimiter has no case
}

}  // namespace
