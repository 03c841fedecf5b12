// The sailors window: keys, lock column, editors, hints, sort, row menu,
// find and replace and the close query.
#include "dictionaries/sailor_form.h"

#include <gtest/gtest.h>

#include "dictionaries/dictionary_sort.h"
#include "platform/grid_table.h"
#include "platform/key_codes.h"
#include "platform/scripted_presenter.h"
#include "scratch_folder.h"
#include "strict_presenter.h"

namespace {

// A saved dictionary of three sailors (the middle one locked), opened in
// the window.
struct SailorWindow {
  // The form is declared last and so destroyed first, while the presenter and the folder with its
  // file still exist.
  ScratchFolder scratch;
  ScriptedPresenter presenter;
  ScopedPresenter scoped{presenter};
  std::string path = scratch.Path("sailors.list");
  std::unique_ptr<TDicSailorsForm> form;
  SailorWindow() {
    FailOnUnscripted(presenter);
    {
      // The inner block ends this dictionary before the window opens, so what the window shows has
      // been read from the saved file.
      TSailorDictionary dic;
      dic.CreateSailorsDic(path);
      dic.SailorsGrid.SetRowCount(4);
      const char* names[] = {"Петров", "Иванов", "Сидоров"};
      const char* years[] = {"1990", "1985", "2001"};
      for (int r = 1; r <= 3; ++r) {
        dic.SailorsGrid.SetCells(dic.NameCol(), r, names[r - 1]);
        dic.SailorsGrid.SetCells(dic.YearCol(), r, years[r - 1]);
      }
      // The lock goes to row 2, Иванов. The sort tests follow it to see that a row moves as a
      // whole.
      dic.SailorsGrid.SetCells(dic.Column(scLock), 2, "1");
      dic.RenumberRows();
      EXPECT_TRUE(dic.SaveButtonClick());
    }
    form = std::make_unique<TDicSailorsForm>(path);
  }
  TAdvStringGrid& Grid() { return *form->SailorsGrid; }
  TSailorDictionary& Dic() { return *form->Dic; }
  // The column is looked up at each call, so this still finds the name after a column has been
  // dragged.
  std::string Name(int row) { return Grid().Cells(Dic().NameCol(), row); }
};

}  // namespace

TEST(SailorForm, CaptionNamesTheFileAndLoadingMarksNothing) {
  SailorWindow w;
  EXPECT_EQ(w.form->Caption, "Справочник яхтсменов;  " + w.path);
  EXPECT_FALSE(w.Dic().SailorsChanged);
  // No answer is queued for a question here; the window must agree to close by itself.
  EXPECT_TRUE(w.form->OnCloseQuery(mrCancel)) << "nothing changed: no question";
  EXPECT_EQ(w.Grid().Col(), w.Grid().FixedCols()) << "the keys start on a cell they can edit";
}

TEST(SailorForm, CtrlKeysInsertAndDeleteRowsAndMarkTheChange) {
  SailorWindow w;
  w.Grid().SetRow(2);
  w.Grid().SetCol(0);
  int key = kKeyInsert;
  w.form->SailorsGridKeyDown(key, ssCtrl);
  // The handler takes the key by reference and sets it to 0 when it has used it. A key it leaves
  // unchanged goes on to the grid.
  EXPECT_EQ(key, 0);
  EXPECT_EQ(w.Grid().RowCount(), 5);
  EXPECT_EQ(w.Grid().Row(), 2);
  EXPECT_EQ(w.Grid().Col(), w.Grid().FixedCols()) << "the first data cell is selected";
  EXPECT_EQ(w.Name(2), "");
  // The new row pushed the old rows 2 and 3 down to 3 and 4, and all were numbered again.
  EXPECT_EQ(w.Grid().Cells(0, 4), "4");
  EXPECT_TRUE(w.Dic().SailorsChanged);

  key = kKeyInsert;
  w.form->SailorsGridKeyDown(key, 0);
  EXPECT_EQ(key, kKeyInsert) << "Insert alone is left to the grid";

  // Cleared so that the delete has to set it again; otherwise the insert's mark would hide a
  // missing one.
  w.Dic().SailorsChanged = false;
  w.Grid().SetRow(4);
  key = kKeyDelete;
  w.form->SailorsGridKeyDown(key, ssCtrl);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(w.Grid().RowCount(), 4);
  EXPECT_EQ(w.Grid().Row(), 3) << "past the end: the last row";
  EXPECT_TRUE(w.Dic().SailorsChanged);

  // The only data row is emptied, not removed, and stays numbered 1.
  w.Grid().SetRowCount(2);
  w.Dic().SailorsChanged = false;
  w.Grid().SetRow(1);
  // The handler set the variable to 0 at the last call, so the key code is assigned anew.
  key = kKeyDelete;
  w.form->SailorsGridKeyDown(key, ssCtrl);
  EXPECT_EQ(w.Grid().RowCount(), 2);
  EXPECT_EQ(w.Name(1), "");
  EXPECT_EQ(w.Grid().Cells(0, 1), "1");
  EXPECT_TRUE(w.Dic().SailorsChanged);
}

