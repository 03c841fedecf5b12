#include "document/stored_row.h"

#include <algorithm>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/cell_marks.h"
#include "core/result_codes.h"
#include "document/cell_access.h"

namespace {

const char kSeparator = PARDELIMITER[0];
const char kStoredBreak = FILEWRAPDELIMITER[0];
const char kCellBreak = WRAPDELIMITER[0];

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

#if defined(__SSE2__)
// Bit masks of one block of 64 bytes, a bit a byte: separators, stored line
// breaks and bytes that are not digits. A wide block leaves the loop over
// a row's separators less often, and each leaving is a branch the
// processor guesses wrong.
struct BlockMasks {
  std::uint64_t separators, breaks, nonDigits;
};

constexpr std::size_t kBlock = 64;

BlockMasks MasksOf(const char* at) {
  BlockMasks masks{0, 0, 0};
  // Unrolled, the parts' shifts are constants.
#pragma GCC unroll 4
  for (std::size_t part = 0; part < kBlock / 16; ++part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * part));
    const __m128i fromZero = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    // A digit is at most 9 above '0' as an unsigned byte.
    const __m128i digits = _mm_cmpeq_epi8(_mm_min_epu8(fromZero, _mm_set1_epi8(9)), fromZero);
    const auto bits = [part](__m128i matches) {
      return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(matches))) << (16 * part);
    };
    masks.separators |= bits(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(kSeparator)));
    masks.breaks |= bits(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(kStoredBreak)));
    masks.nonDigits |= bits(_mm_xor_si128(digits, _mm_set1_epi8(-1)));
  }
  return masks;
}
#endif

// The few cells that start within eight bytes of the row's end. Kept out of
// line: inlined into the split, GCC 12 takes their sizes for any size and
// warns of overflows the lengths rule out.
[[gnu::noinline]] void AssignNearTheEnd(CompactText& cell, std::string_view text) { cell.Assign(text); }

}  // namespace

std::string RespelledResult(std::string_view text) {
  return RespellResultCodes(NormalizeDecimalSeparator(std::string(text)));
}

void StoredRowCells::Split(std::string_view row, std::size_t maxCells, CellRow& cells,
                           std::vector<std::uint16_t>* noted) {
  noted_ = noted;
  // Every cell is written in place into room made empty at once; the
  // result marks cover every column, so a column needs no bounds check.
  cells.clear();
  cells.resize(maxCells);
  if (resultColumns_.size() < maxCells) resultColumns_.resize(maxCells, 0);
  CompactText* const out = cells.data();
  const char* const results = resultColumns_.data();
  std::size_t column = 0;
  // Flags of the cell under way: 1 a byte that is not a digit, 2 a stored
  // line break. A result that is not an integer, or a line break, takes
  // the slow way.
  const char* at = row.data();
  const char* const end = at + row.size();
  // A cell that is a whole number, or not a result, and holds no line
  // break is packed as it stands; `readable`: eight bytes can be read from
  // its start.
  const auto take = [this, out, results](std::size_t at, const char* begin, const char* stop, unsigned flags,
                                         bool readable) {
    const std::string_view text(begin, static_cast<std::size_t>(stop - begin));
    if (flags && (flags & (static_cast<unsigned>(results[at]) | 2u)))
      TakeChanged(out[at], at, text, (flags & 1u) && results[at], flags & 2u);
    else if (readable)
      // The room is empty (all zero bits, holding nothing to free): the
      // text is made in it, not moved over it.
      ::new (static_cast<void*>(out + at)) CompactText(CompactText::OfReadable(begin, text.size()));
    else
      AssignNearTheEnd(out[at], text);
  };

  const char* begin = at;
  unsigned flags = 0;
#if defined(__SSE2__)
  // Eight bytes past the block are readable: every cell that ends in it
  // is packed without a look at its length.
  for (; end - at >= static_cast<std::ptrdiff_t>(kBlock + 8) && column < maxCells; at += kBlock) {
    const BlockMasks masks = MasksOf(at);
    std::uint64_t separators = masks.separators;
    // The bytes of the block not yet taken with a cell that are not digits,
    // and those that are stored line breaks (seldom any).
    std::uint64_t nonDigits = masks.nonDigits & ~separators;
    std::uint64_t breaks = masks.breaks;
    while (separators) {
      const char* const stop = at + __builtin_ctzll(separators);
      // The bits up to and including this separator's.
      const std::uint64_t through = separators ^ (separators - 1);
      separators &= separators - 1;
      flags |= (nonDigits & through) != 0;
      nonDigits &= ~through;
      if (breaks) {
        flags |= ((breaks & through) != 0) << 1;
        breaks &= ~through;
      }
      take(column, begin, stop, flags, true);
      begin = stop + 1;
      flags = 0;
      if (++column == maxCells) break;
    }
    flags |= (nonDigits != 0) | ((breaks != 0) << 1);
  }
#endif
  for (; at < end && column < maxCells; ++at) {
    const char c = *at;
    if (c == kSeparator) {
      take(column++, begin, at, flags, end - begin >= 8);
      begin = at + 1;
      flags = 0;
      continue;
    }
    flags |= (!IsDigit(c) ? 1u : 0u) | (c == kStoredBreak ? 2u : 0u);
  }
  if (column < maxCells) take(column++, begin, end, flags, end - begin >= 8);
  cells.resize(column);
  noted_ = nullptr;
}

void StoredRowCells::TakeChanged(CompactText& cell, std::size_t column, std::string_view text, bool respell,
                                 bool lineBreak) {
  if (lineBreak) {
    converted_.assign(text);
    std::replace(converted_.begin(), converted_.end(), kStoredBreak, kCellBreak);
    text = converted_;
  }
  if (respell && noted_) {
    noted_->push_back(static_cast<std::uint16_t>(column));
    respell = false;
  }
  if (!respell) {
    cell.Assign(text);
    return;
  }
  TakeRespelled(cell, text);
}

void StoredRowCells::Respell(CompactText& cell) {
  // The view is copied first: the cell is written over.
  const std::string text(cell.View());
  TakeRespelled(cell, text);
}

void StoredRowCells::TakeRespelled(CompactText& cell, std::string_view text) {
  if (text.size() > CompactText::kInPlace) {
    cell.Assign(RespelledResult(text));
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
  cell = memo.value;
}
