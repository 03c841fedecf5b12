/*
 * Passes the calls of document tests on to a real main form, so that a test can act and check
 * without naming the form's controls. The wrappers keep no copy of the document: getters read the
 * form at the moment of the call, and setters write its fields or switches directly. Several
 * setters only store values, and the test then calls the action that uses them. The file fixture
 * also installs a result code reader for the length of a test, and the races fixture puts the
 * global column variables back afterwards.
 */
#include "regatta_document.h"

#include "document/main_form.h"
#include "document/participant_index.h"
#include "document/regatta_file_fixture.h"
#include "held_document_members.h"

bool RegattaDocumentTest::IsOffshore() const { return form.IsOffshore(); }
bool RegattaDocumentTest::IsKubok() const { return form.IsKubok(); }
bool RegattaDocumentTest::IsChanged() const { return form.IsChanged->Checked(); }
// The changed mark is a checkbox on the form. Tests clear it after their set-up, so that it
// reports only later edits.
void RegattaDocumentTest::SetChanged(bool changed) { form.IsChanged->SetChecked(changed); }

// Sets the two language switches to opposite values, so exactly one is on: SpellCodes(true, false)
// ticks Russian, clears English and clears capitals. PenaltyClick is not called here, so
// re-spelling codes already in the grids is a separate step.
void RegattaDocumentTest::SpellCodes(bool russian, bool upper) {
  form.PenaltyAlwaysRus->SetChecked(russian);
  form.PenaltyAlwaysEng->SetChecked(!russian);
  form.PenaltyUpper->SetChecked(upper);
}

TAdvStringGrid* RegattaDocumentTest::ClassList() const { return form.RegClasses; }
// Returns the form's own list, not a snapshot. A test that compares before and after a move has to
// copy it first.
const std::vector<std::string>& RegattaDocumentTest::ClassNames() const { return form.ClassNames; }
int RegattaDocumentTest::PageCount() const { return form.RegattaPageControl->PageCount(); }
// Builds a new list in page order on each call, so an earlier result keeps the old order after
// pages move.
std::vector<std::string> RegattaDocumentTest::PageCaptions() const {
  std::vector<std::string> captions;
  for (int i = 0; i < form.RegattaPageControl->PageCount(); ++i)
    captions.push_back(form.RegattaPageControl->Page(i)->Caption);
  return captions;
}
// Hidden items are listed too, with their Visible flag, so a test can tell a hidden item from a
// missing one.
std::vector<RegattaDocumentTest::TPageMenuItem> RegattaDocumentTest::PageMenu() const {
  std::vector<TPageMenuItem> items;
  for (int i = 0; i < form.SelectMenu->Count(); ++i)
    items.push_back({form.SelectMenu->Items(i)->Caption, form.SelectMenu->Items(i)->Tag,
                     form.SelectMenu->Items(i)->Visible});
  return items;
}

std::string RegattaDocumentTest::GetGridCell(TAdvStringGrid* grid, int col, int row) {
  return form.getgridcell(grid, col, row);
}
int RegattaDocumentTest::SetGridCell(TAdvStringGrid* grid, int col, int row, const std::string& text,
                                     bool keepTyped) {
  return form.setgridcell(grid, col, row, text, keepTyped);
}

// No grid is passed, so the row goes into the class the form currently works on. Position -1 adds
// it below the existing footers.
int RegattaDocumentTest::AddFooterRow(const std::string& name, int position) {
  return form.AddFooterRow(name, position);
}
std::vector<int> RegattaDocumentTest::AddFooterRows(const std::vector<std::string>& names) {
  return form.AddFooterRows(names);
}
int RegattaDocumentTest::FindFooterRow(const std::string& name) { return form.FindFooterRow(name); }
void RegattaDocumentTest::MergeFooterRows(bool merge) { form.MergeFooterRows(merge); }

// Makes the named class the only one in the document. The name and group type lists are replaced
// together, because the same index in both means the same class. No page or grid is created, which
// is enough for code that reads only these fields.
void RegattaDocumentTest::SetScoringGroup(const std::string& name, const std::string& calcType,
                                          const std::string& groupType) {
  form.ClassNames = {name};
  form.ClassGroupTypes = {groupType};
  form.CurClassName = name;
  form.CurCalcType = calcType;
  form.CurGroupType = groupType;
}
std::string RegattaDocumentTest::CreateEtCt(const std::string& et, const std::string& ct,
                                            const std::string& separator) {
  return form.CreateEtCt(et, ct, separator);
}
std::string RegattaDocumentTest::GetEt(const std::string& cell) { return form.GetEt(cell); }
std::string RegattaDocumentTest::GetCt(const std::string& cell) { return form.GetCt(cell); }
std::string RegattaDocumentTest::GetOrcText(const std::string& cell) { return form.GetOrcText(cell); }

