/*
 * Keeps the grid's rows, columns, cursor, selection and cell extras in step while they are
 * resized, inserted, removed, moved and cleared. A row owns its cells, height, selection flag and
 * extras; widths, editors and wrap flags lie in vectors indexed by column, so a column operation
 * has to change these and the cells of all rows alike. Joins, extras and the cursor hold plain
 * indices, which are shifted or clamped when cells move under them. Changes to texts or to the
 * number of rows or columns also drop the kept column extents before Changed is called. Add, set
 * and remove calls for buttons, check boxes, comments and pies go through ChangeExtras.
 */
#include "platform/grid_table.h"

#include <algorithm>
#include <utility>

#include "core/cp1251.h"

namespace {


// When `low` exceeds `high`, `low` wins.
int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

TAdvStringGrid::TAdvStringGrid(std::string name, int colCount, int rowCount)
    : TComponent("TAdvStringGrid", std::move(name)) {
  // Columns come first, because MakeRow gives new rows as many cells as colCount_ says.
  SetColCount(colCount);
  SetRowCount(rowCount);
  // The cursor starts on the first cell after the fixed ones.
  col_ = FixedCols();
  // SetRow copies col_ into the selection, so col_ must be set before it.
  SetRow(FixedRows());
}

// Views hear of the end while the cells are still there.
TAdvStringGrid::~TAdvStringGrid() { AnnounceDestroyed(); }

TAdvStringGrid::GridRow TAdvStringGrid::MakeRow() const {
  GridRow row;
  // Rows have exactly colCount_ cells; code that indexes cells after a check against colCount_
  // relies on this.
  row.cells.resize(static_cast<size_t>(colCount_));
  row.height = DefaultRowHeight;
  return row;
}

// --- size and fixed areas

void TAdvStringGrid::SetRowCount(int count) {
  // At least one row stays, so RowCount() - 1 never gives a negative limit in FixedRows or
  // ClampCursor.
  count = std::max(count, 1);
  const int old = RowCount();
  if (count == old) return;
  if (count < old) {
    rows_.erase(rows_.begin() + count, rows_.end());
    // The negative delta tells ShiftMerges that rows from `count` on are gone. Going from 10 rows
    // to 7 passes 7 and -3, and a join over rows 5 to 8 shrinks to 5 to 6.
    ShiftMerges(true, count, count - old);
  } else {
    // Room grows geometrically: callers add a row at a time to grids of
    // tens of thousands of rows.
    if (static_cast<size_t>(count) > rows_.capacity())
      rows_.reserve(std::max(static_cast<size_t>(count), 2 * rows_.capacity()));
    while (RowCount() < count) rows_.push_back(MakeRow());
  }
  ClampCursor();
  ForgetExtents();
  Changed();
}

void TAdvStringGrid::SetColCount(int count) {
  count = std::max(count, 1);
  const int old = colCount_;
  if (count == old) return;
  // Extras name their column by number, so those of the columns cut off must be dropped here;
  // otherwise they would show up again if the grid grew back. Growing adds columns at the end and
  // shifts nothing.
  if (count < old) ShiftExtras(count, count - old);
  colCount_ = count;
  for (GridRow& row : rows_) row.cells.resize(static_cast<size_t>(count));
  colWidths_.resize(static_cast<size_t>(count), DefaultColWidth);
  // colEditors_ is either empty or holds one entry for each column; an empty one stays empty.
  if (!colEditors_.empty()) colEditors_.resize(static_cast<size_t>(count));
  colWrap_.resize(static_cast<size_t>(count), 0);
  if (count < old) ShiftMerges(false, count, count - old);
  ClampCursor();
  ForgetExtents();
  Changed();
}

// The counts are stored as asked for and limited when read. With 2 fixed rows set, a grid of one
// row reports 0 and reports 2 again once it has 3 rows. One row and one column always stay outside
// the leading fixed area, though footers and right columns may take them.
int TAdvStringGrid::FixedRows() const { return std::min(fixedRows_, RowCount() - 1); }
int TAdvStringGrid::FixedCols() const { return std::min(fixedCols_, colCount_ - 1); }
int TAdvStringGrid::FixedFooters() const { return std::min(fixedFooters_, RowCount() - FixedRows()); }
int TAdvStringGrid::FixedRightCols() const { return std::min(fixedRightCols_, colCount_ - FixedCols()); }

namespace {

// Sets a fixed-area count; true when it changed.
bool SetCount(int& field, int count) {
  // Only negative counts are corrected here; the upper limit depends on the grid's size and is
  // applied by the getters.
  count = std::max(count, 0);
  if (field == count) return false;
  field = count;
  return true;
}

}  // namespace

void TAdvStringGrid::SetFixedRows(int count) {
  if (SetCount(fixedRows_, count)) Changed();
}
void TAdvStringGrid::SetFixedCols(int count) {
  if (SetCount(fixedCols_, count)) Changed();
}
void TAdvStringGrid::SetFixedFooters(int count) {
  if (SetCount(fixedFooters_, count)) Changed();
}
void TAdvStringGrid::SetFixedRightCols(int count) {
  if (SetCount(fixedRightCols_, count)) Changed();
}

// --- cells

CompactText* TAdvStringGrid::CellAt(int col, int row) {
  return IsCell(col, row) ? &rows_[static_cast<size_t>(row)].cells[static_cast<size_t>(col)] : nullptr;
}

void TAdvStringGrid::SetCells(int col, int row, std::string_view text) {
  CompactText* cell = CellAt(col, row);
  // A cell outside the grid is ignored. When Set answers false, the kept extent stays and Changed
  // isn't called.
  if (cell && cell->Set(text)) {
    ForgetExtent(col);
    Changed();
  }
}

void TAdvStringGrid::TakeCell(int col, int row, CompactText& text) {
  CompactText* cell = CellAt(col, row);
  if (!cell) return;
  // Compared before the move, which replaces the old text.
  const bool same = cell->View() == text.View();
  *cell = std::move(text);
  // What a move leaves behind isn't relied on: the caller gets an emptied text back. For a cell
  // outside the grid its text is left as it was.
  text.Clear();
  if (!same) {
    ForgetExtent(col);
    Changed();
  }
}

void TAdvStringGrid::SwapRowCells(int row, CellRow& cells) {
  if (row < 0 || row >= RowCount()) return;
  // Cut or filled up to the column count before the swap, so the row keeps its full width. The
  // caller receives the row's former cells, while height, extras and selection flag stay with the
  // row.
  cells.resize(static_cast<size_t>(colCount_));
  rows_[static_cast<size_t>(row)].cells.swap(cells);
  ForgetExtents();
  Changed();
}

bool TAdvStringGrid::KeptColumnExtent(int col, int& width, int& height) const {
  // A negative width marks a column with nothing kept; `width` and `height` are then left
  // untouched.
  if (col < 0 || static_cast<size_t>(col) >= keptExtents_.size() || keptExtents_[static_cast<size_t>(col)].width < 0)
    return false;
  width = keptExtents_[static_cast<size_t>(col)].width;
  height = keptExtents_[static_cast<size_t>(col)].height;
  return true;
}

void TAdvStringGrid::KeepColumnExtent(int col, int width, int height) const {
  // A negative width is refused, as it is the mark for nothing kept.
  if (col < 0 || col >= colCount_ || width < 0) return;
  // The vector is grown on first use, to one entry for each column.
  if (keptExtents_.size() < static_cast<size_t>(colCount_)) keptExtents_.resize(static_cast<size_t>(colCount_));
  keptExtents_[static_cast<size_t>(col)] = {width, height};
}

// --- current cell and selection

void TAdvStringGrid::ClampCursor() {
  row_ = Clamp(row_, 0, RowCount() - 1);
  col_ = Clamp(col_, 0, colCount_ - 1);
  selection_.Left = Clamp(selection_.Left, 0, colCount_ - 1);
  // Left has to be clamped before Right, which takes it as its lower limit, so the selection never
  // turns inside out. In a grid of 3 columns, 4 to 6 becomes 2 to 2.
  selection_.Right = Clamp(selection_.Right, selection_.Left, colCount_ - 1);
  selection_.Top = Clamp(selection_.Top, 0, RowCount() - 1);
  selection_.Bottom = Clamp(selection_.Bottom, selection_.Top, RowCount() - 1);
}

void TAdvStringGrid::SetRow(int row) {
  row_ = Clamp(row, 0, RowCount() - 1);
  // Moving the cursor shrinks the selection to the one current cell.
  selection_ = {col_, row_, col_, row_};
}

void TAdvStringGrid::SetCol(int col) {
  col_ = Clamp(col, 0, colCount_ - 1);
  selection_ = {col_, row_, col_, row_};
}

void TAdvStringGrid::SetSelection(const TGridRect& rect) {
  // The corners may come in any order: columns 5 to 2 are stored as 2 to 5. The current cell isn't
  // moved to the new selection.
  selection_ = {std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom), std::max(rect.Left, rect.Right),
                std::max(rect.Top, rect.Bottom)};
  ClampCursor();
}

