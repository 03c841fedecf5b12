/*
 * Checks TAdvStringGrid by building small grids, applying a change and reading the result back
 * through the getters. Cells are often labelled "col:row" first, so a moved cell still tells where
 * it came from. Tests driven by a case table build a fresh grid for each case, so no case sees the
 * leftovers of another. ExtrasOf turns buttons, check boxes, comments and pies into strings that
 * can be compared, while PreparedRow and CellsOf feed the calls that take a whole row. Where
 * notices matter, a handler connected to OnModelChanged counts them, and its Connection is kept in
 * a local while the count is wanted.
 */
#include "platform/grid_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/grid_fixture.h"
#include "scratch_folder.h"


// Growing, shrinking and fixed areas work on one grid in sequence, so each expectation depends on
// the sizes set before it.
TEST(GridTable, SizesKeepCellsAndFitFixedAreas) {
  TAdvStringGrid grid("classgrid_1", 3, 4);
  EXPECT_EQ(grid.ClassName(), "TAdvStringGrid");
  EXPECT_EQ(grid.Name, "classgrid_1");
  LabelCells(grid);
  grid.SetRowCount(6);
  grid.SetColCount(4);
  EXPECT_EQ(grid.Cells(2, 3), "2:3");
  EXPECT_EQ(grid.Cells(3, 5), "");
  // Shrinking to two rows keeps rows 0 and 1 and drops the texts of rows 2 and 3 for good. Growing
  // back to four adds fresh rows, so "1:1" survives while cell (1, 2) reads empty.
  grid.SetRowCount(2);
  grid.SetRowCount(4);
  EXPECT_EQ(grid.Cells(1, 1), "1:1");
  EXPECT_EQ(grid.Cells(1, 2), "") << "dropped rows come back empty";

  grid.SetFixedRows(2);
  grid.SetFixedFooters(1);
  // Of four rows, two are fixed at the top and one is a footer, which leaves row 2 as the only
  // data row: first and last are the same.
  EXPECT_EQ(grid.FirstDataRow(), 2);
  EXPECT_EQ(grid.LastDataRow(), 2);
  // A fixed area larger than the grid is fitted, and applies again once the
  // grid has grown.
  grid.SetFixedRows(10);
  // The footer keeps its row, so 4 - 1 = 3 of the 10 rows asked for can be fixed and no data row
  // is left. With 20 rows below, all 10 fit.
  EXPECT_EQ(grid.FixedRows(), 3);
  EXPECT_EQ(grid.FixedFooters(), 1);
  grid.SetRowCount(20);
  EXPECT_EQ(grid.FixedRows(), 10);
  grid.SetRowCount(0);
  EXPECT_EQ(grid.RowCount(), 1) << "a grid keeps one row";
}

TEST(GridTable, OutsideIndicesReadEmptyAndWriteNothing) {
  TAdvStringGrid grid("g", 2, 2);
  // Each pair steps over one edge: column -1, row -1, column 2 (equal to ColCount) and row 2
  // (equal to RowCount).
  for (auto [c, r] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {2, 0}, {0, 2}}) {
    grid.SetCells(c, r, "x");
    EXPECT_EQ(grid.Cells(c, r), "");
    // This call takes only a column, so it is outside the grid for columns -1 and 2 and sets a
    // real width for the two pairs with column 0.
    grid.SetColWidths(c, 50);
    grid.AddButton(c, r, 10, 10, "b");
    EXPECT_FALSE(grid.HasButton(c, r));
  }
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.ColCount(), 2);
  // Unlike a write to a cell outside, a current row past the end is not ignored but brought back
  // to the last row, here 1.
  grid.SetRow(99);
  EXPECT_EQ(grid.Row(), 1);
}

TEST(GridTable, DraggedRowsMoveOnlyBetweenDataRowsAndWhenAllowed) {
  // One header row, data rows 1 to 3, one footer row.
  struct Case {
    const char* what;
    // rowMoving is the grid's own switch and allow is the answer its owner gives in OnRowMove. A
    // drag needs both, and also two different data rows.
    bool rowMoving, allow;
    int from, to;
    bool moved;
  };
  const Case cases[] = {
      {"a data row onto another", true, true, 1, 3, true},
      {"upwards", true, true, 3, 1, true},
      {"rows that may not be dragged", false, true, 1, 3, false},
      {"refused by the grid's owner", true, false, 1, 3, false},
      {"onto itself", true, true, 2, 2, false},
      {"from the header row", true, true, 0, 2, false},
      {"onto the footer row", true, true, 1, 4, false},
  };
  for (const Case& c : cases) {
    TAdvStringGrid grid("g", 2, 5);
    grid.SetFixedRows(1);
    grid.SetFixedFooters(1);
    LabelCells(grid);
    grid.RowMoving = c.rowMoving;
    std::vector<int> asked, moved;
    // OnRowMove is asked with the row being dragged and answers through the reference. OnRowMoved
    // below reports a move that has happened, so it must stay silent when the drag is refused.
    grid.OnRowMove = [&](TAdvStringGrid*, int row, bool& allow) {
      asked.push_back(row);
      allow = c.allow;
    };
    grid.OnRowMoved = [&](TAdvStringGrid*, int from, int to) { moved = {from, to}; };
    const std::vector<std::string> before = ColumnTexts(grid, 0);
    EXPECT_EQ(grid.DragRow(c.from, c.to), c.moved) << c.what;
    if (c.moved) {
      // Column 0 was labelled "0:r", so after a drag from 1 to 3 the cell in row 3 must read
      // "0:1". The target index is thus where the row ends up, not the row it is put before.
      EXPECT_EQ(grid.Cells(0, c.to), before[static_cast<size_t>(c.from)]) << c.what;
      EXPECT_EQ(moved, (std::vector<int>{c.from, c.to})) << c.what;
    } else {
      EXPECT_EQ(ColumnTexts(grid, 0), before) << c.what;
      EXPECT_TRUE(moved.empty()) << c.what;
    }
  }
}

// A column dragged by its header takes its cells, width, editor and extras
// along; fixed columns stay, and the current column follows its column.
TEST(GridTable, DraggedColumnsCarryTheirCellsWidthsEditorsAndWrap) {
  // Column 1 carries all the attributes under test, so each case states where that column ends up,
  // even when another column is the one dragged.
  struct Case {
    const char* what;
    bool colMoving;
    int from, to;
    std::vector<std::string> row;  // row 1 after the drag
    int at;                        // where column 1 went
  };
  const std::vector<Case> cases = {
      {"to the right", true, 1, 3, {"0:1", "2:1", "3:1", "1:1"}, 3},
      {"to the left", true, 3, 1, {"0:1", "3:1", "1:1", "2:1"}, 2},
      {"columns that may not be dragged", false, 1, 3, {"0:1", "1:1", "2:1", "3:1"}, 1},
      {"the fixed column", true, 0, 2, {"0:1", "1:1", "2:1", "3:1"}, 1},
      {"onto the fixed column", true, 2, 0, {"0:1", "1:1", "2:1", "3:1"}, 1},
  };
  for (const Case& c : cases) {
    TAdvStringGrid grid("g", 4, 3);
    LabelCells(grid);
    // The number of fixed columns is left at the grid's default, under which column 0 is fixed.
    // The last two cases depend on that.
    grid.ColMoving = c.colMoving;
    grid.SetColWidths(1, 111);
    grid.SetColumnEditor(1, edNumeric);
    grid.SetColumnWordWrap(1, true);
    grid.AddCheckBox(1, 2, true);
    grid.SetCol(1);
    std::vector<int> told;
    grid.OnColMoved = [&](TAdvStringGrid*, int from, int to) { told = {from, to}; };
    // Both real moves displace column 1: dragging 1 to 3 takes it to 3, and dragging 3 to 1 pushes
    // it to 2. So "at is not 1" also tells whether DragCol should return true.
    const bool moved = c.at != 1;
    EXPECT_EQ(grid.DragCol(c.from, c.to), moved) << c.what;
    EXPECT_EQ(RowTexts(grid, 1), c.row) << c.what;
    const int at = c.at;
    EXPECT_EQ(grid.ColWidths(at), 111) << c.what;
    EXPECT_EQ(grid.ColumnEditor(at).Type, edNumeric) << c.what;
    // All columns are looked at, so a wrap flag left behind at the old place or copied to a
    // neighbour fails as well as a lost one.
    for (int col = 0; col < grid.ColCount(); ++col) EXPECT_EQ(grid.ColumnWordWrap(col), col == at) << c.what;
    EXPECT_TRUE(grid.HasCheckBox(at, 2)) << c.what;
    EXPECT_EQ(grid.Col(), at) << c.what;
    // A refused drag must not raise OnColMoved, so told keeps its empty initial value.
    EXPECT_EQ(told, (moved ? std::vector<int>{c.from, c.to} : std::vector<int>{})) << c.what;
  }
  // Joined cells would come apart: no move.
  TAdvStringGrid joined("g", 4, 3);
  LabelCells(joined);
  joined.MergeCells(1, 0, 2, 1);
  // The join covers columns 1 and 2 of row 0. Taking column 1 to place 3 would put column 3
  // between its two halves, so the move is refused and the cells stay as they were. MoveCol is
  // called directly here, without the drag switch being set.
  EXPECT_FALSE(joined.MoveCol(1, 3));
  EXPECT_EQ(RowTexts(joined, 1), (std::vector<std::string>{"0:1", "1:1", "2:1", "3:1"}));
}

