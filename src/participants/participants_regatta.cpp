#include "participants/participants_regatta.h"

#include "dictionaries/dictionaries_state.h"
#include "document/main_form.h"
#include "document/participant_index.h"
#include "document/yacht.h"
#include "races/race_commands_state.h"

bool TParticipantsRegatta::IsOffshore() const { return form_.IsOffshore(); }
bool TParticipantsRegatta::BowNumbers() const { return form_.BowNumbers->Checked(); }
bool TParticipantsRegatta::CountryAsName() const { return form_.CountryAsName->Checked(); }
bool TParticipantsRegatta::International() const { return form_.RegInternational && form_.RegInternational->Checked(); }
bool TParticipantsRegatta::NamesUpper() const { return form_.NamesUpper->Checked(); }
bool TParticipantsRegatta::YachtsNamesUpper() const { return form_.YachtsNamesUpper->Checked(); }
int TParticipantsRegatta::RpoCalcDigits() const { return form_.RpoCalcDigits->Value(); }
const TCheckBox* TParticipantsRegatta::OffshoreAllInRace() const { return form_.OffshoreAllInRace; }

const std::vector<std::string>& TParticipantsRegatta::ClassNames() const { return form_.ClassNames; }
const TAdvStringGrid& TParticipantsRegatta::ClassList() const { return *form_.RegClasses; }
const TAdvStringGrid* TParticipantsRegatta::Certificates() const { return form_.OrcDataGrid; }
int TParticipantsRegatta::ActivePageIndex() const { return form_.RegattaPageControl->ActivePageIndex(); }
const TTabSheet* TParticipantsRegatta::ClassPage() const { return form_.CurClassPage; }
bool TParticipantsRegatta::Circle() const { return form_.CurCircle; }
const std::vector<std::string>& TParticipantsRegatta::Fleets() const { return form_.CurFleets; }

const TParticipantIndex& TParticipantsRegatta::Index() const { return form_.ParticipantIndex(); }
int TParticipantsRegatta::IsYacht(const clYacht& entry) const { return form_.IsYacht(entry); }
TDictionariesState& TParticipantsRegatta::Dictionaries() const { return form_.State<TDictionariesState>(); }
void TParticipantsRegatta::Beep() const {
  if (form_.State<TRaceCommandsState>().Beep) form_.State<TRaceCommandsState>().Beep();
}