void TAdvStringGrid::SelectRows(int row, int count) {
  // Runs from the first column after the fixed ones to the last column. SelectRows(4, 3) covers
  // rows 4 to 6, and a count below 1 is taken as 1.
  SetSelection({FixedCols(), row, colCount_ - 1, row + std::max(count, 1) - 1});
}

void TAdvStringGrid::SelectRange(int fromCol, int toCol, int fromRow, int toRow) {
  SetSelection({fromCol, fromRow, toCol, toRow});
}

void TAdvStringGrid::SetRowSelect(int row, bool selected) {
  // This flag is kept in the row, apart from selection_: it moves with the row, and several
  // separate rows can carry it.
  if (row >= 0 && row < RowCount()) rows_[static_cast<size_t>(row)].selected = selected;
}

bool TAdvStringGrid::RowSelect(int row) const {
  return row >= 0 && row < RowCount() && rows_[static_cast<size_t>(row)].selected;
}

void TAdvStringGrid::ClearRowSelect() {
  for (GridRow& row : rows_) row.selected = false;
}

// --- sizes

int TAdvStringGrid::ColWidths(int col) const {
  // A column outside the grid reads as width 0, just like a hidden one.
  return col >= 0 && col < colCount_ ? colWidths_[static_cast<size_t>(col)] : 0;
}

