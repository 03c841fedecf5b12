/*
 * Passes the cup tests' requests straight to the held form, so a test drives the form's own
 * saving, loading, grid commands and class binding, then reads its fields back. RaceCount and
 * RaceCol speak of the bound class, so BindShownClass has to come before them. The file fixture
 * installs a reader of the result code settings for the length of a test and turns a failed file
 * read or write into a test failure.
 */
#include "cup_document.h"

#include "core/file_write.h"
#include "core/result_codes.h"
#include "held_document_members.h"

void CupDocumentTest::SetRegattaName(const std::vector<std::string>& lines) { form.RegName->SetLines(lines); }
bool CupDocumentTest::IsKubok() const { return form.IsKubok(); }
void CupDocumentTest::ShowRegatta(bool shown) { form.RegattaPageControl->Visible = shown; }
CupOptionBoxes CupDocumentTest::CupOptions() const {
  return {form.KubokRecalcPlaces, form.KubokNamesUpper, form.KubokSportUniqFioBd, form.KubokSportUniqSail,
          form.KubokOffshoreUniqYacht};
}
bool CupDocumentTest::SaveRegatta(const std::string& path) { return form.SaveRegatta(path); }
bool CupDocumentTest::LoadRegatta(const std::string& path) { return form.LoadRegatta(path, 0, false); }
void CupDocumentTest::RunCommand(GridCommandSlot slot) { form.RunGridCommand(slot); }
bool CupDocumentTest::HasCommand(GridCommandSlot slot) const { return form.HasGridCommand(slot); }
void CupDocumentTest::ClickRaceButton(int row) { form.RaceActivate(nullptr, row, -1, true, false, false); }
bool CupDocumentTest::BindShownClass() { return form.SetClassParams(form.CurClassPage); }
int CupDocumentTest::RaceCount() const { return form.RaceCount; }
// Races stand side by side, ColsPerRace columns each: with a first column of 8 and 3 columns a
// race, race 2 starts at 14.
int CupDocumentTest::RaceCol(int race) const { return form.FirstRaceCol + race * form.ColsPerRace; }

// The reader holds this and looks at the boxes when called, so TearDown must remove it before the
// fixture goes.
void CupFileTest::SetUp() {
  SetResultCodeSettingsReader([this] {
    return ResultCodeSettings{form.PenaltyAlwaysRus->Checked(), form.PenaltyUpper->Checked(), form.IsOffshore()};
  });
}
void CupFileTest::TearDown() { SetResultCodeSettingsReader(nullptr); }

std::string CupFileTest::Path(const std::string& name) const { return scratch.Path(name); }
std::string CupFileTest::Bytes(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(path, bytes, 1u << 30)) << path;
  return bytes;
}
void CupFileTest::WriteBytes(const std::string& path, const std::string& bytes) {
  ASSERT_TRUE(WriteFileAtomically(path, bytes)) << path;
}
