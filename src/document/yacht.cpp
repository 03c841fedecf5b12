/*
 * Identifies yacht entries and puts them into words. The constructors trim each field, so the key
 * and the descriptions use the fields as stored. Matching goes through Norm, which also ignores
 * letter case, whereas keys keep it: two entries that IsSameYacht matches can still have different
 * keys.
 */
#include "document/yacht.h"

#include <cstring>

#include "core/cp1251.h"
#include "core/text.h"

namespace {

// The record's own fields, trimmed already, joined by blanks.
std::string JoinKey(std::initializer_list<std::string_view> fields) {
  // Sized once, filled in place.
  if (fields.size() == 0) return {};
  // One blank between neighbours: "Laser", "RUS" and "12" need 2 + 10 = 12 bytes. With no fields
  // the subtraction would wrap around, hence the return above.
  size_t size = fields.size() - 1;
  for (std::string_view field : fields) size += field.size();
  std::string key(size, ' ');
  char* at = key.data();
  for (const std::string_view& field : fields) {
    // Compares addresses, so the loop must take the fields by reference.
    if (&field != fields.begin()) ++at;  // past the blank between two fields
    // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
    if (!field.empty()) std::memcpy(at, field.data(), field.size());
    at += field.size();
  }
  return key;
}

std::string Norm(std::string_view text) { return Cp1251UpperCase(Trim(text)); }

// The bow counts only when it is given and differs from the sail number.
bool BowDiffers(const clYacht& entry) { return !entry.Bow.empty() && entry.Bow != entry.Sail; }

std::string BowPrefix(bool words, bool english) {
  if (!words) return "";
  return english ? " bow " : " борт ";
}

}  // namespace

clYacht::clYacht(std::string_view className, std::string_view country, std::string_view sail, std::string_view bow)
    : ClassName(TrimmedView(className)),
      Country(TrimmedView(country)),
      Sail(TrimmedView(sail)),
      Bow(TrimmedView(bow)) {}

clYacht::clYacht(std::string_view className, std::string_view country, std::string_view sail, std::string_view bow,
                 std::string_view fleet, std::string_view crew, std::string_view id)
    : ClassName(TrimmedView(className)),
      Country(TrimmedView(country)),
      Sail(TrimmedView(sail)),
      Fleet(TrimmedView(fleet)),
      Bow(TrimmedView(bow)),
      Crew(TrimmedView(crew)),
      Id(TrimmedView(id)) {}

// The key leaves the bow out altogether; joined as an empty fourth field it would end in an extra
// blank.
clYacht::clYacht(std::string_view className, std::string_view country, std::string_view sail)
    : ClassName(TrimmedView(className)), Country(TrimmedView(country)), Sail(TrimmedView(sail)), keyHasBow_(false) {}

std::string clYacht::Key() const {
  return keyHasBow_ ? JoinKey({ClassName, Country, Sail, Bow}) : JoinKey({ClassName, Country, Sail});
}

// `withBow` overrides `bowMode`: the bow then counts besides country and sail, not instead of
// them. Classes are compared unless `cruising` is set or both are blank; a blank class does not
// match a named one.
bool IsSameYacht(const clYacht& a, const clYacht& b, bool bowMode, bool cruising, bool withBow) {
  bool same;
  if (bowMode && !withBow) {
    same = Norm(a.Bow) == Norm(b.Bow);
  } else {
    same = Norm(a.Country) == Norm(b.Country) && Norm(a.Sail) == Norm(b.Sail);
    if (same && withBow) same = Norm(a.Bow) == Norm(b.Bow);
  }
  if (same && !cruising && (!IsBlank(a.ClassName) || !IsBlank(b.ClassName))) {
    same = Norm(a.ClassName) == Norm(b.ClassName);
  }
  return same;
}

// The first match wins; null entries are skipped but keep their index.
int IndexOfYacht(const clYacht& entry, const TYachtList& list, bool bowMode, bool cruising, bool withBow) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] && IsSameYacht(*list[i], entry, bowMode, cruising, withBow)) return static_cast<int>(i);
  }
  return -1;
}

// Blank together exactly when each is blank; no joined copy is made.
bool IsBlankYacht(const clYacht& entry) { return IsBlank(entry.Country) && IsBlank(entry.Sail) && IsBlank(entry.Bow); }

std::string YachtDescription(const clYacht& entry, bool words, bool english) {
  std::string text;
  if (!words) {
    text = entry.Country + " " + entry.Sail;
  } else {
    if (!entry.Country.empty()) text += (english ? "Country " : "Страна ") + entry.Country;
    if (!entry.Sail.empty()) text += (english ? " sail " : " парус ") + entry.Sail;
  }
  return Trim(text);
}

std::string YachtDescriptionWithBow(const clYacht& entry, bool bowFirst, bool words, bool english) {
  std::string description = YachtDescription(entry, words, english);
  if (!BowDiffers(entry)) return description;
  std::string prefix = BowPrefix(words, english);
  // For RUS 12 with bow 7 and no words: "7 (RUS 12)" when the bow goes first, else "RUS 12 (7)".
  std::string text = bowFirst ? prefix + entry.Bow + " (" + description + ")"
                              : description + " (" + prefix + entry.Bow + ")";
  return Trim(text);
}

// Without `withBow` a differing bow is still shown, but last: "Laser RUS 12 (7)" instead of "7
// (Laser RUS 12)".
std::string YachtLabel(const clYacht& entry, bool withBow, bool words, bool english) {
  std::string text;
  if (withBow && BowDiffers(entry)) {
    text = BowPrefix(words, english) + entry.Bow + " (" + entry.ClassName + " " +
           YachtDescription(entry, words, english) + ")";
  } else {
    text = entry.ClassName + " " + YachtDescriptionWithBow(entry, withBow, words, english);
  }
  return Trim(text);
}
