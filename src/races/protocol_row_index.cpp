#include "races/protocol_row_index.h"

#include <cstdint>
#include <cstring>

namespace {

// A short key's hash from its bytes eight at a time: every protocol line is
// looked up by its key, and the keys (class, country, sail) are short.
std::size_t KeyHash(std::string_view key) {
  std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ key.size();
  std::size_t at = 0;
  for (; at + 8 <= key.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, key.data() + at, 8);
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDULL;
    hash ^= hash >> 33;
  }
  if (at < key.size()) {
    std::uint64_t word = 0;
    std::memcpy(&word, key.data() + at, key.size() - at);
    hash ^= word;
  }
  // Every byte moved into the low bits, which pick the slot: keys of one
  // class differ only in their last digits.
  hash ^= hash >> 33;
  hash *= 0xC4CEB9FE1A85EC53ULL;
  hash ^= hash >> 33;
  return static_cast<std::size_t>(hash);
}

}  // namespace

void ProtocolRowIndex::Reset(std::size_t rows) {
  keys_.clear();
  used_ = 0;
  // A power of two at least twice the keys: probes stay short.
  std::size_t size = 16;
  while (size < 2 * rows) size *= 2;
  slots_.assign(size, Slot{});
}

// The slot holding `key`, or the empty slot where it belongs.
std::size_t ProtocolRowIndex::SlotOf(std::string_view key, std::size_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.row < 0) return at;
    if (slot.hash == hash && std::string_view(keys_).substr(slot.at, slot.size) == key) return at;
  }
}

int ProtocolRowIndex::Add(std::string_view key, int row) {
  if (slots_.empty() || 2 * (used_ + 1) > slots_.size()) {
    // More keys than made room for: file them again in a table twice as large.
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 16 : 2 * old.size(), Slot{});
    for (const Slot& slot : old)
      if (slot.row >= 0) slots_[SlotOf(std::string_view(keys_).substr(slot.at, slot.size), slot.hash)] = slot;
  }
  const std::size_t hash = KeyHash(key);
  Slot& slot = slots_[SlotOf(key, hash)];
  if (slot.row >= 0) return slot.row;
  slot = Slot{hash, keys_.size(), key.size(), row};
  keys_.append(key);
  ++used_;
  return -1;
}

void ProtocolRowIndex::Refile(std::string_view key, int row) {
  if (slots_.empty()) return;
  Slot& slot = slots_[SlotOf(key, KeyHash(key))];
  if (slot.row >= 0) slot.row = row;
}

int ProtocolRowIndex::Find(std::string_view key) const {
  if (slots_.empty()) return -1;
  return slots_[SlotOf(key, KeyHash(key))].row;
}
