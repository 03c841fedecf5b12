/*
 * Checks the helpers that work on a grid and its editors from outside: fitting column widths,
 * arrow keys in an editor, starting an edit, lookup lists, focusing grids and testing check boxes.
 * The helpers change the grid or control they are given, and what should happen on screen goes out
 * as view requests. The tests therefore record those requests and compare their order, since focus
 * must come before the editor is shown or a key is passed on.
 */
#include "platform/grid_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/grid_table.h"

namespace {

std::vector<int> Widths(const TAdvStringGrid& grid) {
  std::vector<int> widths;
  for (int c = 0; c < grid.ColCount(); ++c) widths.push_back(grid.ColWidths(c));
  return widths;
}

TEST(FitGridColumnsTest, GrowsBySteps) {
  TAdvStringGrid grid("g", 3, 2);
  for (int c = 0; c < 3; ++c) grid.SetColWidths(c, 30);
  grid.Width = 220;  // target 200
  // Column 0 is set to 50 each pass, column 1 grows by 10: 50+30+30 = 110
  // after the first pass, then 10 more a pass until 200 is reached.
  FitGridColumns(grid, false, {-50, 10}, 2, 20);
  // Nine steps of 10 take column 1 from 30 to 120, and 50 + 120 + 30 is the target of 200. Column
  // 2 lies outside the count of 2, so it keeps its 30.
  EXPECT_EQ(Widths(grid), (std::vector<int>{50, 120, 30}));

  // Grows no more than 99 passes.
  grid.Width = 100000;
  FitGridColumns(grid, true, {-50, 10}, 2, 20);
  // The target is now 99980, far out of reach: 99 steps of 10 take column 1 from 120 to 1110, and
  // there the growing ends.
  EXPECT_EQ(Widths(grid), (std::vector<int>{50, 1110, 30}));
}

TEST(FitGridColumnsTest, ShrinksUnlessGrowOnlyAndNeverBelowTheMinimum) {
  TAdvStringGrid grid("g", 3, 2);
  for (int c = 0; c < 3; ++c) grid.SetColWidths(c, 200);
  grid.Width = 320;  // target 300, total 600
  FitGridColumns(grid, true, {1, 1, 1}, 3, 50);
  EXPECT_EQ(Widths(grid), (std::vector<int>{200, 200, 200}));  // grow only: already wider
  FitGridColumns(grid, false, {0, 1, 1}, 3, 50);
  // Columns 1 and 2 go down to the minimum of 50, which gives 200 + 50 + 50, just the target of
  // 300.
  EXPECT_EQ(Widths(grid), (std::vector<int>{200, 50, 50}));  // column 0 has no positive step
  grid.Width = 170;
  FitGridColumns(grid, false, {5}, 9, 50);  // a count past the columns, steps missing: no harm
  // The target is 150. Column 0 now has a step and shrinks from 200 to 50, while the others
  // already stand at the minimum.
  EXPECT_EQ(Widths(grid), (std::vector<int>{50, 50, 50}));
}

// A grow pass that overshoots is taken back by the shrink passes.
TEST(FitGridColumnsTest, GrowsPastTheTargetThenShrinksBackUnderIt) {
  TAdvStringGrid grid("g", 3, 2);
  for (int c = 0; c < 3; ++c) grid.SetColWidths(c, 100);
  // The target is 401 and each pass adds 2, so 51 passes go from 300 to 402, one too many. A
  // shrink pass then takes 2 back, which leaves 400 with the two columns at 150.
  grid.Width = 421;
  FitGridColumns(grid, false, {0, 1, 1}, 3, 50);
  EXPECT_EQ(Widths(grid), (std::vector<int>{100, 150, 150}));
}

// A grid walking through editors, advancing on Enter, with an editor
// standing in it.
struct ArrowKeys : testing::Test {
  // The order of these members matters. The grid is added to the form, so the form must be built
  // first; the connection's lambda writes to the list of requests, so the connection stands last
  // and is destroyed first.
  TPanel form{"form"};
  TAdvStringGrid* grid = form.Add<TAdvStringGrid>("grid", 4, 4);
  std::vector<std::pair<TGridRequest, int>> requests;
  Connection view;
  void SetUp() override {
    grid->EditInPlace = true;
    grid->Navigation.CursorWalkEditor = true;
    grid->Navigation.AdvanceOnEnter = true;
    view = grid->OnViewRequest.Connect([this](TGridRequest r, int key) { requests.emplace_back(r, key); });
  }
};

TEST_F(ArrowKeys, RightAtTheEndOfTheLastColumnBecomesEnter) {
  auto* combo = grid->Add<TComboBox>("combo");
  combo->SetText("DNF");
  // The caret stands after the three letters, at the end of the text, and column 3 is the last of
  // four. With no cell to the right, the arrow is turned into Enter, so that advancing on Enter
  // decides where to go.
  combo->SelStart = 3;
  grid->SetCol(3);
  grid->SetRow(2);
  grid->ShowInplaceEdit();
  // Drops the request made by opening the editor, so only those of the key press are compared.
  requests.clear();
  int key = 39;
  GridEditorArrowKeys(*combo, key);
  EXPECT_EQ(key, 13);
  // The editor is hidden first, then the grid gets the focus, and only then the key, so that the
  // grid receives it and not the editor.
  EXPECT_EQ(requests, (std::vector<std::pair<TGridRequest, int>>{
                          {TGridRequest::HideEditor, 0}, {TGridRequest::Focus, 0}, {TGridRequest::Key, 13}}));
}

// A key pressed with the caret at a given place. The key is changed in place, and 0 afterwards
// means it was swallowed; leaving means that the key was passed on to the grid.
struct ArrowCase {
  const char* name;
  int key;
  std::string text;
  int caret;
  int col;
  bool walk;
  int keyAfter;
  bool leaves;
};

TEST_F(ArrowKeys, LeaveAtTheTextsEdgesOnly) {
  // The right edge is the length of the trimmed text: " abc  " has six characters, but caret 3
  // already counts as its end. Down is swallowed even when the grid does not walk through editors.
  const ArrowCase cases[] = {
      {"left at 0", 37, "abc", 0, 1, true, 37, true},
      {"left inside", 37, "abc", 1, 1, true, 37, false},
      {"right at the trimmed end", 39, " abc  ", 3, 1, true, 39, true},
      {"right inside", 39, "abc", 2, 1, true, 39, false},
      {"right, not walking", 39, "abc", 3, 1, false, 39, false},
      {"left, not walking", 37, "abc", 0, 1, false, 37, false},
      {"down is swallowed", 40, "abc", 1, 1, false, 0, false},
      {"up is left alone", 38, "abc", 0, 1, true, 38, false},
  };
  auto* edit = grid->Add<TAdvEdit>("lookup");
  for (const ArrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    grid->Navigation.CursorWalkEditor = c.walk;
    grid->SetCol(c.col);
    edit->SetText(c.text);
    edit->SelStart = c.caret;
    requests.clear();
    int key = c.key;
    GridEditorArrowKeys(*edit, key);
    EXPECT_EQ(key, c.keyAfter);
    // The test for an empty list comes first because back() on an empty vector is undefined.
    const bool sent = !requests.empty() && requests.back() == std::pair{TGridRequest::Key, c.keyAfter};
    EXPECT_EQ(sent, c.leaves);
  }
}

TEST_F(ArrowKeys, ControlsThatAreNoEditorsOrStandOutsideAGridAreLeftAlone) {
  // A plain edit is not one of the editor controls, even inside a grid, and an editor control
  // outside a grid has nowhere to send its keys. Both keep their key.
  auto* plain = grid->Add<TEdit>("plain");
  int key = 37;
  GridEditorArrowKeys(*plain, key);
  auto* outside = form.Add<TAdvEdit>("outside");
  int down = 40;
  GridEditorArrowKeys(*outside, down);
  EXPECT_EQ(key, 37);
  EXPECT_EQ(down, 40);
  EXPECT_TRUE(requests.empty());
}

TEST_F(ArrowKeys, StartCellEditFocusesAndOpensTheCurrentCell) {
  grid->SetCol(2);
  grid->SetRow(3);
  // Works on the current cell, so column and row must be set before the call.
  StartCellEdit(*grid);
  EXPECT_EQ(grid->EditorCell(), (TPoint{2, 3}));
  EXPECT_EQ(requests, (std::vector<std::pair<TGridRequest, int>>{{TGridRequest::Focus, 0},
                                                                  {TGridRequest::ShowEditor, 0}}));
}

TEST(FillEditLookupTest, FilterPassThenAllValues) {
  TAdvEdit edit("sail");
  // The filter "Y" is compared with the second list and leaves only the entry at 1. The number
  // after the colon is the place in the source lists, not in the filtered one.
  FillEditLookup(edit, {"RUS 1", "RUS 2"}, {"X", "Y"}, {}, {}, 0, "Y", true);
  EXPECT_TRUE(edit.Lookup.Enabled);
  EXPECT_EQ(edit.Lookup.NumChars, 1);
  EXPECT_EQ(edit.Lookup.Color, clInfoBk);
  EXPECT_EQ(edit.Lookup.DisplayList, (std::vector<std::string>{"RUS 2 (Y):1"}));
  EXPECT_EQ(edit.Lookup.ValueList, (std::vector<std::string>{"RUS 2"}));

  // No entry matches "Z", so nothing is listed after the first pass and a second one takes both
  // values without the filter.
  FillEditLookup(edit, {"RUS 1", "RUS 2"}, {"X", "Y"}, {}, {}, 0, "Z", true);
  EXPECT_EQ(edit.Lookup.DisplayList, (std::vector<std::string>{"RUS 1 (X):0", "RUS 2 (Y):1"}));

  // Without clearing, what is listed already counts: no second pass.
  FillEditLookup(edit, {"A"}, {"X"}, {}, {}, 0, "Z", false);
  EXPECT_EQ(edit.Lookup.DisplayList.size(), 2u);
}

TEST(FillEditLookupTest, PartsAreJoinedFromTheParallelLists) {
  TAdvEdit edit("name");
  // Each list that reaches the entry's index adds a comma and its trimmed text, even a blank one.
  // "Петров" therefore shows "(, )": the third list has a blank for it, and the fourth ends before
  // it.
  FillEditLookup(edit, {"Иванов", "Петров", "Сидоров"}, {}, {" 1990 ", "", ""}, {"Москва"}, 0, "", true);
  EXPECT_EQ(edit.Lookup.DisplayList,
            (std::vector<std::string>{"Иванов (, 1990, Москва):0", "Петров (, ):1", "Сидоров (, ):2"}));
  // The start index 1 skips the first entry, but the rest keep their source numbers 1 and 2. With
  // blank parts only, the brackets are left out.
  FillEditLookup(edit, {"Иванов", "Петров", "Сидоров"}, {" a ", "", ""}, {}, {}, 1, "", true);
  EXPECT_EQ(edit.Lookup.DisplayList, (std::vector<std::string>{"Петров:1", "Сидоров:2"}));
}

TEST(FillEditLookupTest, ChoosingAnEntryPutsItsValue) {
  TAdvEdit edit("name");
  std::vector<std::pair<int, std::string>> chosen;
  edit.OnLookupSelect = [&](TComponent&, int index, const std::string& value) { chosen.emplace_back(index, value); };
  FillEditLookup(edit, {"Иванов", "Петров"}, {}, {"1990", "1985"}, {}, 0, "", true);
  // Puts the bare value in the field and not the display text with its bracket and number. The
  // handler gets the same index and value.
  ChooseEditLookup(edit, 1);
  ChooseEditLookup(edit, 2);  // outside the list: nothing
  EXPECT_EQ(edit.Text(), "Петров");
  EXPECT_EQ(chosen, (std::vector<std::pair<int, std::string>>{{1, "Петров"}}));
}

TEST(FocusChildGridsTest, FocusesVisibleDirectChildGridsInTurn) {
  TPanel page("page");
  auto* first = page.Add<TAdvStringGrid>("first");
  auto* hidden = page.Add<TAdvStringGrid>("hidden");
  hidden->Visible = false;
  auto* inner = page.Add<TPanel>("inner")->Add<TAdvStringGrid>("inner grid");
  auto* last = page.Add<TAdvStringGrid>("last");
  std::vector<std::string> focused;
  std::vector<Connection> views;
  // The grid pointer is captured by value because the loop variable changes on every turn, while
  // the list of names is shared by reference.
  for (TAdvStringGrid* grid : {first, hidden, inner, last})
    views.push_back(grid->OnViewRequest.Connect([&focused, grid](TGridRequest r, int) {
      if (r == TGridRequest::Focus) focused.push_back(grid->Name);
    }));
  // The hidden grid is passed over, and the one on the inner panel is not a direct child, so two
  // of the four get the focus.
  FocusChildGrids(page);
  EXPECT_EQ(focused, (std::vector<std::string>{"first", "last"}));
}

TEST(IsCheckedVisibleTest, OnlyAVisibleEnabledCheckedCheckBox) {
  TPanel form("form");
  auto* box = form.Add<TCheckBox>("box");
  auto* html = form.Add<THTMLCheckBox>("html");
  auto* radio = form.Add<TRadioButton>("radio");
  box->SetChecked(true);
  html->SetChecked(true);
  radio->SetChecked(true);
  EXPECT_TRUE(IsCheckedVisible(box));
  EXPECT_TRUE(IsCheckedVisible(html));
  // A radio button does not count, even when it is checked and visible, and null simply gives
  // false.
  EXPECT_FALSE(IsCheckedVisible(radio));
  EXPECT_FALSE(IsCheckedVisible(nullptr));
  box->Enabled = false;
  EXPECT_FALSE(IsCheckedVisible(box));
  html->Visible = false;
  EXPECT_FALSE(IsCheckedVisible(html));
  // Made visible again so that the missing tick alone is what fails the next check.
  html->Visible = true;
  html->SetChecked(false);
  EXPECT_FALSE(IsCheckedVisible(html));
}

}  // namespace
