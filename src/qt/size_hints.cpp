#include "qt/size_hints.h"

#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

#include "platform/form.h"

namespace {

// Room beside the text inside a field: its frame and margins.
constexpr int kFieldChrome = 12;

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
  if (hint.MinChars > 0) widget.setMinimumWidth(hint.MinChars * character + kFieldChrome);
  if (hint.PreferredChars > 0) {
    const int width = std::max(hint.PreferredChars, hint.MinChars) * character + kFieldChrome;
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
