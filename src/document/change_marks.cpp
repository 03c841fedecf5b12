// The regatta-changed mark and the two buttons of pending work.
#include "document/main_form.h"

void TMainForm::ParamsChange() {
  if (RegattaPageControl->Visible) IsChanged->SetChecked(true);
}

namespace {

// Lit: enabled, red and bold; dark: disabled with the normal look.
void LightButton(TSpeedButton* button, bool on) {
  button->Enabled = on;
  button->Color = on ? clRed : clBtnFace;
  button->Font.Style = on ? fsBold : 0;
}

}  // namespace

void TMainForm::SetRecalcNeeded(bool on) { LightButton(MakeRecalc, on); }

void TMainForm::SetApplyNeeded(bool on) { LightButton(MakeParams, on); }