TEST(GridTable, InsertRemoveAndMoveRowsCarryTheirCellsHeightsAndExtras) {
  TAdvStringGrid grid("g", 2, 5);
  LabelCells(grid);
  grid.SetRowHeights(3, 40);
  grid.AddCheckBox(1, 3, true);
  // Two empty rows go in before row 1, so the old row 3 becomes row 5 and its height of 40 and its
  // ticked check box must be found there.
  grid.InsertRows(1, 2);
  EXPECT_EQ(grid.RowCount(), 7);
  EXPECT_EQ(ColumnTexts(grid, 0), (std::vector<std::string>{"0:0", "", "", "0:1", "0:2", "0:3", "0:4"}));
  EXPECT_EQ(grid.RowHeights(5), 40);
  bool state = false;
  EXPECT_TRUE(grid.GetCheckBoxState(1, 5, state));
  EXPECT_TRUE(state);

  // Rows 1 to 3 are now the two inserted ones and the old row 1. With them gone, the row holding
  // the check box moves from 5 to 2.
  grid.RemoveRows(1, 3);
  EXPECT_EQ(ColumnTexts(grid, 0), (std::vector<std::string>{"0:0", "0:2", "0:3", "0:4"}));
  EXPECT_TRUE(grid.HasCheckBox(1, 2));

  // The row is taken out and put back so that it ends at index 3, while the rows between slide up
  // by one. The call with the arguments swapped undoes it exactly.
  grid.MoveRow(1, 3);
  EXPECT_EQ(ColumnTexts(grid, 0), (std::vector<std::string>{"0:0", "0:3", "0:4", "0:2"}));
  grid.MoveRow(3, 1);
  EXPECT_EQ(ColumnTexts(grid, 0), (std::vector<std::string>{"0:0", "0:2", "0:3", "0:4"}));

  // The current row stays on its row: the moved one, or one pushed aside.
  struct Move {
    int current, from, to, after;
  };
  // In order: the current row is the moved one, is pushed down by a row moved above it, is pushed
  // up, lies above the moved span, and lies below it. The last two must not change.
  for (const Move& m : std::vector<Move>{{3, 3, 1, 1}, {1, 3, 1, 2}, {2, 1, 3, 1}, {0, 1, 3, 0}, {3, 1, 2, 3}}) {
    grid.SetRow(m.current);
    // The order is not restored between moves, so the text to follow is read just before each one
    // and not taken from the original labels.
    const std::string text = grid.Cells(0, m.current);
    grid.MoveRow(m.from, m.to);
    EXPECT_EQ(grid.Row(), m.after) << m.current << " " << m.from << "->" << m.to;
    EXPECT_EQ(grid.Cells(0, grid.Row()), text);
  }

  grid.SetRow(3);
  // The count of 100 is cut to the rows there are. A grid keeps one row, and that row is a fresh
  // one: no text, no check box, and the current row brought back from 3 to 0.
  grid.RemoveRows(0, 100);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.Cells(0, 0), "");
  EXPECT_FALSE(grid.HasCheckBox(1, 0));
  EXPECT_EQ(grid.Row(), 0);
}

// Every extra of the grid, cell by cell, as "kind col:row value".
std::vector<std::string> ExtrasOf(const TAdvStringGrid& grid) {
  std::vector<std::string> found;
  for (int r = 0; r < grid.RowCount(); ++r)
    for (int c = 0; c < grid.ColCount(); ++c) {
      const std::string at = " " + std::to_string(c) + ":" + std::to_string(r);
      if (grid.HasButton(c, r)) found.push_back("button" + at + " " + grid.ButtonText(c, r));
      bool checked = false;
      // GetCheckBoxState returns whether there is a check box and hands its state back through the
      // argument, so an unticked box is listed as "off" rather than left out.
      if (grid.GetCheckBoxState(c, r, checked)) found.push_back("check" + at + (checked ? " on" : " off"));
      std::string comment;
      if (grid.IsComment(c, r, comment)) found.push_back("comment" + at + " " + comment);
      // ProgressPie gives -1 for a cell without a pie, so a pie at 0 percent still counts as
      // present.
      if (grid.ProgressPie(c, r) >= 0) found.push_back("pie" + at + " " + std::to_string(grid.ProgressPie(c, r)));
    }
  return found;
}

// Extras are kept per row beside the texts: they go wherever their row goes
// and keep to their column when columns come and go around them.
TEST(GridTable, CellExtrasFollowTheirRowsAndColumns) {
  struct Case {
    const char* what;
    // The lambdas in the table capture nothing, which is what lets them convert to this plain
    // function pointer. A case that needs a capture would need std::function here.
    void (*apply)(TAdvStringGrid&);
    std::vector<std::string> extras;
  };
  // Each case starts from the five extras listed under "nothing". For example, RemoveCols(0, 2)
  // deletes the button in column 1 with its column and shifts columns 2, 3 and 4 to 0, 1 and 2.
  const std::vector<Case> cases{
      {"nothing", [](TAdvStringGrid&) {},
       {"button 1:1 Старт", "check 3:1 on", "comment 2:2 протест", "pie 4:2 40", "check 3:3 off"}},
      {"rows inserted above", [](TAdvStringGrid& g) { g.InsertRows(1, 2); },
       {"button 1:3 Старт", "check 3:3 on", "comment 2:4 протест", "pie 4:4 40", "check 3:5 off"}},
      {"a row removed", [](TAdvStringGrid& g) { g.RemoveRows(2, 1); },
       {"button 1:1 Старт", "check 3:1 on", "check 3:2 off"}},
      {"a row moved down", [](TAdvStringGrid& g) { g.MoveRow(1, 3); },
       {"comment 2:1 протест", "pie 4:1 40", "check 3:2 off", "button 1:3 Старт", "check 3:3 on"}},
      {"a row moved up", [](TAdvStringGrid& g) { g.MoveRow(3, 1); },
       {"check 3:1 off", "button 1:2 Старт", "check 3:2 on", "comment 2:3 протест", "pie 4:3 40"}},
      {"rows sorted", [](TAdvStringGrid& g) { g.SortByColumn(0, false); },
       {"check 3:1 off", "comment 2:2 протест", "pie 4:2 40", "button 1:3 Старт", "check 3:3 on"}},
      {"columns inserted between", [](TAdvStringGrid& g) { g.InsertCols(2, 2); },
       {"button 1:1 Старт", "check 5:1 on", "comment 4:2 протест", "pie 6:2 40", "check 5:3 off"}},
      {"a column inserted first", [](TAdvStringGrid& g) { g.InsertCols(0, 1); },
       {"button 2:1 Старт", "check 4:1 on", "comment 3:2 протест", "pie 5:2 40", "check 4:3 off"}},
      {"a column removed", [](TAdvStringGrid& g) { g.RemoveCols(3, 1); },
       {"button 1:1 Старт", "comment 2:2 протест", "pie 3:2 40"}},
      {"columns removed left of all", [](TAdvStringGrid& g) { g.RemoveCols(0, 2); },
       {"comment 0:2 протест", "check 1:1 on", "pie 2:2 40", "check 1:3 off"}},
      {"every column removed", [](TAdvStringGrid& g) { g.RemoveCols(0, 5), g.SetColCount(5); }, {}},
      {"fewer columns, then more again", [](TAdvStringGrid& g) { g.SetColCount(3), g.SetColCount(5); },
       {"button 1:1 Старт", "comment 2:2 протест"}},
      {"more columns", [](TAdvStringGrid& g) { g.SetColCount(8); },
       {"button 1:1 Старт", "check 3:1 on", "comment 2:2 протест", "pie 4:2 40", "check 3:3 off"}},
      {"rows dropped, then added again", [](TAdvStringGrid& g) { g.SetRowCount(2), g.SetRowCount(4); },
       {"button 1:1 Старт", "check 3:1 on"}},
  };
  for (const Case& c : cases) {
    TAdvStringGrid grid("g", 5, 4);
    // Column 0 gets the row numbers so that the sorting case has something to order: descending,
    // the data rows 1, 2, 3 become 3, 2, 1 while the fixed row 0 stays.
    for (int r = 0; r < 4; ++r) grid.SetCells(0, r, std::to_string(r));
    grid.AddButton(1, 1, 20, 10, "Старт");
    grid.AddCheckBox(3, 1, true);
    grid.AddComment(2, 2, "протест");
    grid.AddProgressPie(4, 2, clRed, 40);
    grid.AddCheckBox(3, 3, false);
    c.apply(grid);
    std::vector<std::string> found = ExtrasOf(grid), expected = c.extras;
    // Moves change the order in which ExtrasOf meets the extras, so both lists are sorted and a
    // case may list its extras in any order.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected) << c.what;
  }
}

