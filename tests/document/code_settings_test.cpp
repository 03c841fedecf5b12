// Result codes follow the open regatta's own parameters: the spelling its
// scorer chose and, for redress codes, whether it is a cruising regatta.
#include "core/result_codes.h"
#include "regatta_document.h"

namespace {

class CodeSettingsTest : public RegattaDocumentTest {};

TEST_F(CodeSettingsTest, CodesAreSpelledByTheRegattaParameters) {
  NewRegatta(REGATTA_KIND_SPORT);
  struct Case {
    bool russian;
    bool upper;
    const char* dnf;
  };
  const Case cases[] = {{false, false, "dnf"}, {false, true, "DNF"}, {true, false, "нф"}, {true, true, "НФ"}};
  for (const Case& c : cases) {
    SpellCodes(c.russian, c.upper);
    EXPECT_EQ(ResultCodeTextDNF(), c.dnf) << c.russian << c.upper;
  }
}

TEST_F(CodeSettingsTest, TheRegattaKindReachesTheCodeRules) {
  NewRegatta(REGATTA_KIND_SPORT);
  EXPECT_FALSE(CurrentResultCodeSettings().RegOffshore);
  NewRegatta(REGATTA_KIND_OFFSHORE);
  EXPECT_EQ(CurrentResultCodeSettings().RegOffshore, IsOffshore());
  EXPECT_TRUE(CurrentResultCodeSettings().RegOffshore);
}

}  // namespace
