/*
 * Checks how cells of a grid are read and written by column and row, with negative columns counted
 * from the right edge. An access first turns the column into a real index, then tests it against
 * the grid, and a bad one gives a plain message in place of a text or a change. The later tests
 * use the same addressing to collect the texts of a column, to tell whether a row has an entry and
 * to align the cells of a class grid. The last ones cover digit keys and the decimal separator,
 * which is global state that a test has to restore.
 */
#include "document/cell_access.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "platform/grid_fixture.h"
#include "platform/grid_table.h"
#include "platform/scripted_presenter.h"
#include "regatta_document.h"
#include "core/decimal_point.h"
#include "core/time_text.h"

namespace {

// Holds a grid of 4 columns and 3 rows in which each cell's text is its own column and row, as in
// "3:2". A text read back therefore shows which cell was reached.
class CellAccess : public RegattaDocumentTest {
 protected:
  CellAccess() { LabelCells(grid_); }

  ScriptedPresenter& presenter_ = presenter;
  // The name is part of the expected messages, as are the sizes 4 and 3.
  TAdvStringGrid grid_{"classgrid_7", 4, 3};
};

}  // namespace

TEST_F(CellAccess, NegativeColumnsCountFromTheRight) {
  struct Case {
    int col, row;
    std::string text;
  };
  // A negative column has the column count added: -1 + 4 = 3 and -4 + 4 = 0, the first column.
  const std::vector<Case> cases{{0, 0, "0:0"}, {-1, 2, "3:2"}, {-4, 1, "0:1"}, {3, 1, "3:1"}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetGridCell(&grid_, c.col, c.row), c.text) << c.col;
    EXPECT_EQ(GridCellView(&grid_, c.col, c.row), c.text) << c.col;
  }
  EXPECT_TRUE(presenter_.plainMessages.empty());
  EXPECT_EQ(ResolveColumnIndex(&grid_, -2), 2);
  // Resolving only converts negative columns. A column past the right edge comes back as it is,
  // and the range is tested by the caller.
  EXPECT_EQ(ResolveColumnIndex(&grid_, 9), 9);
}

TEST_F(CellAccess, OutOfRangeReadsReportAndGiveEmptyText) {
  struct Case {
    int col, row;
    std::string message;
  };
  const std::string bounds = "RowCount=3, ColCount=4";
  // The message names the resolved column and then the one asked for: -5 + 4 = -1. Column 4 and
  // row 3 are the first ones past the end. When both are bad, as for -7 and -1, one message holds
  // both parts.
  const std::vector<Case> cases{
      {-5, 0,
       "Getgridcell:\nКолонка col=-1 , за границами таблицы <classgrid_7> \n" + bounds + "\nЗапрошена колонка -5"},
      {4, 1, "Getgridcell:\nКолонка col=4 , за границами таблицы <classgrid_7> \n" + bounds + "\nЗапрошена колонка 4"},
      {1, 3, "Getgridcell:\nСтрока row=3 , за границами таблицы <classgrid_7> \n" + bounds},
      {-7, -1,
       "Getgridcell:\nКолонка col=-3 , за границами таблицы <classgrid_7> \n" + bounds +
           "\nЗапрошена колонка -7\nСтрока row=-1 , за границами таблицы <classgrid_7> \n" + bounds},
  };
  // The copy and the in-place read report alike.
  for (const Case& c : cases) {
    // Emptied for each case, because the two reads below must add exactly one message each.
    presenter_.plainMessages.clear();
    EXPECT_EQ(GetGridCell(&grid_, c.col, c.row), "");
    EXPECT_EQ(GridCellView(&grid_, c.col, c.row), "");
    ASSERT_EQ(presenter_.plainMessages.size(), 2u) << "one message per bad access";
    EXPECT_EQ(presenter_.plainMessages[0], c.message);
    EXPECT_EQ(presenter_.plainMessages[1], c.message);
  }
  EXPECT_TRUE(presenter_.messages.empty()) << "a plain notice, not the program's message window";
}

