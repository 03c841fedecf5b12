#include "report_document.h"

#include "held_document_members.h"

void ReportDocumentTest::RunCommand(GridCommandSlot slot) { form.RunGridCommand(slot); }
std::string ReportDocumentTest::FirstPageCaption() const { return form.RegattaPageControl->Page(0)->Caption; }

void ReportDocumentTest::ScoreLinear(bool linear) {
  form.RegScoresLinear->SetChecked(linear);
  if (!linear) form.RegScoresPremial->SetChecked(true);
}

void ReportDocumentTest::SetRegattaName(const std::vector<std::string>& lines) { form.RegName->SetLines(lines); }
