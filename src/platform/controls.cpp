/*
 * Holds the control behaviour that needs more than a plain assignment: page order, value limits,
 * date arithmetic, the link between a choice and its items, and radio button groups. Limits and
 * item ranges are applied before a value is stored, and a change is reported through SetState or a
 * direct call to Changed. TPageControl derives a cached page list from its children, and its other
 * methods reach that list through Pages(), which brings it up to date first.
 */
#include "platform/controls.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"
#include "core/time_text.h"

// --- containers

const std::vector<TTabSheet*>& TPageControl::Pages() const {
  if (pagesVersion_ != ChildrenVersion()) {
    const auto& children = Children();
    // An unchanged order version means that the children already listed kept their places, so
    // listing resumes at childrenListed_: with 3 listed and 2 added, only positions 3 and 4 are
    // looked at. RemoveChild and MoveChild raise the order version, which starts the list afresh.
    if (pagesOrderVersion_ != ChildrenOrderVersion() || childrenListed_ > children.size()) {
      pages_.clear();
      childrenListed_ = 0;
    }
    for (; childrenListed_ < children.size(); ++childrenListed_)
      if (auto* page = dynamic_cast<TTabSheet*>(children[childrenListed_].get())) {
        page->pageIndex_ = static_cast<int>(pages_.size());
        pages_.push_back(page);
      }
    pagesVersion_ = ChildrenVersion();
    pagesOrderVersion_ = ChildrenOrderVersion();
  }
  return pages_;
}

int TPageControl::PageIndexOf(const TTabSheet* page) const {
  if (!page || page->Parent != this) return -1;
  // Has to run before pageIndex_ is read, since it renews the stored indexes; the comparison with
  // pages[index] below rejects an index that no longer fits.
  const auto& pages = Pages();
  const int index = page->pageIndex_;
  return index >= 0 && index < static_cast<int>(pages.size()) && pages[index] == page ? index : -1;
}

int TPageControl::PageCount() const { return static_cast<int>(Pages().size()); }

TTabSheet* TPageControl::Page(int index) const {
  const auto& pages = Pages();
  return index >= 0 && index < static_cast<int>(pages.size()) ? pages[index] : nullptr;
}

int TPageControl::ActivePageIndex() const {
  int count = PageCount();
  if (count == 0) return -1;
  // active_ is not adjusted when pages go away: a stored 4 with 3 pages reads as 2.
  return std::clamp(active_, 0, count - 1);
}

TTabSheet* TPageControl::ActivePage() const { return Page(ActivePageIndex()); }

void TPageControl::SetActivePageIndex(int index) {
  if (index < 0 || index >= PageCount()) return;
  SetState(active_, index);
}

void TPageControl::SetActivePage(const TTabSheet* page) {
  const int index = PageIndexOf(page);
  if (index >= 0) SetActivePageIndex(index);
}

void TPageControl::MovePage(const TTabSheet* page, int index) {
  const TTabSheet* target = Page(index);
  if (!target || !page || page->Parent != this || page == target) return;
  const TTabSheet* active = ActivePage();
  // The children may hold more than pages: the page takes the place of the
  // one now at that page index.
  const auto& children = Children();
  int position = 0;
  while (children[position].get() != target) ++position;
  // Child position and page index differ when other children are present: in label, A, B, C,
  // moving C to page index 0 means child position 1, giving label, C, A, B.
  MoveChild(page, position);
  const auto& pages = Pages();
  active_ = static_cast<int>(std::find(pages.begin(), pages.end(), active) - pages.begin());
  Changed();
}

void TPageControl::SelectNextPage(bool forward) {
  int count = PageCount();
  int current = ActivePageIndex();
  for (int step = 1; step < count; ++step) {
    // Adding count before the last remainder keeps a backward step in range: with 4 pages, one
    // step back from 0 is -1, which becomes 3.
    int candidate = ((current + (forward ? step : -step)) % count + count) % count;
    if (Page(candidate)->TabVisible) return SetActivePageIndex(candidate);
  }
}

// --- buttons

