/*
 * Mirrors a status bar model as a row of labels. Pull() first matches the number of labels to the
 * model's panels, then renews each label's text, width and place. Once the model is destroyed, the
 * labels are emptied and Pull() does nothing.
 */
#include "qt/status_bar_view.h"

#include <QLabel>
#include <algorithm>

#include "platform/status_bar.h"
#include "qt/qtext.h"

StatusBarView::StatusBarView(TStatusBar& bar, QWidget* parent) : QStatusBar(parent), bar_(&bar) {
  // A bar inside a form has no window corner to grip.
  setSizeGripEnabled(false);
  gone_ = bar.Destroyed.Connect([this] {
    bar_ = nullptr;
    for (QLabel* panel : panels_) panel->clear();
  });
  Pull();
}

void StatusBarView::Pull() {
  if (!bar_) return;
  while (static_cast<int>(panels_.size()) > bar_->PanelCount()) {
    delete panels_.back();
    panels_.pop_back();
  }
  while (static_cast<int>(panels_.size()) < bar_->PanelCount()) {
    auto* panel = new QLabel(this);
    // A panel shows text, never mark-up.
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    addWidget(panel);
    panels_.push_back(panel);
  }
  for (int i = 0; i < bar_->PanelCount(); ++i) {
    const TStatusPanel& model = bar_->Panel(i);
    QLabel* panel = panels_[static_cast<size_t>(i)];
    panel->setText(ToQ(model.Text));
    const bool last = i + 1 == bar_->PanelCount();
    // With widths 100, 50 and 80, the minimums become 100, 50 and 0: the last panel's own width is
    // not used.
    panel->setMinimumWidth(last ? 0 : std::max(0, model.Width));
    if (!last) panel->setMaximumWidth(std::max(0, model.Width));
    // Only the last panel takes the spare room.
    removeWidget(panel);
    // Adding the label again is how its stretch factor changes; removeWidget() has hidden it, so
    // show() must follow.
    addWidget(panel, last ? 1 : 0);
    panel->show();
  }
}
