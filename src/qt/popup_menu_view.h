#pragma once
// The popup menus of the grids on screen: a menu item model becomes a QMenu
// built afresh for every showing, so it carries the captions and states the
// grid's right-click hook has just set.
#include <QPoint>

#include "qt/command_path.h"

class QMenu;
class QWidget;
class TMenuItem;
class GridView;

// Adds the model's visible items to `menu`: caption "-" is a separator,
// items with children become submenus, triggering an item calls its
// OnClick through the runner (at once when there is none).
void FillMenu(QMenu& menu, const TMenuItem& model, const ActionRunner& runner = {});

// A new menu showing `model`'s items, deleted when it closes.
QMenu* MakePopupMenu(const TMenuItem& model, QWidget* parent, const ActionRunner& runner = {});

// Shows the grid's popup menu on a right click over any part of `view`; its
// items run through the view's runner.
void AttachPopupMenu(GridView& view);
// Attaches every grid view under `root` that has no popup yet; views made
// later are attached by calling it again.
void AttachPopupMenus(QWidget& root);
