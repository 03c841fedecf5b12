#pragma once
// The races table's cursor, kept across a command that moves it and put
// back at its end.
#include "platform/grid_table.h"

class RacesCursor {
 public:
  RacesCursor(TAdvStringGrid* grid, int col, int row) : grid_(grid), col_(col), row_(row) {}
  void Restore() const {
    if (!grid_->IsCell(col_, row_)) return;
    grid_->SetCol(col_);
    grid_->SetRow(row_);
  }

 private:
  TAdvStringGrid* grid_;
  int col_, row_;
};
