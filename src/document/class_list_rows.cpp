// The class list's rows by class name (see class_list_rows.h).
#include "document/class_list_rows.h"

#include <algorithm>

#include "core/class_columns.h"
#include "core/text.h"
#include "document/main_form.h"
#include "platform/grid_table.h"

namespace {

// Rows walked from the end of a changed list before the table is made again:
// a class just added is the last row, or the one before a blank last row.
constexpr int kWalkBeforeRebuild = 4;

}  // namespace

TClassListRows::TClassListRows(TMainForm& form)
    : list_(*form.RegClasses), changed_(list_.OnModelChanged.Connect([this] {
        stale_ = true;
        filledThrough_ = -1;
      })) {}

int TClassListRows::RowOf(std::string_view name) {
  if (stale_) {
    const int first = list_.FixedRows();
    const int last = list_.RowCount() - 1;
    for (int r = last; r >= first && r > last - kWalkBeforeRebuild; --r)
      if (list_.CellView(COL_CLASS, r) == name) return r;
    // Nothing near the end of a short list: it has no such row.
    if (last - first + 1 <= kWalkBeforeRebuild) return -1;
    Rebuild();
  }
  const auto found = rows_.find(name);
  return found == rows_.end() ? -1 : found->second;
}

void TClassListRows::Rebuild() {
  rows_.clear();
  for (int r = list_.FixedRows(); r < list_.RowCount(); ++r)
    rows_.insert_or_assign(std::string(list_.CellView(COL_CLASS, r)), r);
  stale_ = false;
}

int TClassListRows::FirstBlankRow() {
  for (int r = std::max(list_.FixedRows(), filledThrough_ + 1); r < list_.RowCount(); ++r)
    if (IsBlank(list_.CellView(COL_CLASS, r))) return r;
  return -1;
}

void TClassListRows::FilledThrough(int row) { filledThrough_ = row; }