// The values are matched by position, so their order must stay that of the fields of TBoundClass.
RegattaDocumentTest::TBoundClass RegattaDocumentTest::BoundClass() const {
  return {form.CurFleets, form.CurFleetColors, form.CurDopBegPlaces, form.CurVibros};
}

// Points the form at a grid without selecting a page. Nothing is worked out or checked here, so
// the caller has to pass race columns and a race count that agree with each other and with the
// grid. The form keeps the pointer, so the grid must live as long as the form uses it.
void RegattaDocumentTest::ShowClassGrid(TAdvStringGrid* grid, int colsPerRace, int firstRaceCol, int lastRaceCol,
                                        int raceCount) {
  form.CurClassGrid = grid;
  form.ColsPerRace = colsPerRace;
  form.FirstRaceCol = firstRaceCol;
  form.LastRaceCol = lastRaceCol;
  form.RaceCount = raceCount;
}
// Changes only the offshore switch. Sport and cup stay as they were, unlike in SetKind, which sets
// all three.
void RegattaDocumentTest::SetOffshore(bool offshore) { form.RegOffshore->SetChecked(offshore); }
void RegattaDocumentTest::SetRotation(bool rotation) { form.CurCircle = rotation; }
// The starting values show whether the handler decided anything: a cell it leaves alone comes back
// as right-justified and bottom-aligned. Row comes before column here, the reverse of GetGridCell.
std::pair<TAlignment, TVAlignment> RegattaDocumentTest::ClassCellAlign(TAdvStringGrid* grid, int row, int col) {
  TAlignment h = taRightJustify;
  TVAlignment v = vtaBottom;
  form.ClassGridGetCellAlign(grid, row, col, h, v);
  return {h, v};
}
// The handler works on the local copy of the key, and the result is whatever it left there.
char RegattaDocumentTest::OnlyDigitKey(char key) {
  form.onlydigitkeys(nullptr, key);
  return key;
}

// Neighbouring arguments share a type, four strings and then two flags, so a swapped pair would
// still compile. Keep the order the same as in the form's method.
void RegattaDocumentTest::CreateYachtsList(const std::string& className, const std::string& country,
                                           const std::string& sail, const std::string& bow, int raceNumber, bool keep,
                                           bool forceClear, int raceRow, const std::string& fleetVariants) {
  form.CreateYachtsList(className, country, sail, bow, raceNumber, keep, forceClear, raceRow, fleetVariants);
}
// The index belongs to the form, so the reference must not be kept longer than the form lives.
const TParticipantIndex& RegattaDocumentTest::ParticipantIndex() const { return form.ParticipantIndex(); }
int RegattaDocumentTest::IsYacht(const clYacht& entry) { return form.IsYacht(entry); }
int RegattaDocumentTest::NumYachtsInGroup(const std::string& group) { return form.NumYachtsInGroup(group); }
void RegattaDocumentTest::SetBowNumbers(bool bowNumbers) { form.BowNumbers->SetChecked(bowNumbers); }
// The form owns this grid through a smart pointer and only lends it, so callers must not delete
// it.
TAdvStringGrid* RegattaDocumentTest::FleetsGrid() const { return form.FleetsGrid.get(); }
void RegattaDocumentTest::ClearAllData(bool reset, bool hideControls, bool clearRaces) {
  form.ClearAllData(reset, hideControls, clearRaces);
}
void RegattaDocumentTest::CreateClassesInfo() { form.createclassesinfo(); }
int RegattaDocumentTest::ActivePageIndex() const { return form.RegattaPageControl->ActivePageIndex(); }
// The page is looked up by its index before anything moves, so from counts in the old order and
// must be below PageCount().
void RegattaDocumentTest::MovePage(int from, int to) {
  form.RegattaPageControl->MovePage(form.RegattaPageControl->Page(from), to);
}

