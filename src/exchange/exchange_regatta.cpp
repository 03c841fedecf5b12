/*
 * Passes the exchange's requests on to the main form's controls and document methods, keeping no
 * data but the reference to the form. The methods are const because that reference never changes,
 * though many of them alter the regatta behind it. For a downloaded regatta ClearAsSport comes
 * first, since it wipes the document; heading, dates and classes follow, then ClassesAdded, and
 * Built once the entries are in.
 */
#include "exchange/exchange_regatta.h"

#include "core/presenter.h"
#include "document/class_row_cells.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "document/race_columns.h"
#include "document/regatta_file_state.h"
#include "document/subsystem_hooks.h"
#include "exchange/exchange_state.h"

std::string TExchangeRegatta::Code() const { return form_.RegId->Text(); }
const std::vector<std::string>& TExchangeRegatta::NameLines() const { return form_.RegName->Lines(); }
std::string TExchangeRegatta::Umpire() const { return form_.RegUmpair->Text(); }
std::string TExchangeRegatta::Secretary() const { return form_.RegSecretar->Text(); }
TExchangeState& TExchangeRegatta::State() const { return form_.State<TExchangeState>(); }
// The callback is moved into the button's handler, so whatever it captures must live as long as
// that handler.
void TExchangeRegatta::OnLoadButton(std::function<void()> load) const {
  form_.LoadFromVFPS->OnClick = [load = std::move(load)](TComponent&) { load(); };
}

const std::vector<std::string>& TExchangeRegatta::ClassNames() const { return form_.ClassNames; }
bool TExchangeRegatta::SelectClassPage(const std::string& name) const { return form_.SelectClassPage(name, false, ""); }
TAdvStringGrid* TExchangeRegatta::ClassGrid() const { return form_.CurClassGrid; }
int TExchangeRegatta::FirstRaceCol() const { return form_.FirstRaceCol; }
int TExchangeRegatta::LastRaceCol() const { return form_.LastRaceCol; }
int TExchangeRegatta::ColsPerRace() const { return form_.ColsPerRace; }
int TExchangeRegatta::RaceCount() const { return form_.RaceCount; }

int TExchangeRegatta::ShownPage() const { return form_.RegattaPageControl->ActivePageIndex(); }
// A page index remembered before a load may be past the end afterwards, so the range is tested
// against the present page count.
void TExchangeRegatta::ShowPage(int index) const {
  if (index >= 0 && index < form_.RegattaPageControl->PageCount()) form_.SelectPage(index, nullptr, true);
}

void TExchangeRegatta::ClearAsSport() const {
  // Asked before ClearAllData, so the answer describes the regatta being replaced. RegTypeSet is
  // then called only when the kind really changes.
  const bool wasSport = form_.IsSport() && !form_.IsOffshore() && !form_.IsKubok();
  form_.ClearAllData(true, false, false);
  if (!wasSport) form_.RegTypeSet(REGATTA_KIND_SPORT);
  form_.RegSport->SetChecked(true);
}
void TExchangeRegatta::SetHeading(const std::string& code, const std::string& place, const std::string& name) const {
  form_.RegId->SetText(code);
  form_.RegPlace->SetText(place);
  form_.RegName->SetLines({name});
}
TPlannerDatePicker& TExchangeRegatta::StartDate() const { return *form_.RegBegDat; }
TPlannerDatePicker& TExchangeRegatta::EndDate() const { return *form_.RegEndDat; }
// Only the name comes from the caller; the fleets and discards cells are made from empty lists.
void TExchangeRegatta::AddClass(const std::string& name) const {
  form_.AddClassPage(name, "", "", "", "", FleetsCellText({}), "", 0, false, "Нет", "Нет", DiscardsCellText({}));
}
void TExchangeRegatta::ClassesAdded() const { form_.createclassesinfo(); }
void TExchangeRegatta::Built() const {
  form_.SelectPage(0, nullptr, true);
  // The old recovery copy is dropped before SaveTemp writes the new one, so the order of these
  // calls matters.
  form_.DropRecoveryCopy();
  form_.IsChanged->SetChecked(true);
  form_.SaveTemp();
}

// Any answer but mrCancel lets the caller go on, including a refusal to save.
bool TExchangeRegatta::SaveOrDiscard() const { return form_.SaveJob(nullptr, "") != mrCancel; }

void TExchangeRegatta::Loaded() const {
  form_.SetRacesGridColsRows();
  // The hooks are optional, so each is tested before it is called.
  if (Subsystems().ApplyFonts) Subsystems().ApplyFonts(form_);
  if (Subsystems().SetClassListButtons) Subsystems().SetClassListButtons(form_);
  form_.CreateYachtsList("", "", "", "", 0, false, false, 0, "");
  form_.IsChanged->SetChecked(true);
  form_.ReportsIsChanged->SetChecked(true);
  ReportSettingsFromFile = true;
  RegattaReady = true;
  form_.UpdateMainCaption();
}
