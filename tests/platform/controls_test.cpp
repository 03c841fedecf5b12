/*
 * Checks how controls behave when a program sets their values. The tests build small trees with
 * Add, which hands back a pointer to the new child, or put a single control on the stack, then
 * call setters and read the state back. Three things recur: a setter reports only a real change, a
 * value outside its range is brought to a defined one, and what a control shows follows its
 * current children or items. The later tests use tables of cases, most of them with a fresh
 * control for each case so that no state carries over. The date field at the end is the exception,
 * since there one field runs through the cases in order.
 */
#include "platform/controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

TEST(ControlsTest, ChangeHooksFireOncePerRealChange) {
  TForm form("Dialog");
  auto* edit = form.Add<TEdit>("Name");
  auto* check = form.Add<TCheckBox>("Flag", "Caption");
  auto* memo = form.Add<TMemo>("Lines");
  std::vector<std::string> handled, viewed;
  std::vector<Connection> views;
  for (TComponent* c : std::initializer_list<TComponent*>{edit, check, memo}) {
    // The lambda runs during the setter calls below, so it takes the vector by reference, and the
    // sender tells which control changed. The program's handler and the view's connection are
    // recorded apart, to show that both fire and in the same order.
    c->OnChange = [&](TComponent& sender) { handled.push_back(sender.Name); };
    views.push_back(c->OnViewUpdate.Connect([&](TComponent& sender) { viewed.push_back(sender.Name); }));
  }
  edit->SetText("a");
  edit->SetText("a");
  check->SetChecked(false);  // already so
  check->SetChecked(true);
  memo->AddLine("x");
  memo->SetLines({"x"});
  // Six setter calls leave three entries. The second "a", the false on a box that is already clear
  // and the list that equals what AddLine had left change nothing, so they reach neither the
  // handler nor the view.
  EXPECT_EQ(handled, (std::vector<std::string>{"Name", "Flag", "Lines"}));
  EXPECT_EQ(viewed, handled);
  EXPECT_EQ(check->Caption, "Caption");
  EXPECT_EQ(check->ClassName(), "TCheckBox");
}

TEST(ControlsTest, FindComponentIgnoresCaseAndLooksIntoContainers) {
  TForm form("Setup");
  auto* pages = form.Add<TPageControl>("Pages");
  auto* sheet = pages->Add<TTabSheet>("MainParams", "Основные");
  auto* box = sheet->Add<TGroupBox>("Box");
  auto* spin = box->Add<TAdvSpinEdit>("HistroyLength");
  EXPECT_EQ(form.FindComponent("histroylength"), spin);
  EXPECT_EQ(form.Find<TAdvSpinEdit>("HISTROYLENGTH"), spin);
  // The name is found but the type does not fit, which gives the same null as a name that is
  // missing. A caller of Find cannot tell the two apart.
  EXPECT_EQ(form.Find<TCheckBox>("HistroyLength"), nullptr);
  EXPECT_EQ(form.Find<TCheckBox>("Missing"), nullptr);
  EXPECT_EQ(spin->OwnerForm(), &form);
}

TEST(ControlsTest, RadioButtonsOfOneParentExcludeEachOther) {
  TForm form("Dialog");
  auto* frame = form.Add<TGroupBox>("DateFormat");
  auto* a = frame->Add<TRadioButton>("A");
  auto* b = frame->Add<TRadioButton>("B");
  // This button is a child of the form and not of the frame, so it belongs to a different group.
  // Checking it leaves A checked; only checking B, which shares A's parent, clears A.
  auto* other = form.Add<TRadioButton>("Other");
  a->SetChecked(true);
  other->SetChecked(true);
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(other->Checked());
}

TEST(ControlsTest, ComboBoxChoiceAndText) {
  TComboBox combo("Lang");
  combo.Items = {"Русский", "English"};
  // The match with the items ignores case, so "english" selects index 1, while the text stays as
  // typed and is not replaced by the item's spelling.
  combo.SetText("english");
  EXPECT_EQ(combo.ItemIndex(), 1);
  EXPECT_EQ(combo.Text(), "english");  // a drop-down keeps the typed text
  combo.SetText("Deutsch");
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "Deutsch");
  combo.SetItemIndex(0);
  EXPECT_EQ(combo.Text(), "Русский");
  // An index past the two items means no choice: it becomes -1 and blanks the text, and is not
  // pulled back to the last item.
  combo.SetItemIndex(7);
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "");

  combo.Style = csDropDownList;
  combo.SetText("Deutsch");  // no item: nothing shown
  EXPECT_EQ(combo.Text(), "");
  combo.SetItemIndex(1);
  // Items is changed directly, with no setter to tell the combo box. Index 1 no longer fits the
  // one item left, so the getters must check the choice against the list as it is now.
  combo.Items.pop_back();  // the chosen item went away
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
}