// Rows the reader prepares for a grid of four columns, and the row each
// must become: what a cell by cell fill would leave.
struct PreparedRow {
  const char* what;
  std::vector<std::string> given, row;
};
// Has to stay above kPreparedRows, which copies it: objects at namespace scope in one source file
// are initialized in the order of their definitions.
const std::string kLongCell = "Иванов Иван Иванович";
const std::vector<PreparedRow> kPreparedRows{
    {"as many as columns", {"a", kLongCell, "", "d"}, {"a", kLongCell, "", "d"}},
    {"a short row is padded", {kLongCell, "b"}, {kLongCell, "b", "", ""}},
    {"no cells", {}, {"", "", "", ""}},
    {"cells past the columns go", {"a", "b", "c", "d", kLongCell, "f"}, {"a", "b", "c", "d"}},
};

// Keeps the number of texts as given, neither padding nor cutting, so that fitting the row to the
// columns is left to the grid under test.
CellRow CellsOf(const std::vector<std::string>& texts) {
  CellRow cells;
  for (const std::string& text : texts) cells.emplace_back(text);
  return cells;
}

// The reader fills a row at once, with one notice; the row's own extras
// and height are kept.
TEST(GridTable, SwapRowCellsPutsAPreparedRowInPlace) {
  const std::string longText = kLongCell;
  for (const PreparedRow& c : kPreparedRows) {
    TAdvStringGrid grid("g", 4, 3);
    LabelCells(grid);
    // The outgoing row gets a long text too, so the exchange is tried with long and short texts in
    // both directions.
    grid.SetCells(2, 1, longText + " (был)");
    grid.SetRowHeights(1, 40);
    grid.AddCheckBox(2, 1, true);
    grid.AddComment(3, 1, "заметка");
    int calls = 0;
    // Connected after the row has been set up, so the count covers SwapRowCells alone. Filling the
    // four cells one by one could send a notice for each changed cell, where one is expected here.
    Connection counting = grid.OnModelChanged.Connect([&] { ++calls; });
    CellRow cells = CellsOf(c.given);
    grid.SwapRowCells(1, cells);

    EXPECT_EQ(RowTexts(grid, 1), c.row) << c.what;
    EXPECT_EQ(RowTexts(grid, 0), (std::vector<std::string>{"0:0", "1:0", "2:0", "3:0"})) << c.what;
    EXPECT_EQ(RowTexts(grid, 2), (std::vector<std::string>{"0:2", "1:2", "2:2", "3:2"})) << c.what;
    EXPECT_EQ(calls, 1) << c.what;
    EXPECT_EQ(grid.RowHeights(1), 40) << c.what;
    // The incoming row brings only texts. The check box and the comment belong to the grid row and
    // stay at their columns, even where the new text in that column is empty.
    EXPECT_EQ(ExtrasOf(grid), (std::vector<std::string>{"check 2:1 on", "comment 3:1 заметка"})) << c.what;
    // The old cells come back for the next row to reuse.
    std::vector<std::string> old;
    // Whatever the length of the row handed in, the vector comes back with the four old cells, so
    // the caller must not expect its own texts in it after the call.
    for (const CompactText& cell : cells) old.emplace_back(cell.View());
    EXPECT_EQ(old, (std::vector<std::string>{"0:1", "1:1", longText + " (был)", "3:1"})) << c.what;
  }

  TAdvStringGrid grid("g", 2, 2);
  LabelCells(grid);
  int calls = 0;
  Connection counting = grid.OnModelChanged.Connect([&] { ++calls; });
  // Row -1 and row 2, which equals RowCount, are both outside. SwapRowCells does not append;
  // InsertRowCells is the call for that.
  for (int row : {-1, 2}) {
    CellRow cells(2, CompactText("x"));
    grid.SwapRowCells(row, cells);
    EXPECT_EQ(cells.size(), 2u) << row;
  }
  EXPECT_EQ(calls, 0) << "a row outside the grid is left alone";
  EXPECT_EQ(RowTexts(grid, 1), (std::vector<std::string>{"0:1", "1:1"}));
}

// The reader moves a long text it has packed into a cell: the cell holds
// it, the text it was held in is left empty, and a notice goes out only
// when the cell changed.
TEST(GridTable, TakeCellMovesAPackedText) {
  TAdvStringGrid grid("g", 2, 2);
  LabelCells(grid);
  int calls = 0;
  Connection counting = grid.OnModelChanged.Connect([&] { ++calls; });
  const std::string longText = kLongCell;
  CompactText text(longText);
  // The text is passed by reference and given up to the grid: afterwards the cell holds it and the
  // caller's object is empty, ready for the next text.
  grid.TakeCell(1, 1, text);
  EXPECT_EQ(grid.Cells(1, 1), longText);
  EXPECT_TRUE(text.Empty());
  EXPECT_EQ(calls, 1);

  CompactText same(longText);
  grid.TakeCell(1, 1, same);
  EXPECT_EQ(grid.Cells(1, 1), longText);
  EXPECT_EQ(calls, 1) << "the same text is no change";

  CompactText outside("x");
  // Column 2 equals ColCount, so the cell does not exist. The caller keeps its text, which shows
  // that the grid checks the indices before it takes anything.
  grid.TakeCell(2, 1, outside);
  EXPECT_EQ(outside.View(), "x") << "a cell outside the grid takes nothing";
  EXPECT_EQ(calls, 1);
}

// A new row of the reader goes in holding its cells: the rows below move
// down with their extras and joins, as InsertRows would move them.
TEST(GridTable, InsertRowCellsAddsAPreparedRow) {
  for (const PreparedRow& c : kPreparedRows) {
    // Index 1 pushes existing rows down, while 3 equals RowCount and appends at the end, where
    // nothing has to move.
    for (int at : {1, 3}) {
      TAdvStringGrid grid("g", 4, 3);
      LabelCells(grid);
      grid.AddCheckBox(2, 1, true);
      // Joins one column over two rows, rows 1 and 2. An insertion at 1 must shift it whole to
      // rows 2 and 3 without widening it, and one at 3 must leave it alone.
      grid.MergeCells(0, 1, 1, 2);
      int calls = 0;
      Connection counting = grid.OnModelChanged.Connect([&] { ++calls; });
      CellRow cells = CellsOf(c.given);
      grid.InsertRowCells(at, cells);
      const std::string what = std::string(c.what) + " at " + std::to_string(at);

      ASSERT_EQ(grid.RowCount(), 4) << what;
      EXPECT_EQ(RowTexts(grid, at), c.row) << what;
      EXPECT_EQ(grid.RowHeights(at), grid.DefaultRowHeight) << what;
      // Here the vector comes back empty, unlike with SwapRowCells: a new row has no old cells to
      // give back.
      EXPECT_TRUE(cells.empty()) << what;
      EXPECT_EQ(calls, 1) << what;
      const int old1 = at == 1 ? 2 : 1;  // where the old row 1 is now
      EXPECT_EQ(RowTexts(grid, old1), (std::vector<std::string>{"0:1", "1:1", "2:1", "3:1"})) << what;
      // The comparison is with the complete list, so it also shows that the new row starts without
      // extras of its own.
      EXPECT_EQ(ExtrasOf(grid), std::vector<std::string>{"check 2:" + std::to_string(old1) + " on"}) << what;
      EXPECT_EQ(grid.FullCell(0, old1), (TGridRect{0, old1, 0, at == 1 ? 3 : 2})) << what;
    }
  }

  TAdvStringGrid grid("g", 2, 2);
  // With two rows, index 2 would still be an append, so 3 is the first index past the allowed
  // range. The refused cells stay with the caller.
  for (int row : {-1, 3}) {
    CellRow cells(2, CompactText("x"));
    grid.InsertRowCells(row, cells);
    EXPECT_EQ(cells.size(), 2u) << row;
  }
  EXPECT_EQ(grid.RowCount(), 2) << "no row goes in outside the grid";
}

