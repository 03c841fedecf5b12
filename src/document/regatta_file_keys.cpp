#include "document/regatta_file_keys.h"

#include <cstdint>
#include <cstring>
#include <algorithm>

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

// Runs of bytes without a line break are copied whole, and looked for
// eight bytes at a time: saving a large regatta passes every cell through
// here, and protocol cells run to thousands of lines.
void AppendStoredText(std::string& out, std::string_view cell) {
  const char* run = cell.data();
  const char* const end = run + cell.size();
  const char* at = run;
  while (at != end) {
    if (end - at >= 8) {
      std::uint64_t word;
      std::memcpy(&word, at, sizeof word);
      if (!HasLineBreakByte(word)) {
        at += 8;
        continue;
      }
    }
    if (*at == '\r' || *at == '\n') {
      out.append(run, static_cast<size_t>(at - run));
      out += FILEWRAPDELIMITER[0];
      // "\r\n" is one line break; a bare "\r" or "\n" is one too.
      if (*at == '\r' && at + 1 != end && at[1] == '\n') ++at;
      run = at + 1;
    }
    ++at;
  }
  out.append(run, static_cast<size_t>(end - run));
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
