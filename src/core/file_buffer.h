#pragma once
// A file's bytes held whole, for readers that view them in place.
//
// Large buffers live in memory of their own that the system is asked to
// back with huge pages. A fresh process otherwise takes a page fault for
// every 4 KB it first touches, and for a regatta of a few megabytes those
// faults cost more than reading the file and splitting it into lines.
#include <cstddef>
#include <string>
#include <string_view>

class FileBuffer {
 public:
  // From this size on the bytes get memory of their own.
  static constexpr std::size_t kOwnMemoryFrom = std::size_t{1} << 20;

  FileBuffer() = default;
  explicit FileBuffer(std::string text) : text_(std::move(text)) {}
  FileBuffer(FileBuffer&& other) noexcept;
  FileBuffer& operator=(FileBuffer&& other) noexcept;
  FileBuffer(const FileBuffer&) = delete;
  FileBuffer& operator=(const FileBuffer&) = delete;
  ~FileBuffer() { Release(); }

  char* data() { return own_ ? own_ : text_.data(); }
  const char* data() const { return own_ ? own_ : text_.data(); }
  std::size_t size() const { return own_ ? size_ : text_.size(); }
  std::string_view View() const { return {data(), size()}; }

  // Room for `size` bytes in memory of their own, not yet written; false
  // (and the buffer empty) when the system gives none.
  bool TakeOwnMemory(std::size_t size);
  void Clear();

 private:
  void Release();

  std::string text_;
  char* own_ = nullptr;
  std::size_t size_ = 0;
  std::size_t mapped_ = 0;
};