TEST_F(CellAccess, TypedCellsAreKeptWhenAsked) {
  struct Case {
    std::string before;
    bool keepTyped;
    std::string after;
  };
  // A cell that carries the mark is kept only when the caller asks for it. A cell without the mark
  // is overwritten either way.
  const std::vector<Case> cases{
      {"5" + OWN_SMB, true, "5" + OWN_SMB},
      {"5" + OWN_SMB, false, "7"},
      {"5", true, "7"},
      {"5", false, "7"},
  };
  for (const Case& c : cases) {
    // Written directly to the grid, so each case starts from its own text and not from the result
    // of the case before.
    grid_.SetCells(3, 1, c.before);
    // The result is the resolved column, -1 + 4 = 3, and it is the same whether the text was
    // written or kept.
    EXPECT_EQ(SetGridCell(&grid_, -1, 1, "7", c.keepTyped), 3);
    EXPECT_EQ(grid_.Cells(3, 1), c.after) << c.before << " keep " << c.keepTyped;
  }
  EXPECT_TRUE(presenter_.plainMessages.empty());
}

TEST_F(CellAccess, OutOfRangeWritesReportAndChangeNothing) {
  EXPECT_EQ(SetGridCell(&grid_, 1, 3, "x"), 1);
  // The resolved column is returned even when nothing is written: -6 + 4 = -2. The message names
  // this column and not the one asked for.
  EXPECT_EQ(SetGridCell(&grid_, -6, 0, "y"), -2);
  ASSERT_EQ(presenter_.plainMessages.size(), 2u);
  EXPECT_EQ(presenter_.plainMessages[0],
            "Setgridcell:Координаты ячейки row=3, col=1 , за границами таблицы <classgrid_7> maxrow=3, maxcol=4\n"
            " заданное значение <x>");
  EXPECT_EQ(presenter_.plainMessages[1],
            "Setgridcell:Координаты ячейки row=0, col=-2 , за границами таблицы <classgrid_7> maxrow=3, maxcol=4\n"
            " заданное значение <y>");
  EXPECT_EQ(grid_.RowCount(), 3) << "no row is added";
  EXPECT_EQ(grid_.ColCount(), 4);

  // A null grid reads as empty text, and writing to it must not crash.
  EXPECT_EQ(GetGridCell(nullptr, 0, 0), "");
  SetGridCell(nullptr, 0, 0, "z");

  // A races-table column the regatta kind lacks is quietly absent.
  presenter_.plainMessages.clear();
  EXPECT_EQ(GetGridCell(&grid_, RACE_COL_NONE, 1), "");
  SetGridCell(&grid_, RACE_COL_NONE, 1, "z");
  EXPECT_TRUE(presenter_.plainMessages.empty());
}

