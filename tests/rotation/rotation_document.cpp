#include "rotation_document.h"

#include "document/document_fixture.h"

// The document test's own set-up (scratch program folder, scripted
// presenter, settings store, form), held where the form's header is seen.
struct RotationDocumentTest::TImpl : DocumentTest {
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

RotationDocumentTest::RotationDocumentTest()
    : impl_(std::make_unique<TImpl>()),
      scratch(impl_->scratch),
      presenter(impl_->presenter),
      settings(impl_->settings),
      form(impl_->form) {}
RotationDocumentTest::~RotationDocumentTest() = default;

void RotationDocumentTest::NewRegatta(int kind) { impl_->NewRegatta(kind); }

TAdvStringGrid* RotationDocumentTest::AddClass(const std::string& name, const std::string& params,
                                               const std::string& extraScorings, const std::string& fleets) {
  return impl_->AddClass(name, params, extraScorings, fleets);
}

std::string RotationDocumentTest::Cell(TAdvStringGrid* grid, int col, int row) { return impl_->Cell(grid, col, row); }
void RotationDocumentTest::AddRaceGroup(const std::string& id) { impl_->AddRaceGroup(id); }
void RotationDocumentTest::SetCell(TAdvStringGrid* grid, int col, int row, const std::string& text) {
  impl_->SetCell(grid, col, row, text);
}
bool RotationDocumentTest::SelectClass(const std::string& name) { return form.SelectClassPage(name, false, ""); }
TAdvStringGrid* RotationDocumentTest::RacesGrid() const { return form.RacesGrid; }
TAdvStringGrid* RotationDocumentTest::FleetsGrid() const { return form.FleetsGrid.get(); }
bool RotationDocumentTest::IsChanged() const { return form.IsChanged->Checked(); }

void RotationDocumentTest::SetFleetVariant(const std::string& variants, const std::string& className) {
  form.setfleetvariant(variants, className);
}

void RotationDocumentTest::SetRegattaHeads(const std::vector<std::string>& name, const std::string& place,
                                           const std::string& umpire) {
  form.RegName->SetLines(name);
  form.RegPlace->SetText(place);
  form.RegUmpair->SetText(umpire);
}