// These numbers describe the class the form currently works on, so read them again after selecting
// another class.
int RegattaDocumentTest::FirstRaceCol() const { return form.FirstRaceCol; }
int RegattaDocumentTest::ColsPerRace() const { return form.ColsPerRace; }
TAdvStringGrid* RegattaDocumentTest::ShownFleetGrid() const { return form.CurFleetGrid; }
std::string RegattaDocumentTest::ChosenFleetVariant() const { return form.CurFleetVariant; }
std::vector<std::string> RegattaDocumentTest::RegattaName() const { return form.RegName->Lines(); }
bool RegattaDocumentTest::UsesFirstFinishPlace() const { return form.UseFirstFinishPlace->Checked(); }
void RegattaDocumentTest::SetUseFirstFinishPlace(bool use) { form.UseFirstFinishPlace->SetChecked(use); }
// Gives access to the form's own queue, so a test works with the same pending writes as the form.
FileWriteQueue& RegattaDocumentTest::FileWrites() { return form.FileWrites(); }

std::string RegattaDocumentTest::ShownClassName() const { return form.CurClassName; }
int RegattaDocumentTest::RaceCount() const { return form.RaceCount; }
int RegattaDocumentTest::LastRaceCol() const { return form.LastRaceCol; }
void RegattaDocumentTest::ShowRegattaControls(bool show) { form.ShowRegattaControls(show); }
void RegattaDocumentTest::SelectPage(int index) { form.SelectPage(index, nullptr, true); }
void RegattaDocumentTest::ChooseColumns() { form.SelectColumnsButtonClick(); }
std::vector<std::string> RegattaDocumentTest::HiddenColumns() const { return form.ColumnsOffList->Lines(); }
// Replaces the whole list of hidden columns. The grid is not touched here; ApplyColumns is the
// separate step that runs SetColumns.
void RegattaDocumentTest::SetHiddenColumns(const std::vector<std::string>& keys) {
  form.ColumnsOffList->SetLines(keys);
}
// Empties only the list of chosen columns. The automatically hidden ones are kept in a list of
// their own and stay.
void RegattaDocumentTest::ClearHiddenColumns() { form.ColumnsOffList->ClearLines(); }
void RegattaDocumentTest::ApplyColumns(bool apply) { form.SetColumns(apply); }
const std::vector<std::string>& RegattaDocumentTest::AutoHiddenColumns() const { return form.AutoHiddenColumns; }
// Adds to the end without looking for the key, so adding the same key twice leaves two entries.
void RegattaDocumentTest::AddAutoHiddenColumn(const std::string& key) { form.AutoHiddenColumns.push_back(key); }
void RegattaDocumentTest::FileNew() { form.FileNew(); }

std::string RegattaDocumentTest::ColumnType(int col) { return form.ColumnType(col); }
void RegattaDocumentTest::InsertColumnClick() { form.InsertColumnClick(); }
void RegattaDocumentTest::DeleteColumnClick() { form.DeleteColumnClick(); }
void RegattaDocumentTest::RestoreColumnNamesClick() { form.RestoreColumnNamesClick(); }
void RegattaDocumentTest::DeleteRowClick() { form.DeleteRowClick(); }
void RegattaDocumentTest::ClassUpButtonClick() { form.ClassUpButtonClick(); }
void RegattaDocumentTest::ClassDownButtonClick() { form.ClassDownButtonClick(); }
// Reports a move that has already happened. The test moves the grid row first and then passes the
// same two indexes.
void RegattaDocumentTest::RegClassesRowMoved(int fromIndex, int toIndex) { form.RegClassesRowMoved(fromIndex, toIndex); }
// Call this before checking a file on disk, since a queued write may not have reached it yet.
void RegattaDocumentTest::FinishFileWrites() { form.FinishFileWrites(); }
// Needs an active page, because the result of ActivePage() is used without a null check.
std::string RegattaDocumentTest::ActivePageCaption() const { return form.RegattaPageControl->ActivePage()->Caption; }

void RegattaDocumentTest::RegTypeSet(int kind) { form.RegTypeSet(kind); }
// Returned as the base type, which is enough to compare it with another page by address.
const TComponent* RegattaDocumentTest::ParamsPage() const { return form.Params; }
const TComponent* RegattaDocumentTest::ParamsSheets() const { return form.ParamsPages; }
std::string RegattaDocumentTest::BeginDate() const { return form.RegBegDat->Text(); }
// Dates go in as plain text, just as a user would type them, so a test can also enter text that is
// no date.
void RegattaDocumentTest::SetBeginDate(const std::string& text) { form.RegBegDat->SetText(text); }
void RegattaDocumentTest::SetEndDate(const std::string& text) { form.RegEndDat->SetText(text); }