TEST(SailorForm, DownAppendsFromTheGridButNotFromADropDown) {
  SailorWindow w;
  w.Grid().SetRow(3);
  int key = kKeyDown;
  // A Down pressed in an open drop-down moves through its list, so even on the last row it must
  // not add a sailor.
  w.form->SailorsGridKeyDown(key, 0, /*fromGrid=*/false);
  EXPECT_EQ(w.Grid().RowCount(), 4);
  w.form->SailorsGridKeyDown(key, 0, /*fromGrid=*/true);
  EXPECT_EQ(w.Grid().RowCount(), 5);
  // The selection follows into the appended row, from 3 to 4.
  EXPECT_EQ(w.Grid().Row(), 4);
  EXPECT_EQ(w.Grid().Cells(0, 4), "4");
  w.Grid().SetRow(1);
  w.form->SailorsGridKeyDown(key, 0);
  EXPECT_EQ(w.Grid().RowCount(), 5) << "only the last row appends";
}

TEST(SailorForm, LockClickTogglesItsTextFaceAndHint) {
  SailorWindow w;
  TAdvStringGrid& g = w.Grid();
  const int lock = w.Dic().Column(scLock);
  // Passes the stored text through the display handler, so a test can compare what is kept (1, 0
  // or empty) with what is shown.
  auto shown = [&](int row) {
    std::string text = g.Cells(lock, row);
    g.OnGetDisplText(&g, lock, row, text);
    return text;
  };
  auto hint = [&](int row) {
    std::string text;
    // Mind the order of the arguments: the hint handler takes the row before the column, the
    // display handler above the column before the row.
    g.OnGridHint(&g, row, lock, text);
    return text;
  };
  EXPECT_EQ(hint(0), "Клик на ячейке переключает признак обновления данных при загрузке");
  EXPECT_EQ(shown(1), " ");
  EXPECT_EQ(hint(1), "Эта строка  будет обновлена при загрузке данных в справочник");

  w.form->SailorsGridClickCell(1, lock);
  EXPECT_EQ(g.Cells(lock, 1), "1");
  EXPECT_EQ(shown(1), "Не обновлять!");
  EXPECT_EQ(hint(1), "Эта строка НЕ будет обновлена при загрузке данных в справочник");
  EXPECT_TRUE(w.form->RowSelectMode());
  EXPECT_TRUE(w.Dic().SailorsChanged) << "a lock is data: quitting must not lose it unasked";

  w.form->SailorsGridClickCell(1, lock);
  // Unlocking stores 0, not the empty text the cell began with. Both are shown as a blank and both
  // leave the row open to updates.
  EXPECT_EQ(g.Cells(lock, 1), "0");
  EXPECT_EQ(shown(1), " ");

  std::string other;
  g.OnGridHint(&g, 1, w.Dic().NameCol(), other);
  EXPECT_EQ(other, "") << "hints only over the lock column";

  // Enter ends the row selection on the first data column; a click in a
  // data column ends it too.
  int key = kKeyEnter;
  w.form->SailorsGridKeyDown(key, 0);
  EXPECT_FALSE(w.form->RowSelectMode());
  EXPECT_EQ(g.Col(), g.FixedCols());
  w.form->SailorsGridClickCell(2, 0);
  EXPECT_TRUE(w.form->RowSelectMode());
  // Row 2 was locked when the file was written, so a click that toggled would show here as 0.
  EXPECT_EQ(g.Cells(lock, 2), "1") << "the NN column selects the row without toggling";
  w.form->SailorsGridClickCell(2, 5);
  EXPECT_FALSE(w.form->RowSelectMode());
  EXPECT_EQ(g.Col(), 5);
}

