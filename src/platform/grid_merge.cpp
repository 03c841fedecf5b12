// Merged cells: rectangles shown as one cell with the text of their top-left
// cell. The other cells keep their own texts.
#include <algorithm>

#include "platform/grid_table.h"

namespace {

bool Overlaps(const TGridRect& a, const TGridRect& b) {
  return a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
}

// Where the index `i` lands once `count` indices from `at` are removed:
// indices inside the removed run land on its first survivor (`toFirst`) or on
// the index before it.
int AfterRemoval(int i, int at, int count, bool toFirst) {
  if (i >= at + count) return i - count;
  if (i >= at) return toFirst ? at : at - 1;
  return i;
}

}  // namespace

void TAdvStringGrid::MergeCells(int col, int row, int spanX, int spanY) {
  if (!IsCell(col, row) || spanX < 1 || spanY < 1) return;
  const TGridRect rect{col, row, std::min(col + spanX, colCount_) - 1, std::min(row + spanY, RowCount()) - 1};
  if (rect.Left == rect.Right && rect.Top == rect.Bottom) return;
  // The same join again changes nothing (a class page lays out its race
  // headers each time it is selected): its views need not read it again.
  if (std::find(merges_.begin(), merges_.end(), rect) != merges_.end()) return;
  // A cell belongs to one join at most: a new join replaces those it touches.
  std::erase_if(merges_, [&](const TGridRect& m) { return Overlaps(m, rect); });
  merges_.push_back(rect);
  Changed();
}

void TAdvStringGrid::SplitCells(int col, int row) {
  if (std::erase_if(merges_, [&](const TGridRect& m) { return m.Left == col && m.Top == row; }) > 0) Changed();
}

void TAdvStringGrid::MergeColumnCells(int col) {
  if (col < 0 || col >= colCount_) return;
  SplitColumnCells(col);
  const int last = LastDataRow();
  int r = FirstDataRow();
  while (r <= last) {
    const std::string& text = Cells(col, r);
    int end = r;
    while (end + 1 <= last && Cells(col, end + 1) == text) ++end;
    if (end > r && !text.empty()) MergeCells(col, r, 1, end - r + 1);
    r = end + 1;
  }
}

void TAdvStringGrid::SplitColumnCells(int col) {
  if (std::erase_if(merges_, [&](const TGridRect& m) { return m.Left == col; }) > 0) Changed();
}

void TAdvStringGrid::SplitAllCells() {
  if (merges_.empty()) return;
  merges_.clear();
  Changed();
}

bool TAdvStringGrid::IsMergedCell(int col, int row) const {
  return std::any_of(merges_.begin(), merges_.end(), [&](const TGridRect& m) { return m.Contains(col, row); });
}

bool TAdvStringGrid::IsXMergedCell(int col, int row) const {
  return std::any_of(merges_.begin(), merges_.end(),
                     [&](const TGridRect& m) { return m.Right > m.Left && m.Contains(col, row); });
}

TPoint TAdvStringGrid::BaseCell(int col, int row) const {
  const TGridRect full = FullCell(col, row);
  return {full.Left, full.Top};
}

TGridRect TAdvStringGrid::FullCell(int col, int row) const {
  for (const TGridRect& m : merges_)
    if (m.Contains(col, row)) return m;
  return {col, row, col, row};
}

// delta > 0: `delta` rows (or columns) were inserted before `at`; a join that
// spans the insertion point grows. delta < 0: -delta were removed from `at`;
// a join shrinks and goes when nothing of it is left to join.
void TAdvStringGrid::ShiftMerges(bool rows, int at, int delta) {
  for (TGridRect& m : merges_) {
    int& first = rows ? m.Top : m.Left;
    int& last = rows ? m.Bottom : m.Right;
    if (delta > 0) {
      if (first >= at) first += delta;
      if (last >= at) last += delta;
    } else {
      first = AfterRemoval(first, at, -delta, true);
      last = AfterRemoval(last, at, -delta, false);
    }
  }
  std::erase_if(merges_, [](const TGridRect& m) {
    return m.Right < m.Left || m.Bottom < m.Top || (m.Left == m.Right && m.Top == m.Bottom);
  });
}