// Both lists are read by the same index and must have equal length: names {"A", "B"} need two
// group types. Unlike SetScoringGroup, this leaves the current class and its calculation type as
// they were.
void RegattaDocumentTest::SetClassKinds(const std::vector<std::string>& names,
                                        const std::vector<std::string>& groupTypes) {
  form.ClassNames = names;
  form.ClassGroupTypes = groupTypes;
}

void RegattaFileDocumentTest::SetUp() {
  // The settings are taken from the form on each call, so a later SpellCodes affects the next code
  // text at once.
  SetResultCodeSettingsReader([this] { return RegattaCodeSettings(form); });
}
// The reader captures this fixture and is global, so it must be gone before the form is destroyed.
void RegattaFileDocumentTest::TearDown() { SetResultCodeSettingsReader(nullptr); }

std::string RegattaFileDocumentTest::Path(const std::string& name) const { return scratch.Path(name); }
void RegattaFileDocumentTest::FillRegatta(int kind) { FillRegattaOn(form, kind); }
bool RegattaFileDocumentTest::SaveRegatta(const std::string& path) { return form.SaveRegatta(path); }
bool RegattaFileDocumentTest::LoadRegatta(const std::string& path, bool add) {
  return form.LoadRegatta(path, 0, add);
}

TAdvStringGrid* RegattaFileDocumentTest::CertificateGrid() const { return form.OrcDataGrid; }
void RegattaFileDocumentTest::SetCertificateFile(const std::string& path) { form.ORCFileName->SetText(path); }

// The column variables are globals that SetKind lays out anew for each regatta kind. Their values
// are saved here, before a test body can change them, in the order of RacesGridColumns.
RacesDocumentTest::RacesDocumentTest() {
  for (const TRacesGridColumn& column : RacesGridColumns) saved_.push_back(*column.Col);
}
RacesDocumentTest::~RacesDocumentTest() {
  // Restores by position: saved_[0] goes back to the first column of the table, and so on. Without
  // this, the layout of one test would leak into the next.
  for (size_t i = 0; i < saved_.size(); ++i) *RacesGridColumns[i].Col = saved_[i];
}

// Ticks exactly one switch for the three known kinds and none for another value. The row count
// includes the header: rows = 3 gives 4 grid rows, with the races in rows 1 to 3.
void RacesDocumentTest::SetKind(int kind, int rows) {
  form.RegSport->SetChecked(kind == REGATTA_KIND_SPORT);
  form.RegOffshore->SetChecked(kind == REGATTA_KIND_OFFSHORE);
  form.RegKubok->SetChecked(kind == REGATTA_KIND_KUBOK);
  LayoutRacesGridColumns(*form.RacesGrid, kind);
  form.RacesGrid->SetRowCount(1 + rows);
}
// Takes the row first, while the grid takes the column first: SetRace(1, 2, "x") writes column 2
// of row 1.
void RacesDocumentTest::SetRace(int row, int col, const std::string& text) { form.RacesGrid->SetCells(col, row, text); }
std::string RacesDocumentTest::Race(int row, int col) { return form.RacesGrid->Cells(col, row); }

bool RacesDocumentTest::IsMedalRace(const std::string& name) { return form.is_MedalRace(name); }
bool RacesDocumentTest::IsFinalRace(const std::string& name) { return form.is_FinalRace(name); }
bool RacesDocumentTest::IsDoNotOutRace(const std::string& name) { return form.is_DoNotOutRace(name); }
int RacesDocumentTest::FinalRaceFirstPlace(const std::string& name) { return form.begplace_FinalRace(name); }
std::string RacesDocumentTest::FleetVariant(const std::string& name) { return form.GetFleetVariant(name); }

// Runs the check while a second form exists, for code that could pick the newest form instead of
// the fixture's own. If the second form is not the newest, the assertion returns early and the
// check doesn't run. The second form is destroyed on return.
void RacesDocumentTest::WithANewerFormAlive(const std::function<void()>& check) {
  TMainForm other;
  ASSERT_TRUE(IsNewestForm(other));
  check();
}

// Sets both switches on every call, so a test states the full combination and nothing carries over
// from an earlier call.
void RacesDocumentTest::SetCommonGroupHeader(bool ignoreRaceParams, bool oneHandicap) {
  form.IgnoreCommonRaceParams->SetChecked(ignoreRaceParams);
  form.OffshoreCommonKDas1->SetChecked(oneHandicap);
}
void RacesDocumentTest::SetWeatherInHeaders(bool shown) { form.WeatherInRaces->SetChecked(shown); }
