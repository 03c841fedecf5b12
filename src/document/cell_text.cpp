#include "document/cell_text.h"

#include <algorithm>
#include <cstring>

#include "core/byte_scan.h"
#include "core/cell_marks.h"

// Both line breaks are single bytes, so the text keeps its length and is
// converted where it stands.
std::string StoredLinesToCell(std::string_view text) {
  std::string cell(text);
  StoredLinesToCellInPlace(cell);
  return cell;
}

void StoredLinesToCellInPlace(std::string& text) { ReplaceByte(text, FILEWRAPDELIMITER[0], WRAPDELIMITER[0]); }

std::vector<std::string> CellLines(std::string_view text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  std::string line;
  for (char c : text) {
    if (c == WRAPDELIMITER[0] || c == FILEWRAPDELIMITER[0]) {
      lines.push_back(std::move(line));
      line.clear();
    } else {
      line += c;
    }
  }
  lines.push_back(std::move(line));
  return lines;
}

bool IsStorableName(std::string_view name) { return name.find(PARDELIMITER[0]) == std::string_view::npos; }
