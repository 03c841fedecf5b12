#include "document/regatta_file_keys.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/cell_marks.h"
#include "core/text.h"

std::string RaceSectionName(int number) { return SECTION_RACE_PREFIX + std::to_string(number); }

FileVersion ParseFileVersion(std::string_view text) {
  FileVersion version;
  const size_t dot = text.find('.');
  version.major = StrToIntLenient(text.substr(0, dot));
  if (dot == std::string_view::npos) return version;
  std::string_view minor = text.substr(dot + 1);
  minor = minor.substr(0, minor.find('.'));
  minor = minor.substr(0, minor.find(':'));
  // "13" + "0": the minor part is read as tenths, so "1.3" (30) sorts below
  // "1.13" (130) and "1.9" (90) below "1.10" (100).
  version.minor = StrToIntLenient(Trim(minor) + "0");
  return version;
}

// Saving a large regatta passes every cell through here, and protocol cells
// run to thousands of short lines. The stored text is never longer than the
// cell, so its room is made once and the bytes are copied straight in, a
// block at a time (sixteen bytes where the processor compares them at once,
// else eight), rather than appended a line at a time. A whole block is
// copied even when a line break is in it: what lies past the break is
// written again from its place in the cell, and there is room, as the text
// written so far is no longer than the cell read.
void AppendStoredText(std::string& out, std::string_view cell) {
  // The lowest byte of a word read from memory is the first.
  static_assert(std::endian::native == std::endian::little);
  const std::size_t from = out.size();
  out.resize(from + cell.size());
  char* to = out.data() + from;
  const char* at = cell.data();
  const char* const end = at + cell.size();
  while (at != end) {
#if defined(__SSE2__)
    if (end - at >= 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to), block);
      const unsigned breaks = static_cast<unsigned>(_mm_movemask_epi8(
          _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(block, _mm_set1_epi8('\n')))));
      const int before = breaks ? std::countr_zero(breaks) : 16;
      at += before;
      to += before;
      if (!breaks) continue;
    } else
#endif
    if (end - at >= 8) {
      std::uint64_t word;
      std::memcpy(&word, at, sizeof word);
      std::memcpy(to, &word, sizeof word);
      const std::uint64_t breaks = LineBreakBytes(word);
      const int before = breaks ? std::countr_zero(breaks) / 8 : 8;
      at += before;
      to += before;
      if (!breaks) continue;
    } else if (*at != '\r' && *at != '\n') {
      *to++ = *at++;
      continue;
    }
    // "\r\n" is one line break; a bare "\r" or "\n" is one too.
    *to++ = FILEWRAPDELIMITER[0];
    at += *at == '\r' && at + 1 != end && at[1] == '\n' ? 2 : 1;
  }
  out.resize(static_cast<std::size_t>(to - out.data()));
}

std::string CellToStoredText(std::string_view cell) {
  std::string stored;
  stored.reserve(cell.size());
  AppendStoredText(stored, cell);
  return stored;
}

void AppendStoredCell(std::string& row, std::string_view cell) {
  const std::size_t from = row.size();
  AppendStoredText(row, cell);
  std::replace(row.begin() + static_cast<std::ptrdiff_t>(from), row.end(), PARDELIMITER[0], ' ');
  row += PARDELIMITER;
}
