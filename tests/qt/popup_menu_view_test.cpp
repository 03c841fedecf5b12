/*
 * Checks how a tree of menu items becomes a Qt menu and how that menu opens from a grid view. The
 * fixture's item tree is turned into a QMenu either directly or by a context menu request on a
 * view whose grid points to the tree. Triggering an action leads back to the item's click handler,
 * which logs the item's name for the test to compare. Requests are emitted as signals, so no mouse
 * is needed, and the opened menus are then looked up among the window's children.
 */
#include "qt/popup_menu_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <memory>

#include "platform/grid_table.h"
#include "platform/menus.h"
#include "qt/grid_view.h"
#include "qt/qtext.h"
#include "qt_app.h"

namespace {

struct PopupMenuTest : testing::Test {
  TMenuItem root{"Popup"};
  std::vector<std::string> clicked;
  // Qt needs its application object before a widget is made, and each test here makes menus or
  // windows.
  void SetUp() override { TestApp(); }
  TMenuItem* Item(TMenuItem* parent, const char* name, const std::string& caption) {
    TMenuItem* item = parent->Add<TMenuItem>(name, caption);
    // Logs the name, not the caption, since a hook may rewrite the caption before the click.
    item->OnClick = [this](TMenuItem& sender) { clicked.push_back(sender.Name); };
    return item;
  }
};

// Every visible menu of `window`, newest last.
QList<QMenu*> OpenMenus(QWidget& window) {
  QList<QMenu*> open;
  // The search is recursive, so a menu parented to a view inside the window is found too; one with
  // no parent there would be missed.
  for (QMenu* menu : window.findChildren<QMenu*>())
    if (menu->isVisible()) open.push_back(menu);
  return open;
}

}  // namespace

TEST_F(PopupMenuTest, ItemsKeepCaptionsStatesAndOrder) {
  Item(&root, "Add", "&Добавить участника...");
  Item(&root, "Line", "-");
  TMenuItem* off = Item(&root, "Off", "Удалить колонку");
  off->Enabled = false;
  Item(&root, "Gone", "Скрытый")->Visible = false;
  Item(&root, "Blank", "");
  Item(&root, "Tick", "Короткие строки")->Checked = true;
  TMenuItem* sub = Item(&root, "Sub", "Флоты");
  Item(sub, "Circle", "Круговая таблица");

  // With no parent given, the test owns the menu and must delete it.
  std::unique_ptr<QMenu> menu(MakePopupMenu(root, nullptr));
  const QList<QAction*> actions = menu->actions();
  // Seven items go in and five actions come out: the invisible "Gone" and the empty-captioned
  // "Blank" are dropped, so "Tick" is at index 3 and "Sub" at 4.
  ASSERT_EQ(actions.size(), 5);
  EXPECT_EQ(actions[0]->text(), ToQ("&Добавить участника..."));
  EXPECT_TRUE(actions[0]->isEnabled());
  EXPECT_FALSE(actions[0]->isCheckable());
  EXPECT_TRUE(actions[1]->isSeparator());
  EXPECT_EQ(actions[2]->text(), ToQ("Удалить колонку"));
  EXPECT_FALSE(actions[2]->isEnabled());
  EXPECT_EQ(actions[3]->text(), ToQ("Короткие строки"));
  EXPECT_TRUE(actions[3]->isCheckable());
  EXPECT_TRUE(actions[3]->isChecked());
  ASSERT_NE(actions[4]->menu(), nullptr);
  EXPECT_EQ(actions[4]->text(), ToQ("Флоты"));
  ASSERT_EQ(actions[4]->menu()->actions().size(), 1);
  EXPECT_EQ(actions[4]->menu()->actions()[0]->text(), ToQ("Круговая таблица"));
}

TEST_F(PopupMenuTest, TriggeringAnActionClicksItsItem) {
  Item(&root, "Add", "Добавить");
  TMenuItem* sub = Item(&root, "Sub", "Ещё");
  Item(sub, "Deep", "Вложенный");
  std::unique_ptr<QMenu> menu(MakePopupMenu(root, nullptr));
  menu->actions()[0]->trigger();
  menu->actions()[1]->menu()->actions()[0]->trigger();
  // "Sub" is absent because only its child was triggered.
  EXPECT_EQ(clicked, (std::vector<std::string>{"Add", "Deep"}));
}