void TAdvStringGrid::SetColWidths(int col, int width) {
  if (col < 0 || col >= colCount_) return;
  int& stored = colWidths_[static_cast<size_t>(col)];
  // Compared with the clamped value, so a negative width for a column already at 0 isn't reported
  // as a change.
  if (stored == std::max(width, 0)) return;
  stored = std::max(width, 0);
  Changed();
}

int TAdvStringGrid::RowHeights(int row) const {
  return row >= 0 && row < RowCount() ? rows_[static_cast<size_t>(row)].height : 0;
}

void TAdvStringGrid::SetRowHeights(int row, int height) {
  if (row < 0 || row >= RowCount()) return;
  int& stored = rows_[static_cast<size_t>(row)].height;
  if (stored == std::max(height, 0)) return;
  stored = std::max(height, 0);
  Changed();
}

void TAdvStringGrid::SetColumnWordWrap(int col, bool wrap) {
  if (col < 0 || col >= colCount_ || ColumnWordWrap(col) == wrap) return;
  colWrap_[static_cast<size_t>(col)] = wrap;
  Changed();
}

bool TAdvStringGrid::ColumnWordWrap(int col) const {
  return col >= 0 && col < colCount_ && colWrap_[static_cast<size_t>(col)] != 0;
}

void TAdvStringGrid::HideColumns(int fromCol, int toCol) {
  // Hiding overwrites the width with 0 and keeps the former one nowhere; showing the column again
  // needs a new width. The range is cut to the grid.
  for (int c = std::max(fromCol, 0); c <= std::min(toCol, colCount_ - 1); ++c) SetColWidths(c, 0);
}

// --- rows and columns

void TAdvStringGrid::InsertRows(int row, int count) {
  // `row` may equal the row count, which appends.
  if (count <= 0 || row < 0 || row > RowCount()) return;
  std::vector<GridRow> fresh;
  fresh.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) fresh.push_back(MakeRow());
  // Inserted as one block, so the rows below are shifted once and not `count` times.
  rows_.insert(rows_.begin() + row, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
  // Joins below the new rows move down and those around the place grow. The cursor needs no
  // clamping, since a larger grid can't leave it outside.
  ShiftMerges(true, row, count);
  ForgetExtents();
  Changed();
}