TEST(ControlsTest, NumbersStayInTheirRange) {
  TAdvSpinEdit unlimited("Free");
  // MinValue and MaxValue are left as constructed here, and in that state a negative value passes
  // unchanged. The limits below take effect once the program sets them.
  unlimited.SetValue(-500);
  EXPECT_EQ(unlimited.Value(), -500);
  TAdvSpinEdit spin("HistroyLength");
  spin.MinValue = 0;
  spin.MaxValue = 99;
  spin.SetValue(150);
  EXPECT_EQ(spin.Value(), 99);
  TUpDown updown("Up");
  updown.SetPosition(-3);
  EXPECT_EQ(updown.Position(), 0);
  TRadioGroup group("Group");
  group.Items = {"a", "b"};
  // A radio group clamps where the combo box gives up the choice: 5 becomes the last index, 1, and
  // -9 becomes -1, which stands for no button chosen.
  group.SetItemIndex(5);
  EXPECT_EQ(group.ItemIndex(), 1);
  group.SetItemIndex(-9);
  EXPECT_EQ(group.ItemIndex(), -1);
}

TEST(ControlsTest, DateTimePickerKeepsTheOtherPart) {
  TDateTimePicker picker("Start");
  // The whole part of the number is the day and the fraction is the time, so .25 is six in the
  // morning. SetDate takes only the 45100 of 45100.75 and keeps .25; SetTime takes only the .5 of
  // 2.5 and keeps the day.
  picker.SetDateTime(45000.25);
  picker.SetDate(45100.75);
  EXPECT_DOUBLE_EQ(picker.DateTime(), 45100.25);
  picker.SetTime(2.5);
  EXPECT_DOUBLE_EQ(picker.DateTime(), 45100.5);
}

TEST(ControlsTest, PageControlSkipsHiddenTabsAndWraps) {
  TPageControl pages("Pages");
  pages.Add<TTabSheet>("P0");
  // A hidden tab is still a page: it counts in PageCount and keeps its index 1. Only the stepping
  // passes over it, so P2 has index 2.
  pages.Add<TTabSheet>("Hidden")->TabVisible = false;
  pages.Add<TTabSheet>("P2");
  EXPECT_EQ(pages.PageCount(), 3);
  // Nothing has been made active by the program, yet the first page added already is.
  EXPECT_EQ(pages.ActivePage()->Name, "P0");
  pages.SelectNextPage(true);
  EXPECT_EQ(pages.ActivePage()->Name, "P2");
  // From the last visible page the step wraps to the first, and the backward step below wraps the
  // other way.
  pages.SelectNextPage(true);
  EXPECT_EQ(pages.ActivePage()->Name, "P0");
  pages.SelectNextPage(false);
  EXPECT_EQ(pages.ActivePage()->Name, "P2");
  pages.SetActivePageIndex(9);
  EXPECT_EQ(pages.ActivePageIndex(), 2);
}

