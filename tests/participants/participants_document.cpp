/*
 * Gives tests a narrow way into the main form: files are saved and loaded, parameters ticked and
 * scoring state read through short forwarding methods, so test code need not touch the form's
 * members. All methods work on the one form the fixture holds, so a setting made through one is
 * seen by the others. SetUp and TearDown bracket this by lending the form's result code settings
 * to a global reader.
 */
#include "participants_document.h"

#include "core/file_write.h"
#include "core/result_codes.h"
#include "document/certificate_table.h"
#include "held_document_members.h"
#include "races/race_commands_state.h"

void ParticipantsDocumentTest::SetUp() {
  // Result codes are spelled as this regatta's parameters say.
  SetResultCodeSettingsReader([this] {
    // The boxes are read on each call of the reader, not once in SetUp, so a test may tick them
    // later.
    return ResultCodeSettings{form.PenaltyAlwaysRus->Checked(), form.PenaltyUpper->Checked(), form.IsOffshore()};
  });
}
// The reader captured this fixture, so it must be dropped before the fixture dies; a derived
// TearDown has to call this one.
void ParticipantsDocumentTest::TearDown() { SetResultCodeSettingsReader(nullptr); }

std::string ParticipantsDocumentTest::Path(const std::string& name) const { return scratch.Path(name); }
// EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that yields a
// value; after a failed read the caller still gets a string.
std::string ParticipantsDocumentTest::Bytes(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(path, bytes, 1u << 30)) << path;
  return bytes;
}
// A failed ASSERT leaves only this helper; the calling test runs on.
void ParticipantsDocumentTest::WriteBytes(const std::string& path, const std::string& bytes) {
  ASSERT_TRUE(WriteFileAtomically(path, bytes)) << path;
}
bool ParticipantsDocumentTest::SaveRegatta(const std::string& path) { return form.SaveRegatta(path); }
bool ParticipantsDocumentTest::LoadRegatta(const std::string& path) { return form.LoadRegatta(path, 0, false); }
void ParticipantsDocumentTest::FinishFileWrites() { form.FinishFileWrites(); }

bool ParticipantsDocumentTest::IsChanged() const { return form.IsChanged->Checked(); }
void ParticipantsDocumentTest::SetChanged(bool changed) { form.IsChanged->SetChecked(changed); }

int ParticipantsDocumentTest::PageCount() const { return form.RegattaPageControl->PageCount(); }
std::string ParticipantsDocumentTest::PageCaption(int index) const {
  return form.RegattaPageControl->Page(index)->Caption;
}
void ParticipantsDocumentTest::SetPageCaption(int index, const std::string& caption) {
  form.RegattaPageControl->Page(index)->Caption = caption;
}

TCheckBox& ParticipantsDocumentTest::CountryAsNameBox() { return *form.CountryAsName; }
TCheckBox& ParticipantsDocumentTest::NamesUpperBox() { return *form.NamesUpper; }
TCheckBox& ParticipantsDocumentTest::BowNumbersBox() { return *form.BowNumbers; }
TCheckBox& ParticipantsDocumentTest::OutKvalRacesBox() { return *form.RegOutKvalRaces; }
TCheckBox& ParticipantsDocumentTest::OffshoreAllInRaceBox() { return *form.OffshoreAllInRace; }
void ParticipantsDocumentTest::ApplyCountryAsName() { form.CountryAsNameSet(nullptr, true); }

// A value outside the four cases changes nothing.
void ParticipantsDocumentTest::ScoreOffshoreBy(OffshoreScoring system) {
  switch (system) {
    case OffshoreScoring::Pkg: form.OffshoreRegScoresPkg->SetChecked(true); break;
    case OffshoreScoring::Linear: form.OffshoreRegScoresLinear->SetChecked(true); break;
    case OffshoreScoring::Linear75: form.OffshoreRegScoresLinear75->SetChecked(true); break;
    case OffshoreScoring::Premial: form.OffshoreRegScoresPremial->SetChecked(true); break;
  }
}

const std::vector<std::string>& ParticipantsDocumentTest::DopBegPlaces() const { return form.CurDopBegPlaces; }
int ParticipantsDocumentTest::FleetSailors() const { return form.CurFleetSailors; }
const std::string& ParticipantsDocumentTest::Discards() const { return form.CurVibros; }

// The form keeps the callback, so whatever it captures by reference must outlive its last beep.
void ParticipantsDocumentTest::OnBeep(std::function<void()> beep) {
  form.State<TRaceCommandsState>().Beep = std::move(beep);
}
void ParticipantsDocumentTest::ReadCertificates(const std::string& path) {
  form.ORCFileName->SetText(path);
  ReloadCertificates(*form.OrcDataGrid, form.ORCFileName->Text());
}