TEST(SailorForm, EditorsAlignmentAndSortStyles) {
  SailorWindow w;
  TAdvStringGrid& g = w.Grid();
  struct Case {
    SailorColumn column;
    TEditorType type;
    std::string firstItem;
  };
  // The drop-down columns come first on purpose: when ФиО is asked for, the list of the column
  // before is still in the grid and must be cleared. An empty `firstItem` means that the first
  // entry is not compared.
  for (const Case& c : {Case{scSex, edComboEdit, "м"}, Case{scRank, edComboEdit, ""},
                        Case{scQualification, edComboEdit, ""}, Case{scPosition, edComboEdit, ""},
                        Case{scName, edNormal, ""}, Case{scTown, edNormal, ""}}) {
    TEditorType type = edNormal;
    g.OnGetEditorType(&g, w.Dic().Column(c.column), 1, type);
    EXPECT_EQ(type, c.type) << c.column;
    EXPECT_EQ(g.ComboStrings().empty(), c.type == edNormal) << c.column << ": a plain editor takes no list left over";
    if (!c.firstItem.empty()) {
      EXPECT_EQ(g.ComboStrings().front(), c.firstItem);
    }
  }
  // The handler writes to its last argument, so it needs an object even though the result is not
  // used; the temporary lives until the call ends. The call is needed because the plain columns at
  // the end of the loop emptied the list.
  g.OnGetEditorType(&g, w.Dic().Column(scSex), 1, *std::make_unique<TEditorType>(edNormal));
  EXPECT_EQ(g.ComboStrings(), (std::vector<std::string>{"м", "ж", "ю", "д"}));

  for (const auto& [column, row, expected] :
       {std::tuple{scYear, 1, taCenter}, std::tuple{scRank, 2, taCenter}, std::tuple{scSex, 3, taCenter},
        std::tuple{scName, 0, taCenter}, std::tuple{scName, 1, taLeftJustify}, std::tuple{scTown, 2, taLeftJustify}}) {
    // Both start with values that are not expected, so a handler that leaves the alignment
    // untouched fails. Row 0 is the header, centered even over a column whose data is
    // left-aligned.
    TAlignment align = taRightJustify;
    TVAlignment valign = vtaTop;
    g.OnGetAlignment(&g, row, w.Dic().Column(column), align, valign);
    EXPECT_EQ(align, expected) << column << "/" << row;
  }
}

// Rows move whole (locks with their sailors), NN is renumbered, rows equal
// in the clicked column follow the columns to its right, and a second click
// reverses the order.
TEST(SailorForm, SortMovesWholeRowsAndBreaksTiesToTheRight) {
  SailorWindow w;
  TAdvStringGrid& g = w.Grid();
  g.SetCells(w.Dic().NameCol(), 3, "Иванов");  // two Ивановs, years 1985 and 2001
  g.ClickSort(w.Dic().NameCol());
  EXPECT_EQ(w.Name(1), "Иванов");
  // Between ФиО and Год stand ID ВФПС and Пол, empty in all rows, so the tie passes over them and
  // is decided by the year: 1985 before 2001.
  EXPECT_EQ(g.Cells(w.Dic().YearCol(), 1), "1985");
  EXPECT_EQ(g.Cells(w.Dic().YearCol(), 2), "2001");
  EXPECT_EQ(w.Name(3), "Петров");
  EXPECT_EQ(g.Cells(w.Dic().Column(scLock), 1), "1") << "the lock went with its sailor";
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.Cells(0, r), std::to_string(r));
  EXPECT_TRUE(w.Dic().SailorsChanged);

  g.ClickSort(w.Dic().NameCol());
  EXPECT_EQ(w.Name(1), "Петров");
  EXPECT_EQ(g.Cells(w.Dic().YearCol(), 2), "2001") << "descending reverses the ties as well";
  EXPECT_EQ(g.Cells(w.Dic().YearCol(), 3), "1985");
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.Cells(0, r), std::to_string(r));
}

