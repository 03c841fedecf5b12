#include "qt/popup_menu_view.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include "platform/grid_table.h"
#include "platform/menus.h"
#include "qt/grid_model.h"
#include "qt/grid_view.h"
#include "qt/qtext.h"

namespace {

const char kAttached[] = "tillerPopupAttached";

// The action keeps a plain pointer to its item: the menu lives only while it
// is open, and the models' menus live as long as the main form.
void AddItem(QMenu& menu, TMenuItem& item, const ActionRunner& runner) {
  if (!item.Visible) return;
  if (item.Caption == "-") {
    menu.addSeparator();
    return;
  }
  // The right-click hook blanks the captions of items that have nothing to
  // offer for the clicked cell; an empty row would only puzzle.
  if (item.Caption.empty()) return;
  if (item.Count() > 0) {
    QMenu* sub = menu.addMenu(ToQ(item.Caption));
    sub->setEnabled(item.Enabled && item.Runnable());
    FillMenu(*sub, item, runner);
    return;
  }
  QAction* action = menu.addAction(ToQ(item.Caption));
  action->setEnabled(item.Enabled && item.Runnable());
  if (!item.Hint.empty()) action->setStatusTip(ToQ(item.Hint));
  if (item.Checked || item.RadioItem) {
    action->setCheckable(true);
    action->setChecked(item.Checked);
  }
  TMenuItem* target = &item;
  QObject::connect(action, &QAction::triggered, action, [target, runner] {
    RunThrough(runner, [target] { target->Click(); });
  });
}

}  // namespace

void FillMenu(QMenu& menu, const TMenuItem& model, const ActionRunner& runner) {
  for (int i = 0; i < model.Count(); ++i) AddItem(menu, *model.Items(i), runner);
}

QMenu* MakePopupMenu(const TMenuItem& model, QWidget* parent, const ActionRunner& runner) {
  auto* menu = new QMenu(parent);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  FillMenu(*menu, model, runner);
  return menu;
}

void AttachPopupMenu(GridView& view) {
  if (view.property(kAttached).toBool()) return;
  view.setProperty(kAttached, true);
  QPointer<GridView> guard(&view);
  auto attach = [guard](QTableView* part) {
    // Connected after the view's own handler, which runs the grid's
    // right-click hook for a cell: the menu is built once the hook has set it.
    QObject::connect(part, &QTableView::customContextMenuRequested, part, [guard, part](const QPoint& pos) {
      if (!guard || !guard->HasGrid()) return;
      TAdvStringGrid& grid = guard->grid();
      if (!grid.PopupMenu) return;
      const ActionRunner runner = guard->gridModel().Runner();
      // A click beside the cells still shows the menu, set for "no cell".
      if (!part->indexAt(pos).isValid() && grid.OnRightClickCell)
        RunThrough(runner, [&grid] {
          if (grid.OnRightClickCell) grid.OnRightClickCell(&grid, -1, -1);
        });
      if (!guard || !guard->HasGrid() || !grid.PopupMenu) return;
      // Parented to the window: an item's command may rebuild the page and
      // with it this view while the menu is still closing.
      QMenu* menu = MakePopupMenu(*grid.PopupMenu, guard->window(), runner);
      if (menu->isEmpty()) {
        delete menu;
        return;
      }
      menu->popup(part->viewport()->mapToGlobal(pos));
    });
  };
  attach(&view);
  for (int i = 0; i < GridView::kPartCount; ++i)
    if (QTableView* part = view.part(static_cast<GridView::Part>(i))) attach(part);
  // A frozen part made later (the grid gained header or footer rows).
  QObject::connect(&view, &GridView::partMade, &view, attach);
}

void AttachPopupMenus(QWidget& root) {
  for (GridView* view : root.findChildren<GridView*>()) AttachPopupMenu(*view);
}
