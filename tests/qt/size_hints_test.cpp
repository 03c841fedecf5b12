// A form's size hints on screen: a field no narrower than its minimum and
// no wider than its preferred width, a grid as tall as its visible rows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>

#include "platform/controls.h"
#include "platform/grid_table.h"
#include "qt/form_view.h"
#include "qt_app.h"

TEST(SizeHints, FieldsKeepTheirWidthsAndGridsShowTheirRows) {
  TestApp();
  TForm form("Dialog");
  auto* narrow = form.Add<TEdit>("Sail", "Парус");
  narrow->SizeHint.PreferredChars = 8;
  auto* wide = form.Add<TEdit>("Name", "Фамилия");
  wide->SizeHint.MinChars = 40;
  form.Add<TEdit>("Town", "Город");
  auto* grid = form.Add<TAdvStringGrid>("Grid", 3, 30);
  grid->SizeHint.VisibleRows = 12;
  FormView view(form);
  view.resize(1000, 600);
  view.show();
  QApplication::processEvents();

  auto* sail = view.findChild<QLineEdit*>(QStringLiteral("Sail"));
  auto* name = view.findChild<QLineEdit*>(QStringLiteral("Name"));
  auto* town = view.findChild<QLineEdit*>(QStringLiteral("Town"));
  auto* table = view.findChild<QTableView*>(QStringLiteral("Grid"));
  ASSERT_TRUE(sail && name && town && table);
  const int character = sail->fontMetrics().averageCharWidth();
  EXPECT_LE(sail->width(), 8 * character + 12);
  EXPECT_LT(sail->width(), town->width()) << "the other fields take the room";
  EXPECT_GE(name->minimumWidth(), 40 * character);
  EXPECT_EQ(town->maximumWidth(), QWIDGETSIZE_MAX) << "no hint, no limit";
  EXPECT_GE(table->minimumHeight(), 12 * grid->DefaultRowHeight);
}

// A drop-down list sized for its longest item shows that item whole: its
// arrow button takes room beside the text that a plain field does not have.
TEST(SizeHints, ADropDownListSizedForItsLongestItemShowsItWhole) {
  TestApp();
  TForm form("Dialog");
  auto* units = form.Add<TComboBox>("Units", "Единицы");
  units->Style = csDropDownList;
  units->Items = {"пикселей (px)", "точек (pt)"};
  units->SetItemIndex(0);
  units->SizeHint.PreferredChars = 16;
  form.Add<TEdit>("Town", "Город");
  FormView view(form);
  view.resize(1000, 200);
  view.show();
  QApplication::processEvents();

  auto* combo = view.findChild<QComboBox*>(QStringLiteral("Units"));
  ASSERT_NE(combo, nullptr);
  QStyleOptionComboBox option;
  option.initFrom(combo);
  const QRect text = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
  EXPECT_GE(text.width(), combo->fontMetrics().horizontalAdvance(combo->itemText(0)))
      << "the text room is " << text.width() << " px of a " << combo->width() << " px list";
}
