#include "document/main_form.h"

TMainForm* MainForm = nullptr;

TMainForm::TMainForm() { MainForm = this; }

TMainForm::~TMainForm() {
  if (MainForm == this) MainForm = nullptr;
}
