#pragma once
// Models of the input controls and containers that dialogs are made of. Each
// carries its exact class name, component name, caption, read-only flag and
// its state; the state changes only through setters, which report a change
// through the component's OnChange and OnViewUpdate hooks. Controls are made
// by name and caption: form.Add<TCheckBox>("AutoRecalc", "...").
#include <string>
#include <vector>

#include "core/colour.h"
#include "core/datetime.h"
#include "platform/form.h"

class TMenuItem;

// --- containers

class TPanel : public TComponent {
 public:
  explicit TPanel(std::string name, std::string caption = {})
      : TComponent("TPanel", std::move(name), std::move(caption)) {}
};

class TGroupBox : public TComponent {
 public:
  explicit TGroupBox(std::string name, std::string caption = {})
      : TComponent("TGroupBox", std::move(name), std::move(caption)) {}
};

class TTabSheet : public TComponent {
 public:
  explicit TTabSheet(std::string name, std::string caption = {})
      : TComponent("TTabSheet", std::move(name), std::move(caption)) {}
  // A page whose tab is hidden is skipped when pages are switched in turn.
  bool TabVisible = true;

 private:
  friend class TPageControl;
  // Its place among its control's pages when that control last listed them.
  mutable int pageIndex_ = -1;
};

// Its pages are its TTabSheet children, in order.
class TPageControl : public TComponent {
 public:
  explicit TPageControl(std::string name, std::string caption = {})
      : TComponent("TPageControl", std::move(name), std::move(caption)) {}
  int PageCount() const;
  TTabSheet* Page(int index) const;
  // -1 when there is no page.
  int ActivePageIndex() const;
  TTabSheet* ActivePage() const;
  // The page index of one of its pages; -1 for a page of another control.
  int PageIndexOf(const TTabSheet* page) const;
  // An index out of range leaves the active page as it is.
  void SetActivePageIndex(int index);
  void SetActivePage(const TTabSheet* page);
  // Gives one of its pages the page index index, the pages between closing
  // up; the active page stays the same page. A page of another control or
  // an index out of range changes nothing.
  void MovePage(const TTabSheet* page, int index);
  // The next (or previous) page whose tab is visible, wrapping around at
  // both ends.
  void SelectNextPage(bool forward);

 private:
  // The pages in order, kept up to date as the children change: page
  // look-ups sit inside loops over pages, and a file of many classes adds
  // page after page, so pages added at the end are taken in without
  // listing the others again.
  const std::vector<TTabSheet*>& Pages() const;
  int active_ = 0;
  mutable std::vector<TTabSheet*> pages_;
  mutable std::uint64_t pagesVersion_ = ~std::uint64_t{0};
  mutable std::uint64_t pagesOrderVersion_ = ~std::uint64_t{0};
  mutable std::size_t childrenListed_ = 0;
};

// --- static controls and buttons

class TLabel : public TComponent {
 public:
  explicit TLabel(std::string name, std::string caption = {})
      : TComponent("TLabel", std::move(name), std::move(caption)) {}
  // A label with a click handler is a link: drawn as one, taken by a click
  // or, once tabbed to, by Enter.
  std::function<void(TComponent& sender)> OnClick;
  void Click() {
    if (OnClick) OnClick(*this);
  }
  // A double click on the label; none when empty.
  std::function<void(TLabel& sender)> OnDblClick;
  // The menu a right click on the label shows; null for none. Not owned.
  TMenuItem* PopupMenu = nullptr;
};

class TButton : public TComponent {
 public:
  explicit TButton(std::string name, std::string caption = {})
      : TComponent("TButton", std::move(name), std::move(caption)) {}
  // A non-zero result closes the form with it when the button is pressed.
  int ModalResult = 0;
  // Enter in a field of the form presses it. A button closing with OK or
  // Yes is the default whatever this says; any other only while it is set.
  bool Default = false;
  // The picture shown beside the caption (a name of the tool pictures); none when empty.
  std::string ImageName;
  std::function<void(TComponent& sender)> OnClick;
  // Presses the button: the click handler, then the modal result.
  void Click();
};

// --- text input

