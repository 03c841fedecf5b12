/*
 * Gives the participant code a narrow view of the main form: options, the class list, the current
 * class with its grids and columns, and the calls that save or recalculate. Nearly everything is
 * read from or passed to the form at the moment of the call, so there is no second copy of the
 * state to keep in step. The methods are const because they leave the wrapper alone, yet many of
 * them change the form behind it. What concerns the current class comes from the form's Cur fields
 * and follows whichever class the form has made current.
 */
#include "participants/participants_regatta.h"

#include "dictionaries/dictionaries_state.h"
#include "document/main_form.h"
#include "document/participant_index.h"
#include "document/yacht.h"
#include "races/race_commands_state.h"

bool TParticipantsRegatta::IsOffshore() const { return form_.IsOffshore(); }
bool TParticipantsRegatta::IsKubok() const { return form_.IsKubok(); }
bool TParticipantsRegatta::BowNumbers() const { return form_.BowNumbers->Checked(); }
bool TParticipantsRegatta::CountryAsName() const { return form_.CountryAsName->Checked(); }
// The international box may be absent; the regatta then counts as not international.
bool TParticipantsRegatta::International() const { return form_.RegInternational && form_.RegInternational->Checked(); }
bool TParticipantsRegatta::NamesUpper() const { return form_.NamesUpper->Checked(); }
bool TParticipantsRegatta::YachtsNamesUpper() const { return form_.YachtsNamesUpper->Checked(); }
int TParticipantsRegatta::RpoCalcDigits() const { return form_.RpoCalcDigits->Value(); }
bool TParticipantsRegatta::OutKvalRaces() const { return form_.RegOutKvalRaces->Checked(); }
const TCheckBox* TParticipantsRegatta::OffshoreAllInRace() const { return form_.OffshoreAllInRace; }
// The order is shared with ScoringSystemsOf: position 2, for example, is Linear75 in both lists.
// Add or move a system in both places, or a button will be paired with another system's answer.
std::vector<const TRadioButton*> TParticipantsRegatta::OffshoreScoringButtons() const {
  return {form_.OffshoreRegScoresPkg, form_.OffshoreRegScoresLinear, form_.OffshoreRegScoresLinear75,
          form_.OffshoreRegScoresPremial, form_.OffshoreRegScoresOwn};
}

// One answer per scoring system for the given code, in the order of OffshoreScoringButtons. Each
// test is made separately, so the result itself does not force exactly one true value.
std::vector<bool> TParticipantsRegatta::ScoringSystemsOf(const std::string& code) const {
  return {form_.is_PkgCalcPoints(code), form_.is_LinearCalcPoints(code), form_.is_Linear75CalcPoints(code),
          form_.is_PremialCalcPoints(code), form_.is_OwnCalcPoints(code)};
}

// This is the form's own list, not a copy: a caller that adds or deletes classes while walking it
// should take a copy first.
const std::vector<std::string>& TParticipantsRegatta::ClassNames() const { return form_.ClassNames; }
TAdvStringGrid& TParticipantsRegatta::ClassList() const { return *form_.RegClasses; }
int TParticipantsRegatta::EntryCount() const { return form_.EntryCount; }
// Seven strings stand side by side at the start, so two swapped arguments still compile; keep the
// order the same here and in the form's AddClassPage.
TTabSheet* TParticipantsRegatta::AddClassPage(const std::string& name, const std::string& params,
                                              const std::string& extraScorings, const std::string& extraFirstPlaces,
                                              const std::string& calcPoints, const std::string& fleets,
                                              const std::string& firstPlace, int colCount, bool loading,
                                              const std::string& sailboard, const std::string& separateStarts,
                                              const std::string& discards) const {
  return form_.AddClassPage(name, params, extraScorings, extraFirstPlaces, calcPoints, fleets, firstPlace, colCount,
                            loading, sailboard, separateStarts, discards);
}
void TParticipantsRegatta::DeleteClassPage(const std::string& name) const { form_.DeleteClassPage(name); }
void TParticipantsRegatta::ClassListChanged() const { form_.createclassesinfo(); }
void TParticipantsRegatta::ClassMenuChanged() const { form_.createselectmenu(); }
void TParticipantsRegatta::ShowPage(int index) const { form_.SelectPage(index, nullptr, true); }
const TAdvStringGrid* TParticipantsRegatta::Certificates() const { return form_.OrcDataGrid; }
int TParticipantsRegatta::ActivePageIndex() const { return form_.RegattaPageControl->ActivePageIndex(); }
TTabSheet* TParticipantsRegatta::ShownPage() const { return form_.RegattaPageControl->ActivePage(); }
bool TParticipantsRegatta::SelectClassPage(const std::string& name, bool activate, const std::string& extraText) const {
  return form_.SelectClassPage(name, activate, extraText);
}
const TTabSheet* TParticipantsRegatta::ClassPage() const { return form_.CurClassPage; }
TAdvStringGrid* TParticipantsRegatta::ClassGrid() const { return form_.CurClassGrid; }
// A reference to the form's current name, so it reads differently after SetClassName. Copy it
// first when the old name is still needed, as in a rename.
const std::string& TParticipantsRegatta::ClassName() const { return form_.CurClassName; }
// Changes the caption and then calls the page's view update by hand so that the new text is shown.
// The current class name stays as it was; SetClassName changes that separately. A class page must
// be current, since the pointer is not tested.
void TParticipantsRegatta::RenameClassPage(const std::string& name) const {
  form_.CurClassPage->Caption = name;
  form_.CurClassPage->OnViewUpdate(*form_.CurClassPage);
}
void TParticipantsRegatta::SetClassName(const std::string& name) const { form_.CurClassName = name; }
bool TParticipantsRegatta::Circle() const { return form_.CurCircle; }
const std::vector<std::string>& TParticipantsRegatta::Fleets() const { return form_.CurFleets; }
const std::string& TParticipantsRegatta::CalcType() const { return form_.CurCalcType; }
const std::vector<std::string>& TParticipantsRegatta::DopNames() const { return form_.CurDopNames; }
int TParticipantsRegatta::RaceCount() const { return form_.RaceCount; }
// Belongs to the current class and is handed on as a pointer, whereas FleetsStore dereferences the
// form's FleetsGrid, which must therefore exist.
TAdvStringGrid* TParticipantsRegatta::FleetGrid() const { return form_.CurFleetGrid; }
TAdvStringGrid& TParticipantsRegatta::FleetsStore() const { return *form_.FleetsGrid; }
void TParticipantsRegatta::WriteRatingHeaders() const {
  form_.SetKofHeaders(form_.CurClassGrid, true, form_.CurCalcType);
}
int TParticipantsRegatta::FirstRaceCol() const { return form_.FirstRaceCol; }
int TParticipantsRegatta::LastRaceCol() const { return form_.LastRaceCol; }
int TParticipantsRegatta::ColsPerRace() const { return form_.ColsPerRace; }
int TParticipantsRegatta::NewRaceCol() const { return form_.NewRaceCol; }
// Runs the form's class setup again on the page that is already current, and passes its result
// back to the caller.
bool TParticipantsRegatta::RebindClass() const { return form_.SetClassParams(form_.CurClassPage); }
void TParticipantsRegatta::MergeFooterRows(bool merge) const { form_.MergeFooterRows(merge); }
TAdvStringGrid& TParticipantsRegatta::RacesGrid() const { return *form_.RacesGrid; }
void TParticipantsRegatta::LayOutClassGrid() const { form_.SetClassgridColsRows(); }

