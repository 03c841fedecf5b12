// Raw edits of a class grid: the kind of data a column holds, inserting and
// deleting columns and rows after a confirmation, restoring the headers.
#include "core/class_columns.h"
#include "core/rating_terms.h"
#include "regatta_document.h"
#include "platform/grid_table.h"

namespace {

// Every test here starts from a shown class whose changed mark is clear, so a later IsChanged()
// reports only the edit under test.
class RawGridEditsTest : public RegattaFileDocumentTest {
 protected:
  // Returns the grid of class "K" in a new regatta. Offshore classes are added with a CALCTYPE_TOD
  // scoring group, the other kinds with the default one. The changed mark is cleared last, because
  // the set-up steps before it edit the document too.
  TAdvStringGrid* OpenClass(int kind) {
    NewRegatta(kind);
    TAdvStringGrid* grid =
        kind == REGATTA_KIND_OFFSHORE ? AddClass("K", GroupParams(CALCTYPE_TOD)) : AddClass("K");
    SetEntry(grid, 0, "RUS", "1");
    SetEntry(grid, 1, "UKR", "2");
    ShowRegattaControls(true);
    SelectClass("K");
    SetChanged(false);
    return grid;
  }
};

TEST_F(RawGridEditsTest, ColumnTypeNamesTheKindOfData) {
  struct Case {
    int kind;
    int col;
    std::string name;
  };
  // ColumnType() is given a column and no grid, so it answers for the class on show. The sport
  // cases must therefore run before the offshore class is opened.
  TAdvStringGrid* sport = OpenClass(REGATTA_KIND_SPORT);
  // The cases below use fixed indexes such as 7, 12 and 15, which fit only this width. Column 15
  // is the last one and has no named kind of data.
  ASSERT_EQ(sport->ColCount(), 16);
  for (const Case& c : {Case{REGATTA_KIND_SPORT, 7, COL_BD_NAME}, Case{REGATTA_KIND_SPORT, COL_BOW, COL_BOW_NAME},
                        Case{REGATTA_KIND_SPORT, 15, ""}, Case{REGATTA_KIND_SPORT, 12, COL_COACH_NAME},
                        Case{REGATTA_KIND_SPORT, COL_PLACE, COL_PLACE_NAME}}) {
    EXPECT_EQ(ColumnType(c.col), c.name) << c.col;
  }
  TAdvStringGrid* cruising = OpenClass(REGATTA_KIND_OFFSHORE);
  // The right-hand offshore columns are counted from the end, so n - 1 is again the last column,
  // with an empty name.
  const int n = cruising->ColCount();
  for (const Case& c : {Case{0, 7, COL_SUMCTET_NAME}, Case{0, COL_BOW, COL_YACHT_NAME},
                        Case{0, n - 4, COL_KOF_NAME}, Case{0, n - 1, ""}}) {
    EXPECT_EQ(ColumnType(c.col), c.name) << c.col;
  }
}

TEST_F(RawGridEditsTest, InsertAndDeleteAColumnOnlyAfterYes) {
  TAdvStringGrid* grid = OpenClass(REGATTA_KIND_SPORT);
  const int cols = grid->ColCount();
  // With the 16 columns of a sport class this selects column 14, and the town column is 13. The
  // kind of an inserted column comes from the neighbour on its left.
  grid->SetCol(cols - 2);  // COL_TEAM, right of the town column
  grid->SetRow(grid->FixedRows());
  const std::string teamHeader = grid->Cells(cols - 2, ROW_HEADERS);

  // The answer is scripted before the click, since the question is asked inside the click. Cancel
  // must leave both the width and the changed mark alone.
  presenter.AnswerMessage(mrCancel);
  InsertColumnClick();
  EXPECT_EQ(grid->ColCount(), cols);
  EXPECT_FALSE(IsChanged());
  EXPECT_NE(presenter.messages.back().text.find("(Если колонка будет добавлена то в ней будут храниться данные \"" +
                                                COL_TOWN_NAME + "\")"),
            std::string::npos);

  presenter.AnswerMessage(mrYes);
  InsertColumnClick();
  ASSERT_EQ(grid->ColCount(), cols + 1);
  // The new column takes index cols - 2 with the town header, and the team column moves one to the
  // right.
  EXPECT_EQ(grid->Cells(cols - 2, ROW_HEADERS), COL_TOWN_NAME);
  EXPECT_TRUE(IsChanged());
  // File writes go through a queue, so it is finished before looking for the recovery copy on
  // disk.
  FinishFileWrites();
  EXPECT_TRUE(FileExists(TempFileName));

  // Selects the inserted column again, so the deletion doesn't depend on where the insertion left
  // the selection. Removing it brings the team header back to the same index.
  grid->SetCol(cols - 2);
  presenter.AnswerMessage(mrYes);
  DeleteColumnClick();
  EXPECT_EQ(grid->ColCount(), cols);
  EXPECT_EQ(grid->Cells(cols - 2, ROW_HEADERS), teamHeader);
}

TEST_F(RawGridEditsTest, DeletingARowKeepsTheFooterRolesInPlace) {
  TAdvStringGrid* grid = OpenClass(REGATTA_KIND_OFFSHORE);
  AddFooterRow("Итог", -1);
  AddFooterRow("Примечание", -1);
  ASSERT_EQ(grid->FixedFooters(), 2);
  // The two footers take RowCount() - 1 and RowCount() - 2, so the last entry is one row above
  // them.
  const int lastEntry = grid->RowCount() - 3;

  grid->SetRow(lastEntry);
  presenter.AnswerMessage(mrYes);
  DeleteRowClick();
  // The question counts rows from one: grid row 4 is announced as number 5.
  EXPECT_NE(presenter.messages.back().text.find("<b>Удалить строку номер " + std::to_string(lastEntry + 1) + " ?"),
            std::string::npos);
  EXPECT_EQ(grid->FixedFooters(), 2);
  EXPECT_EQ(grid->Cells(COL_SAIL, grid->FixedRows()), "1");

  // The last row is now the second footer, "Примечание". Deleting it must lower the footer count
  // to 1 and leave "Итог" as the bottom row.
  grid->SetRow(grid->RowCount() - 1);
  presenter.AnswerMessage(mrYes);
  DeleteRowClick();
  EXPECT_EQ(grid->FixedFooters(), 1);
  EXPECT_EQ(FindFooterRow("Итог"), grid->RowCount() - 1);

  const int rows = grid->RowCount();
  grid->SetRow(grid->FixedRows());
  presenter.AnswerMessage(mrCancel);
  DeleteRowClick();
  EXPECT_EQ(grid->RowCount(), rows);
}

TEST_F(RawGridEditsTest, HeadersAreRestoredOnlyWithoutRaces) {
  TAdvStringGrid* grid = OpenClass(REGATTA_KIND_SPORT);
  const std::string standard = grid->Cells(COL_FIO, ROW_HEADERS);
  grid->SetCells(COL_FIO, ROW_HEADERS, "что-то");
  RestoreColumnNamesClick();
  EXPECT_EQ(grid->Cells(COL_FIO, ROW_HEADERS), standard);

  // One race in the class is enough to block the restore, so the header typed by hand has to
  // survive the second click.
  AddRaceGroup("R_1");
  grid->SetCells(COL_FIO, ROW_HEADERS, "что-то");
  SelectClass("K");
  RestoreColumnNamesClick();
  EXPECT_EQ(grid->Cells(COL_FIO, ROW_HEADERS), "что-то");
  // A count of exactly one also shows that the first, successful restore gave no message.
  ASSERT_EQ(presenter.plainMessages.size(), 1u);
  EXPECT_EQ(presenter.plainMessages[0], "Перед выполнением этой операции исключите все гонки из результатов данного класса.");
}

}  // namespace

