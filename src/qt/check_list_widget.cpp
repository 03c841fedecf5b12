/*
 * Shows a check list model in a list widget and reports the user's ticks. The handler leaves the
 * model alone and only calls clicked; PullCheckList fills the widget, and has to run again after
 * each change of the model.
 */
#include "qt/check_list_widget.h"

#include <QListWidget>

#include "platform/check_list.h"
#include "qt/qtext.h"

QListWidget* MakeCheckListWidget(TCheckListBox& list, QWidget* parent, std::function<void(int index)> clicked) {
  auto* widget = new QListWidget(parent);
  // Items flow into columns rather than one long list.
  widget->setFlow(QListView::TopToBottom);
  widget->setWrapping(true);
  widget->setResizeMode(QListView::Adjust);
  widget->setUniformItemSizes(true);
  // The model is captured by reference, so it must outlive the widget.
  QObject::connect(widget, &QListWidget::itemChanged, widget, [widget, &list, clicked](QListWidgetItem* item) {
    const int index = widget->row(item);
    if (index < 0 || index >= list.Count()) return;
    // Only a tick that differs from the model is the user's.
    if ((item->checkState() == Qt::Checked) != list.Item(index).Checked) clicked(index);
  });
  return widget;
}

void PullCheckList(QListWidget* widget, const TCheckListBox& list) {
  // Without this, setting a tick or text would reach the itemChanged handler while the items are
  // half updated.
  const QSignalBlocker quiet(widget);
  // An equal count keeps the items, and with them the selection.
  if (widget->count() != list.Count()) {
    widget->clear();
    for (const TCheckListItem& item : list.Items()) widget->addItem(ToQ(item.Text));
  }
  for (int i = 0; i < list.Count(); ++i) {
    QListWidgetItem* item = widget->item(i);
    const TCheckListItem& model = list.Item(i);
    if (item->text() != ToQ(model.Text)) item->setText(ToQ(model.Text));
    Qt::ItemFlags flags = Qt::ItemIsUserCheckable | Qt::ItemIsSelectable;
    if (model.Enabled) flags |= Qt::ItemIsEnabled;
    item->setFlags(flags);
    item->setCheckState(model.Checked ? Qt::Checked : Qt::Unchecked);
  }
}
