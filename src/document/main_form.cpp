#include "document/main_form.h"

#include "core/newest_alive.h"
#include "core/report_translation.h"
#include "core/result_codes.h"
#include "document/grid_commands.h"
#include "document/owned_state.h"
#include "document/participant_index.h"
#include "document/race_columns.h"
#include "document/subsystem_hooks.h"
#include "platform/grid_table.h"
#include "platform/write_queue.h"
#include "settings/setup_form.h"

namespace {

// The forms alive, the newest last. A file read for an import or a
// benchmark's second form comes and goes inside the program's; every
// function is given the form it works on, and only the texts written where
// no form is at hand follow the newest one.
NewestAlive<TMainForm>& LiveForms() {
  static NewestAlive<TMainForm> forms;
  return forms;
}

// Report texts follow the language chosen for the open regatta, elapsed
// times are written with its digits and month names, and result codes are
// spelled, and counted for cruising regattas, by its own parameters.
void FollowTheNewestForm() {
  SetReportLanguageNameSource([] {
    const TMainForm* form = LiveForms().Current();
    return form && form->RegLanguage ? form->RegLanguage->Text() : std::string();
  });
  SetRegattaTimeTextFiller([](TimeTextSettings& settings) {
    const TMainForm* form = LiveForms().Current();
    if (!form) return;
    if (form->ETCalcDigits) settings.etCalcDigits = form->ETCalcDigits->Value();
    if (form->RegInternational) settings.international = form->RegInternational->Checked();
  });
  SetResultCodeSettingsReader([] {
    ResultCodeSettings settings;
    const TMainForm* form = LiveForms().Current();
    if (form && form->PenaltyAlwaysRus && form->PenaltyUpper && form->RegOffshore) {
      settings.PenaltyAlwaysRus = form->PenaltyAlwaysRus->Checked();
      settings.PenaltyUpper = form->PenaltyUpper->Checked();
      settings.RegOffshore = form->IsOffshore();
    }
    return settings;
  });
}

}  // namespace

bool IsNewestForm(const TMainForm& form) { return LiveForms().Current() == &form; }

SubsystemHooks& Subsystems() {
  static SubsystemHooks hooks;
  return hooks;
}

// The document's own parts only, in this order; the subsystems attach their
// commands and handlers afterwards (AttachSubsystems in the shell).
TMainForm::TMainForm()
    : FleetsGrid(std::make_unique<TAdvStringGrid>("FleetsGrid", 4, 1)),
      gridCommands_(std::make_unique<TGridCommands>()),
      GridCommands(*gridCommands_),
      subsystemStates_(std::make_unique<TSubsystemStates>()) {
  LiveForms().Born(this);
  CreateDocumentControls();
  CreateFileCommands();
  FollowTheNewestForm();
}

// The races-table column variables are laid out for one kind at a time: a
// form made and dropped while another lives (a file read for an import) hands
// them back laid out for the kind of the form before it.
TMainForm::~TMainForm() {
  TMainForm* before = LiveForms().Died(this);
  if (!before || !before->RacesGrid || !before->RegSport || !before->RegOffshore || !before->RegKubok) return;
  const int kind = before->IsKubok()       ? REGATTA_KIND_KUBOK
                   : before->IsOffshore() ? REGATTA_KIND_OFFSHORE
                   : before->IsSport()    ? REGATTA_KIND_SPORT
                                          : 0;
  if (kind != 0) LayoutRacesGridColumns(*before->RacesGrid, kind);
}

void TMainForm::SaveSetup() {
  if (Subsystems().SaveSettings) Subsystems().SaveSettings(*this);
}

void TMainForm::SaveHistory() {
  // Before start-up the settings file's place is not known yet.
  if (StartupDone && Subsystems().SaveHistory) Subsystems().SaveHistory(*this);
}

void TMainForm::RunGridCommand(GridCommandSlot slot, int arg) { GridCommands.Run(slot, arg); }

bool TMainForm::HasGridCommand(GridCommandSlot slot) const { return GridCommands.Has(slot); }
