/*
 * Passes the calls of the races tests on to the form held by the fixture, so that they run the
 * form's own handlers. Nothing is kept here: setters write into the form's controls, commands
 * change its grids, and results come back as return values or through reference parameters.
 * Commands that work on the current row or column need the grid's cursor set before the call.
 */
#include "races_document.h"

#include "held_document_members.h"
#include "races/protocol_fixture_members.h"
#include "races/race_commands_state.h"
#include "races/race_row_input.h"

// Returns a reference, so a hook assigned through it is the one the form's commands then call.
TRaceCommandsState& RacesDocumentTest::CommandsState() const { return form.State<TRaceCommandsState>(); }
bool RacesDocumentTest::IsKubok() const { return form.IsKubok(); }
bool RacesDocumentTest::ShownClassRotates() const { return form.CurCircle; }
TParticipantIndex& RacesDocumentTest::Participants() const { return form.ParticipantIndex(); }
int RacesDocumentTest::FindFooterRow(const std::string& caption) { return form.FindFooterRow(caption); }
void RacesDocumentTest::IndexYachts() { form.CreateYachtsList("", "", "", "", 1, false, true, 1, ""); }

void RacesDocumentTest::SetRegattaName(const std::vector<std::string>& lines) { form.RegName->SetLines(lines); }
void RacesDocumentTest::SetRegattaPlace(const std::string& place) { form.RegPlace->SetText(place); }
void RacesDocumentTest::SetUmpire(const std::string& umpire) { form.RegUmpair->SetText(umpire); }
void RacesDocumentTest::SetSecretary(const std::string& secretary) { form.RegSecretar->SetText(secretary); }
void RacesDocumentTest::SetUseFirstFinishPlace(bool first) { form.UseFirstFinishPlace->SetChecked(first); }
// Both values are written on every call, so a test that changes one must also pass the other.
void RacesDocumentTest::SetPenaltyValues(const std::string& zfp, const std::string& scp) {
  form.ZFPvalue->SetText(zfp);
  form.SCPvalue->SetText(scp);
}
void RacesDocumentTest::ScoreScira() { form.RegScoresScira->SetChecked(true); }
void RacesDocumentTest::SetCircleNoAutoDnc(bool noAutoDnc) { form.RegCircleNoAutoDNC->SetChecked(noAutoDnc); }

void RacesDocumentTest::CalcProtocol(const std::string& className, bool activate, int part,
                                     const std::string& caption, int raceRow) {
  form.CalcProtocol(className, activate, part, caption, raceRow);
}

// The event handlers get a null sender, here and below, so they can't depend on which control
// called them.
void RacesDocumentTest::DeleteRace() { form.RaceDelExecute(nullptr); }
void RacesDocumentTest::DoubleRace() { form.RaceDoubleExecute(nullptr); }
void RacesDocumentTest::DeleteKvalRace() { form.DelKvalRaceClick(nullptr); }
// allow is both input and answer: the handler writes its decision into the caller's variable.
void RacesDocumentTest::RowMove(int row, bool& allow) { form.RacesGridRowMove(nullptr, row, allow); }
// Only reports a move. The rows must already stand as the handler is to find them.
void RacesDocumentTest::RowMoved(int fromRow, int toRow) { form.RacesGridRowMoved(nullptr, fromRow, toRow); }
void RacesDocumentTest::GridHint(int row, std::string& hint, int col) {
  form.RacesGridGridHint(nullptr, row, hint, col);
}

bool RacesDocumentTest::AddRaceRow(int row, bool insert, const TRaceRowInput& input) {
  return form.addrace(nullptr, row, insert, input);
}
bool RacesDocumentTest::NewRace(const std::string& name, const std::string& series, const std::string& classes,
                                const std::string& fleet) {
  return form.NewRace(name, series, classes, fleet);
}
void RacesDocumentTest::WeatherInfo(std::vector<std::string>& lines, bool bold, bool withLabels) {
  form.WeatherInfo(lines, bold, withLabels);
}
