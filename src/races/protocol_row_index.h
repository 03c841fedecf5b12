#pragma once
// The rows of a class grid by participant key, for matching protocol lines
// to rows. A pass builds it once over the class's rows and looks up every
// line of its protocols: the keys are kept in one text and the table in
// one array, so neither building nor a look-up allocates per row. A slot
// holds its key's first eight bytes too: most keys (a country and a sail
// number) are no longer, and a look-up compares them as one number.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class ProtocolRowIndex {
 public:
  // Empties the index and makes room for `rows` keys.
  void Reset(std::size_t rows);
  // Files `row` under `key` and returns -1; a key already filed keeps its
  // row, which is returned.
  int Add(std::string_view key, int row);
  // Files `row` in place of the row a key already has.
  void Refile(std::string_view key, int row);
  // The row filed under `key`, or -1.
  int Find(std::string_view key) const {
    if (slots_.empty()) return -1;
    const Hashed hashed = Hash(key);
    return slots_[SlotOf(key, hashed)].row;
  }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::uint64_t head = 0;         // the key's first eight bytes, zeros after a shorter one
    std::uint32_t at = 0, size = 0;  // the key in keys_
    int row = -1;                   // -1: empty
  };
  struct Hashed {
    std::uint64_t hash, head;
  };

  // A short key's hash from its bytes eight at a time, and its head: every
  // protocol line is looked up by its key, and the keys are short.
  static Hashed Hash(std::string_view key) {
    std::uint64_t head = 0;
    if (!key.empty()) std::memcpy(&head, key.data(), key.size() < 8 ? key.size() : 8);
    std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ key.size();
    hash = (hash ^ head) * 0xFF51AFD7ED558CCDULL;
    hash ^= hash >> 33;
    std::size_t at = 8;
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
    hash *= 0xC4CEB9FE1A85EC53ULL;
    hash ^= hash >> 33;
    return {hash, head};
  }

  // The slot holding `key`, or the empty slot where it belongs.
  std::size_t SlotOf(std::string_view key, const Hashed& hashed) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = static_cast<std::size_t>(hashed.hash) & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.row < 0) return at;
      if (slot.hash == hashed.hash && slot.head == hashed.head && slot.size == key.size() &&
          (key.size() <= 8 || std::memcmp(keys_.data() + slot.at + 8, key.data() + 8, key.size() - 8) == 0))
        return at;
    }
  }

  std::string keys_;
  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};