TEST(GridTable, InsertAndRemoveColumnsCarryWidthsAndWrap) {
  TAdvStringGrid grid("g", 4, 2);
  LabelCells(grid);
  grid.SetColWidths(2, 0);
  grid.SetColumnWordWrap(3, true);
  // The inserted column takes index 1 and shifts the old columns 1 to 3 up by one, so the zero
  // width set on 2 is now on 3 and the wrap set on 3 is on 4.
  grid.InsertCols(1, 1);
  EXPECT_EQ(grid.ColCount(), 5);
  EXPECT_EQ(grid.Cells(1, 1), "");
  EXPECT_EQ(grid.Cells(3, 1), "2:1");
  EXPECT_TRUE(grid.IsHiddenColumn(3));
  EXPECT_TRUE(grid.ColumnWordWrap(4));
  EXPECT_FALSE(grid.ColumnWordWrap(1)) << "an inserted column does not wrap";
  // Drops the old column 0 and the inserted one. The old columns 1, 2 and 3 become 0, 1 and 2,
  // which puts the hidden column at 1 and the wrapping one at 2.
  grid.RemoveCols(0, 2);
  EXPECT_EQ(grid.Cells(0, 0), "1:0");
  EXPECT_TRUE(grid.IsHiddenColumn(1));
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_TRUE(grid.ColumnWordWrap(2));
  // Column 2, which wraps, is cut off and then added again. Its flag must go with it, or the new
  // column would inherit the setting of a column that no longer exists.
  grid.SetColCount(2);
  grid.SetColCount(3);
  EXPECT_FALSE(grid.ColumnWordWrap(2)) << "a column added again starts without wrap";
  EXPECT_FALSE(grid.ColumnWordWrap(3)) << "outside the grid";
}

TEST(GridTable, HiddenMeansWidthOneOrLessAndHeightZero) {
  TAdvStringGrid grid("g", 5, 3);
  // Widths 1 and 2 are the two sides of the limit: column 0 counts as hidden, column 1 as shown.
  grid.SetColWidths(0, 1);
  grid.SetColWidths(1, 2);
  // The run reaches past the last column, 4, and is cut there. Columns 3 and 4 are hidden and
  // column 2 before it is not.
  grid.HideColumns(3, 10);
  EXPECT_TRUE(grid.IsHiddenColumn(0));
  EXPECT_FALSE(grid.IsHiddenColumn(1));
  EXPECT_FALSE(grid.IsHiddenColumn(2));
  EXPECT_TRUE(grid.IsHiddenColumn(3));
  EXPECT_TRUE(grid.IsHiddenColumn(4));
  grid.SetRowHeights(1, 0);
  EXPECT_TRUE(grid.IsHiddenRow(1));
  EXPECT_FALSE(grid.IsHiddenRow(2));
}

TEST(GridTable, ClearAndAutoNumberLeaveTheirBounds) {
  TAdvStringGrid grid("g", 3, 6);
  grid.SetFixedRows(2);
  grid.SetFixedFooters(1);
  LabelCells(grid);
  // Only data rows are numbered, and the count starts at 1 rather than at the row index: rows 2, 3
  // and 4 get "1", "2" and "3", while the two fixed rows and the footer keep their labels.
  grid.AutoNumberCol(0);
  EXPECT_EQ(ColumnTexts(grid, 0), (std::vector<std::string>{"0:0", "0:1", "1", "2", "3", "0:5"}));
  // The arguments are a first row and a count, so rows 2 and 3 are emptied. Clearing removes the
  // texts but not the rows, and the column still has six entries.
  grid.ClearRows(2, 2);
  EXPECT_EQ(ColumnTexts(grid, 1), (std::vector<std::string>{"1:0", "1:1", "", "", "1:4", "1:5"}));
  // Five columns from column 2 on are more than the grid has, so only column 2 is cleared. The
  // fixed rows are not spared: its heading goes as well.
  grid.ClearCols(2, 5);
  EXPECT_EQ(grid.Cells(2, 0), "");
  EXPECT_EQ(grid.Cells(1, 0), "1:0");
  grid.Clear();
  EXPECT_EQ(grid.Cells(0, 0), "");
}

TEST(GridTable, MergesJoinSplitAndFollowInsertedRows) {
  TAdvStringGrid grid("g", 6, 6);
  // MergeCells takes column, row, width and height, whereas the rectangle from FullCell holds
  // left, top, right and bottom, all inclusive. So (1, 0, 3, 1) reads back as {1, 0, 3, 0}.
  grid.MergeCells(1, 0, 3, 1);
  EXPECT_TRUE(grid.IsMergedCell(3, 0));
  EXPECT_TRUE(grid.IsXMergedCell(2, 0));
  EXPECT_FALSE(grid.IsMergedCell(4, 0));
  EXPECT_EQ(grid.BaseCell(3, 0), (TPoint{1, 0}));
  EXPECT_EQ(grid.FullCell(2, 0), (TGridRect{1, 0, 3, 0}));
  EXPECT_EQ(grid.BaseCell(5, 5), (TPoint{5, 5}));

  // A new join replaces the joins it overlaps.
  grid.MergeCells(3, 0, 2, 2);
  EXPECT_FALSE(grid.IsMergedCell(1, 0));
  EXPECT_EQ(grid.FullCell(4, 1), (TGridRect{3, 0, 4, 1}));

  // Rows inserted inside a join widen it; below the join they leave it alone.
  grid.InsertRows(1, 2);
  EXPECT_EQ(grid.FullCell(3, 0), (TGridRect{3, 0, 4, 3}));
  // Rows 0 to 2 are removed and the last row of the join becomes row 0. The join shrinks to one
  // row of two columns and is still a join.
  grid.RemoveRows(0, 3);
  EXPECT_EQ(grid.FullCell(3, 0), (TGridRect{3, 0, 4, 0}));
  grid.RemoveCols(4, 1);
  EXPECT_FALSE(grid.IsMergedCell(3, 0)) << "a join left with one cell is gone";

  grid.MergeCells(0, 2, 2, 1);
  grid.SplitCells(1, 2);
  EXPECT_TRUE(grid.IsMergedCell(0, 2)) << "only a join's own top-left cell splits it";
  grid.SplitCells(0, 2);
  EXPECT_FALSE(grid.IsMergedCell(0, 2));
}

TEST(GridTable, MergeColumnCellsJoinsRunsOfEqualDataCells) {
  TAdvStringGrid grid("g", 2, 8);
  grid.SetFixedFooters(1);
  // Row 0 is the heading and row 7 the footer. The runs in data rows 1 to 6 are "A" in 1 and 2,
  // "B" in 3, two empty cells, and a single "C" in 6 whose twin is in the footer, so only the "A"
  // cells are joined.
  const std::vector<std::string> texts{"hdr", "A", "A", "B", "", "", "C", "C"};
  for (int r = 0; r < 8; ++r) grid.SetCells(1, r, texts[r]);
  grid.MergeColumnCells(1);
  EXPECT_EQ(grid.FullCell(1, 2), (TGridRect{1, 1, 1, 2}));
  EXPECT_FALSE(grid.IsMergedCell(1, 3));
  EXPECT_FALSE(grid.IsMergedCell(1, 4)) << "empty cells are not joined";
  EXPECT_FALSE(grid.IsMergedCell(1, 6)) << "the footer row is not data";
  // The join runs down one column, and IsXMergedCell is true only for joins that span several
  // columns.
  EXPECT_FALSE(grid.IsXMergedCell(1, 1));
  grid.MergeCells(0, 0, 2, 1);
  // Takes apart the run in rows 1 and 2 but leaves the two-column join in row 0, although that one
  // covers a cell of column 1 too.
  grid.SplitColumnCells(1);
  EXPECT_FALSE(grid.IsMergedCell(1, 1));
  EXPECT_TRUE(grid.IsMergedCell(0, 0));
  grid.SplitAllCells();
  EXPECT_TRUE(grid.MergedCells().empty());
}

