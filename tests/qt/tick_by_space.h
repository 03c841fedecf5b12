#pragma once
// Ticks the items of a list on screen as a scorer does: the current item,
// then Space.
#include <gtest/gtest.h>

#include <QListWidget>

#include "platform/check_list.h"
#include "qt_app.h"

// Ticks the item at `row` with Space and checks that its box was there to
// tick (an item without a tick state has none) and that the model took it.
inline void TickBySpace(QListWidget* view, const TCheckListBox& model, int row) {
  ASSERT_LT(row, view->count());
  QListWidgetItem* item = view->item(row);
  EXPECT_TRUE(item->data(Qt::CheckStateRole).isValid()) << "item " << row << " shows no box";
  view->setFocus();
  view->setCurrentRow(row);
  PressKey(view, Qt::Key_Space);
  EXPECT_TRUE(model.Item(row).Checked) << "Space did not tick item " << row;
  EXPECT_EQ(item->checkState(), Qt::Checked) << "item " << row;
}
