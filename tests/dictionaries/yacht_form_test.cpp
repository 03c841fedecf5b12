// The yacht window: keys, row menu, sort, close query and select mode.
#include "dictionaries/yacht_form.h"

#include <gtest/gtest.h>

#include "dictionaries/dictionary_sort.h"
#include "dictionaries/dictionary_test_files.h"
#include "platform/grid_table.h"
#include "platform/key_codes.h"
#include "platform/scripted_presenter.h"
#include "scratch_folder.h"
#include "strict_presenter.h"

namespace {

// The window under test on a scratch file of three yachts. Rows 0 and 1 are headers, so Альфа with
// sail 100 stands in row 2, Бета with 101 in row 3 and Гамма with 102 in row 4. The form is
// declared last, so it is destroyed before the presenter and the folder it was built on.
struct YachtWindow {
  ScratchFolder scratch;
  ScriptedPresenter presenter;
  ScopedPresenter scoped{presenter};
  std::string path = scratch.Path("offshore.list");
  std::unique_ptr<TDicYachtForm> form;
  YachtWindow() {
    // Set before the form is made, so that a question asked while the file loads would be caught
    // too.
    FailOnUnscripted(presenter);
    WriteThreeYachts(path);
    form = std::make_unique<TDicYachtForm>(path);
  }
  TAdvStringGrid& Grid() { return *form->YachtsGrid; }
};

}  // namespace

// Covers the order the grid sort relies on: numbers by value, then the empty text, then the other
// texts, where "nan" counts as a text.
TEST(YachtForm, RawCompareIsAStrictWeakOrderWithNumbersFirst) {
  std::vector<std::string> cells{"abc", "", "10", "1.5", "1.0", "1", "nan", "-2", "Abc"};
  // The sort is stable and "1.0" comes before "1" in the input. The expected "1", "1.0" therefore
  // shows that equal values are still told apart and not left as ties.
  std::stable_sort(cells.begin(), cells.end(),
                   [](const std::string& a, const std::string& b) { return DictionaryRawCompare(a, b) < 0; });
  EXPECT_EQ(cells, (std::vector<std::string>{"-2", "1", "1.0", "1.5", "10", "", "Abc", "abc", "nan"}));
  // Swapping the arguments must turn the sign for each pair. A cell paired with itself must give
  // 0, the only number equal to its own negative.
  for (const auto& a : cells)
    for (const auto& b : cells) EXPECT_EQ(DictionaryRawCompare(a, b), -DictionaryRawCompare(b, a)) << a << "/" << b;
}

TEST(YachtForm, KeysInsertAndDeleteRowsAndMarkTheChange) {
  YachtWindow w;
  EXPECT_FALSE(w.form->Dic->YachtsChanged) << "loading marks nothing";
  // The new row is put in at the current row, so Бета moves from row 3 to row 4 and the blank row
  // takes its place.
  w.Grid().SetRow(3);
  int key = kKeyInsert;
  w.form->YachtsGridKeyDown(key, ssCtrl);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(w.Grid().RowCount(), 6);
  EXPECT_EQ(w.Grid().Cells(w.form->Dic->NameCol(), 3), "");
  // The rows are numbered again after the insertion: row 5 less the two header rows, counted from
  // 1, gives 4.
  EXPECT_EQ(w.Grid().Cells(0, 5), "4");
  EXPECT_TRUE(w.form->Dic->YachtsChanged);

  w.form->Dic->YachtsChanged = false;
  // The current row is still the blank one, so deleting it brings Бета back to row 3.
  w.form->YachtsGridDeleteRowClick();  // the menu marks the change as well
  EXPECT_TRUE(w.form->Dic->YachtsChanged);
  EXPECT_EQ(w.Grid().Cells(w.form->Dic->NameCol(), 3), "Бета");

  w.Grid().SetRowCount(3);  // the only data row is emptied, not removed
  // The handler set the key to 0 when it used it, so the variable has to be filled again before
  // the next press.
  key = kKeyDelete;
  w.form->YachtsGridKeyDown(key, ssCtrl);
  EXPECT_EQ(w.Grid().RowCount(), 3);
  EXPECT_EQ(w.Grid().Cells(w.form->Dic->NameCol(), 2), "");
}

TEST(YachtForm, CloseQueryAsksAndYesDropsTheChanges) {
  YachtWindow w;
  EXPECT_TRUE(w.form->OnCloseQuery(mrCancel)) << "nothing changed: no question";
  // Writing a cell is enough to mark the change. Tests that look for a later mark therefore clear
  // the flag by hand after filling cells.
  w.Grid().SetCells(w.form->Dic->NameCol(), 2, "Дельта");
  EXPECT_TRUE(w.form->Dic->YachtsChanged);
  w.presenter.AnswerMessage(mrCancel);
  EXPECT_FALSE(w.form->OnCloseQuery(mrCancel));
  EXPECT_EQ(w.Grid().Cells(w.form->Dic->NameCol(), 2), "Дельта");
  // Yes reads the list from the file again, which is why the name returns to Альфа and the flag is
  // down for the last query.
  w.presenter.AnswerMessage(mrYes);
  EXPECT_TRUE(w.form->OnCloseQuery(mrCancel));
  EXPECT_EQ(w.Grid().Cells(w.form->Dic->NameCol(), 2), "Альфа");
  EXPECT_FALSE(w.form->Dic->YachtsChanged);
  EXPECT_TRUE(w.form->OnCloseQuery(mrCancel));
}

