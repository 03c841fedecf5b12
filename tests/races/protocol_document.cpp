/*
 * Runs a race through the form's protocol processing and finds its columns in the class grid
 * afterwards, so a test can do both without seeing the form.
 */
#include "protocol_document.h"

#include "document/race_record.h"
#include "held_document_members.h"
#include "races/race_cells.h"
#include "races/race_processing_state.h"

TAdvStringGrid* ProtocolDocumentTest::FleetsGrid() const { return form.FleetsGrid.get(); }
void ProtocolDocumentTest::IndexClasses() { form.createclassesinfo(); }
TRaceProcessingState& ProtocolDocumentTest::Processing() { return form.State<TRaceProcessingState>(); }

// The page is bound again after the run, so that GroupOf reads the grid and race columns as
// processing left them.
void ProtocolDocumentTest::Process(const std::string& className, int raceRow, int part) {
  form.SelectClassPage(className, false, "");
  form.CalcProtocol(className, false, part, "", raceRow);
  form.SelectClassPage(className, false, "");
}

int ProtocolDocumentTest::GroupOf(int raceRow, int part) {
  return FindRaceColumnGroup(form.CurClassGrid, {form.FirstRaceCol, form.LastRaceCol, form.ColsPerRace, form.RaceCount},
                             RaceHeaderText(form, raceRow, false, {}, {}, -1, {}, false, part));
}
