#pragma once
// What the regatta file's reader and its read-ahead share: a section's
// lines taken apart, the class list's lines, and the widest grid a file
// may hold.
#include <string>
#include <string_view>
#include <vector>

#include "document/regatta_file_keys.h"

class IniView;

namespace regatta_file {

// Columns of one class grid: far beyond any real regatta's.
constexpr int kMaxGridColumns = 2000;

// The pieces of a text between separators (a trailing separator gives a
// last, empty piece).
void SplitFieldsInto(std::string_view text, char separator, std::vector<std::string_view>& fields);
std::vector<std::string_view> SplitFields(std::string_view text, char separator);

// A line's key, before its "="; its value, after it. Asked of every line
// of every class section, so they are inline.
inline std::string_view KeyOf(std::string_view line) { return line.substr(0, line.find('=')); }
inline std::string_view ValueOf(std::string_view line) {
  const size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
}
inline bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
// A participant row's key ("Row_N"); header and footer rows have keys of
// their own ("Rowh_", "Rowf_"), which part from it at its fourth letter.
inline bool IsParticipantKey(std::string_view key) { return StartsWith(key, KEY_ROW); }
long long CountOf(std::string_view text, char c);

// The section's lines; none when it is missing.
const std::vector<std::string_view>& LinesOf(const IniView& ini, std::string_view section);
// IniReadInt's rule on a view: a missing or blank value gives the default.
int ReadInt(const IniView& ini, std::string_view section, std::string_view key, int defaultValue);
// The same among a section's lines already found.
int ReadIntIn(const std::vector<std::string_view>& lines, std::string_view key, int defaultValue);

// One class of the file's class list.
struct FileClass {
  std::string name;
  std::string params, extraScorings, extraFirstPlaces, calcPoints, fleets, firstPlace, sailboard, separate,
      discards;
  std::string groupRecord;
};
FileClass ClassOfLine(std::string_view value, bool offshore);
// Its name alone, as ClassOfLine gives it.
std::string_view ClassNameOfLine(std::string_view value);

}  // namespace regatta_file
