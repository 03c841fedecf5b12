#include "cup/merge_keys.h"

#include <array>
#include <cstdint>
#include <functional>

#include "core/cell_marks.h"
#include "core/cp1251.h"
#include "cup/cup_table.h"

namespace {

// How much of a cell a key part takes: the whole cell, its first line, or
// (of a crew) the skipper, the first line up to its first ";".
enum class PartCut { Whole, FirstLine, Skipper };

struct KeyCell {
  std::string_view text;
  PartCut cut = PartCut::Whole;
};

// The one or two cells of a key by the rule, in the key's order.
struct KeyCells {
  KeyCell cell[2];
  int count = 1;
};

KeyCells KeyCellsOf(IdentityRule rule, const KeySource& s) {
  switch (rule) {
    case IdentityRule::CruisingYachtSkipper:
      return {{{s.name, PartCut::FirstLine}, {s.crew, PartCut::Skipper}}, 2};
    case IdentityRule::CruisingSkipper: return {{{s.crew, PartCut::Skipper}}, 1};
    case IdentityRule::CruisingSail: case IdentityRule::SportSail: return {{{s.sail, PartCut::Whole}}, 1};
    case IdentityRule::CruisingSailYacht: return {{{s.sail, PartCut::Whole}, {s.name, PartCut::FirstLine}}, 2};
    case IdentityRule::SportNameBirth: return {{{s.name, PartCut::FirstLine}, {s.birth, PartCut::FirstLine}}, 2};
    case IdentityRule::CruisingYacht: case IdentityRule::SportBow: case IdentityRule::SportName: break;
  }
  return {{{s.name, PartCut::FirstLine}}, 1};
}

// The cp1251 lower case of every byte, made once before any merge.
const std::array<char, 256> kFoldLower = [] {
  std::array<char, 256> table{};
  for (int c = 0; c < 256; ++c) table[static_cast<size_t>(c)] = Cp1251Lower(static_cast<char>(c));
  return table;
}();

// Writes the part of `text` lower-cased without blanks from `out`; the end.
// The part ends at the first of `stopA` or `stopB` (both line breaks for a
// first line); a whole cell has no stop.
template <bool kStops>
char* FoldPart(std::string_view text, char stopA, char stopB, char* out) {
  for (const char c : text) {
    if constexpr (kStops)
      if (c == stopA || c == stopB) break;
    if (c != ' ') *out++ = kFoldLower[static_cast<unsigned char>(c)];
  }
  return out;
}

}  // namespace

KeySource KeySourceOf(const CupEntry& e) { return {e.sail, e.fio, e.birth, e.crew}; }

std::string_view FoldMergeKey(IdentityRule rule, const KeySource& source, std::string& buffer) {
  const KeyCells k = KeyCellsOf(rule, source);
  // Written in place into room for the whole key; the buffer keeps its size
  // from key to key, so that making room writes nothing.
  size_t room = 0;
  for (int i = 0; i < k.count; ++i) room += k.cell[i].text.size() + sizeof(std::uint32_t);
  if (buffer.size() < room) buffer.resize(room);
  const char wrap = WRAPDELIMITER[0];
  char* out = buffer.data();
  for (int i = 0; i < k.count; ++i) {
    char* const from = out;
    const KeyCell& cell = k.cell[i];
    switch (cell.cut) {
      case PartCut::Whole: out = FoldPart<false>(cell.text, wrap, wrap, out); break;
      case PartCut::FirstLine: out = FoldPart<true>(cell.text, wrap, wrap, out); break;
      case PartCut::Skipper: out = FoldPart<true>(cell.text, wrap, ';', out); break;
    }
    auto n = static_cast<std::uint32_t>(out - from);
    for (size_t b = 0; b < sizeof n; ++b, n >>= 8) *out++ = static_cast<char>(n & 0xFF);
  }
  return std::string_view(buffer.data(), static_cast<size_t>(out - buffer.data()));
}

std::size_t MergeKeyHash(std::string_view folded) { return std::hash<std::string_view>()(folded); }

EntryIndex::EntryIndex(std::size_t entries) {
  size_t size = 64;
  while (size < entries * 2) size *= 2;
  slots_.resize(size);
}

std::size_t EntryIndex::Find(std::string_view key, std::size_t hash) const {
  for (size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
    const Slot& slot = slots_[i];
    if (slot.entry == kNone) return kNone;
    if (slot.hash == hash && KeyOf(slot) == key) return slot.entry;
  }
}

void EntryIndex::AddIfAbsent(std::string_view key, std::size_t hash, std::size_t entry) {
  if (Find(key, hash) != kNone) return;
  if ((count_ + 1) * 2 > slots_.size()) Grow();
  Place({hash, keys_.size(), key.size(), entry});
  keys_ += key;
  ++count_;
}

void EntryIndex::Place(const Slot& added) {
  size_t i = added.hash & (slots_.size() - 1);
  while (slots_[i].entry != kNone) i = (i + 1) & (slots_.size() - 1);
  slots_[i] = added;
}

void EntryIndex::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Slot& slot : old)
    if (slot.entry != kNone) Place(slot);
}

bool MergeKeys::Holds(std::size_t row, const CupEntry& entry) const {
  if (row >= kept_.size() || !kept_[row].made) return false;
  const Kept& kept = kept_[row];
  const KeyCells k = KeyCellsOf(rule_, KeySourceOf(entry));
  for (int i = 0; i < k.count; ++i)
    if (kept.cells[i] != k.cell[i].text) return false;
  return true;
}

void MergeKeys::Keep(std::size_t row, const CupEntry& entry, std::string_view folded, std::size_t hash) {
  if (row >= kept_.size()) kept_.resize(row + 1);
  Kept& kept = kept_[row];
  const KeyCells k = KeyCellsOf(rule_, KeySourceOf(entry));
  // Most rows keep their key while their cells change case or spacing.
  for (int i = 0; i < k.count; ++i) {
    kept.cells[i].clear();
    kept.cells[i].append(k.cell[i].text);
  }
  if (kept.folded != folded) {
    kept.folded.clear();
    kept.folded.append(folded);
  }
  kept.hash = hash;
  kept.made = true;
}

void MergeKeys::Prepare(IdentityRule rule, const std::vector<CupEntry>& entries) {
  if (rule != rule_) {
    kept_.clear();
    rule_ = rule;
  }
  kept_.resize(entries.size());
  for (size_t row = 0; row < entries.size(); ++row) {
    if (Holds(row, entries[row])) continue;
    const std::string_view folded = FoldMergeKey(rule, KeySourceOf(entries[row]), buffer_);
    Keep(row, entries[row], folded, MergeKeyHash(folded));
  }
}