void TAdvStringGrid::InsertRowCells(int row, CellRow& cells) {
  if (row < 0 || row > RowCount()) return;
  GridRow fresh;
  cells.resize(static_cast<size_t>(colCount_));
  // The caller's cells are swapped in instead of copied, after being brought to the column count.
  fresh.cells.swap(cells);
  fresh.height = DefaultRowHeight;
  rows_.insert(rows_.begin() + row, std::move(fresh));
  ShiftMerges(true, row, 1);
  ForgetExtents();
  Changed();
}

void TAdvStringGrid::RemoveRows(int row, int count) {
  if (row < 0 || row >= RowCount() || count <= 0) return;
  // A count reaching past the end is cut, so "from here on" can be given as a large number.
  count = std::min(count, RowCount() - row);
  if (count == RowCount()) {  // the grid keeps one row at least: one empty row, nothing joined
    rows_.clear();
    rows_.push_back(MakeRow());
    merges_.clear();
  } else {
    rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
    ShiftMerges(true, row, -count);
  }
  // Removing rows at the end may leave the cursor or the selection past the last row.
  ClampCursor();
  ForgetExtents();
  Changed();
}

void TAdvStringGrid::InsertCols(int col, int count) {
  if (count <= 0 || col < 0 || col > colCount_) return;
  for (GridRow& row : rows_) row.cells.insert(row.cells.begin() + col, static_cast<size_t>(count), CompactText());
  // Extras at `col` and beyond move up by `count` with their cells; the new columns start without
  // any.
  ShiftExtras(col, count);
  colWidths_.insert(colWidths_.begin() + col, static_cast<size_t>(count), DefaultColWidth);
  if (!colEditors_.empty()) colEditors_.insert(colEditors_.begin() + col, static_cast<size_t>(count), TCellEditor{});
  colWrap_.insert(colWrap_.begin() + col, static_cast<size_t>(count), 0);
  colCount_ += count;
  ShiftMerges(false, col, count);
  ForgetExtents();
  Changed();
}

void TAdvStringGrid::RemoveCols(int col, int count) {
  if (col < 0 || col >= colCount_ || count <= 0) return;
  count = std::min(count, colCount_ - col);
  if (count == colCount_) {  // the grid keeps one column at least: one empty column, nothing joined
    for (GridRow& row : rows_) {
      row.cells.clear();
      row.cells.emplace_back();
      row.extras.reset();
    }
    colWidths_.assign(1, DefaultColWidth);
    // Empty stands for a grid without column editors, so the one column left starts with none.
    colEditors_.clear();
    colWrap_.assign(1, 0);
    colCount_ = 1;
    merges_.clear();
  } else {
    // Cells, widths, editors, wrap flags, extras and joins must all lose the same range, or a
    // later index would reach another column's data.
    ShiftExtras(col, -count);
    for (GridRow& row : rows_) row.cells.erase(row.cells.begin() + col, row.cells.begin() + col + count);
    colWidths_.erase(colWidths_.begin() + col, colWidths_.begin() + col + count);
    if (!colEditors_.empty()) colEditors_.erase(colEditors_.begin() + col, colEditors_.begin() + col + count);
    colWrap_.erase(colWrap_.begin() + col, colWrap_.begin() + col + count);
    colCount_ -= count;
    ShiftMerges(false, col, -count);
  }
  ClampCursor();
  ForgetExtents();
  Changed();
}

bool TAdvStringGrid::DragRow(int fromRow, int toRow) {
  const auto isData = [this](int row) { return row >= FixedRows() && row <= LastDataRow(); };
  // Fixed rows and footers can be neither source nor target of a drag. These checks and the hooks
  // belong to dragging alone: MoveRow applies neither.
  if (!RowMoving || fromRow == toRow || !isData(fromRow) || !isData(toRow)) return false;
  bool allow = true;
  // The hook can refuse by clearing `allow`, before anything has moved; OnRowMoved is told
  // afterwards.
  if (OnRowMove) OnRowMove(this, fromRow, allow);
  if (!allow) return false;
  MoveRow(fromRow, toRow);
  if (OnRowMoved) OnRowMoved(this, fromRow, toRow);
  return true;
}

