/*
 * Carries the fixture's calls over to the held form: a test processes a race, then finds its
 * column group and reads the cells from the class grid. The functions are defined here without
 * inline, so a second source including them in one program would fail to link. Process has to come
 * before GroupOf, which relies on the class page bound last.
 */
#pragma once
// The members of ProtocolTest that reach the form. A test program takes only
// its own folder's sources, so exactly one source of each program that
// builds on the fixture includes this file (after held_document_members.h).
#include "document/main_form.h"
#include "races/protocol_fixture.h"
#include "races/races_regatta.h"

void ProtocolTest::Process(const std::string& className, int raceRow, int part) {
  form.SelectClassPage(className, false, "");
  form.CalcProtocol(className, false, part, "", raceRow);
  form.SelectClassPage(className, false, "");
}

// Finds the columns by the header text composed for the race and part; a negative result means
// that no group carries it.
int ProtocolTest::GroupOf(int raceRow, int part) {
  return FindRaceColumnGroup(form.CurClassGrid, RaceColumns(),
                             RaceHeaderText(form, raceRow, false, {}, {}, -1, {}, false, part));
}

RaceColumnSpan ProtocolTest::RaceColumns() const {
  return {form.FirstRaceCol, form.LastRaceCol, form.ColsPerRace, form.RaceCount};
}
void ProtocolTest::IndexClasses() { form.createclassesinfo(); }
TAdvStringGrid* ProtocolTest::ClassList() const { return form.RegClasses; }
TAdvStringGrid* ProtocolTest::FleetsGrid() const { return form.FleetsGrid.get(); }
bool ProtocolTest::IsChanged() const { return form.IsChanged->Checked(); }
TRaceProcessingState& ProtocolTest::Processing() const { return TRacesRegatta(form).Processing(); }

void ProtocolTest::SetEtCtDigits(int et, int ct) {
  form.ETCalcDigits->SetValue(et);
  form.CTCalcDigits->SetValue(ct);
}
void ProtocolTest::SetAllInRace(bool all) { form.OffshoreAllInRace->SetChecked(all); }
void ProtocolTest::SetBowNumbers(bool bowNumbers) { form.BowNumbers->SetChecked(bowNumbers); }

bool ProtocolTest::SaveRegatta(const std::string& path) { return form.SaveRegatta(path); }
bool ProtocolTest::LoadRegatta(const std::string& path) { return form.LoadRegatta(path, 0, false); }

// The kind is set after the clearing, and the caller's pointer keeps the form alive.
std::shared_ptr<TMainForm> ProtocolTest::OtherForm(int kind) {
  auto other = std::make_shared<TMainForm>();
  other->ClearAllData(true, true, true);
  other->RegTypeSet(kind);
  return other;
}
