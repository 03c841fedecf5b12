#pragma once
// The members of HeldDocumentTest. A test program takes only its own
// folder's sources, so exactly one source of each folder that uses the
// fixture includes this file.
#include "document/document_fixture.h"
#include "held_document.h"

// The document test's own set-up (scratch program folder, scripted
// presenter, settings store, form), held where the form's header is seen.
struct HeldDocumentTest::TImpl : DocumentTest {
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

HeldDocumentTest::HeldDocumentTest()
    : impl_(std::make_unique<TImpl>()),
      scratch(impl_->scratch),
      presenter(impl_->presenter),
      settings(impl_->settings),
      form(impl_->form) {}
HeldDocumentTest::~HeldDocumentTest() = default;

void HeldDocumentTest::NewRegatta(int kind) { impl_->NewRegatta(kind); }

TAdvStringGrid* HeldDocumentTest::AddClass(const std::string& name, const std::string& params,
                                           const std::string& extraScorings, const std::string& fleets) {
  return impl_->AddClass(name, params, extraScorings, fleets);
}

void HeldDocumentTest::AddRaceGroup(const std::string& id) { impl_->AddRaceGroup(id); }
std::string HeldDocumentTest::Cell(TAdvStringGrid* grid, int col, int row) { return impl_->Cell(grid, col, row); }
void HeldDocumentTest::SetCell(TAdvStringGrid* grid, int col, int row, const std::string& text) {
  impl_->SetCell(grid, col, row, text);
}
bool HeldDocumentTest::SelectClass(const std::string& caption, bool activate) {
  return form.SelectClassPage(caption, activate, "");
}
TAdvStringGrid* HeldDocumentTest::RacesGrid() const { return form.RacesGrid; }
TAdvStringGrid* HeldDocumentTest::ShownClassGrid() const { return form.CurClassGrid; }
