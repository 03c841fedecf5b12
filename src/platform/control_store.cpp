/*
 * Moves the state of a dialog's controls between a component tree and an INI text, and does the
 * same for a font. SaveControls and LoadControls walk the tree in the same way and hand each child
 * to SaveOne or LoadOne, which choose a branch by class name. One section serves the whole walk,
 * so component names must be unique across nested containers. The two functions mirror each other:
 * a change to the stored form of a control has to be made in both.
 */
#include "platform/control_store.h"

#include <cstdio>
#include <string>

#include "core/cell_marks.h"
#include "core/datetime.h"
#include "core/text.h"
#include "core/time_text.h"
#include "platform/controls.h"

namespace {

bool IsWalkedContainer(const std::string& className) {
  return className == "TPanel" || className == "TPageControl" || className == "TTabSheet" ||
         className == "TGroupBox";
}

// Compares exact class names, so a derived class with a name of its own does not match; an empty b
// takes no part.
bool Is(const TComponent& c, std::string_view a, std::string_view b = {}) {
  return c.ClassName() == a || (!b.empty() && c.ClassName() == b);
}

// Milliseconds are dropped and the separator comes from SystemLocale(): with ':' a time of 9 h 5
// min 7 s becomes "09:05:07".
std::string TimeValue(TDateTime value) {
  int hour, minute, second, ms;
  DecodeTime(value, hour, minute, second, ms);
  char sep = SystemLocale().TimeSeparator;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d%c%02d%c%02d", hour, sep, minute, sep, second);
  return buffer;
}

// Day first and with hyphens, whatever the locale: 5 March 2024 becomes "05-03-2024".
std::string DateValue(TDateTime value) {
  int year, month, day;
  DecodeDate(value, year, month, day);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", day, month, year);
  return buffer;
}

void SaveOne(const TComponent& c, IniText& ini, std::string_view section) {
  const std::string& key = c.Name;
  if (Is(c, "TEdit", "TAdvEdit")) {
    const auto* edit = dynamic_cast<const TCustomEdit*>(&c);
    if (!edit || edit->ReadOnly) return;
    // LoadOne makes the same test on PasswordChar, so a field needs the same PasswordChar at
    // saving and at loading, or its text is not decoded the way it was encoded.
    IniWriteString(ini, section, key,
                   edit->PasswordChar == '*' ? EncodePasswordValue(edit->Text()) : edit->Text());
  } else if (Is(c, "TMemo")) {
    const auto* memo = dynamic_cast<const TMemo*>(&c);
    if (!memo || memo->ReadOnly) return;
    IniWriteString(ini, section, key, JoinList(memo->Lines(), FILEWRAPDELIMITER));
  } else if (Is(c, "TAdvSpinEdit")) {
    const auto* spin = dynamic_cast<const TAdvSpinEdit*>(&c);
    if (!spin || spin->ReadOnly || spin->SpinType != sptNormal) return;
    IniWriteInt(ini, section, key, spin->Value());
  } else if (Is(c, "TPlannerDatePicker")) {
    if (const auto* picker = dynamic_cast<const TPlannerDatePicker*>(&c))
      IniWriteString(ini, section, key, picker->Text());
  } else if (Is(c, "TDateTimePicker")) {
    if (const auto* picker = dynamic_cast<const TDateTimePicker*>(&c))
      IniWriteString(ini, section, key,
                     picker->Kind == dtkTime ? TimeValue(picker->DateTime()) : DateValue(picker->DateTime()));
  } else if (Is(c, "TComboBox")) {
    if (const auto* combo = dynamic_cast<const TComboBox*>(&c)) {
      // A list-style combo is stored by position, so a saved 2 means the third item at load time,
      // whatever Items then holds.
      if (combo->IsListStyle())
        IniWriteInt(ini, section, key, combo->ItemIndex());
      else
        IniWriteString(ini, section, key, combo->Text());
    }
  } else if (Is(c, "TUpDown")) {
    if (const auto* updown = dynamic_cast<const TUpDown*>(&c)) IniWriteInt(ini, section, key, updown->Position());
  } else if (Is(c, "TRadioButton", "THTMLRadioButton") || Is(c, "TCheckBox", "THTMLCheckBox")) {
    if (const auto* check = dynamic_cast<const TCheckableControl*>(&c))
      IniWriteBool(ini, section, key, check->Checked());
  } else if (Is(c, "TRadioGroup")) {
    if (const auto* group = dynamic_cast<const TRadioGroup*>(&c)) IniWriteInt(ini, section, key, group->ItemIndex());
  } else if (Is(c, "TColorBox")) {
    if (const auto* box = dynamic_cast<const TColorBox*>(&c)) IniWriteColor(ini, section, key, box->Selected());
  }
}

void LoadMemo(TMemo& memo, const std::string& value) {
  // One pass over the value: a file may hold a memo of many thousands of
  // lines, and a look-up of each line from the start would take minutes.
  std::vector<std::string> lines;
  for (std::string_view line : SplitCharMode(value, FILEWRAPDELIMITER)) lines.emplace_back(line);
  // One SetLines call replaces the whole content; AddLine would call Changed for each line.
  memo.SetLines(std::move(lines));
}

void LoadOne(TComponent& c, const IniText& ini, std::string_view section) {
  const std::string& key = c.Name;
  if (Is(c, "TEdit", "TAdvEdit")) {
    auto* edit = dynamic_cast<TCustomEdit*>(&c);
    if (!edit || edit->ReadOnly) return;
    // A found value is applied without a test for blank, unlike in the memo and date-time branches
    // below; only a missing one leaves the edit alone.
    auto value = IniFindValue(ini, section, key);
    if (!value) return;
    edit->SetText(edit->PasswordChar == '*' ? DecodePasswordValue(*value) : std::move(*value));
  } else if (Is(c, "TMemo")) {
    auto* memo = dynamic_cast<TMemo*>(&c);
    if (!memo || memo->ReadOnly) return;
    std::string value = IniReadString(ini, section, key, {});
    if (!IsBlank(value)) LoadMemo(*memo, value);
  } else if (Is(c, "TAdvSpinEdit")) {
    auto* spin = dynamic_cast<TAdvSpinEdit*>(&c);
    if (!spin || spin->ReadOnly || spin->SpinType != sptNormal) return;
    // The control's own value is the fallback, and SetValue applies the limits: with 1..10 set, a
    // stored 50 becomes 10. The limits must therefore be set before loading.
    spin->SetValue(IniReadInt(ini, section, key, spin->Value()));
  } else if (Is(c, "TPlannerDatePicker")) {
    if (auto* picker = dynamic_cast<TPlannerDatePicker*>(&c))
      picker->SetText(IniReadString(ini, section, key, picker->Text()));
  } else if (Is(c, "TDateTimePicker")) {
    auto* picker = dynamic_cast<TDateTimePicker*>(&c);
    if (!picker) return;
    std::string value = IniReadString(ini, section, key, {});
    if (IsBlank(value)) return;
    // A stored time has no date, so one is put in front: "09:05:07" is parsed as "1-1-1 09:05:07".
    // SetTime uses just the fraction of the result and keeps the picker's own date.
    if (picker->Kind == dtkTime)
      picker->SetTime(ParseDateTime("1-1-1 " + value));
    else
      picker->SetDate(ParseDateTime(value));
  } else if (Is(c, "TComboBox")) {
    if (auto* combo = dynamic_cast<TComboBox*>(&c)) {
      // Items must be filled before loading: an index outside them chooses nothing, so even the
      // fallback 0 gives no choice on an empty list.
      if (combo->IsListStyle())
        combo->SetItemIndex(IniReadInt(ini, section, key, 0));
      else
        combo->SetText(IniReadString(ini, section, key, combo->Text()));
    }
  } else if (Is(c, "TUpDown")) {
    if (auto* updown = dynamic_cast<TUpDown*>(&c))
      updown->SetPosition(IniReadInt(ini, section, key, updown->Position()));
  } else if (Is(c, "TRadioGroup")) {
    if (auto* group = dynamic_cast<TRadioGroup*>(&c))
      group->SetItemIndex(IniReadInt(ini, section, key, group->ItemIndex()));
  } else if (Is(c, "TRadioButton", "THTMLRadioButton") || Is(c, "TCheckBox", "THTMLCheckBox")) {
    auto* check = dynamic_cast<TCheckableControl*>(&c);
    // A read-only HTML check box shows a state that the program sets itself.
    if (!check || (check->ReadOnly && Is(c, "THTMLCheckBox"))) return;
    // The fallback is read at this moment, after earlier siblings were loaded: if radio button A
    // has just been checked, a later sibling B without a key falls back to unchecked, because
    // checking A unchecked it.
    check->SetChecked(IniReadBool(ini, section, key, check->Checked()));
  } else if (Is(c, "TColorBox")) {
    if (auto* box = dynamic_cast<TColorBox*>(&c)) box->SetSelected(IniReadColor(ini, section, key, box->Selected()));
  }
}

}  // namespace