namespace {

// Where an index stands after the item at `from` was moved to `to`.
int AfterMove(int index, int from, int to) {
  if (index == from) return to;
  // Moving 2 to 5 sends 2 to 5, and 3, 4, 5 to 2, 3, 4. Moving 5 to 2 sends 5 to 2, and 2, 3, 4 to
  // 3, 4, 5.
  if (from < index && index <= to) return index - 1;
  if (to <= index && index < from) return index + 1;
  return index;
}

template <class Items>
void MoveItem(Items& items, int from, int to) {
  auto first = items.begin();
  // Rotates just the stretch between the two places, so the other items keep their order: moving 0
  // to 2 turns a b c d into b c a d. The outcome must agree with AfterMove, which renumbers the
  // indices that point at these items.
  if (from < to)
    std::rotate(first + from, first + from + 1, first + to + 1);
  else
    std::rotate(first + to, first + from, first + from + 1);
}

}  // namespace

bool TAdvStringGrid::MoveCol(int fromCol, int toCol) {
  // Refused while the grid has any join, as the move doesn't rearrange join rectangles.
  if (fromCol < 0 || fromCol >= colCount_ || toCol < 0 || toCol >= colCount_ || !merges_.empty()) return false;
  // Counts as success, but nothing is announced.
  if (fromCol == toCol) return true;
  for (GridRow& row : rows_) {
    MoveItem(row.cells, fromCol, toCol);
    // Cells move by position, but an extra carries its column number and has to be renumbered.
    if (row.extras)
      for (auto& entry : *row.extras) entry.first = AfterMove(entry.first, fromCol, toCol);
  }
  MoveItem(colWidths_, fromCol, toCol);
  if (!colEditors_.empty()) MoveItem(colEditors_, fromCol, toCol);
  MoveItem(colWrap_, fromCol, toCol);
  col_ = AfterMove(col_, fromCol, toCol);
  // A selection of several columns may no longer be one stretch after the move, so it is narrowed
  // to the current column; its rows stay.
  selection_.Left = selection_.Right = col_;
  ForgetExtents();
  Changed();
  return true;
}

bool TAdvStringGrid::DragCol(int fromCol, int toCol) {
  const auto isData = [this](int col) { return col >= FixedCols() && col < colCount_; };
  // MoveCol stands last in the test, so it runs only when the drag is allowed, and its refusal
  // also ends the drag without a call to OnColMoved.
  if (!ColMoving || fromCol == toCol || !isData(fromCol) || !isData(toCol) || !MoveCol(fromCol, toCol)) return false;
  if (OnColMoved) OnColMoved(this, fromCol, toCol);
  return true;
}

void TAdvStringGrid::MoveRow(int fromRow, int toRow) {
  const int n = RowCount();
  if (fromRow < 0 || fromRow >= n || toRow < 0 || toRow >= n || fromRow == toRow) return;
  MoveItem(rows_, fromRow, toRow);
  // The current row and the selection stay on the rows they were on.
  for (int* row : {&row_, &selection_.Top, &selection_.Bottom}) *row = AfterMove(*row, fromRow, toRow);
  // An end row that was itself moved can pass the other end: with rows 2 to 4 selected, moving 2
  // to 5 gives top 5 and bottom 3, swapped to 3 to 5.
  if (selection_.Top > selection_.Bottom) std::swap(selection_.Top, selection_.Bottom);
  Changed();
}

namespace {

// The indices [from, to) of a run of `count` from `first` that lie in [0, size).
// Computed in 64 bits: callers pass "all of them" as a huge count.
std::pair<int, int> RunInside(int first, int count, int size) {
  // A start before 0 uses up part of the count: first -2 and count 5 give [0, 3).
  const long long from = std::max(first, 0);
  const long long to = std::min(static_cast<long long>(first) + std::max(count, 0), static_cast<long long>(size));
  // A run wholly past the end becomes empty instead of reversed: first 12 in size 10 gives [12,
  // 12).
  return {static_cast<int>(from), static_cast<int>(std::max(from, to))};
}

}  // namespace

void TAdvStringGrid::ClearRows(int row, int count) {
  const auto [from, to] = RunInside(row, count, RowCount());
  // An empty run is no change, so the extents are kept and Changed isn't called.
  if (from >= to) return;
  for (int r = from; r < to; ++r)
    for (CompactText& cell : rows_[static_cast<size_t>(r)].cells) cell.Clear();
  ForgetExtents();
  Changed();
}

