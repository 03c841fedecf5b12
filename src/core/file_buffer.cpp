#include "core/file_buffer.h"

#include "core/huge_page_room.h"

#include <sys/mman.h>

#include <utility>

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
  // Only the huge pages the file fills are advised: the file's tail would
  // otherwise hold up to 2 MB it never uses for as long as the file is open.
  std::size_t mapped = 0;
  char* own = MapHugePageRoom(size, mapped);
  if (!own) return false;
  own_ = own;
  size_ = size;
  mapped_ = mapped;
  return true;
}
