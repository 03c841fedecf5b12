// The form renderer's layouts: a container's children stand where its
// layout puts them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "platform/controls.h"
#include "platform/form_layouts.h"
#include "qt/form_view.h"
#include "qt/qtext.h"
#include "qt_app.h"

namespace {

// The widget of a named control, its geometry in the view's coordinates.
QRect Place(FormView& view, const char* name) {
  // A captioned control's label can be asked for as well, under the control's name with "_label"
  // added.
  auto* widget = view.findChild<QWidget*>(QLatin1String(name));
  EXPECT_NE(widget, nullptr) << name;
  // Fatal gtest assertions cannot be used in a function that returns a value, so a missing widget
  // is recorded above and an empty rectangle goes back instead of a null pointer being followed.
  if (!widget) return {};
  // Widgets may have different parents, so their corners are mapped into the view before the
  // rectangles are compared.
  return QRect(widget->mapTo(&view, QPoint(0, 0)), widget->size());
}

// A form with its view. Tests fill in the form first and then call Show, which builds the view
// from the model as it stands. The view is declared last so that it is destroyed before the form
// it refers to.
struct Shown {
  TForm form{"Dialog"};
  std::unique_ptr<FormView> view;
  void Show(int width = 800, int height = 600) {
    TestApp();
    view = std::make_unique<FormView>(form);
    view->resize(width, height);
    view->show();
    // Lets the layouts run, since the positions are not final until the show and resize events are
    // handled.
    QApplication::processEvents();
  }
};

TEST(FormLayout, ARowPutsChildrenSideBySideAndAColumnUnderOneAnother) {
  for (const TLayoutKind kind : {TLayoutKind::Row, TLayoutKind::Column}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Shown shown;
    auto* box = shown.form.Add<TGroupBox>("Box", "Разряды");
    box->Layout.Kind = kind;
    box->Add<TCheckBox>("First", "первый");
    box->Add<TCheckBox>("Second", "второй");
    box->Add<TMemo>("Notes", "Заметки");
    shown.Show();
    const QRect first = Place(*shown.view, "First"), second = Place(*shown.view, "Second");
    const QRect notes = Place(*shown.view, "Notes"), label = Place(*shown.view, "Notes_label");
    if (kind == TLayoutKind::Row) {
      EXPECT_LT(first.right(), second.left());
      EXPECT_LT(second.right(), label.left()) << "a captioned control brings its label along";
      EXPECT_LT(label.right(), notes.left());
      // Both are check boxes of the same height, so their tops agree however the row aligns its
      // children.
      EXPECT_EQ(first.top(), second.top());
    } else {
      EXPECT_LT(first.bottom(), second.top());
      EXPECT_LT(second.bottom(), notes.top());
    }
  }
}

TEST(FormLayout, AGridPlacesChildrenInTheirCellsWithTheirSpans) {
  Shown shown;
  TForm& f = shown.form;
  f.Layout.Kind = TLayoutKind::Grid;
  f.Layout.ColStretch = {1, 1};
  // The arguments are row, column, rows spanned and columns spanned: this one covers columns 0 and
  // 1 of row 0, while "Tall" below covers rows 2 and 3 of column 0.
  f.Add<TCheckBox>("Wide", "через обе колонки")->PlaceAt(0, 0, 1, 2);
  f.Add<TCheckBox>("Left", "слева")->PlaceAt(1, 0);
  f.Add<TButton>("Right", "справа")->PlaceAt(1, 1);
  f.Add<TMemo>("Tall")->PlaceAt(2, 0, 2, 1);
  f.Add<TCheckBox>("Beside", "рядом")->PlaceAt(3, 1);
  shown.Show();
  FormView& v = *shown.view;
  const QRect wide = Place(v, "Wide"), left = Place(v, "Left"), right = Place(v, "Right");
  const QRect tall = Place(v, "Tall"), beside = Place(v, "Beside");
  // Tests that the two vertical ranges overlap, because a check box and a button may differ in
  // height and need not share a top edge.
  EXPECT_TRUE(left.top() < right.bottom() && right.top() < left.bottom()) << "one row";
  EXPECT_LT(left.right(), right.left());
  EXPECT_LT(wide.bottom(), left.top());
  EXPECT_GE(wide.width(), right.right() - left.left()) << "spans both columns";
  EXPECT_LT(right.bottom(), tall.top());
  EXPECT_LT(tall.right(), beside.left());
  EXPECT_GT(beside.top(), tall.top()) << "in the second row the memo spans";
  EXPECT_LE(beside.bottom(), tall.bottom());
}

TEST(FormLayout, ASplitterShowsItsPanelsSideBySideByTheirStretch) {
  Shown shown;
  TForm& f = shown.form;
  f.Layout.Kind = TLayoutKind::Splitter;
  f.Add<TMemo>("Small")->Place.Stretch = 1;
  f.Add<TMemo>("Large")->Place.Stretch = 3;
  shown.Show(800, 300);
  const QRect small = Place(*shown.view, "Small"), large = Place(*shown.view, "Large");
  EXPECT_LT(small.right(), large.left());
  // The stretches are 1 and 3, so the ratio should be near 3; asking only for more than 2 leaves
  // room for the handle and rounding.
  EXPECT_GT(large.width(), 2 * small.width());
}

TEST(FormLayout, SpinBoxesKeepTheirNaturalWidthBesideLongCaptions) {
  Shown shown;
  auto* spin = shown.form.Add<TAdvSpinEdit>("Digits", "Точность расчета очков");
  // Set before Show, because a spin box's size hint depends on the widest value in its range.
  spin->MaxValue = 99;
  shown.form.Add<TEdit>("Place", "Место проведения");
  shown.Show(900, 300);
  auto* box = shown.view->findChild<QSpinBox*>(QStringLiteral("Digits"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->width(), box->sizeHint().width());
  EXPECT_GT(Place(*shown.view, "Place").width(), 3 * box->width()) << "an edit still takes the line";

  // In a row or a grid too, right after its label.
  Shown row;
  row.form.Layout.Kind = TLayoutKind::Grid;
  row.form.Add<TAdvSpinEdit>("Padding", "Дополнительное увеличение высоты строк")->PlaceAt(0, 0);
  row.Show(900, 300);
  const QRect label = Place(*row.view, "Padding_label"), field = Place(*row.view, "Padding");
  EXPECT_LT(field.left() - label.right(), 30);
  EXPECT_EQ(field.width(), row.view->findChild<QSpinBox*>(QStringLiteral("Padding"))->sizeHint().width());
}

TEST(FormLayout, RadioButtonsOfAChoiceComeTogetherBeforeTheOptionsStoredAmongThem) {
  // Works on the model alone: the arranging functions only fill in Layout and Place, so no view or
  // application is needed.
  TPanel panel("Scores");
  panel.Add<TRadioButton>("Linear", "Линейная");
  panel.Add<TCheckBox>("Rule", "правило");
  panel.Add<TRadioButton>("Bonus", "Премиальная");
  panel.Add<TAdvSpinEdit>("Digits", "Точность");
  panel.Add<TRadioButton>("Own", "Нестандартная");
  ArrangeChoiceBeforeOptions(panel);
  EXPECT_EQ(panel.Layout.Kind, TLayoutKind::Grid);
  std::vector<int> rows;
  // Children stay in the order they were added and only their rows change. The three radio buttons
  // take rows 0, 1 and 2, and the two options follow in rows 3 and 4, which read in child order
  // gives 0, 3, 1, 4, 2.
  for (const auto& child : panel.Children()) rows.push_back(child->Place.Row);
  EXPECT_EQ(rows, (std::vector<int>{0, 3, 1, 4, 2}));

  // Replaces the earlier places and goes by child order alone: with 2 columns, child i lands in
  // row i / 2 and column i % 2, so the fifth one starts row 2.
  ArrangeInRows(panel, 2);
  std::vector<std::pair<int, int>> cells;
  for (const auto& child : panel.Children()) cells.emplace_back(child->Place.Row, child->Place.Col);
  EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}));
}

}  // namespace
