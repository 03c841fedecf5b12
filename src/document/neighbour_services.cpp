// What the file commands, the re-formatting and the column rules need of
// subsystems that are not built yet, in the least form that keeps their
// callers right: the apply button of the country option, and the cup's stage test.
#include "core/rating_terms.h"
#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/keywords.h"
#include "core/text.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "settings/setup_form.h"
#include "document/race_record.h"
#include "document/subsystem_hooks.h"
#include "platform/grid_table.h"

void TMainForm::CountryAsNameSet(TComponent* sender, bool force) {
  if (const auto& apply = Subsystems().CountryAsNameSet) {
    apply(*this, sender, force);
    return;
  }
  if (!RegattaPageControl->Visible || !CountryAsName->Checked()) return;
  // Rewriting the country cells must carry the change into the stored
  // protocols; until the participants commands do both, only the apply
  // button follows the option.
  if (Settings().AutoRecalcOn() || force)
    ActionMakeParamsOffExecute();
  else
    ActionMakeParamsOnExecute();
}

bool TMainForm::IsClassAllStagesOffshore() {
  if (RaceCount <= 0 || !CurClassGrid) return false;
  for (int c = FirstRaceCol; c <= LastRaceCol; c += ColsPerRace) {
    const std::string stage = FirstLine(getgridcell(CurClassGrid, c, ROW_RACENAME));
    for (int r = RacesGrid->FixedRows(); r < RacesGrid->RowCount(); ++r) {
      if (getgridcell(RacesGrid, COL_RACENAME, r) != stage) continue;
      if (getgridcell(RacesGrid, COL_REGTYPE, r) != REG_TYPE_OFFSHORE) return false;
      break;
    }
  }
  return true;
}