TEST(SailorForm, RowMenuNamesTheRowAndDeletesWithoutAsking) {
  SailorWindow w;
  // Row 0 is the header, which cannot be deleted, so the menu item is disabled there and enabled
  // again by the next click on a sailor.
  w.form->SailorsGridRightClickCell(0, 3);
  EXPECT_FALSE(w.form->SailorsGridDeleteRow->Enabled);
  w.form->SailorsGridRightClickCell(2, 4);
  EXPECT_TRUE(w.form->SailorsGridDeleteRow->Enabled);
  EXPECT_EQ(w.form->SailorsGridDeleteRow->Caption, "Удалить строку <Иванов ...>");
  EXPECT_EQ(w.Grid().Row(), 2);
  EXPECT_EQ(w.Grid().Col(), 4);
  w.Grid().SetCells(w.Dic().NameCol(), 3, "");
  w.form->SailorsGridRightClickCell(3, 4);
  EXPECT_EQ(w.form->SailorsGridDeleteRow->Caption, "Удалить строку < ...>");

  // The last right click left row 3 current. Moving to row 2 shows that the delete goes by the
  // current row: Иванов goes and the nameless row 3 moves up, so Name(2) is empty. Deleting row 3
  // would have left Иванов there.
  w.Grid().SetRow(2);
  w.form->SailorsGridDeleteRow->Click();
  EXPECT_EQ(w.Grid().RowCount(), 3);
  EXPECT_EQ(w.Name(2), "");
  w.form->SailorsGridInsertRow->Click();
  EXPECT_EQ(w.Grid().RowCount(), 4);
  EXPECT_EQ(w.Grid().Cells(0, 3), "3");
}

TEST(SailorForm, CloseQueryAsksAndYesReloadsTheFile) {
  SailorWindow w;
  // Writing a cell is enough to mark the dictionary changed, so the close has to ask.
  w.Grid().SetCells(w.Dic().NameCol(), 1, "Дельта");
  w.presenter.AnswerMessage(mrCancel);
  EXPECT_FALSE(w.form->OnCloseQuery(mrCancel));
  EXPECT_EQ(w.presenter.messages.back().text, "Закрыть справочник с потерей всех изменений ?");
  EXPECT_EQ(w.Name(1), "Дельта");
  w.presenter.AnswerMessage(mrYes);
  // A Yes reads the file again as well as letting the window close. Without that the dropped edit
  // would still be in the grid when the same form is shown again.
  EXPECT_TRUE(w.form->OnCloseQuery(mrCancel));
  EXPECT_EQ(w.Name(1), "Петров");
  EXPECT_FALSE(w.Dic().SailorsChanged);
  EXPECT_TRUE(w.form->OnCloseQuery(mrCancel)) << "reopened and closed without edits: no question";
}

TEST(SailorForm, FindAndReplaceOpenTheSearchOnTheGrid) {
  SailorWindow w;
  std::vector<std::pair<TAdvStringGrid*, bool>> opened;
  // The hook is shared state outside the form, and this lambda holds a reference to the local
  // list. It must be reset before the test ends, or a later search would write to a list that is
  // gone.
  DictionarySearchHook() = [&opened](TMainForm*, TAdvStringGrid& grid, bool replace) {
    opened.emplace_back(&grid, replace);
  };
  w.form->FindButton->Click();
  w.form->ReplaceButton->Click();
  DictionarySearchHook() = nullptr;
  // With no hook set the button must do nothing, so the list keeps its two entries.
  w.form->FindButton->Click();
  EXPECT_EQ(opened, (std::vector<std::pair<TAdvStringGrid*, bool>>{{&w.Grid(), false}, {&w.Grid(), true}}));
}

