#include "scoring/race_values.h"

#include <algorithm>

#include "platform/grid_table.h"
#include "scoring/cell_values.h"
#include "scoring/tie_breaks.h"

TRaceCellsValue ReadRaceCells(const TAdvStringGrid& grid, int col, int row) {
  if (col < 0 || col + 1 >= grid.ColCount()) return {TRaceCellsKind::Other, 0};
  const std::string_view place = grid.CellView(col, row);
  const std::string_view points = grid.CellView(col + 1, row);
  if (IsPlainNumberCell(place) && IsPlainNumberCell(points)) return {TRaceCellsKind::Plain, RacePointsValue(points)};
  if (!DiscardedPlainNumber(place).empty() && !DiscardedPlainNumber(points).empty())
    return {TRaceCellsKind::DiscardedPlain, RacePointsValue(points)};
  return {TRaceCellsKind::Other, 0};
}

void TRaceValues::Reset(const TAdvStringGrid& grid, int firstCol, int colsPerRace, int races) {
  FirstRow_ = grid.FirstDataRow();
  Rows_ = std::max(0, grid.LastDataRow() - FirstRow_ + 1);
  FirstCol_ = firstCol;
  ColsPerRace_ = std::max(1, colsPerRace);
  Races_ = std::max(0, races);
  Values_.assign(static_cast<size_t>(Rows_) * static_cast<size_t>(Races_), TRaceCellsValue{});
}

void TRaceValues::Clear() {
  Values_.clear();
  Rows_ = Races_ = 0;
}

TRaceCellsValue* TRaceValues::Find(int col, int row) {
  const int offset = col - FirstCol_;
  if (offset < 0 || offset % ColsPerRace_ != 0) return nullptr;
  const int race = offset / ColsPerRace_;
  const int r = row - FirstRow_;
  if (race >= Races_ || r < 0 || r >= Rows_) return nullptr;
  return &Values_[static_cast<size_t>(r) * static_cast<size_t>(Races_) + static_cast<size_t>(race)];
}

TRaceCellsValue TRaceValues::At(const TAdvStringGrid& grid, int col, int row) {
  TRaceCellsValue* value = Find(col, row);
  if (!value) return ReadRaceCells(grid, col, row);
  if (value->Kind == TRaceCellsKind::Unread) *value = ReadRaceCells(grid, col, row);
  return *value;
}

void TRaceValues::SetPlain(int col, int row, float points) {
  if (TRaceCellsValue* value = Find(col, row)) *value = {TRaceCellsKind::Plain, points};
}

void TRaceValues::Forget(int col, int row) {
  if (TRaceCellsValue* value = Find(col, row)) *value = {};
}

void TRaceValues::NoteDiscarded(int col, int row) {
  TRaceCellsValue* value = Find(col, row);
  if (!value) return;
  if (value->Kind == TRaceCellsKind::Plain)
    value->Kind = TRaceCellsKind::DiscardedPlain;
  else
    *value = {};
}
