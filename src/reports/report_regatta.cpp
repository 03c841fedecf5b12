/*
 * Passes the report code's questions and commands straight on to the main form and keeps no copy
 * of any answer. The getters of the bound class read the form's Cur fields and its race column
 * numbers, so they describe whichever class was bound last: a caller binds with SelectClassPage
 * first and reads afterwards. The methods are const because only the form reference belongs to
 * this object; several of them still change the form, such as those that bind a class or tick the
 * changed mark.
 */
#include "reports/report_regatta.h"

#include "document/error_mark.h"
#include "document/main_form.h"
#include "races/race_commands_state.h"

bool TReportRegatta::IsSport() const { return form_.IsSport(); }
bool TReportRegatta::IsOffshore() const { return form_.IsOffshore(); }
bool TReportRegatta::IsKubok() const { return form_.IsKubok(); }

bool TReportRegatta::BowNumbers() const { return form_.BowNumbers->Checked(); }
bool TReportRegatta::CountryAsName() const { return form_.CountryAsName->Checked(); }
bool TReportRegatta::International() const { return form_.RegInternational->Checked(); }
bool TReportRegatta::LinearPoints() const { return form_.RegScoresLinear->Checked(); }
bool TReportRegatta::WithFleets() const { return form_.Is_Regata_With_Fleets(); }
std::string TReportRegatta::Language() const { return form_.RegLanguage->Text(); }
TRegattaTitle TReportRegatta::Title() const { return RegattaTitleOf(form_); }

const TAdvStringGrid& TReportRegatta::ClassList() const { return *form_.RegClasses; }
const std::vector<std::string>& TReportRegatta::ClassNames() const { return form_.ClassNames; }

const TTabSheet* TReportRegatta::ClassPage() const { return form_.CurClassPage; }
TAdvStringGrid* TReportRegatta::ClassGrid() const { return form_.CurClassGrid; }
// This and the list getters below return references to the form's own fields, not copies. A caller
// that needs the value after binding another class must copy it first.
const std::string& TReportRegatta::ShortName() const { return form_.CurShortName; }
const std::string& TReportRegatta::CalcType() const { return form_.CurCalcType; }
const std::vector<std::string>& TReportRegatta::DopNames() const { return form_.CurDopNames; }
const std::vector<std::string>& TReportRegatta::Fleets() const { return form_.CurFleets; }
const std::vector<std::string>& TReportRegatta::FleetColors() const { return form_.CurFleetColors; }
const std::string& TReportRegatta::FleetVariant() const { return form_.CurFleetVariant; }
int TReportRegatta::FirstRaceCol() const { return form_.FirstRaceCol; }
int TReportRegatta::LastRaceCol() const { return form_.LastRaceCol; }
int TReportRegatta::ColsPerRace() const { return form_.ColsPerRace; }
int TReportRegatta::RaceCount() const { return form_.RaceCount; }
std::string TReportRegatta::GetEt(const std::string& cell) const { return form_.GetEt(cell); }
void TReportRegatta::WeatherInfo(std::vector<std::string>& lines, bool bold, bool withLabels) const {
  form_.WeatherInfo(lines, bold, withLabels);
}

int TReportRegatta::ShownPageIndex() const {
  return form_.RegattaPageControl ? form_.RegattaPageControl->ActivePageIndex() : 0;
}
// Needs both a page control and an active page, so a control with no page active also gives an
// empty caption.
std::string TReportRegatta::ShownPageCaption() const {
  return form_.RegattaPageControl && form_.RegattaPageControl->ActivePage()
             ? form_.RegattaPageControl->ActivePage()->Caption
             : std::string();
}
// Makes the same form call as SelectClassPage below, but with true for showing the page, and drops
// the result.
void TReportRegatta::ShowClassPage(const std::string& name) const { form_.SelectClassPage(name, true, ""); }
void TReportRegatta::MarkReportsChanged() const { form_.ReportsIsChanged->SetChecked(true); }

bool TReportRegatta::SelectClassPage(const std::string& name, const std::string& extraText) const {
  return form_.SelectClassPage(name, false, extraText);
}
// The leading :: picks the free function; without it the name would find this method, which takes
// no argument.
void TReportRegatta::NoteClassGridErrors() const { ::NoteClassGridErrors(form_); }
bool TReportRegatta::SaveTemp() const { return form_.SaveTemp(); }

TGridCommands& TReportRegatta::Commands() const { return form_.GridCommands; }
// The main window must exist by the time of the call, while the menu below may be null and is
// handed on as a pointer.
TForm& TReportRegatta::Window() const { return *form_.Window; }
TMenuItem* TReportRegatta::ReportMenu() const { return form_.ReportMenu; }
TRaceCommandsState& TReportRegatta::RaceCommands() const { return form_.State<TRaceCommandsState>(); }