// A data column dragged elsewhere is still found by its header: the getters
// read it, the dictionary is marked changed, and the saved file keeps the
// new order, which the next load finds again. The fixed columns stay.
TEST(SailorForm, MovedColumnsAreFoundByTheirHeadersAndSavedInTheirNewOrder) {
  SailorWindow w;
  // In the standard order these are 2 and 5, and the last column is 14. Taking ФиО out of place 2
  // moves the columns after it one to the left, so Год is then found at 4.
  const int name = w.Dic().NameCol(), year = w.Dic().YearCol();
  const int last = w.Grid().ColCount() - 1;
  ASSERT_TRUE(w.Grid().DragCol(name, last));
  EXPECT_EQ(w.Dic().NameCol(), last);
  EXPECT_EQ(w.Dic().YearCol(), year - 1);
  EXPECT_EQ(w.Name(1), "Петров");
  std::vector<std::string> names;
  w.Dic().GetNames(&names);
  EXPECT_EQ(names, (std::vector<std::string>{"Петров", "Иванов", "Сидоров"}));
  EXPECT_TRUE(w.Dic().SailorsChanged);
  EXPECT_FALSE(w.Grid().DragCol(w.Dic().Column(scLock), last)) << "the lock column is fixed";

  ASSERT_TRUE(w.Dic().SaveButtonClick());
  // A separate dictionary reads the file, so its columns can be found only from the saved header,
  // not from the window's memory.
  TSailorDictionary reread;
  reread.CreateSailorsDic(w.path);
  EXPECT_EQ(reread.NameCol(), last);
  EXPECT_EQ(reread.SailorsGrid.Cells(reread.NameCol(), 2), "Иванов");
  EXPECT_EQ(reread.SailorsGrid.Cells(reread.YearCol(), 2), "1985");
}

// From the keyboard alone: F9 sorts by the current column as its header
// click does, and Ctrl+L turns the current row's lock over. Other
// modifiers, and keys of a drop-down editor, do neither.
TEST(SailorForm, KeyboardSortsByTheCurrentColumnAndTurnsTheLock) {
  SailorWindow w;
  TAdvStringGrid& g = w.Grid();
  const int lock = w.Dic().Column(scLock);
  g.SetRow(1);
  g.SetCol(w.Dic().NameCol());
  int key = kDictionarySortKey;
  w.form->SailorsGridKeyDown(key, 0);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(w.Name(1), "Иванов");
  EXPECT_EQ(w.Name(3), "Сидоров");
  EXPECT_EQ(g.Cells(lock, 1), "1") << "the lock went with its sailor";
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.Cells(0, r), std::to_string(r));
  // The handler has set the key to 0, so each call assigns it again; the assignment yields the
  // variable itself, which the reference parameter needs.
  w.form->SailorsGridKeyDown(key = kDictionarySortKey, 0);
  EXPECT_EQ(w.Name(1), "Сидоров") << "a second press turns the order";
  // Neither this call nor the next may sort: one more turn of the order would put Иванов back in
  // row 1.
  w.form->SailorsGridKeyDown(key = kDictionarySortKey, ssShift);
  w.form->SailorsGridKeyDown(key = kDictionarySortKey, 0, false);
  EXPECT_EQ(w.Name(1), "Сидоров");

  w.Dic().SailorsChanged = false;
  g.SetRow(1);
  // After the sorts row 1 is Сидоров, whose lock cell is still empty, so the first press gives 1
  // and the second 0.
  w.form->SailorsGridKeyDown(key = 'L', ssCtrl);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(g.Cells(lock, 1), "1");
  EXPECT_TRUE(w.Dic().SailorsChanged);
  w.form->SailorsGridKeyDown(key = 'L', ssCtrl);
  EXPECT_EQ(g.Cells(lock, 1), "0");
  w.form->SailorsGridKeyDown(key = 'L', 0);
  w.form->SailorsGridKeyDown(key = 'L', ssCtrl, false);
  EXPECT_EQ(g.Cells(lock, 1), "0") << "a plain L is typed, and a drop-down's keys lock nothing";
  EXPECT_EQ(w.Name(1), "Сидоров");
}
