// A recalculation gives the same grids whether the race cells it starts on
// bear the discard marks of the run before or none at all: the marks a run
// finds are its own to take off, put back or move. Generated sport regattas
// and classes in fleets are scored, their races locked (processing passes
// over them: the run scores what the cells hold), then their cells changed
// (a discarded race made a class's best, a counted one its worst, a new pair
// given marks by hand), and each such regatta is recalculated twice: as it
// stands, and with the marks taken off every discarded pair of plain numbers
// first.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "document/race_column_span.h"
#include "core/result_codes.h"
#include "generated_regatta.h"
#include "platform/grid_table.h"
#include "scoring/cell_values.h"

namespace {

using Cells = std::vector<std::vector<std::string>>;  // [row][col]

class KeptDiscardMarksTest : public GeneratedRegattaTest {
 protected:
  Cells Snapshot(const TAdvStringGrid& grid) {
    Cells cells(grid.RowCount(), std::vector<std::string>(grid.ColCount()));
    for (int r = 0; r < grid.RowCount(); ++r)
      for (int c = 0; c < grid.ColCount(); ++c) cells[r][c] = grid.Cells(c, r);
    return cells;
  }
  void Restore(TAdvStringGrid& grid, const Cells& cells) {
    for (int r = 0; r < grid.RowCount(); ++r)
      for (int c = 0; c < grid.ColCount(); ++c) grid.SetCells(c, r, cells[r][c]);
  }

  // The place columns of the shown class's race groups that are no
  // qualifying race.
  std::vector<int> PlaceColumns(const TAdvStringGrid& grid) {
    std::vector<int> cols;
    const RaceColumnSpan span = RaceColumns();
    if (span.count < 1 || span.perRace < 2) return cols;
    for (int c = span.first; c <= span.last && c + 1 < grid.ColCount(); c += span.perRace)
      if (!IsQualifyingRaceId(grid.Cells(c, ROW_RACESID))) cols.push_back(c);
    return cols;
  }

  // Every race locked: a recalculation scores the cells as they stand.
  void LockRaces() {
    TAdvStringGrid* races = RacesGrid();
    for (int row = races->FixedRows(); row < races->RowCount(); ++row)
      if (!races->Cells(COL_RACENAME, row).empty()) SetCell(races, COL_STATUS, row, MES_BLOCK_RACE);
  }

  // Moves results so that the discards must move: in each row one race
  // becomes the best there is (its marks, if any, kept), another the worst,
  // and a third is given marks by hand around its plain numbers.
  // Returns how many discarded plain pairs the grid then holds.
  int MoveResults(TAdvStringGrid& grid, const std::vector<int>& cols) {
    int discarded = 0;
    const int n = static_cast<int>(cols.size());
    for (int row = grid.FirstDataRow(); row <= grid.LastDataRow() && n > 0; ++row) {
      const int best = cols[row % n], worst = cols[(row + 1) % n], marked = cols[(row + 2) % n];
      const bool wasMarked = !DiscardedPlainNumber(grid.CellView(best, row)).empty();
      for (int c : {best, best + 1}) grid.SetCells(c, row, wasMarked ? "(1)" : "1");
      if (n > 1)
        for (int c : {worst, worst + 1}) grid.SetCells(c, row, "99");
      if (n > 2 && IsPlainNumberCell(grid.CellView(marked, row)) && IsPlainNumberCell(grid.CellView(marked + 1, row)))
        for (int c : {marked, marked + 1}) grid.SetCells(c, row, "(" + grid.Cells(c, row) + ")");
      for (int c : cols)
        discarded += !DiscardedPlainNumber(grid.CellView(c, row)).empty() &&
                     !DiscardedPlainNumber(grid.CellView(c + 1, row)).empty();
    }
    return discarded;
  }

  // Every discarded pair of plain numbers in the race groups loses its
  // marks, as a run takes them off.
  void TakeMarksOff(TAdvStringGrid& grid, const std::vector<int>& cols) {
    for (int row = grid.FirstDataRow(); row <= grid.LastDataRow(); ++row)
      for (int c : cols) {
        const std::string place(DiscardedPlainNumber(grid.CellView(c, row)));
        const std::string points(DiscardedPlainNumber(grid.CellView(c + 1, row)));
        if (place.empty() || points.empty()) continue;
        grid.SetCells(c, row, place);
        grid.SetCells(c + 1, row, points);
      }
  }

