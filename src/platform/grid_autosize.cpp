// Sizing columns and rows to their texts. Without a screen font at hand the
// measure is a fixed pixel width per character and height per line, which
// keeps the proportions the program relies on (longer texts, more lines).
#include <algorithm>
#include <array>
#include <string_view>

#include "core/byte_scan.h"
#include "core/cell_marks.h"
#include "core/cp1251.h"
#include "core/text.h"
#include "platform/grid_table.h"

namespace {

constexpr int kCharWidth = 7;
constexpr int kLineHeight = 16;
constexpr int kCellPadding = 6;

// The shown lines of a cell: "<br>" (in any case) breaks a line like the
// line break, the other mark-up is not shown. Grids size themselves after
// every load, and race protocols run to thousands of lines, so the lines are
// measured in one pass without building them.
struct ShownSize {
  size_t lines = 1;
  size_t longest = 0;
};

const std::string& LineBreakTag() {
  static const std::string tag = Cp1251UpperCase("<br>");
  return tag;
}

// The bytes that open the line-break tag when compared case-insensitively.
const std::array<bool, 256>& OpensLineBreakTag() {
  static const std::array<bool, 256> table = [] {
    std::array<bool, 256> opens{};
    for (int b = 0; b < 256; ++b) opens[b] = Cp1251Upper(static_cast<char>(b)) == LineBreakTag()[0];
    return opens;
  }();
  return table;
}

// A text with no mark-up at all is plain lines; most long cells are.
bool HasNoMarkup(std::string_view text) {
  static const bool onlyAngleOpensTag = [] {
    for (int b = 0; b < 256; ++b)
      if (OpensLineBreakTag()[b] && b != static_cast<unsigned char>(LineBreakTag()[0])) return false;
    return true;
  }();
  return onlyAngleOpensTag && LineBreakTag()[0] == '<' && text.find('<') == std::string_view::npos &&
         text.find('&') == std::string_view::npos;
}

ShownSize MeasurePlain(std::string_view text) {
  const BytePieces lines = PiecesBetween(text, WRAPDELIMITER[0]);
  return {lines.count, lines.longest};
}

ShownSize MeasureShown(std::string_view text) {
  if (HasNoMarkup(text)) return MeasurePlain(text);
  const std::string& tag = LineBreakTag();
  const std::array<bool, 256>& opensTag = OpensLineBreakTag();
  const char wrap = WRAPDELIMITER[0];
  ShownSize size;
  size_t current = 0;
  bool inTag = false, inEntity = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (opensTag[static_cast<unsigned char>(c)] && text.size() - i >= tag.size()) {
      size_t k = 1;
      while (k < tag.size() && Cp1251Upper(text[i + k]) == tag[k]) ++k;
      if (k == tag.size()) {
        c = wrap;
        i += k - 1;
      }
    }
    // Tags and character entities are hidden, the line breaks in them too.
    if (c == '&') inEntity = true;
    if (c == '<') inTag = true;
    if (!inTag && !inEntity) {
      if (c == wrap) {
        size.longest = std::max(size.longest, current);
        current = 0;
        ++size.lines;
      } else {
        ++current;
      }
    }
    if (c == '>') inTag = false;
    if (c == ';') inEntity = false;
  }
  size.longest = std::max(size.longest, current);
  return size;
}

}  // namespace

int TAdvStringGrid::TextWidth(std::string_view text) {
  return static_cast<int>(MeasureShown(text).longest) * kCharWidth + kCellPadding;
}

int TAdvStringGrid::TextHeight(std::string_view text) {
  return static_cast<int>(MeasureShown(text).lines) * kLineHeight + kCellPadding;
}

void TAdvStringGrid::TextExtent(std::string_view text, int& width, int& height) {
  const ShownSize size = MeasureShown(text);
  width = static_cast<int>(size.longest) * kCharWidth + kCellPadding;
  height = static_cast<int>(size.lines) * kLineHeight + kCellPadding;
}

void TAdvStringGrid::AutoSizeCol(int col) {
  if (col < 0 || col >= colCount_) return;
  int width = kCellPadding;
  for (int r = 0; r < RowCount(); ++r) width = std::max(width, TextWidth(CellView(col, r)));
  SetColWidths(col, width);
}

void TAdvStringGrid::AutoSizeRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  int height = kLineHeight + kCellPadding;
  for (int c = 0; c < colCount_; ++c) height = std::max(height, TextHeight(CellView(c, row)));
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
