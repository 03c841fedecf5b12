/*
 * Checks how a grid cell is edited, from asking whether it may open to writing the value.
 * OpenEditor applies the grid's flags and hooks and settles the kind of editor; CommitEditor
 * passes the typed text through the rules of that kind and the program's validator before it
 * reaches the cell. EditCell does the whole way in one call, and a tick goes through the same
 * validator. A refusal at any of these steps leaves the cell as it was. The tests also follow
 * column editors as columns are put in, taken out or moved, and show how the editor is opened and
 * closed through a connected view.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid_fixture.h"
#include "platform/grid_table.h"

namespace {

// A protocol-like grid: one header row, one fixed column, edited in place.
struct EditGrid : testing::Test {
  TAdvStringGrid grid{"protocol", 5, 6};
  // LabelCells fills cells with their own column and row, such as "2:5", so a cell that was not
  // written can be told by its text.
  void SetUp() override {
    grid.EditInPlace = true;
    LabelCells(grid);
  }
};

TEST_F(EditGrid, OnlyDataCellsOfAnEditableGridOpen) {
  EXPECT_TRUE(grid.OpenEditor(2, 3));
  EXPECT_EQ(grid.EditorCell(), (TPoint{2, 3}));
  // A fixed column, the header row and a column past the grid. The refused attempts also close the
  // editor that stood open at 2, 3.
  for (TPoint cell : {TPoint{0, 3}, TPoint{2, 0}, TPoint{9, 3}}) EXPECT_FALSE(grid.OpenEditor(cell.X, cell.Y));
  EXPECT_FALSE(grid.EditorVisible());

  grid.EditInPlace = false;  // a class grid
  EXPECT_FALSE(grid.OpenEditor(2, 3));
  grid.EditInPlace = true;
  grid.ReadOnly = true;
  EXPECT_FALSE(grid.OpenEditor(2, 3));
  grid.ReadOnly = false;

  std::vector<std::pair<int, int>> started;
  // Mind the order of the numbers: this hook gets the column second, while OnStartEdit below gets
  // it first.
  grid.OnCanEditCell = [](TAdvStringGrid*, int, int col, bool& canEdit) { canEdit = col != 4; };
  grid.OnStartEdit = [&](TAdvStringGrid*, int col, int row, bool& allow) {
    started.emplace_back(col, row);
    allow = row != 5;
  };
  EXPECT_FALSE(grid.OpenEditor(4, 2));  // OnCanEditCell said no: the start is never asked
  EXPECT_FALSE(grid.OpenEditor(2, 5));  // the start refused
  EXPECT_TRUE(grid.OpenEditor(2, 2));
  EXPECT_EQ(started, (std::vector<std::pair<int, int>>{{2, 5}, {2, 2}}));
  std::string message;
  // EditCell asks the same hooks as OpenEditor, so the row refused by OnStartEdit cannot be
  // written this way either.
  EXPECT_FALSE(grid.EditCell(2, 5, "x", message));
  EXPECT_EQ(grid.Cells(2, 5), "2:5");
}

TEST_F(EditGrid, ATypedValueReachesTheCellOnlyThroughValidation) {
  std::vector<std::string> seen;
  std::vector<std::pair<int, int>> done;
  // The validator can do two things through its references: refuse with a message, or rewrite the
  // value. It runs before the write, so the grid still shows the old text while it decides.
  grid.OnCellValidate = [&](TAdvStringGrid* g, int col, int row, std::string& value, bool& valid,
                            std::string& message) {
    seen.push_back(value);
    EXPECT_EQ(g->Cells(col, row), "1:2");  // not written yet
    if (value == "bad") {
      valid = false;
      message = "Неверно";
    } else if (value == "dnf") {
      value = "DNF";
    }
  };
  grid.OnEditingDone = [&](TAdvStringGrid*, int col, int row) { done.emplace_back(col, row); };
  ASSERT_TRUE(grid.OpenEditor(1, 2));
  std::string message;
  EXPECT_FALSE(grid.CommitEditor("bad", message));
  EXPECT_EQ(message, "Неверно");
  EXPECT_EQ(grid.Cells(1, 2), "1:2");
  EXPECT_TRUE(grid.EditorVisible());  // stays open for another try
  EXPECT_TRUE(done.empty());
  EXPECT_TRUE(grid.CommitEditor("dnf", message));
  // The message left by the refused try is cleared by the successful one, so a caller can reuse
  // the same string.
  EXPECT_EQ(message, "");
  EXPECT_EQ(grid.Cells(1, 2), "DNF");  // as rewritten
  EXPECT_EQ(seen, (std::vector<std::string>{"bad", "dnf"}));
  EXPECT_EQ(done, (std::vector<std::pair<int, int>>{{1, 2}}));

  grid.CloseEditor();
  EXPECT_FALSE(grid.CommitEditor("late", message));  // no editor open: nothing written
  EXPECT_EQ(grid.EditorCell(), (TPoint{-1, -1}));
}

TEST_F(EditGrid, AValidatorThatRemovesTheRowWritesNothing) {
  // Row 4 is gone by the time the validator returns. The grid has to check the cell again after
  // the hook, or it would write to a row that no longer exists.
  grid.OnCellValidate = [](TAdvStringGrid* g, int, int, std::string&, bool&, std::string&) { g->SetRowCount(2); };
  std::string message;
  EXPECT_FALSE(grid.EditCell(1, 4, "x", message));
  EXPECT_EQ(grid.RowCount(), 2);
}

// One typed text for one kind of editor. The stored text counts only when the entry is accepted;
// otherwise the cell must keep what it had.
struct KindCase {
  TEditorType type;
  std::string typed;
  bool accepted;
  std::string stored;
};

TEST_F(EditGrid, EachKindRefusesBadShapesWholeAndNormalizesTheRest) {
  // Plain text keeps its spaces, while a number is trimmed. A time mask with no digits filled in
  // counts as blank, but a partly filled one is refused. A closed list takes its own items or a
  // blank, where the open combo takes other text too.
  const KindCase cases[] = {
      {edNormal, " as typed ", true, " as typed "},
      {edUpperCase, "laser радиал", true, "LASER РАДИАЛ"},
      {edNumeric, " 42 ", true, "42"},
      {edNumeric, "-7", true, "-7"},
      {edNumeric, "", true, ""},
      {edNumeric, "4x2", false, ""},
      {edNumeric, "-", false, ""},
      {edTimeMask, "12:05:09", true, "12:05:09"},
      {edTimeMask, "  :  :  ", true, ""},
      {edTimeMask, "12:5 :09", false, ""},
      {edDateMask, "01.06.2024", true, "01.06.2024"},
      {edDateMask, "01.06.20", false, ""},
      {edComboList, "DNS", true, "DNS"},
      {edComboList, "", true, ""},
      {edComboList, "XYZ", false, ""},
      {edComboEdit, "XYZ", true, "XYZ"},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " '" + c.typed + "'");
    grid.SetColumnEditor(2, c.type, {"DNF", "DNS"});
    grid.SetCells(2, 3, "before");
    std::string message;
    EXPECT_EQ(grid.EditCell(2, 3, c.typed, message), c.accepted);
    // A refused entry is dropped whole and comes with a message, and no part of it is stored.
    EXPECT_EQ(grid.Cells(2, 3), c.accepted ? c.stored : "before");
    EXPECT_EQ(message.empty(), c.accepted);
  }
}

TEST_F(EditGrid, TheCellsHookChoosesKindAndListWithoutLeftovers) {
  grid.SetColumnEditor(3, edLookup, {"Иванов", "Петров"});
  // The hook runs each time an editor opens. The strings it adds are for that one opening, so the
  // next cell in the column must get the column's own list back.
  grid.OnGetEditorType = [](TAdvStringGrid* g, int col, int row, TEditorType& type) {
    if (col == 3 && row == 4) {
      type = edComboList;
      g->AddComboString("м");
      g->AddComboString("ж");
    }
    // Asking for a check box here is not honoured: the cell opens as a normal text editor. Ticks
    // belong to columns set up with SetColumnEditor.
    if (col == 2) type = edCheckBox;  // a cell cannot become a tick
  };
  ASSERT_TRUE(grid.OpenEditor(3, 4));
  EXPECT_EQ(grid.Editor().Type, edComboList);
  EXPECT_EQ(grid.Editor().Items, (std::vector<std::string>{"м", "ж"}));
  ASSERT_TRUE(grid.OpenEditor(3, 2));  // the column's own, not the last cell's list
  EXPECT_EQ(grid.Editor().Type, edLookup);
  EXPECT_EQ(grid.Editor().Items, (std::vector<std::string>{"Иванов", "Петров"}));
  ASSERT_TRUE(grid.OpenEditor(2, 2));
  EXPECT_EQ(grid.Editor().Type, edNormal);

  // Column editors move with their columns.
  grid.InsertCols(1, 1);
  // The column put in at 1 pushed column 3 to 4, and taking out columns 0 and 1 brings it to 2. An
  // index outside the grid, such as 99, reads as a normal editor and is no error.
  EXPECT_EQ(grid.ColumnEditor(4).Type, edLookup);
  grid.RemoveCols(0, 2);
  EXPECT_EQ(grid.ColumnEditor(2).Type, edLookup);
  EXPECT_EQ(grid.ColumnEditor(99).Type, edNormal);
}

// A grid whose columns changed before any column had an editor: the first
// editor set stands in its own column alone, and follows it from then on.
TEST(GridColumnEditors, TheFirstEditorSetAfterTheColumnsChangedStandsInItsColumn) {
  struct Case {
    const char* what;
    std::function<void(TAdvStringGrid&)> change;
  };
  const Case cases[] = {
      {"unchanged", [](TAdvStringGrid&) {}},
      {"columns added", [](TAdvStringGrid& g) { g.SetColCount(9); }},
      {"columns cut", [](TAdvStringGrid& g) { g.SetColCount(3); }},
      {"columns put in", [](TAdvStringGrid& g) { g.InsertCols(1, 2); }},
      {"columns taken out", [](TAdvStringGrid& g) { g.RemoveCols(0, 2); }},
      {"every column taken out", [](TAdvStringGrid& g) {
         // Takes the grid down through no columns and back up, so the editor is set on columns
         // that are new.
         g.RemoveCols(0, g.ColCount());
         g.SetColCount(4);
       }},
      {"a column moved", [](TAdvStringGrid& g) { g.MoveCol(0, 3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TAdvStringGrid grid("grid", 5, 6);
    c.change(grid);
    // Worked out after the change, since the cases leave different counts: the grid cut to 3
    // columns has its last at 2, the one widened to 9 at 8.
    const int last = grid.ColCount() - 1;
    grid.SetColumnEditor(last, edLookup, {"A"});
    for (int col = 0; col < grid.ColCount(); ++col)
      EXPECT_EQ(grid.ColumnEditor(col).Type, col == last ? edLookup : edNormal) << col;
    // A column put in at the front moves the editor one to the right, together with its list, and
    // the place it left must read as normal again.
    grid.InsertCols(0, 1);
    EXPECT_EQ(grid.ColumnEditor(last + 1).Type, edLookup);
    EXPECT_EQ(grid.ColumnEditor(last + 1).Items, std::vector<std::string>{"A"});
    EXPECT_EQ(grid.ColumnEditor(last).Type, edNormal);
    grid.SetColCount(grid.ColCount() + 2);
    EXPECT_EQ(grid.ColumnEditor(grid.ColCount() - 1).Type, edNormal);
  }
}

TEST_F(EditGrid, AComboListSetByTheProgramStillOffersItself) {
  // The string is added outside any hook and before the editor opens. Opening must not drop it,
  // and having a list turns a plain cell into a combo that also takes free text.
  grid.AddComboString("DNF");
  ASSERT_TRUE(grid.OpenEditor(2, 2));
  EXPECT_EQ(grid.Editor().Type, edComboEdit);
  EXPECT_EQ(grid.Editor().Items, (std::vector<std::string>{"DNF"}));
}

TEST_F(EditGrid, ATickTurnsOverThroughValidation) {
  grid.SetColumnEditor(2, edCheckBox);
  grid.SetCells(2, 3, "");
  bool refuse = false;
  // The flag is read at the time of each toggle, so the test can switch refusal on and off between
  // calls. A refused toggle must leave the tick as it stood.
  grid.OnCellValidate = [&](TAdvStringGrid*, int, int, std::string&, bool& valid, std::string&) { valid = !refuse; };
  EXPECT_TRUE(grid.ToggleCheckCell(2, 3));
  EXPECT_TRUE(grid.IsCheckCellTicked(2, 3));
  refuse = true;
  EXPECT_FALSE(grid.ToggleCheckCell(2, 3));
  EXPECT_TRUE(grid.IsCheckCellTicked(2, 3));
  refuse = false;
  EXPECT_TRUE(grid.ToggleCheckCell(2, 3));
  EXPECT_EQ(grid.Cells(2, 3), "");
  EXPECT_FALSE(grid.ToggleCheckCell(3, 3));  // not a check-box column
  EXPECT_FALSE(grid.EditorVisible());
}

TEST_F(EditGrid, TheProgramOpensAndClosesTheEditorThroughItsViews) {
  std::vector<TGridRequest> requests;
  grid.SetRow(2);
  grid.SetCol(3);
  grid.HideInplaceEdit();  // nothing open: nothing asked
  // With nobody connected the grid opens and closes the editor by itself. Once a view is
  // connected, hiding only sends a request, because the view holds the typed text and has to
  // commit it first.
  grid.ShowInplaceEdit();
  EXPECT_TRUE(grid.EditorVisible());  // no view: the editor is simply open
  grid.HideInplaceEdit();
  EXPECT_FALSE(grid.EditorVisible());

  Connection view = grid.OnViewRequest.Connect([&](TGridRequest request, int) { requests.push_back(request); });
  grid.ShowInplaceEdit();
  grid.HideInplaceEdit();  // the view commits and closes it
  EXPECT_EQ(requests, (std::vector<TGridRequest>{TGridRequest::ShowEditor, TGridRequest::HideEditor}));
  grid.SetRow(0);  // a header cell: nothing opens, nothing asked
  // The connected view here only records requests and closes nothing, so the test closes the
  // editor itself before trying the header cell.
  grid.CloseEditor();
  grid.ShowInplaceEdit();
  EXPECT_EQ(requests.size(), 2u);
}

}  // namespace
