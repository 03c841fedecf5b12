#include "qt/size_hints.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QPlainTextEdit>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

#include "platform/form.h"

namespace {

// Room beside the text inside a field: its frame and margins.
constexpr int kFieldChrome = 12;

// Room beside the text: a drop-down list also has its arrow button there,
// which the style knows; without it a list as wide as its longest item
// cuts that item off.
int ChromeOf(QWidget& widget) {
  auto* combo = qobject_cast<QComboBox*>(&widget);
  if (!combo) return kFieldChrome;
  QStyleOptionComboBox option;
  option.initFrom(combo);
  return std::max(kFieldChrome,
                  combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(0, 0), combo).width());
}

int RowsHeight(QAbstractItemView& view, int rows) {
  auto* table = qobject_cast<QTableView*>(&view);
  int row = table ? table->verticalHeader()->defaultSectionSize() : view.sizeHintForRow(0);
  if (row <= 0) row = view.fontMetrics().height() + 4;
  int height = rows * row + 2 * view.frameWidth();
  if (table && !table->horizontalHeader()->isHidden())
    height += table->horizontalHeader()->height();
  return height;
}

}  // namespace

void ApplySizeHint(const TComponent& control, QWidget& widget) {
  const TSizeHint& hint = control.SizeHint;
  const int character = widget.fontMetrics().averageCharWidth();
  const int chrome = ChromeOf(widget);
  if (hint.MinChars > 0) widget.setMinimumWidth(hint.MinChars * character + chrome);
  if (hint.PreferredChars > 0) {
    const int width = std::max(hint.PreferredChars, hint.MinChars) * character + chrome;
    widget.setMaximumWidth(width);
    widget.setMinimumWidth(std::max(widget.minimumWidth(), std::min(width, widget.minimumSizeHint().width())));
    QSizePolicy policy = widget.sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    widget.setSizePolicy(policy);
  }
  if (hint.VisibleRows > 0) {
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
      view->setMinimumHeight(RowsHeight(*view, hint.VisibleRows));
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(&widget)) {
      // A memo of a few lines is as tall as those lines.
      text->setFixedHeight(hint.VisibleRows * text->fontMetrics().lineSpacing() + 2 * text->frameWidth() + 8);
    }
  }
}
