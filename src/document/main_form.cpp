#include "document/main_form.h"

#include <vector>

#include "document/subsystem_hooks.h"

TMainForm* MainForm = nullptr;

namespace {

// Every main form alive, oldest first. The newest is the global one; when it
// goes, the one made before it takes its place again, so a form made and
// dropped inside another's life (a file read for an import, a benchmark's
// second form) never leaves the global pointing at nothing or at freed memory.
std::vector<TMainForm*>& LiveForms() {
  static std::vector<TMainForm*> forms;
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
  LiveForms().push_back(this);
  MainForm = this;
  CreateDocumentControls();
  CreateFileCommands();
}

bool HasRegattaParams() { return MainForm != nullptr; }
TParamsControls& RegattaParams() { return *MainForm; }

TMainForm::~TMainForm() {
  std::vector<TMainForm*>& forms = LiveForms();
  std::erase(forms, this);
  MainForm = forms.empty() ? nullptr : forms.back();
}

void TMainForm::SaveSetup() {
  if (Subsystems().SaveSettings) Subsystems().SaveSettings(*this);
}

void TMainForm::SaveHistory() {
  // Before start-up the settings file's place is not known yet.
  if (StartupDone && Subsystems().SaveHistory) Subsystems().SaveHistory(*this);
}
