#include "races/protocol_row_index.h"

void ProtocolRowIndex::Reset(std::size_t rows) {
  keys_.clear();
  used_ = 0;
  // A power of two at least twice the keys: probes stay short.
  std::size_t size = 16;
  while (size < 2 * rows) size *= 2;
  slots_.assign(size, Slot{});
}

int ProtocolRowIndex::Add(std::string_view key, int row) {
  if (slots_.empty() || 2 * (used_ + 1) > slots_.size()) {
    // More keys than made room for: file them again in a table twice as large.
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 16 : 2 * old.size(), Slot{});
    for (const Slot& slot : old)
      if (slot.row >= 0)
        slots_[SlotOf(std::string_view(keys_).substr(slot.at, slot.size), {slot.hash, slot.head})] = slot;
  }
  const Hashed hashed = Hash(key);
  Slot& slot = slots_[SlotOf(key, hashed)];
  if (slot.row >= 0) return slot.row;
  slot = Slot{hashed.hash, hashed.head, static_cast<std::uint32_t>(keys_.size()), static_cast<std::uint32_t>(key.size()),
              row};
  keys_.append(key);
  ++used_;
  return -1;
}

void ProtocolRowIndex::Refile(std::string_view key, int row) {
  if (slots_.empty()) return;
  Slot& slot = slots_[SlotOf(key, Hash(key))];
  if (slot.row >= 0) slot.row = row;
}
