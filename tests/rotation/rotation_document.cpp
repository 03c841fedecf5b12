/*
 * Passes the fixture's calls on to the held form, giving tests its fleet store, changed flag,
 * variant in use, heading fields and file commands through plain types.
 */
#include "rotation_document.h"

#include "held_document_members.h"

// The form keeps ownership; the pointer leads to the live store, so writing through it changes the
// regatta, and it must not be deleted.
TAdvStringGrid* RotationDocumentTest::FleetsGrid() const { return form.FleetsGrid.get(); }
bool RotationDocumentTest::IsChanged() const { return form.IsChanged->Checked(); }
void RotationDocumentTest::SetChanged(bool changed) { form.IsChanged->SetChecked(changed); }
std::string RotationDocumentTest::FleetVariant() const { return form.CurFleetVariant; }

void RotationDocumentTest::SetFleetVariant(const std::string& variants, const std::string& className) {
  form.setfleetvariant(variants, className);
}

void RotationDocumentTest::SetRegattaHeads(const std::vector<std::string>& name, const std::string& place,
                                           const std::string& umpire) {
  form.RegName->SetLines(name);
  form.RegPlace->SetText(place);
  form.RegUmpair->SetText(umpire);
}

int RotationDocumentTest::AddFooterRow(const std::string& caption) { return form.AddFooterRow(caption, -1); }
bool RotationDocumentTest::SaveRegatta(const std::string& path) { return form.SaveRegatta(path); }
bool RotationDocumentTest::LoadRegatta(const std::string& path) { return form.LoadRegatta(path, 0, false); }
