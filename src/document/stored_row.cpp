#include "document/stored_row.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/constants.h"
#include "core/result_codes.h"
#include "document/cell_access.h"

namespace {

const char kSeparator = PARDELIMITER[0];
const char kStoredBreak = FILEWRAPDELIMITER[0];
const char kCellBreak = WRAPDELIMITER[0];

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

#if defined(__SSE2__)
// Bit masks of one block of 16 bytes: separators, stored line breaks and
// bytes that are not digits.
struct BlockMasks {
  unsigned separators, breaks, nonDigits;
};

BlockMasks MasksOf(const char* at) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i fromZero = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
  // A digit is at most 9 above '0' as an unsigned byte.
  const __m128i digits = _mm_cmpeq_epi8(_mm_min_epu8(fromZero, _mm_set1_epi8(9)), fromZero);
  return {static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(kSeparator)))),
          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(kStoredBreak)))),
          ~static_cast<unsigned>(_mm_movemask_epi8(digits)) & 0xFFFFu};
}
#endif

}  // namespace

std::string RespelledResult(std::string_view text) {
  return RespellResultCodes(NormalizeDecimalSeparator(std::string(text)));
}

void StoredRowCells::Split(std::string_view row, std::size_t maxCells, std::vector<CompactText>& cells) {
  cells.clear();
  cells.reserve(maxCells);
  cells_ = &cells;
  maxCells_ = maxCells;
  const char* at = row.data();
  const char* const end = at + row.size();
  const char* begin = at;
  bool nonDigit = false, lineBreak = false;
#if defined(__SSE2__)
  for (; end - at >= 16 && cells_->size() < maxCells_; at += 16) {
    const BlockMasks masks = MasksOf(at);
    unsigned separators = masks.separators;
    unsigned from = static_cast<unsigned>(std::max<std::ptrdiff_t>(begin - at, 0));
    while (separators) {
      const unsigned i = static_cast<unsigned>(__builtin_ctz(separators));
      separators &= separators - 1;
      const unsigned inside = ((1u << i) - 1) & ~((1u << from) - 1);
      Take(begin, at + i, nonDigit || (masks.nonDigits & inside), lineBreak || (masks.breaks & inside));
      begin = at + i + 1;
      from = i + 1;
      nonDigit = lineBreak = false;
    }
    const unsigned rest = from >= 16 ? 0u : 0xFFFFu & ~((1u << from) - 1);
    nonDigit = nonDigit || (masks.nonDigits & rest);
    lineBreak = lineBreak || (masks.breaks & rest);
  }
#endif
  for (; at < end && cells_->size() < maxCells_; ++at) {
    const char c = *at;
    if (c == kSeparator) {
      Take(begin, at, nonDigit, lineBreak);
      begin = at + 1;
      nonDigit = lineBreak = false;
      continue;
    }
    nonDigit = nonDigit || !IsDigit(c);
    lineBreak = lineBreak || c == kStoredBreak;
  }
  if (cells_->size() < maxCells_) Take(begin, end, nonDigit, lineBreak);
  cells_ = nullptr;
}

void StoredRowCells::TakeChanged(std::string_view text, bool nonDigit, bool lineBreak) {
  if (lineBreak) {
    converted_.assign(text);
    std::replace(converted_.begin(), converted_.end(), kStoredBreak, kCellBreak);
    text = converted_;
  }
  if (!nonDigit || !IsResultColumn(cells_->size())) {
    cells_->push_back(CompactText::Of(text.data(), text.size()));
    return;
  }
  if (text.size() > CompactText::kInPlace) {
    const std::string respelled = RespelledResult(text);
    cells_->push_back(CompactText::Of(respelled.data(), respelled.size()));
    return;
  }
  std::uint64_t key = static_cast<std::uint64_t>(text.size()) << 56;
  std::uint64_t bytes = 0;
  std::memcpy(&bytes, text.data(), text.size());
  key |= bytes;
  Memo& memo = memo_[(key * 0x9E3779B97F4A7C15ull) >> 56];
  if (memo.key != key) {
    memo.key = key;
    memo.value.Assign(RespelledResult(text));
  }
  cells_->push_back(memo.value);
}