TEST(GridTable, CellExtras) {
  TAdvStringGrid grid("g", 3, 4);
  grid.AddButton(1, 1, 20, 10, "Старт");
  EXPECT_EQ(grid.ButtonText(1, 1), "Старт");
  grid.SetButtonText(1, 1, "Финиш");
  EXPECT_EQ(grid.ButtonText(1, 1), "Финиш");
  grid.RemoveButton(1, 1);
  EXPECT_FALSE(grid.HasButton(1, 1));

  for (int r = 1; r < 4; ++r) grid.AddCheckBox(2, r, false);
  grid.CheckAll(2);
  bool state = false;
  // The return value says that a box is there and state says whether it is ticked, so both have to
  // be true after CheckAll.
  EXPECT_TRUE(grid.GetCheckBoxState(2, 3, state) && state);
  grid.UnCheckAll(2);
  EXPECT_TRUE(grid.GetCheckBoxState(2, 3, state));
  EXPECT_FALSE(state);
  EXPECT_FALSE(grid.GetCheckBoxState(1, 3, state));

  std::string note;
  grid.AddComment(0, 2, "заметка");
  EXPECT_TRUE(grid.IsComment(0, 2, note));
  EXPECT_EQ(note, "заметка");
  grid.RemoveComment(0, 2);
  EXPECT_FALSE(grid.IsComment(0, 2, note));

  grid.AddProgressPie(1, 2, clRed, 40);
  // A value over 100 is capped at 100 rather than refused.
  grid.SetProgressPie(1, 2, 140);
  EXPECT_EQ(grid.ProgressPie(1, 2), 100);
  grid.RemoveProgressPie(1, 2);
  EXPECT_EQ(grid.ProgressPie(1, 2), -1);

  grid.AddComboString("Да");
  grid.AddComboString("Нет");
  // Without the second argument, case is ignored and "нет" finds "Нет" at index 1. With true it
  // must match exactly, and the failed search clears the earlier choice to -1 instead of keeping
  // it.
  grid.SetComboSelectionString("нет");
  EXPECT_EQ(grid.ComboSelection(), 1);
  grid.SetComboSelectionString("нет", true);
  EXPECT_EQ(grid.ComboSelection(), -1);
}

TEST(GridTable, SelectionStaysInsideTheGrid) {
  TAdvStringGrid grid("g", 4, 6);
  // A first row and a count give rows 2 to 4. The selection starts at column 1 because column 0 is
  // fixed.
  grid.SelectRows(2, 3);
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 3, 4}));
  // The arguments are two columns and then two rows, in either order. Columns 3 and 1 become 1 to
  // 3, and rows 9 and 4 become 4 to 9, cut to the last row, 5.
  grid.SelectRange(3, 1, 9, 4);
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 4, 3, 5}));
  grid.SetRowSelect(2, true);
  grid.InsertRows(0, 1);
  EXPECT_TRUE(grid.RowSelect(3)) << "a picked row stays picked when rows move";
  grid.ClearRowSelect();
  EXPECT_FALSE(grid.RowSelect(3));
}

TEST(GridTable, FindWalksColumnsFromTheLastMatch) {
  TAdvStringGrid grid("g", 3, 4);
  SetCellTexts(grid, {{0, 0, "Иванов"}, {2, 1, "иванов"}, {1, 3, "Иванова"}, {1, 2, "Петров"}});  // (0, 0) fixed

  struct Case {
    std::string text;
    TFindParams options;
    std::vector<TPoint> hits;
  };
  // By default the search goes down one column before the next, so (1, 3) comes before (2, 1);
  // fnDirectionLeftRight goes along the rows and turns them round. Case is ignored and part of a
  // cell is enough unless an option says otherwise.
  const std::vector<Case> cases{
      {"иванов", 0, {{1, 3}, {2, 1}}},
      {"Иванов", fnMatchCase, {{1, 3}}},
      {"иванов", fnMatchFull, {{2, 1}}},
      {"иванов", fnIncludeFixed, {{0, 0}, {1, 3}, {2, 1}}},
      {"иванов", fnDirectionLeftRight, {{2, 1}, {1, 3}}},
      {"Сидоров", 0, {}},
  };
  for (const Case& c : cases) {
    std::vector<TPoint> hits;
    // Starts from {-1, -1}, before the first cell, and feeds each match back in as the next start.
    // Find must therefore go on after the given cell and not wrap round at the end, or this loop
    // would not finish.
    for (TPoint at = grid.Find({-1, -1}, c.text, c.options); at.X >= 0; at = grid.Find(at, c.text, c.options))
      hits.push_back(at);
    EXPECT_EQ(hits, c.hits) << c.text << " options " << c.options;
  }
  EXPECT_EQ(grid.Row(), 1) << "the cursor moves only when asked";
  grid.Find({-1, -1}, "Петров", fnAutoGoto);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 2);
}

TEST(GridTable, SortOrdersDataRowsOnly) {
  TAdvStringGrid grid("g", 2, 7);
  grid.SetFixedFooters(1);
  // "2,5" is a number with a decimal comma and belongs between 2 and 10. Numbers come before
  // texts, and among the texts the empty one precedes "DNF". The heading and the footer stay in
  // place.
  const std::vector<std::string> texts{"hdr", "10", "DNF", "2", "", "2,5", "foot"};
  for (int r = 0; r < 7; ++r) grid.SetCells(1, r, texts[r]), grid.SetCells(0, r, std::to_string(r));
  grid.ClickSort(1);
  EXPECT_EQ(ColumnTexts(grid, 1), (std::vector<std::string>{"hdr", "2", "2,5", "10", "", "DNF", "foot"}));
  EXPECT_EQ(ColumnTexts(grid, 0), (std::vector<std::string>{"0", "3", "5", "1", "4", "2", "6"})) << "whole rows move";
  EXPECT_EQ(grid.SortSettings.Column, 1);
  // A second click on the same column reverses the whole order of the data rows, texts included.
  grid.ClickSort(1);
  EXPECT_EQ(ColumnTexts(grid, 1), (std::vector<std::string>{"hdr", "DNF", "", "10", "2,5", "2", "foot"}));

  // The program's comparison and veto.
  int clicked = -1;
  // Choosing ssRaw hands the comparison over to OnRawCompare, which is given two row numbers and
  // has to read the cells itself. A negative result puts the first row before the second.
  grid.OnGetFormat = [](TAdvStringGrid*, int, TSortStyle& style, std::string&, std::string&) { style = ssRaw; };
  grid.OnRawCompare = [](TAdvStringGrid* g, int col, int r1, int r2, int& result) {
    result = static_cast<int>(g->Cells(col, r1).size()) - static_cast<int>(g->Cells(col, r2).size());
  };
  grid.OnClickSort = [&](TAdvStringGrid*, int col) { clicked = col; };
  grid.SortByColumn(1, true);
  // Compared by length: "" is 0, "2" is 1, "10" is 2, and "DNF" and "2,5" are both 3. The two that
  // tie keep the order they had before the sort.
  EXPECT_EQ(ColumnTexts(grid, 1), (std::vector<std::string>{"hdr", "", "2", "10", "DNF", "2,5", "foot"}));
  grid.OnCanSort = [](TAdvStringGrid*, int, bool& doSort) { doSort = false; };
  grid.ClickSort(0);
  // The veto stops the click before OnClickSort is raised and before the sort column is changed.
  // SortByColumn above did not raise that event either.
  EXPECT_EQ(clicked, -1);
  EXPECT_EQ(grid.SortSettings.Column, 1);
}

