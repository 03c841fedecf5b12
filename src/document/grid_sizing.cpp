#include "document/grid_sizing.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid_table.h"

namespace {

// A grid's cells repeat a few short texts (places, points, codes) thousands
// of times, and every class grid is sized after every scoring run. Short
// texts keep their measure here, keyed on their packed cell word (all their
// bytes and their length), so a text is measured again only when another
// text took its slot: the sizes are the measure's own, whatever it does
// with the text.
class ShortTextExtents {
 public:
  void Measure(const CompactText& cell, int& width, int& height) {
    const std::uint64_t key = cell.ShortWord();
    if (key == 0) {
      if (!cell.Empty()) {
        TAdvStringGrid::TextExtent(cell.View(), width, height);
        return;
      }
      // Blank cells are the most common of all.
      if (!emptyMeasured_) TAdvStringGrid::TextExtent({}, emptyWidth_, emptyHeight_);
      emptyMeasured_ = true;
      width = emptyWidth_;
      height = emptyHeight_;
      return;
    }
    Slot& slot = slots_[static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits))];
    if (slot.key != key) {
      TAdvStringGrid::TextExtent(cell.View(), slot.width, slot.height);
      slot.key = key;
    }
    width = slot.width;
    height = slot.height;
  }

 private:
  static constexpr int kSlotBits = 11;
  struct Slot {
    std::uint64_t key = 0;  // 0 for an empty slot: no short text packs to 0
    int width = 0;
    int height = 0;
  };
  std::vector<Slot> slots_ = std::vector<Slot>(std::size_t{1} << kSlotBits);
  bool emptyMeasured_ = false;
  int emptyWidth_ = 0, emptyHeight_ = 0;
};

// Kept from grid to grid: a measure depends on the text alone.
ShortTextExtents& Extents() {
  thread_local ShortTextExtents extents;
  return extents;
}

}  // namespace

void AutoSizeGrid(TAdvStringGrid& grid, bool columns, bool rows, int count) {
  if (count > 0) columns = rows = true;
  if (!columns && !rows) return;
  // Each cell measured once, for its column and its row alike:
  // the sizes are those of sizing each column and then each row, as every
  // column's width is the widest of all its cells (hidden rows too) and
  // every row's height the tallest of all its cells.
  //
  // A column whose texts have not changed since it was last measured keeps
  // its widest and tallest text in the grid; when none of its texts is
  // taller than one line it cannot raise a row either, and is not read at
  // all. A scoring run rewrites the race and total columns and leaves the
  // names, yachts and clubs alone.
  const int cols = grid.ColCount();
  const int rowCount = grid.RowCount();
  const int oneLine = TAdvStringGrid::TextHeight("");
  std::vector<int> widths(static_cast<std::size_t>(std::max(cols, 0)), TAdvStringGrid::TextWidth(""));
  std::vector<int> heights(static_cast<std::size_t>(std::max(rowCount, 0)), oneLine);
  std::vector<int> measured;
  for (int c = 0; c < cols; ++c) {
    int width, height;
    if (grid.KeptColumnExtent(c, width, height) && height <= oneLine)
      widths[static_cast<std::size_t>(c)] = width;
    else
      measured.push_back(c);
  }
  ShortTextExtents& extents = Extents();
  std::vector<int> tallest(static_cast<std::size_t>(std::max(cols, 0)), oneLine);
  for (int r = 0; r < rowCount; ++r) {
    const CompactText* cells = grid.RowCells(r).data();
    int rowHeight = oneLine;
    for (int c : measured) {
      int width, height;
      extents.Measure(cells[c], width, height);
      widths[static_cast<std::size_t>(c)] = std::max(widths[static_cast<std::size_t>(c)], width);
      rowHeight = std::max(rowHeight, height);
      if (height > oneLine) tallest[static_cast<std::size_t>(c)] = std::max(tallest[static_cast<std::size_t>(c)], height);
    }
    heights[static_cast<std::size_t>(r)] = rowHeight;
  }
  for (int c : measured)
    grid.KeepColumnExtent(c, widths[static_cast<std::size_t>(c)], tallest[static_cast<std::size_t>(c)]);
  if (columns)
    for (int c = 0; c < cols; ++c)
      if (!grid.IsHiddenColumn(c)) grid.SetColWidths(c, widths[static_cast<std::size_t>(c)]);
  if (rows)
    for (int r = 0; r < rowCount; ++r)
      if (!grid.IsHiddenRow(r)) grid.SetRowHeights(r, heights[static_cast<std::size_t>(r)]);
}

void AutoSizeGridAsShown(TAdvStringGrid& grid) {
  const int rows = grid.RowCount();
  const int cols = grid.ColCount();
  std::vector<int> widths(static_cast<std::size_t>(cols), TAdvStringGrid::TextWidth(""));
  std::vector<int> heights(static_cast<std::size_t>(rows), TAdvStringGrid::TextHeight("0"));
  std::string shown;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      std::string_view text = grid.CellView(c, r);
      if (grid.OnGetDisplText) {
        shown.assign(text);
        grid.OnGetDisplText(&grid, c, r, shown);
        text = shown;
      }
      int width, height;
      TAdvStringGrid::TextExtent(text, width, height);
      widths[static_cast<std::size_t>(c)] = std::max(widths[static_cast<std::size_t>(c)], width);
      heights[static_cast<std::size_t>(r)] = std::max(heights[static_cast<std::size_t>(r)], height);
    }
  }
  for (int c = 0; c < cols; ++c)
    if (!grid.IsHiddenColumn(c)) grid.SetColWidths(c, widths[static_cast<std::size_t>(c)]);
  for (int r = 0; r < rows; ++r)
    if (!grid.IsHiddenRow(r)) grid.SetRowHeights(r, heights[static_cast<std::size_t>(r)]);
}
