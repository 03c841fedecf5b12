#pragma once
// Shows a dialog at the size it asks for and checks that it fits a
// 1024x700 screen with each named control shown inside it.
#include <gtest/gtest.h>

#include <QApplication>
#include <vector>

#include "qt/form_dialog.h"

inline void ExpectDialogFits(FormDialog& dialog, const std::vector<const char*>& shown) {
  dialog.show();
  QApplication::processEvents();
  const QSize size = dialog.sizeHint();
  EXPECT_LE(size.width(), 1024);
  EXPECT_LE(size.height(), 700);
  dialog.resize(size);
  QApplication::processEvents();
  for (const char* name : shown) {
    auto* widget = dialog.findChild<QWidget*>(QLatin1String(name));
    ASSERT_NE(widget, nullptr) << name;
    EXPECT_TRUE(widget->isVisibleTo(&dialog)) << name;
    const QRect place(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(dialog.rect().contains(place)) << name;
  }
}
