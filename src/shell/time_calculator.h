#pragma once
// The time calculator band of the main window: a duration as days, hours,
// minutes and seconds on one side and as decimal hours on the other. A
// change on either side rewrites the other; the band is shown and hidden by
// its menu item and its close button, and stays as it is for the run.
class TAdvSpinEdit;
class TButton;
class TEdit;
class TMainForm;

// The band's controls, found on the main window by their names.
struct TTimeCalculatorControls {
  TAdvSpinEdit *CalcDay = nullptr, *CalcHour = nullptr, *CalcMin = nullptr, *CalcSec = nullptr;
  TEdit* CalcTime = nullptr;
  TButton* ClosePanelButton = nullptr;
};
TTimeCalculatorControls TimeCalculatorControls(const TMainForm& form);
