#include "report_document.h"

#include "document/document_fixture.h"

// The document test's own set-up (scratch program folder, scripted
// presenter, settings store, form), held where the form's header is seen.
struct ReportDocumentTest::TImpl : DocumentTest {
  void TestBody() override {}
  using DocumentTest::AddClass;
  using DocumentTest::AddRaceGroup;
  using DocumentTest::Cell;
  using DocumentTest::SetCell;
  using DocumentTest::form;
  using DocumentTest::NewRegatta;
  using DocumentTest::presenter;
  using DocumentTest::scratch;
  using DocumentTest::settings;
};

ReportDocumentTest::ReportDocumentTest()
    : impl_(std::make_unique<TImpl>()),
      scratch(impl_->scratch),
      presenter(impl_->presenter),
      settings(impl_->settings),
      form(impl_->form) {}
ReportDocumentTest::~ReportDocumentTest() = default;

void ReportDocumentTest::NewRegatta(int kind) { impl_->NewRegatta(kind); }

TAdvStringGrid* ReportDocumentTest::AddClass(const std::string& name, const std::string& params,
                                             const std::string& extraScorings, const std::string& fleets) {
  return impl_->AddClass(name, params, extraScorings, fleets);
}

void ReportDocumentTest::AddRaceGroup(const std::string& id) { impl_->AddRaceGroup(id); }
std::string ReportDocumentTest::Cell(TAdvStringGrid* grid, int col, int row) { return impl_->Cell(grid, col, row); }
void ReportDocumentTest::SetCell(TAdvStringGrid* grid, int col, int row, const std::string& text) {
  impl_->SetCell(grid, col, row, text);
}
void ReportDocumentTest::RunCommand(GridCommandSlot slot) { form.RunGridCommand(slot); }
bool ReportDocumentTest::SelectClass(const std::string& caption, bool activate) {
  return form.SelectClassPage(caption, activate, "");
}
std::string ReportDocumentTest::FirstPageCaption() const { return form.RegattaPageControl->Page(0)->Caption; }
TAdvStringGrid* ReportDocumentTest::ShownClassGrid() const { return form.CurClassGrid; }
void ReportDocumentTest::SetRegattaName(const std::vector<std::string>& lines) { form.RegName->SetLines(lines); }
void ReportDocumentTest::ScoreLinear(bool linear) {
  form.RegScoresLinear->SetChecked(linear);
  if (!linear) form.RegScoresPremial->SetChecked(true);
}