const TParticipantIndex& TParticipantsRegatta::Index() const { return form_.ParticipantIndex(); }
void TParticipantsRegatta::IndexEntries(const std::string& className, const std::string& country,
                                        const std::string& sail, const std::string& bow) const {
  form_.CreateYachtsList(className, country, sail, bow, 0, false, false, -1, "");
}
int TParticipantsRegatta::IsYacht(const clYacht& entry) const { return form_.IsYacht(entry); }
TDictionariesState& TParticipantsRegatta::Dictionaries() const { return form_.State<TDictionariesState>(); }
// The sound is an optional hook in the race commands' state; when it is unset the call does
// nothing.
void TParticipantsRegatta::Beep() const {
  if (form_.State<TRaceCommandsState>().Beep) form_.State<TRaceCommandsState>().Beep();
}

TGridCommands& TParticipantsRegatta::Commands() const { return form_.GridCommands; }
// The first handler stays: if the option already has one, the new callback is dropped without
// notice. Calling this again therefore neither replaces nor chains handlers.
void TParticipantsRegatta::OnCountryAsNameChange(std::function<void()> changed) const {
  if (!form_.CountryAsName->OnChange)
    form_.CountryAsName->OnChange = [changed = std::move(changed)](TComponent&) { changed(); };
}
// Unlike the country option, these buttons take the new handlers every time, replacing earlier
// ones. The callbacks are moved into the handlers, which then own them.
void TParticipantsRegatta::OnClassListButtons(std::function<void()> add, std::function<void()> remove) const {
  form_.AddClass->OnClick = [add = std::move(add)](TComponent&) { add(); };
  form_.DelClass->OnClick = [remove = std::move(remove)](TComponent&) { remove(); };
}
std::vector<TAdvStringGrid*> TParticipantsRegatta::ClassGrids() const {
  std::vector<TAdvStringGrid*> grids;
  // Class pages are looked for from index 2 on, so with five pages 2, 3 and 4 are tried. A page
  // without a class grid gives null and is left out, so positions in the result need not match
  // page numbers.
  for (int i = 2; i < form_.RegattaPageControl->PageCount(); ++i)
    if (TAdvStringGrid* grid = TMainForm::PageClassGrid(form_.RegattaPageControl->Page(i))) grids.push_back(grid);
  return grids;
}
// The visible page control stands for an open regatta; the country-as-name handler relies on this
// to ignore changes made while a file loads.
bool TParticipantsRegatta::Shown() const { return form_.RegattaPageControl->Visible; }

void TParticipantsRegatta::ClearCountryAsName() const { form_.CountryAsName->SetChecked(false); }
void TParticipantsRegatta::ParamsChanged() const { form_.ParamsChange(); }
void TParticipantsRegatta::SetApplyNeeded(bool on) const { form_.SetApplyNeeded(on); }

bool TParticipantsRegatta::ReadOnly() const { return form_.IsReadonly->Checked(); }
// Sets the changed mark and nothing more; SaveTemp is a separate call whose result tells the
// caller how it went.
void TParticipantsRegatta::MarkChanged() const { form_.IsChanged->SetChecked(true); }
bool TParticipantsRegatta::SaveTemp() const { return form_.SaveTemp(); }
void TParticipantsRegatta::AutoRecalc(bool force, bool allClasses, bool protocols) const {
  form_.AutoRecalc(force, allClasses, protocols);
}
// The null first argument stands where a sender would be, as in RecalcClassProtocols: these calls
// come from code, not from a control.
void TParticipantsRegatta::RecalcClass(bool recalcRacePoints) const { form_.ResultsRecalc(nullptr, recalcRacePoints); }
void TParticipantsRegatta::RecalcClassProtocols() const { form_.ResultsProtoRecalcClick(nullptr); }