// One-line text: TEdit, TAdvEdit and the text part of date pickers.
class TCustomEdit : public TComponent {
 public:
  const std::string& Text() const { return text_; }
  virtual void SetText(std::string text) { SetState(text_, std::move(text)); }
  // '*' for a password field; 0 for none.
  char PasswordChar = 0;
  // The user left the field after changing its text.
  std::function<void(TComponent& sender)> OnExit;
  // The field took the keyboard focus.
  std::function<void(TComponent& sender)> OnEnter;

 protected:
  TCustomEdit(std::string className, std::string name, std::string caption)
      : TComponent(std::move(className), std::move(name), std::move(caption)) {}

 private:
  std::string text_;
};

class TEdit : public TCustomEdit {
 public:
  explicit TEdit(std::string name, std::string caption = {})
      : TCustomEdit("TEdit", std::move(name), std::move(caption)) {}
};

// The auto-completion list of an edit: what is shown, and beside it the
// value each entry puts into the edit when chosen.
struct TEditLookup {
  bool Enabled = false;
  int NumChars = 1;  // the list opens after this many typed characters
  TColor Color = clWindow;
  std::vector<std::string> DisplayList;
  std::vector<std::string> ValueList;
  // Bumped whenever the lists change, so a view knows to read them again.
  unsigned Revision = 0;
};

class TAdvEdit : public TCustomEdit {
 public:
  explicit TAdvEdit(std::string name, std::string caption = {})
      : TCustomEdit("TAdvEdit", std::move(name), std::move(caption)) {}
  TEditLookup Lookup;
  // An entry of the lookup list was chosen (its index and value).
  std::function<void(TComponent& sender, int index, const std::string& value)> OnLookupSelect;
  // The caret's place in the text, as the view last told it.
  int SelStart = 0;
};

// A date field whose state is its edit text. While the user types, the
// text may be anything; once the field is left it is a date or blank.
class TPlannerDatePicker : public TCustomEdit {
 public:
  explicit TPlannerDatePicker(std::string name, std::string caption = {})
      : TCustomEdit("TPlannerDatePicker", std::move(name), std::move(caption)) {}
  void SetText(std::string text) override;
  // A text that is neither a date nor blank goes back to the last date the
  // field held (blank when it never held one); false when it had to.
  bool KeepDate();

 private:
  std::string lastDate_;
};

class TMemo : public TComponent {
 public:
  explicit TMemo(std::string name, std::string caption = {})
      : TComponent("TMemo", std::move(name), std::move(caption)) {}
  const std::vector<std::string>& Lines() const { return lines_; }
  void SetLines(std::vector<std::string> lines) { SetState(lines_, std::move(lines)); }
  void AddLine(std::string line);
  void ClearLines() { SetLines({}); }

 private:
  std::vector<std::string> lines_;
};

// --- numbers, dates, colours

enum TSpinType : int { sptNormal, sptFloat, sptDate, sptTime, sptHex };

class TAdvSpinEdit : public TComponent {
 public:
  explicit TAdvSpinEdit(std::string name, std::string caption = {})
      : TComponent("TAdvSpinEdit", std::move(name), std::move(caption)) {}
  // sptNormal is the integer spin edit.
  TSpinType SpinType = sptNormal;
  // Both 0: no limits.
  int MinValue = 0;
  int MaxValue = 0;
  int Value() const { return value_; }
  // Kept within MinValue..MaxValue when limits are set.
  void SetValue(int value);

 private:
  int value_ = 0;
};

class TUpDown : public TComponent {
 public:
  explicit TUpDown(std::string name, std::string caption = {})
      : TComponent("TUpDown", std::move(name), std::move(caption)) {}
  int Min = 0;
  int Max = 100;
  int Position() const { return position_; }
  // Kept within Min..Max.
  void SetPosition(int position);

 private:
  int position_ = 0;
};

enum TDateTimeKind : int { dtkDate, dtkTime };

class TDateTimePicker : public TComponent {
 public:
  explicit TDateTimePicker(std::string name, std::string caption = {})
      : TComponent("TDateTimePicker", std::move(name), std::move(caption)) {}
  TDateTimeKind Kind = dtkDate;
  TDateTime DateTime() const { return value_; }
  void SetDateTime(TDateTime value) { SetState(value_, value); }
  // The date part (whole days); setting it keeps the time of day.
  TDateTime Date() const;
  void SetDate(TDateTime date);
  // The time of day (fraction); setting it keeps the date.
  TDateTime Time() const;
  void SetTime(TDateTime time);

