#pragma once
// A status bar: a line of panels of text along the foot of a window.
#include <string>
#include <vector>

#include "platform/form.h"

struct TStatusPanel {
  std::string Text;
  // In pixels; the last panel takes the rest of the bar whatever its width.
  int Width = 50;
};

class TStatusBar : public TComponent {
 public:
  explicit TStatusBar(std::string name) : TComponent("TStatusBar", std::move(name)) {}
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  const TStatusPanel& Panel(int index) const { return panels_.at(static_cast<size_t>(index)); }
  const std::vector<TStatusPanel>& Panels() const { return panels_; }
  // Returns the new panel's index.
  int AddPanel(std::string text = {}, int width = 50);
  // A panel outside the bar is ignored. The text is plain text.
  void SetPanelText(int index, std::string text);

 private:
  std::vector<TStatusPanel> panels_;
};