TEST(GridTable, SortSurvivesAnInconsistentComparison) {
  TAdvStringGrid grid("g", 1, 200);
  for (int r = 1; r < 200; ++r) grid.SetCells(0, r, std::to_string(r % 7));
  grid.OnGetFormat = [](TAdvStringGrid*, int, TSortStyle& style, std::string&, std::string&) { style = ssRaw; };
  // Answers "less" for any two rows, whichever way round they are asked, which is not a valid
  // ordering. std::sort has undefined behaviour with such a comparison, so the grid's sort has to
  // end and keep its rows without relying on the handler being consistent.
  grid.OnRawCompare = [](TAdvStringGrid*, int, int, int, int& result) { result = -1; };
  grid.SortByColumn(0, true);
  std::vector<std::string> sorted = ColumnTexts(grid, 0);
  // No order can be expected from such a comparison, so both lists are sorted and compared as
  // collections: a lost or doubled row would still show. The empty text in expected stands for the
  // fixed row 0, which was never filled.
  std::sort(sorted.begin(), sorted.end());
  std::vector<std::string> expected{""};
  for (int r = 1; r < 200; ++r) expected.push_back(std::to_string(r % 7));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sorted, expected) << "every row is still there once";
}

TEST(GridTable, CsvRoundTripAndQuoting) {
  TAdvStringGrid grid("g", 4, 2);
  const std::vector<std::string> cells{"Ветер, 5", "say \"hi\"", "", " blank ", "line\r\nbreak, too", "a\rb", "x", "y"};
  for (int i = 0; i < 8; ++i) grid.SetCells(i % 4, i / 4, cells[i]);
  const std::string csv = grid.SaveToCSVText();
  // Quotes go round a comma, a quote (then doubled), a bare CR and an empty cell; spaces at the
  // ends need none. A CR LF inside a cell is written as the single character 0x0B. The literal is
  // split after \x0B because the "b" of "break" would otherwise be read as a further hex digit.
  EXPECT_EQ(csv,
            "\"Ветер, 5\",\"say \"\"hi\"\"\",\"\", blank \r\n"
            "\"line\x0B" "break, too\",\"a\rb\",x,y\r\n");
  TAdvStringGrid back("h", 1, 1);
  back.LoadFromCSVText(csv);
  ASSERT_EQ(back.RowCount(), 2);
  ASSERT_EQ(back.ColCount(), 4);
  // Loading turns 0x0B back into CR LF, so the cells match the originals and not their written
  // form. The grid has also grown from one cell to four columns and two rows.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(back.Cells(i % 4, i / 4), cells[i]) << i;
}

// Cells holding characters the reader could take for the separator read
// back as the same cells, however few the columns.
TEST(GridTable, CsvCellsThatLookLikeSeparatorsRoundTrip) {
  const std::vector<std::vector<std::string>> tables{
      {";"}, {"a;b;c"}, {"1-2", "x|y"}, {"a;b", "c;d", "e#f"}, {"Санкт-Петербург", "+7", "a@b"}};
  for (const auto& cells : tables) {
    TAdvStringGrid grid("g", static_cast<int>(cells.size()), 2);
    for (size_t c = 0; c < cells.size(); ++c) {
      // Both rows hold the same texts, so a lookalike character appears equally often in the two
      // lines, which is what makes it convincing as a separator. A single differing line would
      // test less.
      grid.SetCells(static_cast<int>(c), 0, cells[c]);
      grid.SetCells(static_cast<int>(c), 1, cells[c]);
    }
    TAdvStringGrid back("h", 1, 1);
    ASSERT_TRUE(back.LoadFromCSVText(grid.SaveToCSVText()));
    ASSERT_EQ(back.ColCount(), static_cast<int>(cells.size())) << cells[0];
    for (size_t c = 0; c < cells.size(); ++c) EXPECT_EQ(back.Cells(static_cast<int>(c), 1), cells[c]);
  }
}

// Characters the reader could take for the separator are quoted only where
// they would mislead it: in the first two lines, when they would.
TEST(GridTable, CsvQuotesSeparatorLookalikesOnlyWhereTheyWouldMislead) {
  TAdvStringGrid grid("g", 2, 3);
  const std::vector<std::string> cells{"RS-2000", "a;b", "x-y", "1", "Санкт-Петербург", "c;d"};
  for (int i = 0; i < 6; ++i) grid.SetCells(i % 2, i / 2, cells[static_cast<size_t>(i)]);
  // The ";" stands in the first line but not in the second, and "-" stands once in each of them,
  // just as the comma does. Neither misleads the reader, so nothing is quoted.
  EXPECT_EQ(grid.SaveToCSVText(), "RS-2000,a;b\r\nx-y,1\r\nСанкт-Петербург,c;d\r\n");

  TAdvStringGrid single("s", 1, 3);
  for (int r = 0; r < 3; ++r) single.SetCells(0, r, "a;b");
  // With one column there is no comma to find, and ";" once in both of the first two lines would
  // win. Those two are quoted; the third has no say in the choice and stays bare.
  EXPECT_EQ(single.SaveToCSVText(), "\"a;b\"\r\n\"a;b\"\r\na;b\r\n");
}

// A short text whose one wide row would make every row as wide is refused
// before any table is made; the grid stays as it was.
TEST(GridTable, CsvTextFarSmallerThanItsTableIsRefused) {
  // 3000 commas make 3001 columns, and with 20001 rows that is about 60 million cells from some 63
  // thousand bytes of text.
  std::string text(3000, ',');
  text += "\r\n";
  for (int i = 0; i < 20000; ++i) text += "a\r\n";
  TAdvStringGrid grid("g", 2, 2);
  grid.SetCells(1, 1, "kept");
  EXPECT_FALSE(grid.LoadFromCSVText(text));
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(grid.Cells(1, 1), "kept");

  // A caller's own limit on the cells: a table of more is refused the same
  // way, one of as many is read.
  EXPECT_FALSE(grid.LoadFromCSVText(std::string(10, ',') + "\r\n", 10));
  EXPECT_FALSE(grid.LoadFromCSVText("a\r\nb\r\nc\r\n", 2));
  EXPECT_EQ(grid.Cells(1, 1), "kept");
  ASSERT_TRUE(grid.LoadFromCSVText("a,b\r\nc,d\r\n", 4));
  EXPECT_EQ(grid.Cells(1, 1), "d");
}

TEST(GridTable, CsvReadingDetectsTheSeparator) {
  struct Case {
    std::string text;
    std::vector<std::string> firstRow;
    int rows = 2;
  };
  // The choice rests on how often a character occurs in the first two records. In the first case
  // ";" stands twice in both, while "," stands once and then not at all, so ";" separates and
  // "b,c" remains one cell.
  const std::vector<Case> cases{
      {"a;b,c;d\r\n1;2;3\r\n", {"a", "b,c", "d"}},
      {"a,b\r\n1,2", {"a", "b"}},
      {"a\tb\n1\t2\n", {"a", "b"}},
      {"a;b\r\n1,2\r\n", {"a;b"}},  // counts differ: the comma default
      // Separators inside quoted fields do not count, nor do their line breaks.
      {"\"a,b\";c\r\n\"d,e\";f\r\n", {"a,b", "c"}},
      {"\"x\ny\";z\r\n1;2\r\n", {"x\ny", "z"}},
      {"a;b\r\n", {"a", "b"}, 1},  // one record: its own counts
  };
  for (const Case& c : cases) {
    TAdvStringGrid grid("g", 1, 1);
    grid.LoadFromCSVText(c.text);
    EXPECT_EQ(grid.RowCount(), c.rows) << c.text;
    // Only the cells listed are compared, so a case does not state how many columns the grid ends
    // up with.
    for (size_t i = 0; i < c.firstRow.size(); ++i)
      EXPECT_EQ(grid.Cells(static_cast<int>(i), 0), c.firstRow[i]) << c.text;
  }
}

