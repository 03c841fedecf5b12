#include "document/grid_sizing.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid_table.h"

namespace {

// A grid's cells repeat a few short texts (places, points, codes) thousands
// of times, and every class grid is sized after every scoring run. Short
// texts keep their measure here, keyed on all their bytes, so a text is
// measured again only when another text took its slot: the sizes are the
// measure's own, whatever it does with the text.
class ShortTextExtents {
 public:
  void Measure(std::string_view text, int& width, int& height) {
    if (text.size() > sizeof(std::uint64_t)) {
      TAdvStringGrid::TextExtent(text, width, height);
      return;
    }
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
      key |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[i])) << (8 * i);
    const std::uint32_t length = static_cast<std::uint32_t>(text.size() + 1);
    const std::uint64_t mixed = (key ^ length) * 0x9E3779B97F4A7C15ULL;
    Slot& slot = slots_[static_cast<std::size_t>(mixed >> (64 - kSlotBits))];
    if (slot.length != length || slot.key != key) {
      TAdvStringGrid::TextExtent(text, slot.width, slot.height);
      slot.key = key;
      slot.length = length;
    }
    width = slot.width;
    height = slot.height;
  }

 private:
  static constexpr int kSlotBits = 11;
  struct Slot {
    std::uint64_t key = 0;
    std::uint32_t length = 0;  // the text's length plus one; 0 for an empty slot
    int width = 0;
    int height = 0;
  };
  std::vector<Slot> slots_ = std::vector<Slot>(std::size_t{1} << kSlotBits);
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
  // Each cell measured once, row by row, for its column and its row alike:
  // the sizes are those of sizing each column and then each row, as every
  // column's width is the widest of all its cells (hidden rows too) and
  // every row's height the tallest of all its cells.
  const int cols = grid.ColCount();
  const int rowCount = grid.RowCount();
  std::vector<int> widths(static_cast<std::size_t>(std::max(cols, 0)), TAdvStringGrid::TextWidth(""));
  std::vector<int> heights(static_cast<std::size_t>(std::max(rowCount, 0)), TAdvStringGrid::TextHeight(""));
  ShortTextExtents& extents = Extents();
  for (int r = 0; r < rowCount; ++r) {
    for (int c = 0; c < cols; ++c) {
      int width, height;
      extents.Measure(grid.CellView(c, r), width, height);
      widths[static_cast<std::size_t>(c)] = std::max(widths[static_cast<std::size_t>(c)], width);
      heights[static_cast<std::size_t>(r)] = std::max(heights[static_cast<std::size_t>(r)], height);
    }
  }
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
