// The list of ticked items on screen: what the program sets is shown, what
// the user ticks (a click or Space) reaches the model and its handler, and
// disabled items stay as they are.
#include "qt/check_list_view.h"

#include <gtest/gtest.h>

#include <QCheckBox>

#include "document/columns_form.h"
#include "qt/form_view.h"
#include "qt/qtext.h"
#include "qt_app.h"
#include "tick_by_space.h"

namespace {

// The default member initialiser of list runs after the TForm base is built and before the
// constructor body, so Add has a form to add to and the body can fill the list. The three items
// differ on purpose: ticked, unticked, and ticked but disabled.
struct ListForm : TForm {
  TCheckListBox* list = Add<TCheckListBox>("Columns");
  std::vector<int> clicks;
  ListForm() : TForm("ListForm") {
    list->Columns = 2;
    list->AddItem("Фамилия", true);
    list->AddItem("Город");
    list->AddItem("Номер", true, false);
    // The handler captures this, so the form must not be moved or copied while the list can call
    // it. Indexes are kept in call order, which lets a test check both which item was ticked and
    // how often.
    list->OnClickCheck = [this](TCheckListBox&, int index) { clicks.push_back(index); };
  }
};

// Reads the ticks from the view's own items, not from the model, so a comparison shows what is
// really displayed.
std::vector<Qt::CheckState> Ticks(const QListWidget& view) {
  std::vector<Qt::CheckState> ticks;
  for (int i = 0; i < view.count(); ++i) ticks.push_back(view.item(i)->checkState());
  return ticks;
}

}  // namespace

TEST(CheckListView, ShowsItemsTicksAndDisabledItemsAndFollowsTheProgram) {
  TestApp();
  ListForm form;
  FormView view(form);
  auto* list = view.findChild<CheckListView*>(QStringLiteral("Columns"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(FromQ(list->item(1)->text()), "Город");
  EXPECT_EQ(Ticks(*list), (std::vector{Qt::Checked, Qt::Unchecked, Qt::Checked}));
  EXPECT_TRUE(list->item(1)->flags() & Qt::ItemIsEnabled);
  EXPECT_FALSE(list->item(2)->flags() & Qt::ItemIsEnabled);
  EXPECT_TRUE(list->isWrapping()) << "two columns";

  // The view already exists here, so these changes must reach it one by one. Item 1 gains a tick,
  // item 2 is enabled and keeps its tick, and the new item starts unticked, giving four states.
  form.list->SetChecked(1, true);
  form.list->SetItemEnabled(2, true);
  form.list->AddItem("Команда");
  EXPECT_EQ(Ticks(*list), (std::vector{Qt::Checked, Qt::Checked, Qt::Checked, Qt::Unchecked}));
  EXPECT_TRUE(list->item(2)->flags() & Qt::ItemIsEnabled);
  form.list->Clear();
  EXPECT_EQ(list->count(), 0);
  EXPECT_TRUE(form.clicks.empty()) << "the program's changes are no clicks";
}

TEST(CheckListView, TheUsersTicksReachTheModelAndItsHandler) {
  TestApp();
  ListForm form;
  FormView view(form);
  view.show();
  auto* list = view.findChild<CheckListView*>(QStringLiteral("Columns"));
  ASSERT_NE(list, nullptr);

  list->item(1)->setCheckState(Qt::Checked);  // a click on the tick
  EXPECT_TRUE(form.list->Item(1).Checked);
  EXPECT_EQ(form.clicks, std::vector<int>{1});

  list->setFocus();
  // Space acts on the current item, so the row is set before the key is sent. Item 0 began ticked
  // and ends unticked, adding 0 after the earlier 1.
  list->setCurrentRow(0);
  PressKey(list, Qt::Key_Space);
  EXPECT_FALSE(form.list->Item(0).Checked) << "Space unticks the current item";
  EXPECT_EQ(form.clicks, (std::vector<int>{1, 0}));

  list->setCurrentRow(2);
  PressKey(list, Qt::Key_Space);
  EXPECT_TRUE(form.list->Item(2).Checked) << "a disabled item keeps its tick";
  EXPECT_EQ(form.clicks, (std::vector<int>{1, 0}));
  EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
}

TEST(CheckListView, TheColumnsDialogsBoxesFollowTheTicksAndTickAll) {
  TestApp();
  TColumnsForm form;
  form.Columns->AddItem("Фамилия", true);
  form.Columns->AddItem("Город", true);
  form.Columns->AddItem("Номер", false, false);
  // Filling the list from the program calls no click handler, so the boxes are brought into line
  // by hand.
  form.ColumnsClickCheck();
  FormView view(form);
  auto* list = view.findChild<CheckListView*>(QStringLiteral("Columns"));
  auto* all = view.findChild<QCheckBox*>(QStringLiteral("SelectAll"));
  auto* none = view.findChild<QCheckBox*>(QStringLiteral("SelectNone"));
  ASSERT_TRUE(list && all && none);
  // Two of three items are ticked, yet the box is fully checked: the disabled item does not count.
  // Unticking one of the two enabled items then leaves both boxes partial.
  EXPECT_EQ(all->checkState(), Qt::Checked);

  list->item(0)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(all->checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(none->checkState(), Qt::PartiallyChecked);

  none->click();
  EXPECT_EQ(Ticks(*list), (std::vector{Qt::Unchecked, Qt::Unchecked, Qt::Unchecked}));
  EXPECT_EQ(none->checkState(), Qt::Checked);
  EXPECT_EQ(all->checkState(), Qt::Unchecked);
  all->click();
  EXPECT_EQ(Ticks(*list), (std::vector{Qt::Checked, Qt::Checked, Qt::Unchecked})) << "enabled items only";
}

TEST(CheckListView, AListThatGoesLeavesAnEmptyView) {
  TestApp();
  // Held by pointer so the form and its list can be destroyed while the view lives on.
  auto form = std::make_unique<ListForm>();
  CheckListView view(*form->list);
  ASSERT_EQ(view.count(), 3);
  form.reset();
  EXPECT_EQ(view.count(), 0);
  // With the list gone, a resize and a Pull must still run; the test passes if neither touches the
  // destroyed list.
  view.resize(300, 200);
  view.Pull();
}

// A list filled with unticked items, as the program fills the class lists of
// a race saved for one class or of a printout.
TEST(CheckListView, ItemsThatStartUntickedShowABoxAndTakeATick) {
  TestApp();
  ListForm form;
  // Drops the constructor's items, of which two are ticked and one disabled, but the click handler
  // stays and records the rows below.
  form.list->Clear();
  form.list->AddItem("Лазер");
  form.list->AddItem("Финн");
  FormView view(form);
  view.show();
  auto* list = view.findChild<CheckListView*>(QStringLiteral("Columns"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2);
  form.list->AddItem("Оптимист");  // one more after the view is up
  ASSERT_EQ(list->count(), 3);
  for (int row = 0; row < 3; ++row) TickBySpace(list, *form.list, row);
  EXPECT_EQ(form.clicks, (std::vector<int>{0, 1, 2}));
}