void SaveControls(const TComponent& container, IniText& ini, std::string_view section) {
  for (const auto& child : container.Children()) {
    // SaveOne has no branch for the container classes, so the call after the recursion does
    // nothing for them.
    if (IsWalkedContainer(child->ClassName())) SaveControls(*child, ini, section);
    SaveOne(*child, ini, section);
  }
}

void LoadControls(TComponent& container, const IniText& ini, std::string_view section) {
  // The setters can run OnChange handlers during this walk; a handler must not add or remove
  // children of a container being walked, as that would invalidate the iteration.
  for (const auto& child : container.Children()) {
    if (IsWalkedContainer(child->ClassName())) LoadControls(*child, ini, section);
    LoadOne(*child, ini, section);
  }
}

void IniWriteFont(IniText& ini, std::string_view section, const TFont& font) {
  ini.Clear();
  IniWriteInt(ini, section, "Charset", font.Charset);
  IniWriteString(ini, section, "Name", font.Name);
  IniWriteColor(ini, section, "Color", font.Color);
  IniWriteInt(ini, section, "Height", font.Height());
  IniWriteInt(ini, section, "Pitch", font.Pitch);
  IniWriteInt(ini, section, "Size", font.Size);
  IniWriteBool(ini, section, "StyleBold", font.Style & fsBold);
  IniWriteBool(ini, section, "StyleItalic", font.Style & fsItalic);
  IniWriteBool(ini, section, "StyleUnderline", font.Style & fsUnderline);
  IniWriteBool(ini, section, "StyleStrikeOut", font.Style & fsStrikeOut);
}

