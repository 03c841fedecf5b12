#include "scoring/place_codes.h"

#include <string>

namespace {

// More distinct short texts than this in one run are looked up directly:
// the search below is for the few codes a class holds.
constexpr std::size_t kKeptTexts = 64;

const TResultCodeRules& RulesOfText(std::string_view text) {
  std::string room;
  return ResultCodeRules(CodeOfPlace(text, room));
}

}  // namespace

const TResultCodeRules& TPlaceCodes::Rules(const CompactText& cell) {
  // The rules are the catalogue's own, never copies: a kept pointer stays good.
  const std::uint64_t word = cell.ShortWord();
  if (word == 0) return RulesOfText(cell.View());
  for (const Known& known : known_)
    if (known.word == word) return *known.rules;
  const TResultCodeRules& rules = RulesOfText(cell.View());
  if (known_.size() < kKeptTexts) known_.push_back({word, &rules});
  return rules;
}