TEST_F(PopupMenuTest, RightClickShowsTheMenuAsTheGridHookLeftIt) {
  // Declared before the window so that it outlives the view, which the window deletes as its
  // child.
  TAdvStringGrid grid{"classgrid_1", 6, 8};
  grid.SetFixedRows(1);
  TMenuItem* edit = Item(&root, "Edit", "Изменить");
  grid.PopupMenu = &root;
  std::vector<std::pair<int, int>> cells;
  grid.OnRightClickCell = [&](TAdvStringGrid*, int row, int col) {
    cells.push_back({row, col});
    edit->Caption = "Изменить <" + std::to_string(row) + ":" + std::to_string(col) + ">";
    edit->Enabled = row >= 0;
  };
  QWidget window;
  window.resize(600, 400);
  auto* view = new GridView(grid, &window);
  view->resize(600, 400);
  AttachPopupMenus(window);
  AttachPopupMenus(window);  // again, as after a page rebuild: still one menu
  window.show();

  const QPoint cell = view->visualRect(view->model()->index(3, 2)).center();
  // The checks follow at once, so the handler must show the menu and return, not wait for it to
  // close.
  emit view->customContextMenuRequested(cell);
  QList<QMenu*> open = OpenMenus(window);
  ASSERT_EQ(open.size(), 1);
  ASSERT_EQ(cells, (std::vector<std::pair<int, int>>{{3, 2}}));
  // The new caption shows that the hook ran before the actions were made or refreshed.
  EXPECT_EQ(open[0]->actions()[0]->text(), ToQ("Изменить <3:2>"));
  EXPECT_TRUE(open[0]->actions()[0]->isEnabled());
  open[0]->actions()[0]->trigger();
  EXPECT_EQ(clicked, std::vector<std::string>{"Edit"});
  open[0]->close();
  // No event loop runs here, so deletions put off until later are carried out by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // Below the last row: the hook hears of no cell, and the menu says so.
  emit view->customContextMenuRequested(QPoint(590, 390));
  open = OpenMenus(window);
  ASSERT_EQ(open.size(), 1);
  EXPECT_EQ(cells.back(), std::make_pair(-1, -1));
  EXPECT_FALSE(open[0]->actions()[0]->isEnabled());
  open[0]->close();
}

TEST_F(PopupMenuTest, GridWithoutPopupShowsNothing) {
  TAdvStringGrid grid{"grid", 4, 4};
  QWidget window;
  auto* view = new GridView(grid, &window);
  AttachPopupMenu(*view);
  window.show();
  emit view->customContextMenuRequested(QPoint(5, 5));
  EXPECT_TRUE(OpenMenus(window).isEmpty());
}

// A frozen part made after the menu was attached (the grid gained its
// footer row) shows the menu as the others do.
TEST_F(PopupMenuTest, APartMadeLaterShowsTheMenuToo) {
  TAdvStringGrid grid{"classgrid_1", 6, 8};
  grid.SetFixedRows(1);
  grid.SetFixedCols(0);
  Item(&root, "Edit", "Изменить");
  grid.PopupMenu = &root;
  QWidget window;
  window.resize(600, 400);
  auto* view = new GridView(grid, &window);
  view->resize(600, 400);
  AttachPopupMenus(window);
  window.show();
  // Proves that the footer part does not exist yet when the menus are attached.
  ASSERT_EQ(view->part(GridView::kFooter), nullptr);
  grid.SetFixedFooters(1);
  QApplication::processEvents();
  QTableView* footer = view->part(GridView::kFooter);
  ASSERT_NE(footer, nullptr);
  // The grid has 8 rows, so the single footer row is row 7.
  emit footer->customContextMenuRequested(footer->visualRect(footer->model()->index(7, 2)).center());
  const QList<QMenu*> open = OpenMenus(window);
  ASSERT_EQ(open.size(), 1);
  EXPECT_EQ(open[0]->actions()[0]->text(), ToQ("Изменить"));
  open[0]->close();
}
