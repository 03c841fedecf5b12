// The run's code rules by place text give what looking the code up each
// time gives: for short and long texts, marked not discardable or not,
// asked again in another order, and past the number of texts it keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/result_codes.h"
#include "platform/compact_text.h"
#include "races/race_cells.h"
#include "scoring/place_codes.h"

namespace {

const TResultCodeRules& LookedUp(const std::string& text) {
  std::string room;
  return ResultCodeRules(CodeOfPlace(text, room));
}

TEST(PlaceCodesTest, GivesTheRulesOfEachTextAsLookedUp) {
  std::vector<std::string> texts = {"dnf", "DNS", "dsq", "ocs", "RDG(a)", "rdg(c)", "12", "",
                                    "zfp/7(5+20%)", "ДНФ", "xyz", "dnc", "ret", "bfd", "ufd", "dpi"};
  for (const std::string code : {"dnf", "dsq", "ret"}) texts.push_back(NotDiscardablePlace(code));
  // More texts than are kept: the rest are looked up each time.
  for (int i = 0; i < 100; ++i) texts.push_back("x" + std::to_string(i));
  TPlaceCodes codes;
  for (int round = 0; round < 2; ++round) {
    for (size_t n = 0; n < texts.size(); ++n) {
      // The second round asks last to first.
      const std::string& text = round == 0 ? texts[n] : texts[texts.size() - 1 - n];
      const CompactText cell(text);
      EXPECT_EQ(&LookedUp(text), &codes.Rules(cell)) << text << ", round " << round;
    }
  }
}

}  // namespace
