#include "platform/cell_row.h"

#include "core/huge_page_room.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kBatched = false;  // each row its own block, so the sanitizer sees every overrun
#else
constexpr bool kBatched = true;
#endif

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kAlign = 8;

std::size_t RoundUp(std::size_t size, std::size_t step) { return (size + step - 1) / step * step; }

struct Slab {
  char* begin = nullptr;
  std::size_t mapped = 0;
  char* next = nullptr;  // taken only by the batch's own thread
  char* limit = nullptr;
  // Blocks not given back, and one for the batch while it stands.
  std::atomic<std::size_t> live{1};
  bool Holds(const void* block) const {
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    const auto start = reinterpret_cast<std::uintptr_t>(begin);
    return at >= start && at < start + mapped;
  }
};

// The slabs whose blocks are not all given back. Never destroyed: a grid
// owned by a static may give its rows back after the other statics are gone.
struct Slabs {
  std::mutex mutex;
  std::vector<Slab*> open;
  std::atomic<std::size_t> count{0};
};
Slabs& TheSlabs() {
  static Slabs* slabs = new Slabs;
  return *slabs;
}

thread_local Slab* current = nullptr;

Slab* MapSlab(std::size_t bytes) {
  std::size_t mapped = 0;
  char* begin = MapHugePageRoom(bytes, mapped);
  if (!begin) return nullptr;
  auto* slab = new Slab;
  slab->begin = begin;
  slab->mapped = mapped;
  slab->next = begin;
  slab->limit = begin + bytes;
  return slab;
}

// Drops one of the slab's references; the last unmaps it. Under the mutex.
void Release(Slabs& slabs, Slab* slab) {
  if (slab->live.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  slabs.open.erase(std::find(slabs.open.begin(), slabs.open.end(), slab));
  slabs.count.store(slabs.open.size(), std::memory_order_release);
  ::munmap(slab->begin, slab->mapped);
  delete slab;
}

}  // namespace

namespace cell_room {

void* Take(std::size_t bytes) {
  if (Slab* slab = current; slab && bytes > 0) {
    const std::size_t size = RoundUp(bytes, kAlign);
    if (static_cast<std::size_t>(slab->limit - slab->next) >= size) {
      void* block = slab->next;
      slab->next += size;
      slab->live.fetch_add(1, std::memory_order_relaxed);
      return block;
    }
  }
  return ::operator new(bytes);
}

void Give(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  Slabs& slabs = TheSlabs();
  if (slabs.count.load(std::memory_order_acquire) > 0) {
    std::lock_guard lock(slabs.mutex);
    for (Slab* slab : slabs.open)
      if (slab->Holds(block)) {
        Release(slabs, slab);
        return;
      }
  }
  ::operator delete(block, bytes);
}

std::size_t OpenMappings() { return TheSlabs().count.load(std::memory_order_acquire); }

}  // namespace cell_room

CellRoomBatch::CellRoomBatch(std::size_t bytes) {
  if (!kBatched || bytes < kHugePage) return;
  Slab* slab = MapSlab(bytes);
  if (!slab) return;
  Slabs& slabs = TheSlabs();
  {
    std::lock_guard lock(slabs.mutex);
    slabs.open.push_back(slab);
    slabs.count.store(slabs.open.size(), std::memory_order_release);
  }
  slab_ = slab;
  outer_ = current;
  current = slab;
}

CellRoomBatch::~CellRoomBatch() {
  if (!slab_) return;
  current = static_cast<Slab*>(outer_);
  Slabs& slabs = TheSlabs();
  std::lock_guard lock(slabs.mutex);
  Release(slabs, static_cast<Slab*>(slab_));
}
