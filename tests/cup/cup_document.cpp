#include "cup_document.h"

#include "core/file_write.h"
#include "core/result_codes.h"
#include "held_document_members.h"

void CupDocumentTest::SetUp() {
  SetResultCodeSettingsReader([this] {
    return ResultCodeSettings{form.PenaltyAlwaysRus->Checked(), form.PenaltyUpper->Checked(), form.IsOffshore()};
  });
}
void CupDocumentTest::TearDown() { SetResultCodeSettingsReader(nullptr); }

std::string CupDocumentTest::Path(const std::string& name) const { return scratch.Path(name); }
std::string CupDocumentTest::Bytes(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(path, bytes, 1u << 30)) << path;
  return bytes;
}
void CupDocumentTest::WriteBytes(const std::string& path, const std::string& bytes) {
  ASSERT_TRUE(WriteFileAtomically(path, bytes)) << path;
}

void CupDocumentTest::SetRegattaName(const std::vector<std::string>& lines) { form.RegName->SetLines(lines); }
bool CupDocumentTest::IsKubok() const { return form.IsKubok(); }
bool CupDocumentTest::SaveRegatta(const std::string& path) { return form.SaveRegatta(path); }
bool CupDocumentTest::LoadRegatta(const std::string& path) { return form.LoadRegatta(path, 0, false); }
void CupDocumentTest::RunCommand(GridCommandSlot slot) { form.RunGridCommand(slot); }
void CupDocumentTest::ClickRaceButton(int row) { form.RaceActivate(nullptr, row, -1, true, false, false); }
bool CupDocumentTest::BindShownClass() { return form.SetClassParams(form.CurClassPage); }
int CupDocumentTest::RaceCount() const { return form.RaceCount; }
int CupDocumentTest::RaceCol(int race) const { return form.FirstRaceCol + race * form.ColsPerRace; }
