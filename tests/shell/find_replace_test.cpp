// Find and replace over the class grids and a dictionary's grid.
#include "class_grid_fixture.h"
#include "core/class_columns.h"
#include "platform/grid_table.h"
#include "shell/find_replace.h"

namespace {

// Runs the search dialog over two class grids and over a separate dictionary grid. TwoClasses
// builds the regatta and points the dialog at the main form and the grid in view, so it comes
// before any search; Look then fills in the texts, the case option and the scope. The tests call
// the button handlers directly and read the outcome from Found, LastFound, SearchGrid and the
// caption. Searches started from a grid instead open a modal dialog, which a queued answer
// operates.
class FindReplaceTest : public ClassGridTest {
 protected:
  TSearchForm search;
  TAdvStringGrid* first = nullptr;
  TAdvStringGrid* second = nullptr;

  // Two classes; "Петров" in the first, "петров" and "Петров" in the second.
  void TwoClasses() {
    NewRegatta(REGATTA_KIND_SPORT);
    first = AddClass("Лазер");
    SetEntry(first, 0, "RUS", "1", "", "Иванов");
    SetEntry(first, 1, "RUS", "2", "", "Петров");
    second = AddClass("Финн");
    SetEntry(second, 0, "RUS", "3", "", "петров");
    SetEntry(second, 1, "UKR", "4", "", "Петров Петров");
    ASSERT_TRUE(SelectClass("Лазер"));
    search.Main = &form;
    // Taken after the first class is selected, so an all-classes search starts there and still has
    // the second class ahead of it.
    search.SearchGrid = ShownClassGrid();
    search.PanelReplace->Visible = true;
    search.PanelWhere->Visible = true;
  }
  void Look(const std::string& text, bool matchCase, TRadioButton* scope) {
    search.FindTextBox->SetText(text);
    search.ReplaceTextBox->SetText("Сидоров");
    search.FindCaseSensitive->SetChecked(matchCase);
    scope->SetChecked(true);
  }
};

TEST_F(FindReplaceTest, FindWalksEveryClassInTheAllClassesScope) {
  TwoClasses();
  Look("Петров", true, search.FindInAllTables);
  search.FindButtonClick();
  ASSERT_TRUE(search.Found);
  EXPECT_EQ(search.SearchGrid, first);
  EXPECT_EQ(search.LastFound, (TPoint{COL_FIO, first->FixedRows() + 1}));
  EXPECT_EQ(search.Caption, "Найдено  [Петров] (4:" + std::to_string(first->FixedRows() + 1) + ")");
  search.NextButtonClick();
  ASSERT_TRUE(search.Found);  // on to the next class, past the lower-case name
  EXPECT_EQ(search.SearchGrid, second);
  EXPECT_EQ(search.LastFound, (TPoint{COL_FIO, second->FixedRows() + 1}));
  // "Петров Петров" holds the text twice but counts as one find, so the next step already ends the
  // search.
  search.NextButtonClick();
  EXPECT_FALSE(search.Found);
  EXPECT_EQ(search.Caption, "Больше не найдено [Петров]");
  EXPECT_EQ(search.PanelBottom->Color, clRed);
}

TEST_F(FindReplaceTest, ReplaceAllFollowsTheCaseOptionAcrossClasses) {
  struct Case {
    bool matchCase;
    std::string secondFirstRow, secondLastRow;
    // Changed cells are counted, not occurrences. With case matched, one cell changes in each
    // class, giving 2 although "Петров Петров" has two hits; with case ignored, "петров" makes it
    // 3.
    int count;
  } cases[] = {
      {true, "петров", "Сидоров Сидоров", 2},
      {false, "Сидоров", "Сидоров Сидоров", 3},
  };
  for (const Case& c : cases) {
    // The grids are built anew for each case, because the previous pass has already replaced the
    // names in them.
    TwoClasses();
    Look("Петров", c.matchCase, search.FindInAllTables);
    presenter.plainMessages.clear();
    search.ReplaceAllClick();
    EXPECT_EQ(first->Cells(COL_FIO, first->FixedRows() + 1), "Сидоров");
    EXPECT_EQ(second->Cells(COL_FIO, second->FixedRows()), c.secondFirstRow);
    EXPECT_EQ(second->Cells(COL_FIO, second->FixedRows() + 1), c.secondLastRow);
    ASSERT_EQ(presenter.plainMessages.size(), 1u);
    EXPECT_EQ(presenter.plainMessages[0], "Сделано " + std::to_string(c.count) + " замен");
    EXPECT_TRUE(IsChanged());
  }
}

TEST_F(FindReplaceTest, ScopesLimitTheSearch) {
  TwoClasses();
  SelectClass("Финн");
  // The dialog keeps its own grid pointer, so the test moves it along with the selected class.
  search.SearchGrid = second;
  struct Case {
    TRadioButton* scope;
    int col, row;  // where the search begins
    int found;     // matches
  } cases[] = {
      {search.FindInCurrentTable, COL_COUNTRY, second->FixedRows(), 2},
      {search.FindInCurrentColumn, COL_FIO, second->FixedRows(), 2},
      {search.FindInCurrentColumn, COL_SAIL, second->FixedRows(), 0},
      {search.FindInCurrentRow, COL_SAIL, second->FixedRows() + 1, 1},
  };
  for (const Case& c : cases) {
    // An upper-case search text with case ignored has to match both "петров" and "Петров Петров",
    // which also exercises case folding of Cyrillic letters.
    Look("ПЕТРОВ", false, c.scope);
    // The column and row scopes take their limits from the grid's cursor, so it is placed before
    // the search starts.
    second->SetCol(c.col);
    second->SetRow(c.row);
    int found = 0;
    search.FindButtonClick();
    // The cap of 10 turns a search that never ends into a failed count instead of a hanging test.
    while (search.Found && found < 10) {
      ++found;
      if (c.scope == search.FindInCurrentColumn) {
        EXPECT_EQ(search.LastFound.X, c.col);
      }
      if (c.scope == search.FindInCurrentRow) {
        EXPECT_EQ(search.LastFound.Y, c.row);
      }
      search.NextButtonClick();
    }
    EXPECT_EQ(found, c.found);
  }
  // The whole-cell option.
  Look("петров", false, search.FindInCurrentTable);
  search.FindMatchFull->SetChecked(true);
  search.FindButtonClick();
  EXPECT_EQ(search.LastFound, (TPoint{COL_FIO, second->FixedRows()}));
}

TEST_F(FindReplaceTest, HiddenColumnsAreSkippedAndNoMatchSaysSo) {
  TwoClasses();
  // A width of 0 is what hides the column; its text stays in the cells and must survive the
  // replacement untouched.
  first->SetColWidths(COL_FIO, 0);
  Look("Петров", true, search.FindInCurrentTable);
  presenter.plainMessages.clear();
  search.ReplaceAllClick();
  // The lack of a match is told in the caption alone, without a message box.
  EXPECT_TRUE(presenter.plainMessages.empty());
  EXPECT_EQ(search.Caption, "Не найдено [Петров]");
  EXPECT_EQ(first->Cells(COL_FIO, first->FixedRows() + 1), "Петров");
}

TEST_F(FindReplaceTest, DictionarySearchLeavesTheMainWindowViewAlone) {
  TwoClasses();
  SetShortLinesButtonDown(true);
  SetShortLines(true);
  TAdvStringGrid dictionary("SailorsGrid", 2, 3);
  dictionary.SetCells(1, 1, "Петров");
  presenter.AnswerModal([](TForm& f) {
    // The fixture's own search member takes no part here: the script works on the form that
    // OpenSearchInGrid shows.
    auto& s = static_cast<TSearchForm&>(f);
    s.FindTextBox->SetText("Петров");
    s.FindButtonClick();
    EXPECT_TRUE(s.Found);
    return mrCancel;
  });
  OpenSearchInGrid(&form, dictionary, false);
  EXPECT_TRUE(ShortLinesButtonDown());
  EXPECT_TRUE(ShortLines());
  EXPECT_TRUE(SearchForm().PanelWhere->Visible);  // ready for the main window again
}

// A replacement in a dictionary's grid marks the regatta of the dictionary
// window changed, whichever form the program made last (a second form alive
// used to be marked instead).
TEST_F(FindReplaceTest, ADictionaryReplacementMarksItsOwnRegattaWithASecondFormAlive) {
  TwoClasses();
  TAdvStringGrid dictionary("SailorsGrid", 2, 3);
  dictionary.SetCells(1, 1, "Петров");
  presenter.AnswerModal([](TForm& f) {
    auto& s = static_cast<TSearchForm&>(f);
    s.FindTextBox->SetText("Петров");
    s.ReplaceTextBox->SetText("Сидоров");
    // The find comes first to give the replacement a match to act on, the cell at column 1, row 1.
    s.FindButtonClick();
    s.ReplaceButtonClick();
    return mrCancel;
  });
  // Building the classes may leave the regatta marked as changed. Clearing the mark here lets the
  // last check prove that the replacement set it.
  SetChanged(false);
  EXPECT_FALSE(MarksASecondFormChanged([&] { OpenSearchInGrid(&form, dictionary, true); }));
  EXPECT_EQ(dictionary.Cells(1, 1), "Сидоров");
  EXPECT_TRUE(IsChanged());
}

TEST_F(FindReplaceTest, TypingOnAClassGridOpensTheDialogWithTheCharacter) {
  TwoClasses();
  std::string seenText;
  // Both flags start opposite to the expected values, so a script that never ran would fail the
  // checks.
  bool replaceShown = true, caretAtEnd = false;
  presenter.AnswerModal([&](TForm& f) {
    auto& s = static_cast<TSearchForm&>(f);
    seenText = s.FindTextBox->Text();
    replaceShown = s.PanelReplace->Visible;
    caretAtEnd = s.CaretAtEnd;
    return mrCancel;
  });
  char key = 'П';
  ClassGridKeyPress(first, key);
  EXPECT_EQ(seenText, "П");
  EXPECT_FALSE(replaceShown);
  EXPECT_TRUE(caretAtEnd);

  presenter.AnswerModal([&](TForm& f) {
    replaceShown = static_cast<TSearchForm&>(f).PanelReplace->Visible;
    return mrCancel;
  });
  key = 8;  // Backspace / Ctrl+H
  ClassGridKeyPress(first, key);
  EXPECT_TRUE(replaceShown);
  key = ' ';
  // A space must not open the dialog, so the number of forms shown is compared before and after
  // the key.
  const size_t shown = presenter.modalForms.size();
  ClassGridKeyPress(first, key);
  EXPECT_EQ(presenter.modalForms.size(), shown);
}

}  // namespace
