#pragma once
// The cells of one grid row, and the room they are kept in.
//
// A row's cells are one block of eight bytes a cell. A large file's load
// makes all of its rows at once: taken one at a time from the heap, their
// blocks are touched in page by page, and a page's first touch (a fault)
// costs more than the cells written on it. While a `CellRoomBatch` stands,
// the rows made on its thread take their blocks from one mapping of its
// own instead, advised onto huge pages where the rows fill them. Every
// other block, and every block made elsewhere, comes from the heap as any.
#include <cstddef>
#include <vector>

#include "platform/compact_text.h"

namespace cell_room {
void* Take(std::size_t bytes);
void Give(void* block, std::size_t bytes) noexcept;
// The mappings of batches not yet given back.
std::size_t OpenMappings();
}  // namespace cell_room

template <class T>
struct CellRoomAllocator {
  static_assert(alignof(T) <= 8, "blocks of a batch are aligned to eight bytes");
  using value_type = T;
  CellRoomAllocator() noexcept = default;
  template <class U>
  CellRoomAllocator(const CellRoomAllocator<U>&) noexcept {}
  T* allocate(std::size_t count) { return static_cast<T*>(cell_room::Take(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { cell_room::Give(block, count * sizeof(T)); }
  friend bool operator==(const CellRoomAllocator&, const CellRoomAllocator&) noexcept { return true; }
};

using CellRow = std::vector<CompactText, CellRoomAllocator<CompactText>>;

// The rows made on this thread while it stands, up to `bytes` of cells in
// all, share one mapping; past that, or for less than a huge page in all,
// they come from the heap. The mapping is given back once the batch and
// every block taken from it are gone.
class CellRoomBatch {
 public:
  explicit CellRoomBatch(std::size_t bytes);
  ~CellRoomBatch();
  CellRoomBatch(const CellRoomBatch&) = delete;
  CellRoomBatch& operator=(const CellRoomBatch&) = delete;

 private:
  void* slab_ = nullptr;
  void* outer_ = nullptr;
};
