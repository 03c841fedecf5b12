#pragma once
// How a merge finds a participant among a cup class's entries. A key is
// folded into one text: each part lower-cased without blanks and closed by
// its length, so two texts are equal exactly when the keys are equal part
// by part. The entries are indexed by those texts, and the cup keeps each
// class's folded keys between merges, so that merging the next stage folds
// again only the keys of entries whose cells changed.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cup/identity_key.h"

struct CupEntry;

// The cells a merge key is made of, in a stored line and in an entry alike.
struct KeySource {
  std::string_view sail, name, birth, crew;
};
KeySource KeySourceOf(const CupEntry& entry);

// The folded key of `source` by `rule`, written into `buffer` (reused from
// key to key: it only grows) and valid until the buffer is used again.
std::string_view FoldMergeKey(IdentityRule rule, const KeySource& source, std::string& buffer);
std::size_t MergeKeyHash(std::string_view folded);

// The entries by their folded keys: the keys side by side in one text and
// a table of open addresses over them, so that indexing an entry costs no
// allocation of its own. The first entry given a key keeps it.
class EntryIndex {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  explicit EntryIndex(std::size_t entries);
  // `hash` is MergeKeyHash(key).
  std::size_t Find(std::string_view key, std::size_t hash) const;
  void AddIfAbsent(std::string_view key, std::size_t hash, std::size_t entry);

 private:
  struct Slot {
    std::size_t hash = 0, from = 0, size = 0;
    std::size_t entry = kNone;
  };
  std::string_view KeyOf(const Slot& slot) const { return std::string_view(keys_).substr(slot.from, slot.size); }
  void Place(const Slot& added);
  void Grow();
  std::string keys_;
  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

// The folded keys of one cup class's entries, by their rows, kept between
// merges. A row's key is used only while the cells it was folded from hold
// exactly the texts they held then, under the same rule: a row renamed,
// moved by the totals' ranking, put in or taken out is folded again.
class MergeKeys {
 public:
  // Makes the keys of `entries` by `rule` current: kept where their cells
  // are unchanged, folded again elsewhere; rows past the entries are dropped.
  void Prepare(IdentityRule rule, const std::vector<CupEntry>& entries);
  std::string_view Folded(std::size_t row) const { return kept_[row].folded; }
  std::size_t Hash(std::size_t row) const { return kept_[row].hash; }
  // Whether row `row` holds a key folded from exactly the cells of `entry`.
  bool Holds(std::size_t row, const CupEntry& entry) const;
  // Keeps `folded` (with its hash) as the key of row `row`, now `entry`.
  void Keep(std::size_t row, const CupEntry& entry, std::string_view folded, std::size_t hash);

 private:
  struct Kept {
    std::string cells[2];  // the cells the rule reads, whole
    std::string folded;
    std::size_t hash = 0;
    bool made = false;
  };
  IdentityRule rule_ = IdentityRule::SportName;
  std::vector<Kept> kept_;
  std::string buffer_;
};
