#include "document/main_form.h"

#include "core/newest_alive.h"
#include "document/subsystem_hooks.h"

TMainForm* MainForm = nullptr;

namespace {

// The newest form alive is the global one (a file read for an import or a
// benchmark's second form comes and goes inside the program's).
NewestAlive<TMainForm>& LiveForms() {
  static NewestAlive<TMainForm> forms;
  return forms;
}

}  // namespace

SubsystemHooks& Subsystems() {
  static SubsystemHooks hooks;
  return hooks;
}

// The document's own parts only, in this order; the subsystems attach their
// commands and handlers afterwards (AttachSubsystems in the shell).
TMainForm::TMainForm() {
  LiveForms().Born(this);
  MainForm = this;
  CreateDocumentControls();
  CreateFileCommands();
}

bool HasRegattaParams() { return MainForm != nullptr; }
TParamsControls& RegattaParams() { return *MainForm; }

TMainForm::~TMainForm() {
  MainForm = LiveForms().Died(this);
}

void TMainForm::SaveSetup() {
  if (Subsystems().SaveSettings) Subsystems().SaveSettings(*this);
}

void TMainForm::SaveHistory() {
  // Before start-up the settings file's place is not known yet.
  if (StartupDone && Subsystems().SaveHistory) Subsystems().SaveHistory(*this);
}
