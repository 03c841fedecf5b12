#pragma once
// How a cup recognises one participant across stages: a key of parts
// (names, sail, birth year...) chosen by the cup class's identity rule.
// Keys compare part by part, each lower-cased with its spaces removed, so
// "ab" + "c" never equals "a" + "bc"; they hash the same way.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TAdvStringGrid;

enum class IdentityRule {
  SportName,  // also when a class names no sport rule
  SportNameBirth,
  SportSail,
  SportBow,
  CruisingSailYacht,  // also when a class names no cruising rule
  CruisingSail,
  CruisingYacht,
  CruisingYachtSkipper,
  CruisingSkipper,
};

// The rule of the cup class for stages of that kind, from its class-list row.
IdentityRule IdentityRuleOf(const TAdvStringGrid* classList, const std::string& cupClass, bool cruising);

struct IdentityKey {
  std::vector<std::string> parts;  // as given, for messages
  std::vector<std::string> folded; // lower-cased, spaces removed

  explicit IdentityKey(std::vector<std::string> keyParts);
  bool operator==(const IdentityKey& other) const { return folded == other.folded; }
  // The parts joined by blanks, as a message quotes the key.
  std::string Text() const;
};

struct IdentityKeyHash {
  std::size_t operator()(const IdentityKey& key) const noexcept;
};

// The text before the first line break.
std::string FirstLineOf(std::string_view text);
// The skipper of a crew text: its first line up to the first ";".
std::string SkipperOf(std::string_view crew);