void TAdvStringGrid::ClearCols(int col, int count) {
  const auto [from, to] = RunInside(col, count, colCount_);
  if (from >= to) return;
  // Texts alone are cleared, fixed rows included; widths, extras and joins remain.
  for (GridRow& row : rows_)
    for (int c = from; c < to; ++c) row.cells[static_cast<size_t>(c)].Clear();
  ForgetExtents();
  Changed();
}

// Empties the texts of all rows, fixed ones too, and leaves the grid's size as it is.
void TAdvStringGrid::Clear() { ClearRows(0, RowCount()); }

void TAdvStringGrid::AutoNumberCol(int col) {
  if (col < 0 || col >= colCount_) return;
  // Numbers start at 1 on the first data row. The cells are written directly, not through
  // SetCells, so Changed is called once for the whole column.
  int number = 1;
  for (int r = FirstDataRow(); r <= LastDataRow(); ++r)
    rows_[static_cast<size_t>(r)].cells[static_cast<size_t>(col)].Assign(std::to_string(number++));
  ForgetExtent(col);
  Changed();
}

// --- cell extras

const TAdvStringGrid::CellExtras* TAdvStringGrid::Extras(int col, int row) const {
  // Null stands both for a cell outside the grid and for one without extras, so callers need a
  // single test. The pointer leads into the row's own list and mustn't be kept across a
  // ChangeExtras call.
  if (!IsCell(col, row)) return nullptr;
  const RowExtras* extras = rows_[static_cast<size_t>(row)].extras.get();
  if (!extras) return nullptr;
  for (const auto& [c, e] : *extras)
    if (c == col) return &e;
  return nullptr;
}

// Applies `change` to the extras of a cell (made first when `create`) and
// frees them once they carry nothing.
template <class Change>
void TAdvStringGrid::ChangeExtras(int col, int row, bool create, Change change) {
  if (!IsCell(col, row)) return;
  std::unique_ptr<RowExtras>& extras = rows_[static_cast<size_t>(row)].extras;
  // Without `create`, a cell that carries nothing is left alone and Changed isn't called; the set
  // and remove methods rely on this.
  if (!extras && !create) return;
  if (!extras) extras = std::make_unique<RowExtras>();
  auto at = std::find_if(extras->begin(), extras->end(), [col](const auto& entry) { return entry.first == col; });
  if (at == extras->end()) {
    if (!create) return;
    at = extras->insert(at, {col, CellExtras()});
  }
  change(at->second);
  // Checked after `change`, which may have taken away the last thing the cell carried. `at` is
  // invalid once erased, so nothing may use it below. A row whose list runs empty gives the list
  // up, and its pointer is null again.
  if (at->second.Empty()) extras->erase(at);
  if (extras->empty()) extras.reset();
  Changed();
}

void TAdvStringGrid::ShiftExtras(int at, int delta) {
  for (GridRow& row : rows_) {
    if (!row.extras) continue;
    RowExtras& extras = *row.extras;
    // Removed columns take their extras with them.
    if (delta < 0)
      std::erase_if(extras, [&](const auto& entry) { return entry.first >= at && entry.first < at - delta; });
    // Must follow the removal: with at 2 and delta -3, columns 2 to 4 are dropped and then 5
    // becomes 2. Shifted first, that entry would fall into the removed range and be lost.
    for (auto& entry : extras)
      if (entry.first >= at) entry.first += delta;
    if (extras.empty()) row.extras.reset();
  }
}

void TAdvStringGrid::AddButton(int col, int row, int width, int height, const std::string& caption) {
  // One entry holds all extras of a cell, so a second call replaces the button's data and leaves a
  // check box or comment there as it was.
  ChangeExtras(col, row, true, [&](CellExtras& e) {
    e.hasButton = true;
    e.buttonCaption = caption;
    e.buttonWidth = width;
    e.buttonHeight = height;
  });
}

void TAdvStringGrid::RemoveButton(int col, int row) {
  ChangeExtras(col, row, false, [](CellExtras& e) { e.hasButton = false, e.buttonCaption.clear(); });
}

bool TAdvStringGrid::HasButton(int col, int row) const {
  const CellExtras* extras = Extras(col, row);
  return extras && extras->hasButton;
}