  // The grids of every class after a recalculation of the changed cells,
  // as they stand or with the marks taken off first.
  std::vector<Cells> RecalculateMoved(const std::vector<Cells>& moved, bool marksOff) {
    const std::vector<std::string> names = ClassNames();
    for (size_t k = 0; k < moved.size(); ++k) {
      SelectClass(names[k], false);
      TAdvStringGrid& grid = *ShownClassGrid();
      Restore(grid, moved[k]);
      if (marksOff) TakeMarksOff(grid, PlaceColumns(grid));
    }
    RecalculateAll();
    std::vector<Cells> after;
    for (const std::string& name : names) {
      SelectClass(name, false);
      after.push_back(Snapshot(*ShownClassGrid()));
    }
    return after;
  }

  void ExpectSame(const std::vector<Cells>& want, const std::vector<Cells>& got, const std::string& what) {
    ASSERT_EQ(want.size(), got.size()) << what;
    for (size_t k = 0; k < want.size(); ++k) {
      ASSERT_EQ(want[k].size(), got[k].size()) << what << ", class " << k + 1;
      for (size_t r = 0; r < want[k].size(); ++r)
        for (size_t c = 0; c < want[k][r].size(); ++c)
          ASSERT_EQ(want[k][r][c], got[k][r][c]) << what << ", class " << k + 1 << " row " << r << " col " << c;
    }
  }
};

TEST_F(KeptDiscardMarksTest, MarksFromTheRunBeforeScoreAsNoMarks) {
  int seeds = 0, discardedAtStart = 0;
  for (uint64_t seed = 0; seed < 96; ++seed) {
    // Sport classes (every points system) and classes in fleets.
    if (seed % 8 < 5)
      SeededSport(seed);
    else if (seed % 8 == 5)
      SeededFleets(seed);
    else
      continue;
    RecalculateAll();
    LockRaces();
    std::vector<Cells> moved;
    for (const std::string& name : ClassNames()) {
      SelectClass(name, false);
      TAdvStringGrid& grid = *ShownClassGrid();
      discardedAtStart += MoveResults(grid, PlaceColumns(grid));
      moved.push_back(Snapshot(grid));
    }
    ++seeds;
    const std::vector<Cells> unmarked = RecalculateMoved(moved, true);
    const std::vector<Cells> marked = RecalculateMoved(moved, false);
    ExpectSame(unmarked, marked, "seed " + std::to_string(seed));
  }
  // The runs met marks to take off, not only grids without any.
  EXPECT_GT(seeds, 50);
  EXPECT_GT(discardedAtStart, seeds * 4);
}

TEST_F(KeptDiscardMarksTest, NoMarkIsLeftWhenTheClassDiscardsNothing) {
  for (uint64_t seed : {0, 1, 2, 3, 4}) {
    SeededSport(seed);
    RecalculateAll();
    LockRaces();
    int marked = 0;
    for (const std::string& name : ClassNames()) {
      SelectClass(name, false);
      TAdvStringGrid& grid = *ShownClassGrid();
      marked += MoveResults(grid, PlaceColumns(grid));
    }
    ASSERT_GT(marked, 0) << "seed " << seed;
    for (int i = 0; i < 3; ++i) SetDiscardFrom(i, 0);
    RecalculateAll();
    for (const std::string& name : ClassNames()) {
      SelectClass(name, false);
      const TAdvStringGrid& grid = *ShownClassGrid();
      for (int row = grid.FirstDataRow(); row <= grid.LastDataRow(); ++row)
        for (int c : PlaceColumns(grid))
          for (int cell : {c, c + 1})
            EXPECT_FALSE(IsDiscarded(grid.CellView(cell, row)))
                << "seed " << seed << " class " << name << " row " << row << " col " << cell << ": "
                << grid.Cells(cell, row);
    }
  }
}

}  // namespace
