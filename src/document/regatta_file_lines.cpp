/*
 * Takes the lines of a regatta file apart: sections into lines, lines into pieces, a class list
 * line into a FileClass. LinesOf finds a section's lines, the ReadInt pair picks a number out of
 * them, and the split functions cut a value at its separators. Pieces are views into the text they
 * came from, so that text must outlive them; only ClassOfLine copies into strings.
 */
#include "document/regatta_file_lines.h"

#include "core/byte_scan.h"
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/ini_view.h"
#include "core/text.h"
#include "document/regatta_file_keys.h"

namespace regatta_file {

namespace {

// LinesOf returns a reference, so the empty answer for a missing section must outlive the call.
const std::vector<std::string_view> kNoLines;

}  // namespace

void SplitFieldsInto(std::string_view text, char separator, std::vector<std::string_view>& fields) {
  // Clearing keeps the vector's room, so a caller splitting many lines can reuse one vector.
  fields.clear();
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != separator) continue;
    fields.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  // Runs even when no separator was found: an empty text gives one empty piece, never an empty
  // list.
  fields.push_back(text.substr(start));
}

std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  SplitFieldsInto(text, separator, fields);
  return fields;
}

long long CountOf(std::string_view text, char c) { return static_cast<long long>(CountByte(text, c)); }

const std::vector<std::string_view>& LinesOf(const IniView& ini, std::string_view section) {
  const std::vector<std::string_view>* lines = ini.Section(section);
  return lines ? *lines : kNoLines;
}

int ReadInt(const IniView& ini, std::string_view section, std::string_view key, int defaultValue) {
  return ReadIntIn(LinesOf(ini, section), key, defaultValue);
}

int ReadIntIn(const std::vector<std::string_view>& lines, std::string_view key, int defaultValue) {
  const std::optional<std::string_view> value = IniView::ValueIn(lines, key);
  if (!value || IsBlank(*value)) return defaultValue;
  return LeadingInteger(*value);
}

std::string_view ClassNameOfLine(std::string_view value) {
  // The name is the class column's piece; a line of fewer pieces names none.
  for (int col = 0; col < COL_CLASS; ++col) {
    const size_t end = value.find(PARDELIMITER[0]);
    if (end == std::string_view::npos) return {};
    value.remove_prefix(end + 1);
  }
  return value.substr(0, value.find(PARDELIMITER[0]));
}

FileClass ClassOfLine(std::string_view value, bool offshore) {
  const std::vector<std::string_view> fields = SplitFields(value, PARDELIMITER[0]);
  // A line of fewer pieces, as from a shorter layout, reads as empty cells instead of running past
  // the end.
  auto field = [&fields](int col) { return col < static_cast<int>(fields.size()) ? std::string(fields[col]) : ""; };
  FileClass c;
  c.name = field(COL_CLASS);
  if (offshore) {
    c.params = field(COL_CALCTYPE) + PARDELIMITER + field(COL_TYPE) + PARDELIMITER + field(COL_STARTGROUP);
    c.calcPoints = field(COL_CALCPOINTS);
    c.groupRecord = c.params;
  } else {
    c.params = field(COL_SHORT);
    // A blank cell leaves the field empty, so later tests for emptiness are not misled by spaces.
    if (!IsBlank(field(COL_DOP))) c.extraScorings = field(COL_DOP);
    if (!IsBlank(field(COL_DOPBEG))) c.extraFirstPlaces = field(COL_DOPBEG);
    c.fleets = field(COL_DIVISION);
    c.firstPlace = field(COL_BEGPLACE);
    c.sailboard = field(COL_DOSKA);
    c.separate = field(COL_SEPARATED);
    c.discards = field(COL_CLASSVIBROS);
  }
  return c;
}

}  // namespace regatta_file