namespace {

TEST_F(RawGridEditsTest, ClassesMoveUpAndDownInTheClassList) {
  NewRegatta(REGATTA_KIND_SPORT);
  for (const char* name : {"A", "B", "C"}) AddClass(name);
  ShowRegattaControls(true);
  SetChanged(false);
  TAdvStringGrid* list = ClassList();
  const int first = list->FixedRows();

  list->SetRow(first);
  ClassUpButtonClick();  // the first class stays
  EXPECT_EQ(ClassNames(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_FALSE(IsChanged());

  // Moving B up turns A, B, C into B, A, C. The selection goes with the moved class, so a second
  // click would act on B again.
  list->SetRow(first + 1);
  ClassUpButtonClick();
  EXPECT_EQ(ClassNames(), (std::vector<std::string>{"B", "A", "C"}));
  EXPECT_EQ(list->Row(), first);
  EXPECT_TRUE(IsChanged());
  FinishFileWrites();
  EXPECT_TRUE(FileExists(TempFileName));

  // Row first + 1 now holds A, and moving it down gives B, C, A with the selection on first + 2.
  list->SetRow(first + 1);
  ClassDownButtonClick();
  EXPECT_EQ(ClassNames(), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(list->Row(), first + 2);

  list->SetRow(list->RowCount() - 1);
  ClassDownButtonClick();  // the last row stays
  EXPECT_EQ(ClassNames().back(), "A");

  // A row the user dragged: the lists follow the grid.
  list->MoveRow(first + 2, first);
  // The handler is called after the grid row has moved, with the same two indexes, and brings the
  // class list into the new order.
  RegClassesRowMoved(first + 2, first);
  EXPECT_EQ(ClassNames(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(list->Row(), first);
}

TEST_F(RawGridEditsTest, ClassPagesFollowTheClassList) {
  NewRegatta(REGATTA_KIND_SPORT);
  for (const char* name : {"A", "B", "C"}) AddClass(name);
  ShowRegattaControls(true);
  TAdvStringGrid* list = ClassList();
  const int first = list->FixedRows();
  SelectClass("A");
  const std::string shown = ActivePageCaption();
  auto tabs = [this] { return PageCaptions(); };
  // The first two pages belong to no class. Their captions are kept to check that class moves
  // leave them in front.
  const std::string params = PageCaptions()[0];
  const std::string races = PageCaptions()[1];

  // Three moves in a row: C goes up (A, C, B), A goes down (C, A, B), then B is dragged to the top
  // (B, C, A).
  list->SetRow(first + 2);
  ClassUpButtonClick();
  EXPECT_EQ(tabs(), (std::vector<std::string>{params, races, "A", "C", "B"}));

  list->SetRow(first);
  ClassDownButtonClick();
  EXPECT_EQ(tabs(), (std::vector<std::string>{params, races, "C", "A", "B"}));

  list->MoveRow(first + 2, first);
  RegClassesRowMoved(first + 2, first);
  EXPECT_EQ(tabs(), (std::vector<std::string>{params, races, "B", "C", "A"}));
  // Moving pages never switches the page the user is looking at.
  EXPECT_EQ(ActivePageCaption(), shown);
}

}  // namespace
