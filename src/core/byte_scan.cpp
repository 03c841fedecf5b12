/*
 * Counts, replaces and measures by single bytes over whole texts. Each function walks from `at` to
 * `end` in blocks where SSE2 on x86-64 is there, and a plain loop takes the remaining bytes, or
 * the whole text elsewhere, so both paths must agree. The functions share no state, and unaligned
 * loads let a text start at any address.
 */
#include "core/byte_scan.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

std::size_t CountByte(std::string_view text, char byte) {
  std::size_t count = 0;
  const char* at = text.data();
  const char* const end = at + text.size();
#if defined(__SSE2__) && defined(__x86_64__)
  const __m128i wanted = _mm_set1_epi8(byte);
  const __m128i one = _mm_set1_epi8(1);
  // Each match adds 1 to its byte's lane; the lanes are summed every block
  // (a sum of absolute differences against zero), without a bit count.
  __m128i sums = _mm_setzero_si128();
  for (; end - at >= 16; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i matches = _mm_and_si128(_mm_cmpeq_epi8(bytes, wanted), one);
    // Eight lanes are summed into each 64-bit half, at most 8 a block, so no one-byte lane ever
    // carries a running total that could overflow.
    sums = _mm_add_epi64(sums, _mm_sad_epu8(matches, _mm_setzero_si128()));
  }
  count += static_cast<std::size_t>(_mm_cvtsi128_si64(sums)) +
           static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
#endif
  for (; at < end; ++at) count += *at == byte;
  return count;
}

void ReplaceByte(std::string& text, char from, char to) {
  char* at = text.data();
  char* const end = at + text.size();
#if defined(__SSE2__) && defined(__x86_64__)
  const __m128i wanted = _mm_set1_epi8(from);
  const __m128i replacement = _mm_set1_epi8(to);
  for (; end - at >= 16; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i found = _mm_cmpeq_epi8(bytes, wanted);
    if (_mm_movemask_epi8(found) == 0) continue;
    // A matching lane of `found` is 0xFF and takes the replacement; the others are 0 and keep
    // their byte.
    const __m128i merged = _mm_or_si128(_mm_and_si128(found, replacement), _mm_andnot_si128(found, bytes));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), merged);
  }
#endif
  for (; at < end; ++at)
    if (*at == from) *at = to;
}

std::string_view CopyReplacingByte(std::string_view text, char from, char to, std::string& room) {
  // `text` must not lie in `room`, since growing can move the buffer. Old bytes may remain past
  // the copy, so the view returned is cut to the text's size.
  if (room.size() < text.size()) room.resize(text.size());
  const char* at = text.data();
  const char* const end = at + text.size();
  char* into = room.data();
#if defined(__SSE2__) && defined(__x86_64__)
  const __m128i wanted = _mm_set1_epi8(from);
  const __m128i replacement = _mm_set1_epi8(to);
  for (; end - at >= 16; at += 16, into += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i found = _mm_cmpeq_epi8(bytes, wanted);
    const __m128i merged = _mm_or_si128(_mm_and_si128(found, replacement), _mm_andnot_si128(found, bytes));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(into), merged);
  }
#endif
  for (; at < end; ++at, ++into) *into = *at == from ? to : *at;
  return {room.data(), text.size()};
}

BytePieces PiecesBetween(std::string_view text, char byte) {
  BytePieces pieces;
  const char* at = text.data();
  const char* const end = at + text.size();
  // Where the piece under way begins.
  const char* from = at;
#if defined(__SSE2__) && defined(__x86_64__)
  // Sixty-four bytes a block, a bit a byte: a protocol's line is a few
  // bytes, and each costs a few instructions instead of a call.
  const __m128i wanted = _mm_set1_epi8(byte);
  const auto bits = [&wanted](const char* part) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(part));
    return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted))));
  };
  for (; end - at >= 64; at += 64) {
    // Bit n stands for at[n]. The masks are already 64 bits wide, which the shifts by 32 and 48
    // need.
    std::uint64_t found = bits(at) | bits(at + 16) << 16 | bits(at + 32) << 32 | bits(at + 48) << 48;
    // Clearing the lowest set bit each time visits the cuts in text order, as measuring from the
    // previous cut requires.
    for (; found; found &= found - 1) {
      const char* const cut = at + __builtin_ctzll(found);
      pieces.longest = std::max(pieces.longest, static_cast<std::size_t>(cut - from));
      from = cut + 1;
      ++pieces.count;
    }
  }
#endif
  for (; at < end; ++at) {
    if (*at != byte) continue;
    pieces.longest = std::max(pieces.longest, static_cast<std::size_t>(at - from));
    from = at + 1;
    ++pieces.count;
  }
  // The last piece has no byte to close it; `count` includes it by starting at 1. "ab,c," cut at
  // commas gives 3 pieces, the longest 2.
  pieces.longest = std::max(pieces.longest, static_cast<std::size_t>(end - from));
  return pieces;
}
