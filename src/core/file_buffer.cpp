#include "core/file_buffer.h"

#include <sys/mman.h>

#include <cstdint>
#include <utility>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t RoundUp(std::size_t size, std::size_t step) { return (size + step - 1) / step * step; }

}  // namespace

FileBuffer::FileBuffer(FileBuffer&& other) noexcept
    : text_(std::move(other.text_)),
      own_(std::exchange(other.own_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0)) {
  other.text_.clear();
}

FileBuffer& FileBuffer::operator=(FileBuffer&& other) noexcept {
  if (this != &other) {
    Release();
    text_ = std::move(other.text_);
    other.text_.clear();
    own_ = std::exchange(other.own_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapped_ = std::exchange(other.mapped_, 0);
  }
  return *this;
}

void FileBuffer::Release() {
  if (own_) ::munmap(own_, mapped_);
  own_ = nullptr;
  size_ = mapped_ = 0;
}

void FileBuffer::Clear() {
  Release();
  text_.clear();
}

bool FileBuffer::TakeOwnMemory(std::size_t size) {
  Clear();
  if (size == 0) return false;
  // Mapped with a huge page of slack, so that the room can start on a huge
  // page's boundary; the slack is given back at once.
  const std::size_t room = RoundUp(size, kHugePage);
  void* raw = ::mmap(nullptr, room + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return false;
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = RoundUp(start, kHugePage);
  if (aligned > start) ::munmap(raw, aligned - start);
  if (const std::size_t tail = start + room + kHugePage - (aligned + room); tail > 0)
    ::munmap(reinterpret_cast<void*>(aligned + room), tail);
  own_ = reinterpret_cast<char*>(aligned);
  size_ = size;
  mapped_ = room;
  // Only advice: where the system has no huge pages the memory is as any.
  // Only the huge pages the file fills are advised: a huge page is resident
  // whole once touched, and the file's tail would hold up to 2 MB it never
  // uses for as long as the file is open. The tail takes ordinary pages.
  if (const std::size_t whole = size / kHugePage * kHugePage; whole > 0) ::madvise(own_, whole, MADV_HUGEPAGE);
  return true;
}
