/*
 * Forwards each call to the main form and keeps nothing but the reference to it, so a result
 * reflects the form at that moment. The methods are const because the wrapper itself does not
 * change, though several change the form.
 */
#include "cup/cup_regatta.h"

#include "cup/cup_state.h"
#include "document/main_form.h"
#include "document/race_record.h"
#include "races/race_commands_state.h"

bool TCupRegatta::IsKubok() const { return form_.IsKubok(); }
TAdvStringGrid* TCupRegatta::RacesGrid() const { return form_.RacesGrid; }
const TAdvStringGrid* TCupRegatta::ClassList() const { return form_.RegClasses; }
// Without the control the option counts as off.
bool TCupRegatta::RecalcPlaces() const { return form_.KubokRecalcPlaces && form_.KubokRecalcPlaces->Checked(); }
int TCupRegatta::PointsDigits() const { return form_.KubokDigits ? form_.KubokDigits->Value() : 0; }
TCupState& TCupRegatta::State() const { return form_.State<TCupState>(); }
void TCupRegatta::Beep() const {
  // An unset sound is skipped, so callers need not check for one.
  if (form_.State<TRaceCommandsState>().Beep) form_.State<TRaceCommandsState>().Beep();
}
TGridCommands& TCupRegatta::Commands() const { return form_.GridCommands; }
void TCupRegatta::MarkChanged() const { form_.IsChanged->SetChecked(true); }
bool TCupRegatta::SaveTemp() const { return form_.SaveTemp(); }

const std::vector<std::string>& TCupRegatta::ClassNames() const { return form_.ClassNames; }
TRaceHeaderSource TCupRegatta::RaceHeaders() const { return RaceHeaderSourceOf(form_); }
bool TCupRegatta::SelectClassPage(const std::string& name, bool activate, const std::string& extraText) const {
  return form_.SelectClassPage(name, activate, extraText);
}
// Binds the page that is current already; call it before reading the column numbers below if the
// grid's columns have changed.
bool TCupRegatta::RebindClass() const { return form_.SetClassParams(form_.CurClassPage); }
TAdvStringGrid* TCupRegatta::ClassGrid() const { return form_.CurClassGrid; }
int TCupRegatta::RaceCount() const { return form_.RaceCount; }
int TCupRegatta::FirstRaceCol() const { return form_.FirstRaceCol; }
int TCupRegatta::LastRaceCol() const { return form_.LastRaceCol; }
int TCupRegatta::ColsPerRace() const { return form_.ColsPerRace; }
