// Sizing columns and rows to their texts. Without a screen font at hand the
// measure is a fixed pixel width per character and height per line, which
// keeps the proportions the program relies on (longer texts, more lines).
#include <algorithm>

#include "core/constants.h"
#include "core/text.h"
#include "platform/grid_table.h"

namespace {

constexpr int kCharWidth = 7;
constexpr int kLineHeight = 16;
constexpr int kCellPadding = 6;

// The shown lines of a cell: "<br>" breaks a line like the line break, the
// other mark-up is not shown.
std::vector<std::string> ShownLines(const std::string& text) {
  const std::string plain = StripHtml(ReplaceAll(text, "<br>", WRAPDELIMITER, true));
  std::vector<std::string> lines;
  size_t from = 0;
  for (;;) {
    const size_t at = plain.find(WRAPDELIMITER, from);
    lines.push_back(plain.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + WRAPDELIMITER.size();
  }
  return lines;
}

}  // namespace

int TAdvStringGrid::TextWidth(const std::string& text) {
  size_t longest = 0;
  for (const std::string& line : ShownLines(text)) longest = std::max(longest, line.size());
  return static_cast<int>(longest) * kCharWidth + kCellPadding;
}

int TAdvStringGrid::TextHeight(const std::string& text) {
  return static_cast<int>(ShownLines(text).size()) * kLineHeight + kCellPadding;
}

void TAdvStringGrid::AutoSizeCol(int col) {
  if (col < 0 || col >= colCount_) return;
  int width = kCellPadding;
  for (int r = 0; r < RowCount(); ++r) width = std::max(width, TextWidth(Cells(col, r)));
  SetColWidths(col, width);
}

void TAdvStringGrid::AutoSizeRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  int height = kLineHeight + kCellPadding;
  for (int c = 0; c < colCount_; ++c) height = std::max(height, TextHeight(Cells(c, row)));
  SetRowHeights(row, height);
}

// Hidden columns and rows stay hidden when the whole grid is sized.
void TAdvStringGrid::AutoSizeColumns(bool doFixedCols, int padding) {
  for (int c = doFixedCols ? 0 : FixedCols(); c < colCount_; ++c) {
    if (IsHiddenColumn(c)) continue;
    AutoSizeCol(c);
    SetColWidths(c, ColWidths(c) + padding);
  }
}

void TAdvStringGrid::AutoSizeRows(bool doFixedRows, int padding) {
  for (int r = doFixedRows ? 0 : FixedRows(); r < RowCount(); ++r) {
    if (IsHiddenRow(r)) continue;
    AutoSizeRow(r);
    SetRowHeights(r, RowHeights(r) + padding);
  }
}
