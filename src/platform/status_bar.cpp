/*
 * Appends panels and replaces their texts, calling Changed() after each addition but for a text
 * only when it differs.
 */
#include "platform/status_bar.h"

int TStatusBar::AddPanel(std::string text, int width) {
  panels_.push_back({std::move(text), width});
  Changed();
  return PanelCount() - 1;
}

void TStatusBar::SetPanelText(int index, std::string text) {
  if (index < 0 || index >= PanelCount() || panels_[static_cast<size_t>(index)].Text == text) return;
  panels_[static_cast<size_t>(index)].Text = std::move(text);
  Changed();
}