void TAdvStringGrid::SetButtonText(int col, int row, const std::string& caption) {
  ChangeExtras(col, row, false, [&](CellExtras& e) {
    // The entry may exist for another extra alone, so the flag is tested before a caption is
    // stored.
    if (e.hasButton) e.buttonCaption = caption;
  });
}

std::string TAdvStringGrid::ButtonText(int col, int row) const {
  const CellExtras* extras = Extras(col, row);
  return extras && extras->hasButton ? extras->buttonCaption : std::string();
}

void TAdvStringGrid::AddCheckBox(int col, int row, bool state) {
  ChangeExtras(col, row, true, [&](CellExtras& e) { e.hasCheckBox = true, e.checked = state; });
}

void TAdvStringGrid::RemoveCheckBox(int col, int row) {
  ChangeExtras(col, row, false, [](CellExtras& e) { e.hasCheckBox = false, e.checked = false; });
}

bool TAdvStringGrid::HasCheckBox(int col, int row) const {
  const CellExtras* extras = Extras(col, row);
  return extras && extras->hasCheckBox;
}

bool TAdvStringGrid::GetCheckBoxState(int col, int row, bool& state) const {
  const CellExtras* extras = Extras(col, row);
  // `state` is written only on success; on false the caller's value stays.
  if (!extras || !extras->hasCheckBox) return false;
  state = extras->checked;
  return true;
}

void TAdvStringGrid::SetCheckBoxState(int col, int row, bool state) {
  ChangeExtras(col, row, false, [&](CellExtras& e) {
    if (e.hasCheckBox) e.checked = state;
  });
}

void TAdvStringGrid::CheckAll(int col) {
  // Rows without a check box in this column are passed over, as SetCheckBoxState creates none.
  for (int r = FirstDataRow(); r <= LastDataRow(); ++r) SetCheckBoxState(col, r, true);
}

void TAdvStringGrid::UnCheckAll(int col) {
  for (int r = FirstDataRow(); r <= LastDataRow(); ++r) SetCheckBoxState(col, r, false);
}

void TAdvStringGrid::AddComment(int col, int row, const std::string& comment) {
  ChangeExtras(col, row, true, [&](CellExtras& e) { e.hasComment = true, e.comment = comment; });
}

void TAdvStringGrid::RemoveComment(int col, int row) {
  ChangeExtras(col, row, false, [](CellExtras& e) { e.hasComment = false, e.comment.clear(); });
}

bool TAdvStringGrid::IsComment(int col, int row, std::string& comment) const {
  const CellExtras* extras = Extras(col, row);
  if (!extras || !extras->hasComment) return false;
  comment = extras->comment;
  return true;
}

void TAdvStringGrid::AddProgressPie(int col, int row, TColor color, int value) {
  ChangeExtras(col, row, true, [&](CellExtras& e) {
    e.hasPie = true;
    e.pieColor = color;
    // Kept within 0 to 100, so 130 is stored as 100.
    e.pieValue = Clamp(value, 0, 100);
  });
}

void TAdvStringGrid::SetProgressPie(int col, int row, int value) {
  ChangeExtras(col, row, false, [&](CellExtras& e) {
    if (e.hasPie) e.pieValue = Clamp(value, 0, 100);
  });
}

void TAdvStringGrid::RemoveProgressPie(int col, int row) {
  ChangeExtras(col, row, false, [](CellExtras& e) { e.hasPie = false; });
}

int TAdvStringGrid::ProgressPie(int col, int row) const {
  const CellExtras* extras = Extras(col, row);
  // -1 can't be mistaken for a value, since stored ones lie within 0 to 100; an empty pie gives 0.
  return extras && extras->hasPie ? extras->pieValue : -1;
}

// --- in-place editor

void TAdvStringGrid::SetComboSelectionString(const std::string& text, bool caseSensitive) {
  // Reset first, so a text that matches no entry leaves -1 and not the former choice. With equal
  // entries the first one is chosen.
  comboSelection_ = -1;
  const std::string wanted = caseSensitive ? text : Cp1251UpperCase(text);
  for (size_t i = 0; i < comboStrings_.size(); ++i) {
    const std::string& entry = comboStrings_[i];
    if ((caseSensitive ? entry : Cp1251UpperCase(entry)) == wanted) {
      comboSelection_ = static_cast<int>(i);
      return;
    }
  }
}
