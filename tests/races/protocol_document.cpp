#include "protocol_document.h"

#include "document/document_fixture.h"
#include "document/race_record.h"
#include "races/race_cells.h"
#include "races/race_processing_state.h"

// The document test's own set-up (scratch program folder, scripted
// presenter, settings store, form), held where the form's header is seen.
struct ProtocolDocumentTest::TImpl : DocumentTest {
  void TestBody() override {}
  using DocumentTest::AddClass;
  using DocumentTest::AddRaceGroup;
  using DocumentTest::Cell;
  using DocumentTest::form;
  using DocumentTest::NewRegatta;
  using DocumentTest::presenter;
  using DocumentTest::scratch;
  using DocumentTest::SetCell;
  using DocumentTest::settings;
};

ProtocolDocumentTest::ProtocolDocumentTest()
    : impl_(std::make_unique<TImpl>()),
      scratch(impl_->scratch),
      presenter(impl_->presenter),
      settings(impl_->settings),
      form(impl_->form) {}
ProtocolDocumentTest::~ProtocolDocumentTest() = default;

void ProtocolDocumentTest::NewRegatta(int kind) { impl_->NewRegatta(kind); }

TAdvStringGrid* ProtocolDocumentTest::AddClass(const std::string& name, const std::string& params,
                                               const std::string& extraScorings, const std::string& fleets) {
  return impl_->AddClass(name, params, extraScorings, fleets);
}

void ProtocolDocumentTest::AddRaceGroup(const std::string& id) { impl_->AddRaceGroup(id); }

std::string ProtocolDocumentTest::Cell(TAdvStringGrid* grid, int col, int row) { return impl_->Cell(grid, col, row); }
void ProtocolDocumentTest::SetCell(TAdvStringGrid* grid, int col, int row, const std::string& text) {
  impl_->SetCell(grid, col, row, text);
}

TAdvStringGrid* ProtocolDocumentTest::RacesGrid() const { return form.RacesGrid; }
TAdvStringGrid* ProtocolDocumentTest::FleetsGrid() const { return form.FleetsGrid.get(); }
TAdvStringGrid* ProtocolDocumentTest::ShownClassGrid() const { return form.CurClassGrid; }
void ProtocolDocumentTest::IndexClasses() { form.createclassesinfo(); }
TRaceProcessingState& ProtocolDocumentTest::Processing() { return form.State<TRaceProcessingState>(); }

void ProtocolDocumentTest::Process(const std::string& className, int raceRow, int part) {
  form.SelectClassPage(className, false, "");
  form.CalcProtocol(className, false, part, "", raceRow);
  form.SelectClassPage(className, false, "");
}

int ProtocolDocumentTest::GroupOf(int raceRow, int part) {
  return FindRaceColumnGroup(form.CurClassGrid, {form.FirstRaceCol, form.LastRaceCol, form.ColsPerRace, form.RaceCount},
                             RaceHeaderText(form, raceRow, false, {}, {}, -1, {}, false, part));
}
