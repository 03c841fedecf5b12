// Rows whose room a batch gave: their cells must read back whatever the grid
// does to them afterwards (widened, cut, removed, swapped with rows from the
// heap, dropped on another thread), and the batch's mapping must be given
// back once the batch and its last row are gone, in either order.
#include "platform/cell_row.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/grid_table.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kBatchMappings = 0;  // the sanitizer build gives every row its own block
#else
constexpr std::size_t kBatchMappings = 1;
#endif

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// A cell's text by its place: short ones kept in place, every seventh a
// text on the heap.
std::string TextAt(int row, int col) {
  std::string text = std::to_string(row) + ":" + std::to_string(col);
  if ((row + col) % 7 == 0) text += std::string(20, 'x');
  return text;
}

CellRow MadeRow(int row, int cols) {
  CellRow cells;
  cells.reserve(static_cast<std::size_t>(cols));
  for (int c = 0; c < cols; ++c) cells.emplace_back(TextAt(row, c));
  return cells;
}

// Rows of `cols` cells, `rows` of them, made in a batch asked for
// `batchRows` rows' room.
std::vector<CellRow> RowsInABatch(int rows, int cols, int batchRows,
                                  std::unique_ptr<CellRoomBatch>& batch) {
  batch = std::make_unique<CellRoomBatch>(static_cast<std::size_t>(batchRows) * cols * sizeof(CompactText));
  std::vector<CellRow> made;
  for (int r = 0; r < rows; ++r) made.push_back(MadeRow(r, cols));
  return made;
}

TEST(CellRoomBatch, RowsKeepTheirCellsThroughTheGridsChangesAndTheMappingIsGivenBack) {
  constexpr int kCols = 40;
  // Enough rows for a little over three huge pages of cells.
  const int rows = static_cast<int>(3 * kHugePage / (kCols * sizeof(CompactText))) + 50;
  const struct {
    const char* name;
    int batchRows;       // rows the batch was asked room for
    bool batchEndsFirst; // the batch ends before the grid drops its rows
  } cases[] = {
      {"batch ends first", rows, true},
      {"rows dropped while the batch stands", rows, false},
      {"more rows than the batch was asked for", rows - 700, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(cell_room::OpenMappings(), 0u);
    std::unique_ptr<CellRoomBatch> batch;
    std::vector<CellRow> made = RowsInABatch(rows, kCols, c.batchRows, batch);
    EXPECT_EQ(cell_room::OpenMappings(), kBatchMappings);
    {
      TAdvStringGrid grid("grid", kCols, 1);
      for (int r = 0; r < rows; ++r) grid.InsertRowCells(r, made[static_cast<std::size_t>(r)]);
      if (c.batchEndsFirst) batch.reset();
      // A row from the heap swapped in, rows removed, the grid widened
      // (every row's room made again) and cut.
      CellRow heapRow = MadeRow(-1, kCols);
      grid.SwapRowCells(5, heapRow);
      grid.RemoveRows(10, 3);
      grid.SetColCount(kCols + 3);
      grid.SetColCount(kCols - 1);
      for (int r = 0; r < grid.RowCount() - 1; ++r) {
        const int source = r == 5 ? -1 : r < 10 ? r : r + 3;
        for (int col = 0; col < kCols - 1; ++col)
          if (grid.CellView(col, r) != TextAt(source, col)) {
            ADD_FAILURE() << "row " << r << " col " << col << ": " << grid.CellView(col, r);
            break;
          }
      }
      // The row swapped out of the grid holds the batch's cells of row 5.
      ASSERT_EQ(heapRow.size(), static_cast<std::size_t>(kCols));
      EXPECT_EQ(heapRow[3].View(), TextAt(5, 3));
    }
    EXPECT_EQ(cell_room::OpenMappings(), c.batchEndsFirst ? 0u : kBatchMappings);
    batch.reset();
    EXPECT_EQ(cell_room::OpenMappings(), 0u);
  }
}

TEST(CellRoomBatch, RowsDroppedOnAnotherThreadGiveTheMappingBack) {
  constexpr int kCols = 64;
  const int rows = static_cast<int>(kHugePage / (kCols * sizeof(CompactText))) * 2;
  std::unique_ptr<CellRoomBatch> batch;
  auto made = std::make_unique<std::vector<CellRow>>(RowsInABatch(rows, kCols, rows, batch));
  batch.reset();
  EXPECT_EQ(cell_room::OpenMappings(), kBatchMappings);
  std::thread([&made] {
    EXPECT_EQ((*made)[7][9].View(), TextAt(7, 9));
    made.reset();
  }).join();
  EXPECT_EQ(cell_room::OpenMappings(), 0u);
}

TEST(CellRoomBatch, LessThanAHugePageOrAnotherThreadTakesRoomFromTheHeap) {
  {
    const CellRoomBatch small(kHugePage - 8);
    EXPECT_EQ(cell_room::OpenMappings(), 0u);
    const CellRow row = MadeRow(1, 30);
    EXPECT_EQ(row[29].View(), TextAt(1, 29));
  }
  std::vector<CellRow> elsewhere;
  {
    const CellRoomBatch batch(2 * kHugePage);
    // A row made on another thread while the batch stands is not the batch's.
    std::thread([&elsewhere] { elsewhere.push_back(MadeRow(2, 30)); }).join();
  }
  EXPECT_EQ(cell_room::OpenMappings(), 0u);
  EXPECT_EQ(elsewhere[0][4].View(), TextAt(2, 4));
}

}  // namespace
