#include "document/main_form.h"

TMainForm* MainForm = nullptr;

TMainForm::TMainForm() { MainForm = this; }

bool HasRegattaParams() { return MainForm != nullptr; }
TParamsControls& RegattaParams() { return *MainForm; }

TMainForm::~TMainForm() {
  if (MainForm == this) MainForm = nullptr;
}