// Fields read as before the reader built cells directly: text after a
// closing quote joins the field, quotes inside a bare field are its own, a
// bare CR stays in the cell, short rows are filled, and a new text leaves
// nothing of the old grid.
TEST(GridTable, CsvReadingTakesAwkwardFieldsWhole) {
  struct Case {
    std::string text;
    std::vector<std::vector<std::string>> rows;
  };
  // A doubled quote inside a quoted field is one quote. In the third field of the fourth case, the
  // first quote opens the field, the next two give one quote, and the last closes it after the
  // "a".
  const std::vector<Case> cases{
      {"\"ab\"cd,e\r\n", {{"abcd", "e"}}},
      {"ab\"c\"d,e\r\n", {{"ab\"c\"d", "e"}}},
      {"a\rb,c\r\n", {{"a\rb", "c"}}},
      {"\"\",\"\"x,\"\"\"a\"\r\n", {{"", "x", "\"a"}}},
      {"\"a\"\"b\",\"x\x0By\"\r\n", {{"a\"b", "x\r\ny"}}},
      {"a\x0B" "b,c\r\n", {{"a\r\nb", "c"}}},  // unquoted, the same line break
      {"\"a\"\",b\r\n", {{"a\",b\r\n"}}},  // an open quote runs to the end
      {"a,b,c\r\nd\r\n", {{"a", "b", "c"}, {"d", "", ""}}},
      {"a,\n,b", {{"a", ""}, {"", "b"}}},
      {"", {{""}}},
  };
  for (const Case& c : cases) {
    // The grid starts larger than most of the texts and full of "old", so a cell that loading
    // failed to replace would show up in a padded place.
    TAdvStringGrid grid("g", 4, 4);
    for (int r = 0; r < 4; ++r)
      for (int col = 0; col < 4; ++col) grid.SetCells(col, r, "old");
    ASSERT_TRUE(grid.LoadFromCSVText(c.text)) << c.text;
    ASSERT_EQ(grid.RowCount(), static_cast<int>(c.rows.size())) << c.text;
    // The expected rows are written out at full width, padding included, so the length of the
    // first one is the column count for all of them.
    ASSERT_EQ(grid.ColCount(), static_cast<int>(c.rows[0].size())) << c.text;
    for (size_t r = 0; r < c.rows.size(); ++r)
      for (size_t col = 0; col < c.rows[r].size(); ++col)
        EXPECT_EQ(grid.Cells(static_cast<int>(col), static_cast<int>(r)), c.rows[r][col]) << c.text;
  }
}

// Any text once read is written so that it reads back to the same cells and
// is then written the same again, whatever the writer must quote for the
// separator to be found.
TEST(GridTable, CsvTextReadAndWrittenReadsBackTheSame) {
  const std::vector<std::string> texts{
      "e\",--\x0B,-",  // a 0x0B in a field the writer quotes only for its "-"
  };
  for (const std::string& text : texts) {
    TAdvStringGrid grid("g", 1, 1);
    ASSERT_TRUE(grid.LoadFromCSVText(text)) << text;
    // The written text is not compared with the original, since the writer may quote differently.
    // What must hold is that reading it gives the same cells and that writing those gives the same
    // text again.
    const std::string written = grid.SaveToCSVText();
    TAdvStringGrid back("h", 1, 1);
    ASSERT_TRUE(back.LoadFromCSVText(written)) << text;
    ASSERT_EQ(back.RowCount(), grid.RowCount()) << text;
    ASSERT_EQ(back.ColCount(), grid.ColCount()) << text;
    for (int r = 0; r < grid.RowCount(); ++r)
      for (int c = 0; c < grid.ColCount(); ++c) EXPECT_EQ(back.Cells(c, r), grid.Cells(c, r)) << text;
    EXPECT_EQ(back.SaveToCSVText(), written) << text;
  }
}

TEST(GridTable, CsvFilesAndUnreadableFiles) {
  ScratchFolder scratch;
  const std::string path = scratch.Path("grid_csv_test.list");
  TAdvStringGrid grid("g", 2, 2);
  grid.SetCells(1, 1, "Яхта");
  ASSERT_TRUE(grid.SaveToCSV(path));
  TAdvStringGrid back("h", 1, 1);
  ASSERT_TRUE(back.LoadFromCSV(path));
  EXPECT_EQ(back.Cells(1, 1), "Яхта");
  // With the file gone the next load has to fail, while the grid still holds the cells from the
  // successful one.
  std::filesystem::remove(path);

  EXPECT_FALSE(back.LoadFromCSV(path));
  EXPECT_EQ(back.Cells(1, 1), "Яхта") << "a file that cannot be read leaves the grid as it was";
  EXPECT_FALSE(grid.SaveToCSV("/nonexistent-folder/x.csv"));
}

TEST(GridTable, AutoSizeFollowsShownText) {
  TAdvStringGrid grid("g", 4, 3);
  grid.SetCells(1, 1, "длинный текст");
  grid.SetCells(2, 1, "<b>длинный текст</b>");
  // Both the CR and the <br> break the line, so this cell counts as three lines and sets the
  // height of row 1, as the three-line sample below does.
  grid.SetCells(3, 1, "один\rдва<br>три");
  grid.AutoSizeCol(1);
  grid.AutoSizeCol(2);
  EXPECT_EQ(grid.ColWidths(1), grid.ColWidths(2)) << "mark-up does not count";
  EXPECT_GT(grid.ColWidths(1), TAdvStringGrid::TextWidth("один"));
  grid.AutoSizeRow(1);
  EXPECT_EQ(grid.RowHeights(1), TAdvStringGrid::TextHeight("a\rb\rc"));
  EXPECT_GT(TAdvStringGrid::TextHeight("a\rb\rc"), TAdvStringGrid::TextHeight("a\rb"));

  grid.SetColWidths(3, 0);
  // The 4 is added to the measured text width. Column 3 has width 0 and is passed over, since
  // giving it a width would make it visible again.
  grid.AutoSizeColumns(false, 4);
  EXPECT_EQ(grid.ColWidths(3), 0) << "hidden columns stay hidden";
  EXPECT_EQ(grid.ColWidths(1), TAdvStringGrid::TextWidth("длинный текст") + 4);
}

TEST(GridTable, RemovingEverythingLeavesOneEmptyUnjoinedCell) {
  struct Case {
    const char* what;
    void (*remove)(TAdvStringGrid&);
  };
  const std::vector<Case> cases{
      {"rows", [](TAdvStringGrid& g) { g.RemoveRows(0, 100); }},
      {"columns", [](TAdvStringGrid& g) { g.RemoveCols(0, 100); }},
  };
  for (const Case& c : cases) {
    TAdvStringGrid grid("g", 3, 3);
    LabelCells(grid);
    grid.MergeCells(0, 0, 1, 3);  // down column 0
    // After all rows are removed, one row of three columns is left, and this join would still fit
    // into it. The other one would fit after removing all columns. Hence joins must be dropped
    // with their cells and not merely cut to the new size.
    grid.MergeCells(1, 0, 2, 1);  // along row 0
    grid.SetColWidths(0, 0);
    c.remove(grid);
    EXPECT_TRUE(grid.MergedCells().empty()) << c.what << ": no join outlives its cells";
    EXPECT_FALSE(grid.IsMergedCell(0, 0)) << c.what;
    EXPECT_EQ(grid.Cells(0, 0), "") << c.what;
  }
  TAdvStringGrid grid("g", 3, 3);
  grid.SetColWidths(0, 0);
  // The count equals ColCount, so even column 0 is really removed and replaced. Keeping it would
  // also keep the zero width that hides it.
  grid.RemoveCols(0, 3);
  EXPECT_FALSE(grid.IsHiddenColumn(0)) << "the column left is a fresh one";
}

TEST(GridTable, RunsPastTheEndAreCutToTheGrid) {
  struct Case {
    const char* what;
    void (*apply)(TAdvStringGrid&);
    std::vector<std::string> row0, row3;
  };
  // 3 + INT_MAX does not fit an int, so a run has to be cut to the rows that are left, here 4 - 3
  // = 1, before its end is worked out. A run from -2 over three rows touches only row 0, and a
  // negative count touches nothing.
  const std::vector<Case> cases{
      {"clear rows, huge count", [](TAdvStringGrid& g) { g.ClearRows(3, INT_MAX); }, {"0:0", "1:0", "2:0"}, {"", "", ""}},
      {"clear cols, huge count", [](TAdvStringGrid& g) { g.ClearCols(1, INT_MAX); }, {"0:0", "", ""}, {"0:3", "", ""}},
      {"clear rows before the grid", [](TAdvStringGrid& g) { g.ClearRows(-2, 3); }, {"", "", ""}, {"0:3", "1:3", "2:3"}},
      {"clear nothing", [](TAdvStringGrid& g) { g.ClearCols(1, -5); }, {"0:0", "1:0", "2:0"}, {"0:3", "1:3", "2:3"}},
      {"insert rows at the end", [](TAdvStringGrid& g) { g.InsertRows(4, 2); }, {"0:0", "1:0", "2:0"},
       {"0:3", "1:3", "2:3"}},
      {"insert cols at the end", [](TAdvStringGrid& g) { g.InsertCols(3, 1); }, {"0:0", "1:0", "2:0", ""},
       {"0:3", "1:3", "2:3", ""}},
      {"insert past the end", [](TAdvStringGrid& g) { g.InsertRows(9, 1), g.InsertCols(9, 1); },
       {"0:0", "1:0", "2:0"}, {"0:3", "1:3", "2:3"}},
  };
  for (const Case& c : cases) {
    TAdvStringGrid grid("g", 3, 4);
    LabelCells(grid);
    c.apply(grid);
    EXPECT_EQ(RowTexts(grid, 0), c.row0) << c.what;
    // Row 3 is the last of the four original rows, so rows added at the end come below it and must
    // not change it.
    EXPECT_EQ(RowTexts(grid, 3), c.row3) << c.what;
  }
  TAdvStringGrid grid("g", 3, 4);
  grid.InsertRows(4, 2);
  EXPECT_EQ(grid.RowCount(), 6) << "rows inserted at RowCount are added at the end";
}

