/*
 * Keeps the ticks of a list box and the state of a three-state check box, calling Changed() only
 * when something really changes. User clicks go through the same setters and fire their own hook
 * afterwards, so Changed() runs first.
 */
#include "platform/check_list.h"

int TCheckListBox::AddItem(std::string text, bool checked, bool enabled) {
  items_.push_back({std::move(text), checked, enabled});
  Changed();
  return Count() - 1;
}

void TCheckListBox::Clear() {
  if (items_.empty()) return;
  items_.clear();
  Changed();
}

void TCheckListBox::SetChecked(int index, bool checked) {
  if (index < 0 || index >= Count() || items_[index].Checked == checked) return;
  items_[index].Checked = checked;
  Changed();
}

void TCheckListBox::SetItemEnabled(int index, bool enabled) {
  if (index < 0 || index >= Count() || items_[index].Enabled == enabled) return;
  items_[index].Enabled = enabled;
  Changed();
}

void TCheckListBox::ClickCheck(int index) {
  if (index < 0 || index >= Count() || !items_[index].Enabled) return;
  SetChecked(index, !items_[index].Checked);
  if (OnClickCheck) OnClickCheck(*this, index);
}

void TGrayCheckBox::SetCheckState(TCheckBoxState state) {
  const bool grayed = state == cbGrayed;
  const bool checked = state == cbChecked;
  // Both flags are compared because greyed and unchecked each have checked_ false.
  if (grayed_ == grayed && checked_ == checked) return;
  grayed_ = grayed;
  checked_ = checked;
  Changed();
}

// Also ends the greyed state, even when the tick itself stays off.
void TGrayCheckBox::SetChecked(bool checked) { SetCheckState(checked ? cbChecked : cbUnchecked); }

void TGrayCheckBox::Click() {
  SetCheckState(State() == cbChecked ? cbUnchecked : cbChecked);
  if (OnClick) OnClick(*this);
}
