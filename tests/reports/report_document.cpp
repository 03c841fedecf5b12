/*
 * Drives the form of the held document through its own controls, so a test builds a regatta in a
 * few calls and reads the results from the same form. The scored half types places into a class
 * grid, recalculates and finds each boat again by its sail number. SportClass has to run first: it
 * sets the grid pointer that the cell helpers use unchecked, and binds the class whose column
 * layout RaceCol counts in.
 */
#include "report_document.h"

#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "document/entry_rows.h"
#include "held_document_members.h"

void ReportDocumentTest::RunCommand(GridCommandSlot slot) { form.RunGridCommand(slot); }
TMenuItem* ReportDocumentTest::ReportMenu() const { return form.ReportMenu; }
std::string ReportDocumentTest::FirstPageCaption() const { return form.RegattaPageControl->Page(0)->Caption; }

void ReportDocumentTest::ScoreLinear(bool linear) {
  form.RegScoresLinear->SetChecked(linear);
  // Unchecking linear names no other system, so premial is checked explicitly.
  if (!linear) form.RegScoresPremial->SetChecked(true);
}

void ReportDocumentTest::SetRegattaName(const std::vector<std::string>& lines) { form.RegName->SetLines(lines); }
void ReportDocumentTest::SetRegattaPlace(const std::string& place) { form.RegPlace->SetText(place); }
void ReportDocumentTest::SetRegattaDates(const std::string& begin, const std::string& end) {
  form.RegBegDat->SetText(begin);
  form.RegEndDat->SetText(end);
}
void ReportDocumentTest::SetLanguage(const std::string& language) { form.RegLanguage->SetText(language); }
void ReportDocumentTest::SetInternational(bool international) { form.RegInternational->SetChecked(international); }
void ReportDocumentTest::SetDiscardFrom(int index, int races) { form.RegOutRace[index]->SetValue(races); }

bool ReportDocumentTest::IsChanged() const { return form.IsChanged->Checked(); }
void ReportDocumentTest::SetChanged(bool changed) { form.IsChanged->SetChecked(changed); }
bool ReportDocumentTest::ReportsChanged() const { return form.ReportsIsChanged->Checked(); }

bool ReportDocumentTest::BindShownClass() { return form.SetClassParams(form.CurClassPage); }
// With ColsPerRace 2, race 2 starts at FirstRaceCol + 4.
int ReportDocumentTest::RaceCol(int race) const { return form.FirstRaceCol + race * form.ColsPerRace; }
int ReportDocumentTest::AddFooterRow(const std::string& caption) { return form.AddFooterRow(caption, -1); }

void ScoredReportDocumentTest::SportClass(int entries, int races, const std::vector<std::string>& ids,
                                          const std::string& extraScorings) {
  NewRegatta(REGATTA_KIND_SPORT);
  form.PointsDigits->SetValue(0);
  grid = AddClass("Лазер", {}, extraScorings);
  // Ids may be fewer than races: {"A"} with three races gives A, R_2, R_3.
  for (int r = 0; r < races; ++r)
    AddRaceGroup(r < static_cast<int>(ids.size()) ? ids[r] : "R_" + std::to_string(r + 1));
  for (int e = 0; e < entries; ++e) SetEntry(grid, e, "RUS", std::to_string(e + 1), "", "Гонщик " + std::to_string(e + 1));
  // Bound last, once the race groups and entries exist. A failed assertion leaves only this
  // function, not the calling test.
  ASSERT_TRUE(BindShownClass());
}

int ScoredReportDocumentTest::RowOf(int sail) {
  for (int row = grid->FirstDataRow(); row <= grid->LastDataRow(); ++row)
    if (grid->Cells(COL_SAIL, row) == std::to_string(sail)) return row;
  // A missing sail fails the test but still yields a row, so callers need no check of their own.
  ADD_FAILURE() << "no row for sail " << sail;
  return grid->FirstDataRow();
}

std::string ScoredReportDocumentTest::Place(int sail, int race) { return grid->Cells(RaceCol(race), RowOf(sail)); }
std::string ScoredReportDocumentTest::Points(int sail, int race) {
  return grid->Cells(RaceCol(race) + 1, RowOf(sail));
}
// Each sail is looked up anew, so this also works after a re-sort: {"2", "1"} gives sail 1 place 2
// and sail 2 place 1.
void ScoredReportDocumentTest::SetPlaces(const std::vector<std::string>& places, int race) {
  for (size_t i = 0; i < places.size(); ++i) grid->SetCells(RaceCol(race), RowOf(static_cast<int>(i) + 1), places[i]);
}

void ScoredReportDocumentTest::NameRace(int race, const std::string& name) {
  TAdvStringGrid* races = form.RacesGrid;
  // The old row count is the index of the row about to be added.
  const int row = races->RowCount();
  races->SetRowCount(row + 1);
  races->SetCells(COL_RACEBUTTON, row, name + ACTIVE_RACE);
  races->SetCells(COL_RACENAME, row, name);
  races->SetCells(COL_CLASSES, row, ALL_TEXT);
  races->SetCells(COL_MEDALRACE, row, "");
  grid->SetCells(RaceCol(race), ROW_RACENAME, name);
}

void ScoredReportDocumentTest::Recalc(bool racePoints) { form.ResultsRecalc(nullptr, racePoints); }