void IniReadFont(const IniText& ini, std::string_view section, TFont& font) {
  font.Charset = IniReadInt(ini, section, "Charset", font.Charset);
  font.Name = IniReadString(ini, section, "Name", font.Name);
  font.Color = IniReadColor(ini, section, "Color", font.Color);
  // SetHeight works by setting Size, so the order matters: with "Height" -16 and no "Size" key,
  // Size becomes 12 here and the later read of "Size" falls back to that 12.
  font.SetHeight(IniReadInt(ini, section, "Height", font.Height()));
  font.Pitch = IniReadInt(ini, section, "Pitch", font.Pitch);
  font.Size = IniReadInt(ini, section, "Size", font.Size);
  // The bits are gathered apart because font.Style still supplies the fallback for each missing
  // key: from bold and italic (3), a stored false for "StyleBold" alone leaves italic (2).
  TFontStyles style = 0;
  if (IniReadBool(ini, section, "StyleBold", font.Style & fsBold)) style |= fsBold;
  if (IniReadBool(ini, section, "StyleItalic", font.Style & fsItalic)) style |= fsItalic;
  if (IniReadBool(ini, section, "StyleUnderline", font.Style & fsUnderline)) style |= fsUnderline;
  if (IniReadBool(ini, section, "StyleStrikeOut", font.Style & fsStrikeOut)) style |= fsStrikeOut;
  font.Style = style;
}
