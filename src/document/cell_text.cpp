#include "document/cell_text.h"

#include "core/constants.h"
#include "core/text.h"

std::string StoredLinesToCell(std::string_view text) { return ReplaceAll(text, FILEWRAPDELIMITER, WRAPDELIMITER); }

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