void TButton::Click() {
  if (OnClick) OnClick(*this);
  // Read after the handler, so OnClick can still change or clear ModalResult; the handler must not
  // destroy the button.
  if (ModalResult != 0)
    if (TForm* form = OwnerForm()) form->ModalResult = ModalResult;
}

// --- text input

void TMemo::AddLine(std::string line) {
  lines_.push_back(std::move(line));
  Changed();
}

// --- numbers, dates, colours

void TAdvSpinEdit::SetValue(int value) {
  if (MinValue != 0 || MaxValue != 0) value = std::clamp(value, std::min(MinValue, MaxValue), std::max(MinValue, MaxValue));
  SetState(value_, value);
}

void TUpDown::SetPosition(int position) {
  SetState(position_, std::clamp(position, std::min(Min, Max), std::max(Min, Max)));
}

TDateTime TDateTimePicker::Date() const { return std::trunc(value_); }

TDateTime TDateTimePicker::Time() const { return std::fabs(value_ - std::trunc(value_)); }

void TDateTimePicker::SetDate(TDateTime date) { SetDateTime(std::trunc(date) + Time()); }

// Dates before 30 December 1899 are negative with a positive time fraction
// counted away from zero, as the platform's date-time values are.
void TDateTimePicker::SetTime(TDateTime time) {
  double fraction = std::fabs(time - std::trunc(time));
  double day = Date();
  // Day -1 with time 0.25 gives -1.25, which Date() and Time() split back into -1 and 0.25.
  SetDateTime(day < 0 ? day - fraction : day + fraction);
}

// --- choices

int TComboBox::ItemIndex() const { return index_ >= 0 && index_ < static_cast<int>(Items.size()) ? index_ : -1; }

void TComboBox::SetItemIndex(int index) {
  if (index < 0 || index >= static_cast<int>(Items.size())) index = -1;
  std::string text = index >= 0 ? Items[index] : std::string();
  if (index == ItemIndex() && text == Text()) return;
  index_ = index;
  text_ = std::move(text);
  Changed();
}

std::string TComboBox::Text() const {
  if (Style == csDropDownList) {
    int index = ItemIndex();
    return index >= 0 ? Items[index] : std::string();
  }
  return text_;
}

void TComboBox::SetText(std::string text) {
  int found = -1;
  for (size_t i = 0; i < Items.size(); ++i) {
    if (SameText(Items[i], text)) {
      found = static_cast<int>(i);
      break;
    }
  }
  // For the text "red" and an item "Red", a drop-down list takes the item's spelling, while the
  // other styles keep "red" and still point at the item.
  if (Style == csDropDownList) return SetItemIndex(found);
  if (found == ItemIndex() && text == text_) return;
  index_ = found;
  text_ = std::move(text);
  Changed();
}

// When Items has shrunk below the choice, the last item counts as chosen, or -1 if none is left;
// TComboBox reads as no choice there.
int TRadioGroup::ItemIndex() const { return std::min(index_, static_cast<int>(Items.size()) - 1); }

void TRadioGroup::SetItemIndex(int index) {
  SetState(index_, std::clamp(index, -1, static_cast<int>(Items.size()) - 1));
}

void TCustomRadioButton::SetChecked(bool checked) {
  if (checked_ == checked) return;
  // Set before the siblings are unchecked, so their OnChange handlers already see this button
  // checked. The calls with false do not go through the siblings again.
  checked_ = checked;
  if (checked && Parent) {
    for (const auto& sibling : Parent->Children()) {
      auto* radio = dynamic_cast<TCustomRadioButton*>(sibling.get());
      if (radio && radio != this) radio->SetChecked(false);
    }
  }
  Changed();
}

void TPlannerDatePicker::SetText(std::string text) {
  // A field cleared on the way to a new date still remembers the old one.
  if (IsDateText(text)) lastDate_ = text;
  TCustomEdit::SetText(std::move(text));
}

bool TPlannerDatePicker::KeepDate() {
  if (IsBlank(Text()) || IsDateText(Text())) return true;
  SetText(lastDate_);
  return false;
}
