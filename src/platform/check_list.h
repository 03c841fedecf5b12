#pragma once
// Two controls of check-list dialogs: a list box whose items carry a tick,
// and a check box that can also show a third, greyed state. Both report a
// user's click through their own hook, never a change made by the program.
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"

struct TCheckListItem {
  std::string Text;
  bool Checked = false;
  bool Enabled = true;
};

class TCheckListBox : public TComponent {
 public:
  explicit TCheckListBox(std::string name, std::string caption = {})
      : TComponent("TCheckListBox", std::move(name), std::move(caption)) {}
  // Columns the items are laid out in.
  int Columns = 1;

  int Count() const { return static_cast<int>(items_.size()); }
  const std::vector<TCheckListItem>& Items() const { return items_; }
  const TCheckListItem& Item(int index) const { return items_.at(index); }
  // Returns the new item's index.
  int AddItem(std::string text, bool checked = false, bool enabled = true);
  void Clear();
  // From the program: no OnClickCheck. An index outside the list is ignored.
  void SetChecked(int index, bool checked);
  void SetItemEnabled(int index, bool enabled);
  // The user ticks or unticks an enabled item: the tick flips, then
  // OnClickCheck runs. A disabled item does not change.
  void ClickCheck(int index);
  std::function<void(TCheckListBox& sender, int index)> OnClickCheck;

 private:
  std::vector<TCheckListItem> items_;
};

enum TCheckBoxState : int { cbUnchecked, cbChecked, cbGrayed };

// Kept as a "TCheckBox" to the code that tests control kinds.
class TGrayCheckBox : public TCustomCheckBox {
 public:
  explicit TGrayCheckBox(std::string name, std::string caption = {})
      : TCustomCheckBox("TCheckBox", std::move(name), std::move(caption)) {}
  TCheckBoxState State() const { return grayed_ ? cbGrayed : (Checked() ? cbChecked : cbUnchecked); }
  // From the program: no OnClick.
  void SetCheckState(TCheckBoxState state);
  void SetChecked(bool checked) override;
  // The user clicks: unchecked or greyed becomes checked, checked becomes
  // unchecked; then OnClick runs.
  void Click();
  std::function<void(TGrayCheckBox& sender)> OnClick;

 private:
  bool grayed_ = false;
};