TEST(YachtForm, SelectModePicksTheFoundOrFirstYacht) {
  YachtWindow w;
  w.Grid().SetCells(w.form->Dic->NameCol(), 2, "changed");  // select mode never asks
  w.form->Select->SetChecked(true);
  // Sail 101 belongs to Бета, so showing the form moves to row 3 and fills the other edits from
  // that row.
  w.form->Dic->Edit("YachtSail") = "101";
  w.form->FormShow();
  EXPECT_TRUE(w.form->AcceptButton->Visible);
  EXPECT_EQ(w.Grid().Row(), 3);
  EXPECT_EQ(w.form->Dic->Edit("YachtName"), "Бета");

  int key = kKeyEnter;
  w.form->YachtsGridKeyDown(key, ssCtrl);
  EXPECT_EQ(w.form->ModalResult, mrOk);
  EXPECT_TRUE(w.form->OnCloseQuery(mrOk));

  // The result of the first pick would otherwise remain, and the last check of this test needs to
  // see 0.
  w.form->ModalResult = 0;
  // No row has sail 999, so the first data row is taken and its sail 100 replaces the text
  // searched for.
  w.form->Dic->Edit("YachtSail") = "999";
  w.form->FormShow();
  EXPECT_EQ(w.Grid().Row(), 2);
  EXPECT_EQ(w.form->Dic->Edit("YachtSail"), "100");

  w.form->Select->SetChecked(false);
  w.Grid().SetCol(1);
  w.form->FormShow();
  EXPECT_FALSE(w.form->AcceptButton->Visible);
  EXPECT_EQ(w.Grid().Col(), w.Grid().FixedCols()) << "the keys start on a cell they can edit";
  w.form->YachtsGridKeyDown(key = kKeyEnter, ssCtrl);
  EXPECT_EQ(w.form->ModalResult, 0) << "Ctrl+Enter picks nothing in edit mode";
}

// A yacht dragged elsewhere by the scorer: the rows are numbered again,
// the change is marked, and the file keeps the new order. Header rows do
// not move; in select mode the exchange edits still hold the current yacht.
TEST(YachtForm, DraggedRowsAreRenumberedMarkedAndSavedInTheirNewOrder) {
  YachtWindow w;
  // Gives each data row as its number and name, so one comparison checks both the order and the
  // renumbering.
  const auto names = [](TDicYachtForm& form) {
    std::vector<std::string> out;
    for (int r = form.YachtsGrid->FirstDataRow(); r <= form.YachtsGrid->LastDataRow(); ++r)
      out.push_back(form.YachtsGrid->Cells(0, r) + " " + form.YachtsGrid->Cells(form.Dic->NameCol(), r));
    return out;
  };
  // Row 1 is a header: it can neither be dragged nor be the target, and a refused drag must not
  // mark a change.
  EXPECT_FALSE(w.Grid().DragRow(1, 3));
  EXPECT_FALSE(w.Grid().DragRow(3, 1));
  EXPECT_FALSE(w.form->Dic->YachtsChanged);

  w.form->Select->SetChecked(true);
  w.form->Dic->Edit("YachtSail") = "101";
  w.form->FormShow();
  ASSERT_EQ(w.Grid().Row(), 3);
  // Альфа goes from row 2 to row 4 and the two others move up. The current yacht Бета is then in
  // row 2, and the selection has to follow it there.
  ASSERT_TRUE(w.Grid().DragRow(2, 4));
  EXPECT_EQ(names(*w.form), (std::vector<std::string>{"1 Бета", "2 Гамма", "3 Альфа"}));
  EXPECT_TRUE(w.form->Dic->YachtsChanged);
  EXPECT_EQ(w.Grid().Cells(w.form->Dic->NameCol(), w.Grid().Row()), "Бета");
  EXPECT_EQ(w.form->Dic->Edit("YachtName"), "Бета");

  ASSERT_TRUE(w.form->Dic->SaveButtonClick());
  // A second form on the same path reads the saved file, so the order checked is the stored one
  // and not that of the first grid.
  TDicYachtForm again(w.path);
  EXPECT_EQ(names(again), (std::vector<std::string>{"1 Бета", "2 Гамма", "3 Альфа"}));
}

// F9 sorts by the current column from the keyboard, as its header click
// does: numbers first, then texts; a second press turns the order.
TEST(YachtForm, F9SortsByTheCurrentColumn) {
  YachtWindow w;
  const int year = w.form->Dic->Col[ycYear];
  w.Grid().SetCells(year, 2, "2005");
  w.Grid().SetCells(year, 3, "н/д");
  w.Grid().SetCells(year, 4, "1999");
  // Filling the years marked a change, so the flag is cleared to let the sort show its own mark.
  w.form->Dic->YachtsChanged = false;
  w.Grid().SetRow(2);
  w.Grid().SetCol(year);
  int key = kDictionarySortKey;
  w.form->YachtsGridKeyDown(key, 0);
  EXPECT_EQ(key, 0);
  const auto name = [&w](int row) { return w.Grid().Cells(w.form->Dic->NameCol(), row); };
  // 1999 comes before 2005 and the text н/д comes last, which gives Гамма, Альфа, Бета. The second
  // press turns this round and puts Бета first.
  EXPECT_EQ(name(2), "Гамма");
  EXPECT_EQ(name(3), "Альфа");
  EXPECT_EQ(name(4), "Бета");
  EXPECT_EQ(w.Grid().Cells(w.form->Dic->SailCol(), 2), "102") << "whole rows move";
  EXPECT_EQ(w.Grid().Cells(0, 2), "1");
  EXPECT_TRUE(w.form->Dic->YachtsChanged);
  w.form->YachtsGridKeyDown(key = kDictionarySortKey, 0);
  EXPECT_EQ(name(2), "Бета");
  // Had this press sorted as well, the order would have turned again and Гамма would be back in
  // row 2.
  w.form->YachtsGridKeyDown(key = kDictionarySortKey, ssCtrl);
  EXPECT_EQ(name(2), "Бета") << "only the key alone sorts";
}
