/*
 * Counts matching bytes by comparing sixteen at a time and adding up the set bits of each match
 * mask; the plain loop takes the remainder, or the whole text without SSE2.
 */
#include "core/byte_count.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

std::size_t CountByte(std::string_view text, char byte) {
  std::size_t count = 0;
  const char* at = text.data();
  const char* const end = at + text.size();
#if defined(__SSE2__)
  const __m128i wanted = _mm_set1_epi8(byte);
  for (; end - at >= 16; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    count += static_cast<std::size_t>(__builtin_popcount(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)))));
  }
#endif
  for (; at < end; ++at) count += *at == byte;
  return count;
}
