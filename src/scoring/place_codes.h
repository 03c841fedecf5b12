#pragma once
// The rules of the result code a place cell holds, found once a run for
// each short text: a class's cells hold the same few codes over and over,
// and finding a code's rules compares the text with every spelling of every
// code.
#include <cstdint>
#include <vector>

#include "core/result_codes.h"
#include "platform/compact_text.h"

class TPlaceCodes {
 public:
  // The rules of the code of the place cell, its not-discardable mark taken
  // off: what ResultCodeRules(CodeOfPlace(text)) gives.
  const TResultCodeRules& Rules(const CompactText& cell);

 private:
  struct Known {
    std::uint64_t word;
    const TResultCodeRules* rules;
  };
  std::vector<Known> known_;
};
