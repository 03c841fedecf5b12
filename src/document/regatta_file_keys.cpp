#include "document/regatta_file_keys.h"

#include "core/constants.h"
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

namespace {

template <class Sink>
void ForEachStoredChar(std::string_view cell, Sink&& sink) {
  for (size_t i = 0; i < cell.size(); ++i) {
    const char c = cell[i];
    if (c == '\r') {
      sink(FILEWRAPDELIMITER[0]);
      if (i + 1 < cell.size() && cell[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      sink(FILEWRAPDELIMITER[0]);
    } else {
      sink(c);
    }
  }
}

}  // namespace

std::string CellToStoredText(std::string_view cell) {
  std::string stored;
  stored.reserve(cell.size());
  ForEachStoredChar(cell, [&stored](char c) { stored += c; });
  return stored;
}

void AppendStoredCell(std::string& row, std::string_view cell) {
  ForEachStoredChar(cell, [&row](char c) { row += c; });
  row += PARDELIMITER;
}
