#include "core/huge_page_room.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t RoundUp(std::size_t size, std::size_t step) { return (size + step - 1) / step * step; }

}  // namespace

char* MapHugePageRoom(std::size_t size, std::size_t& mapped) {
  // Mapped with a huge page of slack, so that the room can start on a huge
  // page's boundary; the slack is given back at once.
  const std::size_t room = RoundUp(size, kHugePage);
  void* raw = ::mmap(nullptr, room + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = RoundUp(start, kHugePage);
  if (aligned > start) ::munmap(raw, aligned - start);
  if (const std::size_t tail = start + room + kHugePage - (aligned + room); tail > 0)
    ::munmap(reinterpret_cast<void*>(aligned + room), tail);
  char* begin = reinterpret_cast<char*>(aligned);
  mapped = room;
  // Only advice: where the system has no huge pages the memory is as any.
  if (const std::size_t whole = size / kHugePage * kHugePage; whole > 0) ::madvise(begin, whole, MADV_HUGEPAGE);
  return begin;
}
