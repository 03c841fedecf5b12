#include "document/main_form.h"

#include "document/subsystem_hooks.h"

TMainForm* MainForm = nullptr;

SubsystemHooks& Subsystems() {
  static SubsystemHooks hooks;
  return hooks;
}

// The document's own parts only, in this order; the subsystems attach their
// commands and handlers afterwards (AttachSubsystems in the shell).
TMainForm::TMainForm() {
  MainForm = this;
  CreateDocumentControls();
  CreateFileCommands();
}

bool HasRegattaParams() { return MainForm != nullptr; }
TParamsControls& RegattaParams() { return *MainForm; }

TMainForm::~TMainForm() {
  if (MainForm == this) MainForm = nullptr;
}

void TMainForm::SaveSetup() {
  if (Subsystems().SaveSettings) Subsystems().SaveSettings(*this);
}

void TMainForm::SaveHistory() {
  // Before start-up the settings file's place is not known yet.
  if (StartupDone && Subsystems().SaveHistory) Subsystems().SaveHistory(*this);
}
