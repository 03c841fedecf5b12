#include "qt/check_list_view.h"

#include <QResizeEvent>
#include <algorithm>

#include "platform/check_list.h"
#include "qt/qtext.h"

CheckListView::CheckListView(TCheckListBox& list, QWidget* parent) : QListWidget(parent), list_(&list) {
  gone_ = list.Destroyed.Connect([this] {
    list_ = nullptr;
    clear();
  });
  setSelectionMode(QAbstractItemView::SingleSelection);
  if (list_->Columns > 1) {
    // Items run down a column, then on into the next, as many columns as
    // the model asks for across the view.
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
  }
  connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (pulling_ || !list_) return;
    const int index = row(item);
    if (index < 0 || index >= list_->Count()) return;
    // The widget flipped its own tick; the model flips its and tells.
    if ((item->checkState() == Qt::Checked) == list_->Item(index).Checked) return;
    if (OnClickCheck) OnClickCheck(index);
    Pull();
  });
  Pull();
}

void CheckListView::Pull() {
  if (!list_) return;
  pulling_ = true;
  const int current = currentRow();
  while (count() > list_->Count()) delete takeItem(count() - 1);
  for (int i = 0; i < list_->Count(); ++i) {
    const TCheckListItem& model = list_->Item(i);
    QListWidgetItem* item = i < count() ? this->item(i) : new QListWidgetItem(this);
    const QString text = ToQ(model.Text);
    if (item->text() != text) item->setText(text);
    Qt::ItemFlags flags = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
    if (model.Enabled) flags |= Qt::ItemIsEnabled;
    if (item->flags() != flags) item->setFlags(flags);
    const Qt::CheckState tick = model.Checked ? Qt::Checked : Qt::Unchecked;
    // A new item reports "unticked" while it holds no tick at all, and an
    // item without one has no box to draw, click or toggle with Space.
    if (!item->data(Qt::CheckStateRole).isValid() || item->checkState() != tick) item->setCheckState(tick);
  }
  if (current >= 0 && current < count()) setCurrentRow(current);
  pulling_ = false;
  FitColumns();
}

QSize CheckListView::sizeHint() const {
  QSize hint = QListWidget::sizeHint();
  // The minimum height holds the rows asked for (qt/size_hints.cpp).
  if (list_ && list_->SizeHint.VisibleRows > 0) hint.setHeight(std::max(minimumHeight(), minimumSizeHint().height()));
  return hint;
}

void CheckListView::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  FitColumns();
}

void CheckListView::FitColumns() {
  if (!list_ || list_->Columns <= 1 || count() == 0) return;
  const int width = std::max(40, viewport()->width() / list_->Columns - spacing());
  const int height = sizeHintForRow(0);
  if (gridSize() != QSize(width, height)) setGridSize(QSize(width, height));
}
