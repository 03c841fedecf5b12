/*
 * Reads check controls out of a cell's text and flips one of them in that text. The parser walks
 * the text once from left to right and gives up with an empty list at the first thing it does not
 * know, so callers never get a partial result. Each control carries the position of its value in
 * the whole text, which lets the toggle replace that word and leave the rest of the cell
 * untouched.
 */
#include "platform/cell_controls.h"

#include <cctype>

#include "platform/grid_table.h"

namespace {

bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }
bool IsLineBreak(char c) { return c == '\r' || c == '\n' || c == '\x13'; }

// One name="value" pair of a tag: the value's place within the attributes.
struct Attribute {
  std::string_view name;
  size_t at = 0, length = 0;
};

// The tag's attributes, when they are only name="value" pairs (names of
// letters, each pair followed by a blank or the end); false for anything else.
bool ReadAttributes(std::string_view attributes, std::vector<Attribute>& read) {
  read.clear();
  size_t from = 0;
  while (true) {
    while (from < attributes.size() && IsBlankChar(attributes[from])) ++from;
    // Reaching the end here is the only success, so an empty or blank list passes with nothing
    // read.
    if (from >= attributes.size()) return true;
    const size_t eq = attributes.find("=\"", from);
    if (eq == std::string_view::npos || eq == from) return false;
    // The name runs right up to the equals sign, so a blank before it is refused as well.
    for (size_t i = from; i < eq; ++i)
      if (!(std::isalpha(static_cast<unsigned char>(attributes[i])))) return false;
    const size_t end = attributes.find('"', eq + 2);
    if (end == std::string_view::npos) return false;
    if (end + 1 < attributes.size() && !IsBlankChar(attributes[end + 1])) return false;
    // The position is counted from the start of the attributes: ID="a" has its equals sign at 2
    // and closing quote at 5, giving position 4 and length 1.
    read.push_back({attributes.substr(from, eq - from), eq + 2, end - eq - 2});
    from = end + 1;
  }
}

// The first attribute of that name; none when absent.
const Attribute* Find(const std::vector<Attribute>& attributes, std::string_view name) {
  for (const Attribute& attribute : attributes)
    if (attribute.name == name) return &attribute;
  return nullptr;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlankChar(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankChar(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<TCellControl> ParseCellControls(std::string_view text) {
  static constexpr std::string_view kOpen = "<CONTROL ";
  std::vector<TCellControl> controls;
  std::vector<Attribute> read;
  bool lineBreak = false;
  size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (IsBlankChar(c)) {
      ++at;
    } else if (IsLineBreak(c)) {
      // A break before the first control is not recorded, and several in a row count as one.
      lineBreak = !controls.empty();
      ++at;
    } else if (text.substr(at, 3) == "<b>" || text.substr(at, 4) == "</b>") {
      // The bold tags are skipped singly; nothing checks that they come in pairs.
      at += text[at + 1] == '/' ? 4 : 3;
    } else if (text.substr(at, kOpen.size()) == kOpen) {
      // The tag ends at the first closing bracket, even one inside a quoted value.
      const size_t close = text.find('>', at);
      if (close == std::string_view::npos) return {};
      const size_t attributesAt = at + kOpen.size();
      const std::string_view attributes = text.substr(attributesAt, close - attributesAt);
      if (attributes.find('<') != std::string_view::npos || !ReadAttributes(attributes, read)) return {};
      const Attribute* valueAttribute = Find(read, "CONTROLVALUE");
      const Attribute* id = Find(read, "ID");
      const Attribute* type = Find(read, "TYPE");
      if (!valueAttribute || !id || !type || attributes.substr(type->at, type->length) != "CHECK") return {};
      const std::string_view value = attributes.substr(valueAttribute->at, valueAttribute->length);
      if (value != "TRUE" && value != "FALSE") return {};
      // The label runs to the next tag, which must be the control's end.
      const size_t labelEnd = text.find('<', close + 1);
      if (labelEnd == std::string_view::npos || text.substr(labelEnd, 4) != "</b>") return {};
      TCellControl control;
      control.Id = std::string(attributes.substr(id->at, id->length));
      control.Label = std::string(Trimmed(text.substr(close + 1, labelEnd - close - 1)));
      if (control.Label.find_first_of("\r\n\x13>") != std::string::npos) return {};
      control.On = value == "TRUE";
      control.LineBreakBefore = lineBreak;
      // Turned into a position in the whole cell: a control at 0 that begins with CONTROLVALUE has
      // its attributes at 9 and its value 14 further on, at 23.
      control.ValueAt = attributesAt + valueAttribute->at;
      control.ValueLength = valueAttribute->length;
      controls.push_back(std::move(control));
      lineBreak = false;
      at = labelEnd + 4;
    } else {
      return {};
    }
  }
  return controls;
}

// Flips the first control with this ID. Returns false, changing nothing, when the cell does not
// exist, its text is not purely controls, or no control has the ID.
bool TAdvStringGrid::ToggleCellControl(int col, int row, const std::string& id) {
  if (!IsCell(col, row)) return false;
  std::string text = Cells(col, row);
  for (const TCellControl& control : ParseCellControls(text)) {
    if (control.Id != id) continue;
    const bool on = !control.On;
    // TRUE and FALSE differ in length, so the positions of later controls no longer hold after
    // this; the loop returns without using them.
    text.replace(control.ValueAt, control.ValueLength, on ? "TRUE" : "FALSE");
    SetCells(col, row, text);
    // Runs after the cell is stored, so a handler that reads the cell sees the new state.
    if (OnControlClick) OnControlClick(this, col, row, id, on);
    return true;
  }
  return false;
}