// Both numbers may be counted from the right: with 4 columns -1 means 3 and -4 means 0. So 3
// matches -1, and -1 matches itself, while 2 does not match -1.
TEST_F(CellAccess, ColumnMatchesAConstantCountedFromEitherEnd) {
  struct Case {
    int col, constant;
    bool matches;
  };
  // grid_ has 4 columns.
  const std::vector<Case> cases{
      {3, -1, true}, {0, -4, true}, {2, 2, true}, {2, -1, false}, {3, 3, true}, {-1, -1, true}, {1, -4, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ColumnMatches(&grid_, c.col, c.constant), c.matches) << c.col << " vs " << c.constant;
}

// Texts are trimmed before they are compared and stored, so the three spellings of A are one text.
// New texts are appended in row order, which is why a list that starts with B ends as B, A.
TEST_F(CellAccess, CollectColumnValuesUniqueOrNot) {
  TAdvStringGrid grid("g", 2, 5);  // one header row
  const std::vector<std::string> texts{"head", " A", "A ", "  A  ", "B"};
  for (int r = 0; r < 5; ++r) grid.SetCells(1, r, texts[r]);
  struct Case {
    std::vector<std::string> before;
    bool unique;
    std::vector<std::string> after;
  };
  const std::vector<Case> cases{
      {{}, true, {"A", "B"}},
      {{}, false, {"A", "A", "A", "B"}},
      {{"B"}, true, {"B", "A"}},
      {{"a"}, true, {"a", "A", "B"}},  // case counts
      {{"x", "x"}, true, {"x", "x", "A", "B"}},  // the list is not cleared nor deduplicated itself
  };
  for (const Case& c : cases) {
    // A copy, because the call appends to the list it is given.
    std::vector<std::string> list = c.before;
    // The result is not the number of texts added: it is 5 for each of these cases, whether one,
    // two or three were new.
    EXPECT_EQ(CollectColumnValues(&grid, &list, 1, c.unique), 5);
    EXPECT_EQ(list, c.after) << c.before.size() << " unique " << c.unique;
  }
}

TEST_F(CellAccess, CollectColumnValues) {
  TAdvStringGrid grid("g", 2, 5);
  grid.SetFixedFooters(1);
  const std::vector<std::string> texts{"head", " A", "A ", "", "A"};
  for (int r = 0; r < 5; ++r) grid.SetCells(1, r, texts[r]);

  std::vector<std::string> list{"A"};
  // The column is counted from the right here, so -1 is column 1. The list already holds A, which
  // leaves only the blank text to be added.
  EXPECT_EQ(CollectColumnValues(&grid, &list, -1, true), 5);
  EXPECT_EQ(list, (std::vector<std::string>{"A", ""})) << "held texts and repeats are skipped";
  list.clear();
  EXPECT_EQ(CollectColumnValues(&grid, &list, 1, false), 5);
  EXPECT_EQ(list, (std::vector<std::string>{"A", "A", "", "A"})) << "footer rows and blanks count";

  list.clear();
  // Column 2 is outside a grid of two columns, so the list stays empty. A missing list is accepted
  // as well, and a missing grid gives 0.
  EXPECT_EQ(CollectColumnValues(&grid, &list, 2, false), 2);
  EXPECT_EQ(CollectColumnValues(&grid, nullptr, 1, false), 2);
  EXPECT_EQ(CollectColumnValues(nullptr, &list, 1, false), 0);
  EXPECT_TRUE(list.empty());

  // The current row decides the text returned. It is "A " here and comes back trimmed, while the
  // list is filled from the whole column.
  grid.SetRow(2);
  EXPECT_EQ(CurrentCellWithColumnValues(&grid, &list, 1, true), "A");
  EXPECT_EQ(list, (std::vector<std::string>{"A", ""}));
  list.clear();
  EXPECT_EQ(CurrentCellWithColumnValues(&grid, &list, 2, true), "");
  EXPECT_EQ(CurrentCellWithColumnValues(&grid, &list, -1, true), "") << "not counted from the right";
  EXPECT_TRUE(list.empty());
}

// An entry needs some text in its identity cells. With the last argument true, the yacht cell has
// to be filled as well.
TEST_F(CellAccess, RowHasEntry) {
  TAdvStringGrid grid("classgrid_1", 12, 4);
  grid.SetCells(COL_COUNTRY, 1, "  ");
  // A cell that holds only the line delimiter counts as blank, like one of spaces.
  grid.SetCells(COL_SAIL, 1, WRAPDELIMITER);
  grid.SetCells(COL_FIO, 2, "Иванов");
  EXPECT_FALSE(RowHasEntry(grid, 1, false)) << "identity cells of blanks only";
  EXPECT_TRUE(RowHasEntry(grid, 2, false));

  grid.SetCells(COL_YACHT, 3, "Мечта");
  EXPECT_TRUE(RowHasEntry(grid, 3, true));
  EXPECT_FALSE(RowHasEntry(grid, 2, true)) << "a cruising row needs its yacht";

  // A grid too narrow for the identity: each column read outside it is
  // reported, as any read outside a grid is.
  TAdvStringGrid narrow("classgrid_2", 3, 2);
  presenter_.plainMessages.clear();
  EXPECT_FALSE(RowHasEntry(narrow, 1, false));
  EXPECT_EQ(presenter_.plainMessages.size(), 2u);
}

TEST_F(CellAccess, ClassGridAlignment) {
  // A cruising class grid grown to 35 columns: race groups of three columns
  // from column 8.
  TAdvStringGrid grid("classgrid_1", 35, 6);
  // With 6 rows this makes rows 0 and 1 headers, rows 2 to 4 data and row 5 the footer. The checks
  // below take row 3 for data.
  grid.SetFixedRows(2);
  grid.SetFixedFooters(1);
  ShowClassGrid(&grid, 3, 8, 20, 5);
  SetOffshore(true);

  auto align = [&](int row, int col) { return ClassCellAlign(&grid, row, col); };
  // With 35 columns, 34 is the last one and 31 the fourth from the right.
  EXPECT_EQ(align(3, 34), std::pair(taLeftJustify, vtaCenter)) << "COL_FLEET counted from the right";
  EXPECT_EQ(align(3, COL_FIO), std::pair(taLeftJustify, vtaCenter));
  EXPECT_EQ(align(3, COL_YACHT), std::pair(taLeftJustify, vtaCenter));
  EXPECT_EQ(align(3, 31), std::pair(taCenter, vtaCenter)) << "COL_KOF";
  // These are the last columns of the race groups: the first group starts at 8 and ends at 10, and
  // the next ones follow three columns apart up to 22.
  for (int c = 10; c <= 22; c += 3) EXPECT_EQ(align(3, c).first, taCenter) << c;
  EXPECT_EQ(align(5, COL_SAIL), std::pair(taCenter, vtaTop)) << "footer row";
  EXPECT_EQ(align(0, 34), std::pair(taCenter, vtaTop)) << "header row";

  SetOffshore(false);
  // The same column holds a coefficient in a cruising regatta and the coach in a sport one, so its
  // alignment depends on the regatta kind and not on the index alone.
  EXPECT_EQ(align(3, 31).first, taLeftJustify) << "COL_COACH in a sport regatta";
  EXPECT_EQ(align(3, COL_YACHT).first, taCenter) << "the bow number";
  EXPECT_EQ(align(3, COL_SAIL).first, taCenter);
  SetRotation(true);
  EXPECT_EQ(align(3, COL_SAIL).first, taLeftJustify) << "boat rotation";
  // The grid is local to this test, so it is taken out of use before it is destroyed.
  ShowClassGrid(nullptr);
}

TEST_F(CellAccess, OnlyDigitKeys) {
  struct Case {
    char key;
    char after;
  };
  // Besides the digits, backspace and delete pass so that the text can be edited. The characters
  // '/' and ':' stand just below '0' and just above '9', and test both ends of the range.
  const std::vector<Case> cases{{'0', '0'}, {'5', '5'}, {'9', '9'}, {'\b', '\b'}, {'\x7F', '\x7F'}, {'a', '\0'},
                                {'-', '\0'}, {',', '\0'}, {' ', '\0'}, {'/', '\0'}, {':', '\0'}, {'\xE0', '\0'}};
  for (const Case& c : cases) {
    // The cast through unsigned char prints the last key as 224, where a signed char would give a
    // negative number.
    EXPECT_EQ(OnlyDigitKey(c.key), c.after) << static_cast<int>(static_cast<unsigned char>(c.key));
  }
}

// A number read from a file and one the program works out show the same
// separator in one grid.
TEST(DecimalSeparator, TheOneInUseIsTheOneTheProgramWritesNumbersWith) {
  // Holds for whichever separator is set, as both sides are made with the current one.
  EXPECT_EQ("1" + DecimalPoint + "5", FloatToStrDigits(1, 1.5));
  EXPECT_EQ(NormalizeDecimalSeparator("1.5"), FloatToStrDigits(1, 1.5));
  EXPECT_EQ(NormalizeDecimalSeparator("1,5"), FloatToStrDigits(1, 1.5));
}

TEST(DecimalSeparator, EitherSeparatorBecomesTheLocaleOne) {
  // The separator is global. It is saved here and put back at the end, so that other tests see the
  // one they started with.
  const std::string saved = DecimalPoint;
  for (const std::string point : {",", "."}) {
    DecimalPoint = point;
    EXPECT_EQ(NormalizeDecimalSeparator("1.5"), "1" + point + "5");
    EXPECT_EQ(NormalizeDecimalSeparator("1,5"), "1" + point + "5");
    // Each separator is replaced on its own and none is dropped as a thousands mark. With a comma
    // set, "1.000,5" becomes "1,000,5".
    EXPECT_EQ(NormalizeDecimalSeparator("1.000,5"), "1" + point + "000" + point + "5");
    EXPECT_EQ(NormalizeDecimalSeparator("15"), "15");
    // A mark's own point is not a decimal separator.
    EXPECT_EQ(NormalizeDecimalSeparator("1" + NOT_OFF_TEXT), "1" + NOT_OFF_TEXT);
    // Both kinds of point in one text: the one in the number is replaced, while the one that
    // belongs to the mark stays.
    EXPECT_EQ(NormalizeDecimalSeparator("2.5" + NOT_OFF_TEXT), "2" + point + "5" + NOT_OFF_TEXT);
  }
  DecimalPoint = saved;
}