TEST(GridTable, ShrinkingCutsJoinsToWhatIsLeft) {
  TAdvStringGrid grid("g", 5, 6);
  grid.MergeCells(1, 2, 3, 3);  // columns 1-3, rows 2-4
  // Rows 0 to 3 remain, so the bottom of the join moves up from 4 to 3. Reducing the columns to
  // two then moves its right edge from 3 to 1, which leaves cells (1, 2) and (1, 3).
  grid.SetRowCount(4);
  EXPECT_EQ(grid.FullCell(2, 3), (TGridRect{1, 2, 3, 3}));
  grid.SetColCount(2);
  EXPECT_EQ(grid.FullCell(1, 2), (TGridRect{1, 2, 1, 3}));
  grid.SetRowCount(3);
  EXPECT_FALSE(grid.IsMergedCell(1, 2)) << "one cell left is no join";
}

TEST(GridTable, SortTakesOnlyRealNumbersAsNumbers) {
  TAdvStringGrid grid("g", 1, 6);
  // C number parsing accepts "nan" and "INF" and turns "1e999" into infinity. A NaN compares false
  // with everything and would spoil the order, so these three are sorted as texts, after -1 and 5.
  const std::vector<std::string> texts{"hdr", "nan", "5", "INF", "-1", "1e999"};
  for (int r = 0; r < 6; ++r) grid.SetCells(0, r, texts[r]);
  grid.SortByColumn(0, true);
  EXPECT_EQ(ColumnTexts(grid, 0), (std::vector<std::string>{"hdr", "-1", "5", "1e999", "INF", "nan"}))
      << "numbers by value first, then the texts";
}

TEST(GridTable, ReportsEveryChangeOfContentsOrLayout) {
  struct Case {
    const char* what;
    void (*apply)(TAdvStringGrid&);
    // Tells whether at least one notice is expected, not how many. Setting a value that is already
    // there, or addressing a cell outside, must send none, and neither may moving the current cell
    // or the selection.
    bool reported;
  };
  const std::vector<Case> cases{
      {"row count", [](TAdvStringGrid& g) { g.SetRowCount(9); }, true},
      {"same row count", [](TAdvStringGrid& g) { g.SetRowCount(5); }, false},
      {"column count", [](TAdvStringGrid& g) { g.SetColCount(2); }, true},
      {"fixed rows", [](TAdvStringGrid& g) { g.SetFixedRows(2); }, true},
      {"same fixed rows", [](TAdvStringGrid& g) { g.SetFixedRows(1); }, false},
      {"fixed columns", [](TAdvStringGrid& g) { g.SetFixedCols(0); }, true},
      {"footers", [](TAdvStringGrid& g) { g.SetFixedFooters(1); }, true},
      {"right columns", [](TAdvStringGrid& g) { g.SetFixedRightCols(1); }, true},
      {"cell text", [](TAdvStringGrid& g) { g.SetCells(1, 1, "x"); }, true},
      {"same cell text", [](TAdvStringGrid& g) { g.SetCells(1, 1, "1:1"); }, false},
      {"cell outside", [](TAdvStringGrid& g) { g.SetCells(9, 1, "x"); }, false},
      {"width", [](TAdvStringGrid& g) { g.SetColWidths(1, 0); }, true},
      {"same width", [](TAdvStringGrid& g) { g.SetColWidths(1, TAdvStringGrid::kDefaultColWidth); }, false},
      {"height", [](TAdvStringGrid& g) { g.SetRowHeights(1, 40); }, true},
      {"hide", [](TAdvStringGrid& g) { g.HideColumns(2, 3); }, true},
      {"word wrap", [](TAdvStringGrid& g) { g.SetColumnWordWrap(1, true); }, true},
      {"no word wrap again", [](TAdvStringGrid& g) { g.SetColumnWordWrap(1, false); }, false},
      {"auto size", [](TAdvStringGrid& g) { g.AutoSizeCol(1); }, true},
      {"insert rows", [](TAdvStringGrid& g) { g.InsertRows(1, 1); }, true},
      {"remove rows", [](TAdvStringGrid& g) { g.RemoveRows(1, 1); }, true},
      {"insert cols", [](TAdvStringGrid& g) { g.InsertCols(1, 1); }, true},
      {"remove cols", [](TAdvStringGrid& g) { g.RemoveCols(1, 1); }, true},
      {"move row", [](TAdvStringGrid& g) { g.MoveRow(1, 3); }, true},
      {"clear rows", [](TAdvStringGrid& g) { g.ClearRows(1, 1); }, true},
      {"clear cols", [](TAdvStringGrid& g) { g.ClearCols(1, 1); }, true},
      {"clear", [](TAdvStringGrid& g) { g.Clear(); }, true},
      {"auto number", [](TAdvStringGrid& g) { g.AutoNumberCol(0); }, true},
      {"row swapped in", [](TAdvStringGrid& g) {
         // One cell is given for four columns, so the rest of the row becomes empty. It needs a
         // named vector because SwapRowCells hands the old cells back through its argument.
         CellRow cells(1, CompactText("y"));
         g.SwapRowCells(2, cells);
       }, true},
      {"merge", [](TAdvStringGrid& g) { g.MergeCells(1, 1, 2, 1); }, true},
      {"split nothing", [](TAdvStringGrid& g) { g.SplitAllCells(); }, false},
      {"button", [](TAdvStringGrid& g) { g.AddButton(1, 1, 10, 10, "b"); }, true},
      {"check box", [](TAdvStringGrid& g) { g.AddCheckBox(1, 1, true); }, true},
      {"comment", [](TAdvStringGrid& g) { g.AddComment(1, 1, "c"); }, true},
      {"sort", [](TAdvStringGrid& g) { g.SortByColumn(1, false); }, true},
      {"csv", [](TAdvStringGrid& g) { g.LoadFromCSVText("a,b\r\n"); }, true},
      {"current cell", [](TAdvStringGrid& g) { g.SetRow(3), g.SetCol(2); }, false},
      {"selection", [](TAdvStringGrid& g) { g.SelectRows(1, 2), g.SelectRange(1, 2, 1, 2); }, false},
      {"find and go", [](TAdvStringGrid& g) { g.Find({-1, -1}, "2:3", fnAutoGoto); }, false},
  };
  for (const Case& c : cases) {
    TAdvStringGrid grid("g", 4, 5);
    LabelCells(grid);
    int calls = 0;
    // Connected after LabelCells, whose own writes would otherwise be counted and make each case
    // look reported.
    Connection counting = grid.OnModelChanged.Connect([&] { ++calls; });
    c.apply(grid);
    EXPECT_EQ(calls > 0, c.reported) << c.what;
  }
  // The same join again is no change; a wider one replaces it.
  TAdvStringGrid grid("g", 4, 5);
  grid.MergeCells(1, 1, 2, 1);
  int calls = 0;
  Connection counting = grid.OnModelChanged.Connect([&] { ++calls; });
  grid.MergeCells(1, 1, 2, 1);
  EXPECT_EQ(calls, 0);
  // Dropping the old join and adding the wider one counts as a single change, so exactly one
  // notice goes out.
  grid.MergeCells(1, 1, 3, 1);
  EXPECT_EQ(calls, 1);
  // ASSERT stops the test here if the list is empty, because the next line reads its first
  // element.
  ASSERT_EQ(grid.MergedCells().size(), 1u);
  EXPECT_EQ(grid.MergedCells()[0], (TGridRect{1, 1, 3, 1}));
}
