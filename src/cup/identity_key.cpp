/*
 * Chooses which details tell a cup's participants apart, and folds those details so that spellings
 * differing in case or spaces still match. The constructor fills folded once from parts; equality
 * and the hash read folded while Text reads parts, so changing parts afterwards would alter the
 * message and not the match.
 */
#include "cup/identity_key.h"

#include "core/constants.h"
#include "core/cp1251.h"
#include "document/cup_identity.h"
#include "core/cell_marks.h"

// The tests run in order and the first that holds decides, so moving a line changes the rule of a
// class for which two of them hold.
IdentityRule IdentityRuleOf(const TAdvStringGrid* classList, const std::string& cupClass, bool cruising) {
  if (cruising) {
    if (is_KubokOffshoreUniqYachtSkiper(classList, cupClass)) return IdentityRule::CruisingYachtSkipper;
    if (is_KubokOffshoreUniqSkiper(classList, cupClass)) return IdentityRule::CruisingSkipper;
    if (is_KubokOffshoreUniqYacht(classList, cupClass)) return IdentityRule::CruisingYacht;
    if (is_KubokOffshoreUniqSail(classList, cupClass)) return IdentityRule::CruisingSail;
    return IdentityRule::CruisingSailYacht;
  }
  if (is_KubokSportUniqFioBd(classList, cupClass)) return IdentityRule::SportNameBirth;
  if (is_KubokSportUniqSail(classList, cupClass)) return IdentityRule::SportSail;
  if (is_KubokSportUniqBow(classList, cupClass)) return IdentityRule::SportBow;
  return IdentityRule::SportName;
}

IdentityKey::IdentityKey(std::vector<std::string> keyParts) : parts(std::move(keyParts)) {
  folded.reserve(parts.size());
  for (const std::string& part : parts) {
    std::string f = Cp1251LowerCase(part);
    std::erase(f, ' ');
    folded.push_back(std::move(f));
  }
}

std::string IdentityKey::Text() const {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i ? " " : "") + parts[i];
  return text;
}

std::size_t IdentityKeyHash::operator()(const IdentityKey& key) const noexcept {
  // FNV-1a over the parts, each closed by its length so part bounds count.
  std::size_t h = 1469598103934665603ull;
  auto mix = [&](unsigned char b) {
    h ^= b;
    h *= 1099511628211ull;
  };
  for (const std::string& part : key.folded) {
    for (unsigned char c : part) mix(c);
    // The length goes in low byte first: "ab" then "c" feeds a, b, 2 and zeros before c.
    for (size_t n = part.size(), i = 0; i < sizeof n; ++i, n >>= 8) mix(static_cast<unsigned char>(n));
  }
  return h;
}

std::string FirstLineOf(std::string_view text) { return std::string(text.substr(0, text.find(WRAPDELIMITER))); }

std::string SkipperOf(std::string_view crew) {
  const std::string line = FirstLineOf(crew);
  // Without a ";" find gives npos, and substr then keeps the whole line.
  return line.substr(0, line.find(';'));
}
