#pragma once
// The text of one grid cell in eight bytes. A regatta's class grids hold
// about a million cells, most of them a place, a code or a few digits, so a
// cell keeps up to seven bytes in place and only longer texts (names,
// protocols, lines of a header) on the heap. An empty cell is all zero
// bits, which makes new rows and columns a plain clear.
//
// In place, the lowest bit of the word is 1, bits 1-3 hold the length and
// bytes 1-7 the text. On the heap, the word is the address of a block that
// starts with the length; blocks come from malloc, so that bit is 0.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

class CompactText {
 public:
  static constexpr std::size_t kInPlace = 7;

  CompactText() noexcept = default;
  explicit CompactText(std::string_view text) { Assign(text); }
  CompactText(const CompactText& other) {
    if (other.InPlace())
      word_ = other.word_;
    else
      Assign(other.View());
  }
  CompactText(CompactText&& other) noexcept : word_(other.word_) { other.word_ = 0; }
  CompactText& operator=(const CompactText& other) {
    if (this == &other) return *this;
    if (other.InPlace()) {
      Free();
      word_ = other.word_;
    } else {
      Assign(other.View());
    }
    return *this;
  }
  CompactText& operator=(CompactText&& other) noexcept {
    if (this != &other) {
      Free();
      word_ = other.word_;
      other.word_ = 0;
    }
    return *this;
  }
  ~CompactText() { Free(); }

  // Valid until this text is changed or destroyed.
  std::string_view View() const noexcept {
    if (word_ & 1) return {reinterpret_cast<const char*>(&word_) + 1, static_cast<std::size_t>((word_ >> 1) & 7)};
    if (word_ == 0) return {};
    const auto* block = reinterpret_cast<const char*>(word_);
    std::uint32_t size;
    std::memcpy(&size, block, sizeof size);
    return {block + sizeof size, size};
  }
  bool Empty() const noexcept { return word_ == 0 || word_ == 1; }
  // For a text held in place: its bytes in one word, low byte first, the
  // bytes past its size zero. False for a text on the heap.
  bool InPlaceBytes(std::uint64_t& bytes, std::size_t& size) const noexcept {
    if (!InPlace()) return false;
    bytes = word_ >> 8;
    size = static_cast<std::size_t>((word_ >> 1) & 7);
    return true;
  }

  void Assign(std::string_view text) {
    if (text.size() <= kInPlace) {
      const std::uint64_t word = Packed(text.data(), text.size());
      Free();
      word_ = word;
      return;
    }
    // Texts past 4 GB cannot be told apart from a shorter length; the
    // files that fill the grids are far smaller.
    const auto size = static_cast<std::uint32_t>(text.size());
    char* block = static_cast<char*>(std::malloc(sizeof size + text.size()));
    if (!block) throw std::bad_alloc();
    std::memcpy(block, &size, sizeof size);
    std::memcpy(block + sizeof size, text.data(), text.size());
    Free();
    word_ = reinterpret_cast<std::uint64_t>(block);
  }
  void Clear() noexcept {
    Free();
    word_ = 0;
  }
  // A short text as one number, different for every text of one to seven
  // bytes (each is kept in place, and only so); 0 for the empty text and for
  // a longer one.
  std::uint64_t ShortWord() const noexcept { return (word_ & 1) ? word_ : 0; }

  // Makes this the text; false when it was the text already. A short text
  // is told by its packed word alone, as every short text is kept in place:
  // the scoring run writes back mostly what a cell holds.
  bool Set(std::string_view text) {
    if (text.size() <= kInPlace) {
      const std::uint64_t word = Packed(text.data(), text.size());
      if (word == word_) return false;
      Free();
      word_ = word;
      return true;
    }
    if (View() == text) return false;
    Assign(text);
    return true;
  }

  // The text of `size` bytes at `bytes`, made at once: the common short
  // text without a call.
  static CompactText Of(const char* bytes, std::size_t size) {
    CompactText text;
    if (size <= kInPlace)
      text.word_ = Packed(bytes, size);
    else
      text.Assign({bytes, size});
    return text;
  }
  // As Of, for a text that at least eight readable bytes start: a short
  // text is then packed without a branch on its length, which the
  // processor would guess wrong on cells of mixed lengths.
  static CompactText OfReadable(const char* bytes, std::size_t size) {
    CompactText text;
    if (size > kInPlace) {
      text.Assign({bytes, size});
      return text;
    }
    std::uint64_t chars;
    std::memcpy(&chars, bytes, sizeof chars);
    const std::uint64_t mask = (std::uint64_t{1} << (8 * size)) - 1;
    const std::uint64_t word = 1 | (static_cast<std::uint64_t>(size) << 1) | ((chars & mask) << 8);
    text.word_ = size ? word : 0;
    return text;
  }

 private:
  bool InPlace() const noexcept { return word_ == 0 || (word_ & 1); }
  // The in-place word of a text of at most seven bytes. Two loads that
  // overlap cover every length without a loop; the overlapping bytes are
  // the same in both.
  static std::uint64_t Packed(const char* bytes, std::size_t size) noexcept {
    std::uint64_t chars;
    if (size >= 4) {
      std::uint32_t low, high;
      std::memcpy(&low, bytes, 4);
      std::memcpy(&high, bytes + size - 4, 4);
      chars = low | (static_cast<std::uint64_t>(high) << (8 * (size - 4)));
    } else if (size >= 2) {
      std::uint16_t low, high;
      std::memcpy(&low, bytes, 2);
      std::memcpy(&high, bytes + size - 2, 2);
      chars = low | (static_cast<std::uint64_t>(high) << (8 * (size - 2)));
    } else if (size == 1) {
      chars = static_cast<unsigned char>(bytes[0]);
    } else {
      return 0;
    }
    return 1 | (static_cast<std::uint64_t>(size) << 1) | (chars << 8);
  }

  static_assert(std::endian::native == std::endian::little, "the in-place text follows the low byte");
  void Free() noexcept {
    if (word_ && !(word_ & 1)) std::free(reinterpret_cast<void*>(word_));
  }

  std::uint64_t word_ = 0;
};