TEST(ControlsTest, MovingAPageReordersThePagesAndKeepsTheActiveOne) {
  struct Case {
    std::string page;
    // The place the page has after the move, counted among pages only. Moving A to 2 in A, B, C, D
    // therefore gives B, C, A, D, with A third.
    int index;
    std::vector<std::string> order;
  };
  const std::vector<Case> cases = {
      {"A", 2, {"B", "C", "A", "D"}},  // forward
      {"D", 0, {"D", "A", "B", "C"}},  // back to the front
      {"B", 3, {"A", "C", "D", "B"}},  // to the end
      {"C", 2, {"A", "B", "C", "D"}},  // its own place
      {"A", 4, {"A", "B", "C", "D"}},  // out of range
      {"A", -1, {"A", "B", "C", "D"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page + " to " + std::to_string(c.index));
    TPageControl pages("Pages");
    // Something other than a page among the children must not count.
    pages.Add<TLabel>("Note");
    for (const char* name : {"A", "B", "C", "D"}) pages.Add<TTabSheet>(name);
    // B is made active by its index, but must stay active as a page: when A moves to 2, B slides
    // from index 1 to 0 and is still the active one.
    pages.SetActivePageIndex(1);
    // The cast is unchecked, which holds because the page names in the table are those of tab
    // sheets. The label sits first among the children, so a move that counted children instead of
    // pages would land one place off.
    pages.MovePage(static_cast<TTabSheet*>(pages.FindComponent(c.page)), c.index);
    std::vector<std::string> order;
    for (int i = 0; i < pages.PageCount(); ++i) order.push_back(pages.Page(i)->Name);
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(pages.ActivePage()->Name, "B");
  }

  // A page of another control stays where it is.
  TPageControl pages("Pages");
  TPageControl other("Other");
  pages.Add<TTabSheet>("A");
  TTabSheet* stranger = other.Add<TTabSheet>("X");
  pages.MovePage(stranger, 0);
  EXPECT_EQ(pages.PageCount(), 1);
  EXPECT_EQ(other.Page(0), stranger);
}

// The page list follows every change of the children, whether pages were
// only added at the end since the last look-up or also removed and moved.
TEST(ControlsTest, PagesAndTheirIndexesFollowAddsRemovesAndMoves) {
  struct Case {
    const char* what;
    // Takes the control as a parameter because each case runs on a new one, built inside the loop.
    std::function<void(TPageControl&)> change;
    std::vector<std::string> order;
  };
  const auto page = [](TPageControl& pages, const char* name) {
    return static_cast<TTabSheet*>(pages.FindComponent(name));
  };
  const std::vector<Case> cases = {
      {"added at the end", [](TPageControl& p) { p.Add<TTabSheet>("D"); }, {"A", "B", "C", "D"}},
      {"a non-page added", [](TPageControl& p) { p.Add<TLabel>("L"); }, {"A", "B", "C"}},
      {"removed, then added",
       [&](TPageControl& p) {
         p.RemoveChild(page(p, "A"));
         p.Add<TTabSheet>("E");
       },
       {"B", "C", "E"}},
      {"added, then removed",
       [&](TPageControl& p) {
         p.Add<TTabSheet>("E");
         p.RemoveChild(page(p, "B"));
       },
       {"A", "C", "E"}},
      {"moved, then added",
       [&](TPageControl& p) {
         p.MovePage(page(p, "C"), 0);
         p.Add<TTabSheet>("E");
       },
       {"C", "A", "B", "E"}},
      {"all removed", [&](TPageControl& p) {
         for (const char* name : {"A", "B", "C"}) p.RemoveChild(page(p, name));
       }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TPageControl pages("Pages");
    for (const char* name : {"A", "B", "C"}) pages.Add<TTabSheet>(name);
    // Looked up before the change, so the list is held when it comes.
    ASSERT_EQ(pages.PageCount(), 3);
    // Used only before the change, since some cases take B out of the control.
    TTabSheet* removedLater = page(pages, "B");
    ASSERT_EQ(pages.PageIndexOf(removedLater), 1);
    c.change(pages);
    std::vector<std::string> order;
    for (int i = 0; i < pages.PageCount(); ++i) {
      order.push_back(pages.Page(i)->Name);
      // Position and index must agree both ways. An index remembered from before a removal or a
      // move would show here even where the order of names is right.
      EXPECT_EQ(pages.PageIndexOf(pages.Page(i)), i);
    }
    EXPECT_EQ(order, c.order);
    // One past the last page gives null, which for the case with everything removed means Page(0)
    // on an empty control.
    EXPECT_EQ(pages.Page(static_cast<int>(order.size())), nullptr);
  }

  // A page of another control, or none, has no index here and is not made
  // active.
  TPageControl pages("Pages");
  TPageControl other("Other");
  pages.Add<TTabSheet>("A");
  pages.Add<TTabSheet>("B");
  pages.SetActivePageIndex(1);
  TTabSheet* stranger = other.Add<TTabSheet>("X");
  EXPECT_EQ(pages.PageIndexOf(stranger), -1);
  EXPECT_EQ(pages.PageIndexOf(nullptr), -1);
  // The page belongs to another control, so the call is ignored and page 1 stays active.
  pages.SetActivePage(stranger);
  EXPECT_EQ(pages.ActivePageIndex(), 1);
  pages.SetActivePage(pages.Page(0));
  EXPECT_EQ(pages.ActivePageIndex(), 0);
}

TEST(ControlsTest, ButtonClickGivesTheFormItsResult) {
  TForm form("Dialog");
  auto* panel = form.Add<TPanel>("Bottom");
  auto* ok = panel->Add<TButton>("ButtonOk", "ОК");
  ok->ModalResult = 1;
  int clicks = 0;
  ok->OnClick = [&](TComponent&) { ++clicks; };
  // The button stands on a panel and not on the form itself, so its result has to go up through
  // the parents to reach the form. The click handler runs as well.
  ok->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(form.ModalResult, 1);
}

}  // namespace

TEST(DateField, LeavingItKeepsADateOrBlankAndPutsAnythingElseBack) {
  TPlannerDatePicker field("RegBegDat");
  // KeepDate has not run when the first case types "abc", yet this date comes back. So SetText
  // itself must remember a valid date, and not only the check on leaving.
  field.SetText("15.06.2026");
  // The cases share one field and depend on their order, because each starts from the last date
  // that the ones before it left behind. "31.02.2026" has the right shape but is no real day, so
  // it is refused like plain letters.
  struct Case {
    const char* typed;
    bool kept;
    const char* after;
  } cases[] = {
      {"abc", false, "15.06.2026"},
      {"31.02.2026", false, "15.06.2026"},
      {"16.06.2026", true, "16.06.2026"},
      {"31.02.2026", false, "16.06.2026"},  // back to the last date, not the first
      {"", true, ""},
      {"xyz", false, "16.06.2026"},  // a cleared field still knows its last date
  };
  for (const Case& c : cases) {
    field.SetText(c.typed);
    EXPECT_EQ(field.KeepDate(), c.kept) << c.typed;
    EXPECT_EQ(field.Text(), c.after) << c.typed;
  }
  TPlannerDatePicker never("RegEndDat");
  never.SetText("xyz");
  EXPECT_FALSE(never.KeepDate());
  EXPECT_EQ(never.Text(), "") << "a field that never held a date goes back to blank";
}
