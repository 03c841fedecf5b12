/*
 * Builds controls and fills grid headers in single calls; the parent owns whatever is added, and
 * the pointers handed back only give access for further setup.
 */
#include "platform/form_build.h"

TCheckBox* AddCheck(TComponent* parent, const std::string& name, const std::string& caption, bool ticked) {
  auto* box = parent->Add<TCheckBox>(name, caption);
  box->SetChecked(ticked);
  return box;
}

TAdvSpinEdit* AddSpin(TComponent* parent, const std::string& name, const std::string& caption, int max, int value) {
  auto* spin = parent->Add<TAdvSpinEdit>(name, caption);
  // The limits go in before the value, so SetValue already works against the final range.
  spin->MinValue = 0;
  spin->MaxValue = max;
  spin->SetValue(value);
  return spin;
}

TPanel* AddChoice(TComponent* parent, TRadioGroup*& frame, const std::string& frameName, const std::string& caption,
                  const std::string& panelName) {
  frame = parent->Add<TRadioGroup>(frameName, caption);
  // Frame and panel are siblings, linked only through ButtonsPanel.
  frame->ButtonsPanel = parent->Add<TPanel>(panelName);
  return frame->ButtonsPanel;
}

void SetHeaders(TAdvStringGrid& grid, int firstCol, const std::vector<std::string>& headers) {
  for (size_t i = 0; i < headers.size(); ++i) grid.SetCells(firstCol + static_cast<int>(i), 0, headers[i]);
}
