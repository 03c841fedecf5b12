// The time calculator band: its controls on the main window, the two
// conversions and the item that shows and hides it.
#include "shell/time_calculator.h"

#include <string>
#include <utility>

#include "core/text.h"
#include "core/time_text.h"
#include "document/main_form.h"
#include "platform/controls.h"
#include "platform/menus.h"

namespace {

// Sets a control's state without running its own change handler: each side
// of the calculator writes the other, which must not write back in turn.
// The views still follow.
template <class Control, class Set>
void SetQuietly(Control& control, Set set) {
  // The handler is moved out and OnChange stays empty while set runs, so a change raised by the
  // write finds nothing to call. The same handler goes back afterwards, ready for the user's next
  // edit.
  auto handler = std::exchange(control.OnChange, nullptr);
  set(control);
  control.OnChange = std::move(handler);
}

TAdvSpinEdit* AddSpin(TPanel& panel, const char* name, const char* caption, int max) {
  auto* spin = panel.Add<TAdvSpinEdit>(name, caption);
  spin->MinValue = 0;
  spin->MaxValue = max;
  return spin;
}

}  // namespace

// Looks the controls up by name on each call; the names must match those given in
// CreateTimeCalculator. The pointers are borrowed from the panel, not owned. Before the panel
// exists they are all null, and both conversions then return without doing anything.
TTimeCalculatorControls TimeCalculatorControls(const TMainForm& form) {
  TTimeCalculatorControls c;
  const TPanel* panel = form.PanelTimeCalculator;
  if (!panel) return c;
  c.CalcDay = panel->Find<TAdvSpinEdit>("CalcDay");
  c.CalcHour = panel->Find<TAdvSpinEdit>("CalcHour");
  c.CalcMin = panel->Find<TAdvSpinEdit>("CalcMin");
  c.CalcSec = panel->Find<TAdvSpinEdit>("CalcSec");
  c.CalcTime = panel->Find<TEdit>("CalcTime");
  c.ClosePanelButton = panel->Find<TButton>("ClosePanelButton");
  return c;
}

void TMainForm::CreateTimeCalculator() {
  PanelTimeCalculator = Window->Add<TPanel>("PanelTimeCalculator");
  PanelTimeCalculator->Layout.Kind = TLayoutKind::Row;
  PanelTimeCalculator->Visible = false;
  TPanel& panel = *PanelTimeCalculator;
  // A braced list is evaluated left to right, so the fields are added as days, hours, minutes,
  // seconds. All four share one handler, since TimeCalculator reads the whole set whichever of
  // them changed.
  for (TAdvSpinEdit* spin : {AddSpin(panel, "CalcDay", "дн", 1000), AddSpin(panel, "CalcHour", "час", 1000),
                             AddSpin(panel, "CalcMin", "мин", 60), AddSpin(panel, "CalcSec", "сек", 60)})
    spin->OnChange = [this](TComponent&) { TimeCalculator(); };
  panel.Add<TLabel>("CalcEquals", "=");
  auto* hours = panel.Add<TEdit>("CalcTime");
  hours->OnChange = [this](TComponent&) { TimeBackCalculator(); };
  auto* close = panel.Add<TButton>("ClosePanelButton", "X");
  close->Hint = "Закрыть калькулятор времени";
  // The button shares the menu items' toggle instead of hiding the panel itself, which keeps their
  // check marks in step with the band.
  close->OnClick = [this](TComponent&) { TimeCalculatorItemClick(); };

  TimeCalculatorItem = Window->Add<TMenuItem>("TimeCalculatorItem", "Калькулятор времени");
  MenuItemTimeCalculator = Window->Add<TMenuItem>("MenuItemTimeCalculator", "Калькулятор времени");
  for (TMenuItem* item : {TimeCalculatorItem, MenuItemTimeCalculator})
    item->OnClick = [this](TMenuItem&) { TimeCalculatorItemClick(); };
}

// Joins the four fields into one text for HmsTextToHours: 1 day, 2 hours, 30 minutes and 0 seconds
// give 1 * 24 + 2 = 26, so "26:30:0". The parts are not padded with zeros.
void TMainForm::TimeCalculator() {
  const TTimeCalculatorControls c = TimeCalculatorControls(*this);
  if (!c.CalcDay || !c.CalcHour || !c.CalcMin || !c.CalcSec || !c.CalcTime) return;
  // Whole days go into the hours: the text reader takes hours, minutes and
  // seconds only.
  const std::string text = std::to_string(c.CalcDay->Value() * 24 + c.CalcHour->Value()) + ":" +
                           std::to_string(c.CalcMin->Value()) + ":" + std::to_string(c.CalcSec->Value());
  SetQuietly(*c.CalcTime, [&](TEdit& edit) { edit.SetText(HmsTextToHours(text)); });
}

void TMainForm::TimeBackCalculator() {
  const TTimeCalculatorControls c = TimeCalculatorControls(*this);
  if (!c.CalcDay || !c.CalcHour || !c.CalcMin || !c.CalcSec || !c.CalcTime) return;
  DurationParts parts;
  // Called for the parts it fills in; the text it returns is dropped. It must run before the table
  // below, which copies the numbers out of parts.
  DurationText(StrToFloatLenient(c.CalcTime->Text()), &parts);
  const std::pair<TAdvSpinEdit*, int> fields[] = {
      {c.CalcDay, parts.days}, {c.CalcHour, parts.hours}, {c.CalcMin, parts.minutes}, {c.CalcSec, parts.seconds}};
  // With the handlers active, the first write would already run TimeCalculator on a half-updated
  // set. Going from 0 days 5 hours to 1 day 2 hours, it would see 1 * 24 + 5 = 29 hours and
  // overwrite the text being typed.
  for (const auto& field : fields) {
    const int value = field.second;
    SetQuietly(*field.first, [value](TAdvSpinEdit& s) { s.SetValue(value); });
  }
}

// The check mark of TimeCalculatorItem is the state; the second menu item and the panel's
// visibility are copied from it, so they cannot drift apart.
void TMainForm::TimeCalculatorItemClick() {
  if (!TimeCalculatorItem || !PanelTimeCalculator) return;
  TimeCalculatorItem->Checked = !TimeCalculatorItem->Checked;
  if (MenuItemTimeCalculator) MenuItemTimeCalculator->Checked = TimeCalculatorItem->Checked;
  PanelTimeCalculator->Visible = TimeCalculatorItem->Checked;
  // Only opening asks for focus, on the decimal hours field; closing leaves FocusRequest as it
  // was.
  if (PanelTimeCalculator->Visible) FocusRequest = TimeCalculatorControls(*this).CalcTime;
}
