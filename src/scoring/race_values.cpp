/*
 * Reads a race's place and points cells into a kind and a number, and stores scoring results for
 * reuse. Reset sizes the table, later reads fill it one race at a time, and Clear empties it
 * before rows move. A cell outside the table is still answered, straight from the grid. The memo
 * is separate: one result per hash slot, where a newer pair replaces the older.
 */
#include "scoring/race_values.h"

#include <algorithm>

#include "platform/compact_text.h"
#include "platform/grid_table.h"
#include "scoring/cell_values.h"
#include "scoring/tie_breaks.h"

TRaceCellsValue ReadRaceCells(const TAdvStringGrid& grid, int col, int row) {
  // The points column must exist too: in a grid of 10 columns, a place column of 9 gives Other.
  if (col < 0 || col + 1 >= grid.ColCount()) return {TRaceCellsKind::Other, 0};
  const std::string_view place = grid.CellView(col, row);
  const std::string_view points = grid.CellView(col + 1, row);
  if (IsPlainNumberCell(place) && IsPlainNumberCell(points)) return {TRaceCellsKind::Plain, RacePointsValue(points)};
  // Both cells must carry marks; one marked beside one bare falls through to Other.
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
  // Row by row: with 3 races, race 1 of data row 2 sits at index 7.
  Values_.assign(static_cast<size_t>(Rows_) * static_cast<size_t>(Races_), TRaceCellsValue{});
  // A place column's offset from the first gives its race; the other
  // columns of a race give none.
  RaceOfOffset_.assign(static_cast<size_t>(Races_) * static_cast<size_t>(ColsPerRace_), -1);
  // Two races of 3 columns give 0, -1, -1, 1, -1, -1.
  for (int race = 0; race < Races_; ++race) RaceOfOffset_[static_cast<size_t>(race) * ColsPerRace_] = race;
}

void TRaceValues::Clear() {
  Values_.clear();
  RaceOfOffset_.clear();
  Rows_ = Races_ = 0;
}

TRaceCellsValue TRaceValues::Read(const TAdvStringGrid& grid, int col, int row, TRaceCellsValue* value) {
  const TRaceCellsValue read = ReadRaceCells(grid, col, row);
  if (value) *value = read;
  return read;
}

void TRaceValues::NoteDiscarded(int col, int row) {
  TRaceCellsValue* value = Find(col, row);
  if (!value) return;
  // Only a known Plain keeps its points; any other kind goes back to Unread, so the next At reads
  // the marked texts.
  if (value->Kind == TRaceCellsKind::Plain)
    value->Kind = TRaceCellsKind::DiscardedPlain;
  else
    *value = {};
}

void TPlainPairMemo::Keep(std::uint64_t place, std::uint64_t points, double multiplier, int finalStart,
                          std::string_view written, TPlainPairResult::TValues values, float value) {
  // Place 0 marks an empty slot, and the size check keeps the copy below within Text.
  if (place == 0 || written.size() > sizeof(TPlainPairResult::Text)) return;
  TPlainPairResult& slot = Slots_[SlotOf(place, points, finalStart)];
  slot.Place = place;
  slot.Points = points;
  slot.Multiplier = multiplier;
  slot.FinalStart = finalStart;
  std::copy(written.begin(), written.end(), slot.Text);
  slot.TextSize = static_cast<unsigned char>(written.size());
  slot.Values = values;
  slot.Value = value;
  // A blank points cell packs to 0, so a result over it always counts as something to write.
  slot.PointsKept = points != 0 && CompactText(written).ShortWord() == points;
}