 private:
  TDateTime value_ = 0;
};

class TColorBox : public TComponent {
 public:
  explicit TColorBox(std::string name, std::string caption = {})
      : TComponent("TColorBox", std::move(name), std::move(caption)) {}
  TColor Selected() const { return selected_; }
  void SetSelected(TColor color) { SetState(selected_, color); }

 private:
  TColor selected_ = clBlack;
};

// --- choices

enum TComboBoxStyle : int { csDropDown, csSimple, csDropDownList };

class TComboBox : public TComponent {
 public:
  explicit TComboBox(std::string name, std::string caption = {})
      : TComponent("TComboBox", std::move(name), std::move(caption)) {}
  TComboBoxStyle Style = csDropDown;
  // The start of the text's selection (the caret), as the view last told it.
  int SelStart = 0;
  // Whether the choice is stored as an item index (a drop-down list or a
  // simple combo) rather than as its text.
  bool IsListStyle() const { return Style == csDropDownList || Style == csSimple; }
  // Items may be changed freely; a choice that falls outside them reads as
  // none.
  std::vector<std::string> Items;
  // -1 when nothing is chosen.
  int ItemIndex() const;
  // An index outside the items chooses nothing; the text becomes the chosen
  // item's (empty when none).
  void SetItemIndex(int index);
  // A drop-down list shows its chosen item; other styles their own text.
  std::string Text() const;
  // Chooses the first item equal to the text (ignoring case) or none; a
  // drop-down list cannot show a text that is no item and is left empty.
  void SetText(std::string text);

 private:
  int index_ = -1;
  std::string text_;
};

class TRadioGroup : public TComponent {
 public:
  explicit TRadioGroup(std::string name, std::string caption = {})
      : TComponent("TRadioGroup", std::move(name), std::move(caption)) {}
  std::vector<std::string> Items;
  // A frame whose buttons are radio buttons of their own on a panel beside
  // it (stored after the frame, each by its name) rather than its Items:
  // that panel is shown inside the frame.
  TPanel* ButtonsPanel = nullptr;
  // -1 when nothing is chosen.
  int ItemIndex() const;
  // Kept within -1..last item.
  void SetItemIndex(int index);

 private:
  int index_ = -1;
};

// A control with a tick: the base of check boxes and radio buttons.
class TCheckableControl : public TComponent {
 public:
  bool Checked() const { return checked_; }
  virtual void SetChecked(bool checked) { SetState(checked_, checked); }

 protected:
  TCheckableControl(std::string className, std::string name, std::string caption)
      : TComponent(std::move(className), std::move(name), std::move(caption)) {}
  bool checked_ = false;
};

// Check boxes: TCheckBox and THTMLCheckBox.
class TCustomCheckBox : public TCheckableControl {
 protected:
  using TCheckableControl::TCheckableControl;
};

class TCheckBox : public TCustomCheckBox {
 public:
  explicit TCheckBox(std::string name, std::string caption = {})
      : TCustomCheckBox("TCheckBox", std::move(name), std::move(caption)) {}
};

class THTMLCheckBox : public TCustomCheckBox {
 public:
  explicit THTMLCheckBox(std::string name, std::string caption = {})
      : TCustomCheckBox("THTMLCheckBox", std::move(name), std::move(caption)) {}
};

// Radio buttons: TRadioButton and THTMLRadioButton. Checking one unchecks
// the other radio buttons of the same parent.
class TCustomRadioButton : public TCheckableControl {
 public:
  void SetChecked(bool checked) override;

 protected:
  using TCheckableControl::TCheckableControl;
};

class TRadioButton : public TCustomRadioButton {
 public:
  explicit TRadioButton(std::string name, std::string caption = {})
      : TCustomRadioButton("TRadioButton", std::move(name), std::move(caption)) {}
};

class THTMLRadioButton : public TCustomRadioButton {
 public:
  explicit THTMLRadioButton(std::string name, std::string caption = {})
      : TCustomRadioButton("THTMLRadioButton", std::move(name), std::move(caption)) {}
};
