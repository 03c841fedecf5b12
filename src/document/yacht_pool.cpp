// Records of the participant index in blocks: a rebuild makes one for every
// entry of the regatta, and an allocation each cost as much as the rest of
// the record. Freed records are kept for the next ones; the blocks stay for
// the life of the program, as the index is rebuilt again and again.
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "document/yacht.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // each record its own, so the sanitizer sees every use after it is freed
#else
constexpr bool kPooled = true;
#endif

class RecordPool {
 public:
  void* Take() {
    std::lock_guard lock(mutex_);
    if (!free_) Grow();
    Slot* slot = free_;
    free_ = slot->next;
    return slot;
  }
  void Give(void* record) noexcept {
    std::lock_guard lock(mutex_);
    Slot* slot = static_cast<Slot*>(record);
    slot->next = free_;
    free_ = slot;
  }

 private:
  union Slot {
    Slot* next;
    alignas(clYacht) unsigned char bytes[sizeof(clYacht)];
  };
  static constexpr std::size_t kBlockSlots = 256;

  void Grow() {
    // Left uninitialised: each slot is written when it is taken.
    blocks_.emplace_back(new Slot[kBlockSlots]);
    Slot* block = blocks_.back().get();
    for (std::size_t i = kBlockSlots; i-- > 0;) {
      block[i].next = free_;
      free_ = &block[i];
    }
  }

  std::mutex mutex_;
  Slot* free_ = nullptr;
  std::vector<std::unique_ptr<Slot[]>> blocks_;
};

// Never destroyed: a record may be freed by a static owner after the
// program's other statics are gone.
RecordPool& Pool() {
  static RecordPool* pool = new RecordPool;
  return *pool;
}

}  // namespace

void* clYacht::operator new(std::size_t size) {
  if (!kPooled || size != sizeof(clYacht)) return ::operator new(size);
  return Pool().Take();
}

void clYacht::operator delete(void* record, std::size_t size) noexcept {
  if (!record) return;
  if (!kPooled || size != sizeof(clYacht)) {
    ::operator delete(record);
    return;
  }
  Pool().Give(record);
}
