/*
 * Gives test bodies named calls onto the members of the main form the fixture holds, so that they
 * need not touch the form's controls themselves. Nearly all of it passes straight through: a
 * setter changes the form's own control or field, a getter reads it back, and no copy is kept
 * here. Handlers that answer through reference parameters write directly into the test's
 * variables. The exceptions build or replace something: a second main form for one check, the
 * class grid page made ready for use, and a fresh settings dialog that reads the saved file again.
 */
#include "shell_document.h"

#include "class_grid_fixture.h"
#include "document/main_form.h"
#include "held_document_members.h"
#include "settings_fixture.h"

bool ShellDocumentTest::IsChanged() const { return form.IsChanged->Checked(); }
void ShellDocumentTest::SetChanged(bool changed) { form.IsChanged->SetChecked(changed); }
void ShellDocumentTest::ShowRegattaControls(bool show) { form.ShowRegattaControls(show); }
void ShellDocumentTest::ShowPage(int index) { form.RegattaPageControl->SetActivePageIndex(index); }
TAdvStringGrid* ShellDocumentTest::ClassList() const { return form.RegClasses; }

TTabSheet* ShellDocumentTest::ShownClassPage() const { return form.CurClassPage; }
bool ShellDocumentTest::SetClassParams(TTabSheet* page) { return form.SetClassParams(page); }
int ShellDocumentTest::FirstRaceCol() const { return form.FirstRaceCol; }
int ShellDocumentTest::ColsPerRace() const { return form.ColsPerRace; }
// Overwrites the two lists as they stand. Their lengths are not compared, and nothing is
// recalculated or redrawn here.
void ShellDocumentTest::SetClassFleets(const std::vector<std::string>& fleets, const std::vector<std::string>& colors) {
  form.CurFleets = fleets;
  form.CurFleetColors = colors;
}
void ShellDocumentTest::SetRotation(bool rotation) { form.CurCircle = rotation; }

// The tick and the button are read and set separately, so a test can put them out of step and see
// whether the form's code brings them together.
bool ShellDocumentTest::ShortLines() const { return form.ShortLines->Checked(); }
void ShellDocumentTest::SetShortLines(bool shortLines) { form.ShortLines->SetChecked(shortLines); }
bool ShellDocumentTest::ShortLinesButtonDown() const { return form.ShortLinesButton->Down; }
void ShellDocumentTest::SetShortLinesButtonDown(bool down) { form.ShortLinesButton->Down = down; }

// The order of the two cell numbers differs between these handlers: the colour, border and hint
// ones take row then column, the display text ones column then row. Both are int, so a swapped
// pair compiles without complaint.
void ShellDocumentTest::ClassGridGetCellColor(TAdvStringGrid* grid, int row, int col, TGridDrawState state,
                                              TBrush& brush, TFont& font) {
  form.ClassGridGetCellColor(grid, row, col, state, brush, font);
}
void ShellDocumentTest::ClassGridGetCellBorder(TAdvStringGrid* grid, int row, int col, TPen& pen,
                                               TCellBorders& borders) {
  form.ClassGridGetCellBorder(grid, row, col, pen, borders);
}
void ShellDocumentTest::RacesGridGetCellColor(TAdvStringGrid* grid, int row, int col, TGridDrawState state,
                                              TBrush& brush, TFont& font) {
  form.RacesGridGetCellColor(grid, row, col, state, brush, font);
}
void ShellDocumentTest::ClassGridDisplText(TAdvStringGrid* grid, int col, int row, std::string& value) {
  form.ClassGridDisplText(grid, col, row, value);
}
void ShellDocumentTest::ClassGridHint(TAdvStringGrid* grid, int row, int col, std::string& hint) {
  form.ClassGridHint(grid, row, col, hint);
}
void ShellDocumentTest::RacesGridGetDisplText(TAdvStringGrid* grid, int col, int row, std::string& value) {
  form.RacesGridGetDisplText(grid, col, row, value);
}
void ShellDocumentTest::RegClassesGetDisplText(TAdvStringGrid* grid, int col, int row, std::string& value) {
  form.RegClassesGetDisplText(grid, col, row, value);
}
void ShellDocumentTest::ClassGridGetSortFormat(TAdvStringGrid* grid, int col, TSortStyle& style, std::string& prefix,
                                               std::string& suffix) {
  form.ClassGridGetSortFormat(grid, col, style, prefix, suffix);
}
void ShellDocumentTest::ClassGridRawCompare(TAdvStringGrid* grid, int col, int row1, int row2, int& result) {
  form.ClassGridRawCompare(grid, col, row1, row2, result);
}
// The key goes by reference, so a test sees it if the handler replaces the character.
void ShellDocumentTest::ClassGridKeyPress(TAdvStringGrid* grid, char& key) { form.ClassGridKeyPress(grid, key); }
void ShellDocumentTest::SetRacesGridColsRows() { form.SetRacesGridColsRows(); }

void ShellDocumentTest::StoreClassGridPos(int col, int row) { form.StoreClassGridPos(col, row); }
void ShellDocumentTest::EditCellClick() { form.EditCellClick(); }

// Both forms are alive while act runs. The second one's mark is cleared after construction and
// before act, so a tick found afterwards was set during act and not while the form was being
// built.
bool ShellDocumentTest::MarksASecondFormChanged(const std::function<void()>& act) {
  TMainForm other;
  other.IsChanged->SetChecked(false);
  act();
  return other.IsChanged->Checked();
}

void ShellDocumentTest::HelpContents() { form.HelpContents(); }
void ShellDocumentTest::HelpFaqClick() { form.HelpFaqClick(); }
void ShellDocumentTest::HelpPkgClick() { form.HelpPkgClick(); }
void ShellDocumentTest::HelpWWWClick() { form.HelpWWWClick(); }
void ShellDocumentTest::HelpAbout() { form.HelpAbout(); }
bool ShellDocumentTest::OpenAnyFile(const std::string& path, bool findOnly, const std::string& parameters) {
  return form.OpenAnyFile(path, findOnly, parameters);
}
void ShellDocumentTest::createdocsmenu() { form.createdocsmenu(); }
TMenuItem* ShellDocumentTest::DocumentsMenu() const { return form.DopDocsMenu; }

TPanel* ShellDocumentTest::TimeCalculatorPanel() const { return form.PanelTimeCalculator; }
TMenuItem* ShellDocumentTest::TimeCalculatorItem() const { return form.TimeCalculatorItem; }
TMenuItem* ShellDocumentTest::TimeCalculatorMenuItem() const { return form.MenuItemTimeCalculator; }
TComponent* ShellDocumentTest::FocusRequest() const { return form.FocusRequest; }
// Clearing lets a test tell a new request from one left by an earlier step.
void ShellDocumentTest::ClearFocusRequest() { form.FocusRequest = nullptr; }
void ShellDocumentTest::SetElapsedTimeDigits(int digits) { form.ETCalcDigits->SetValue(digits); }

bool ShellDocumentTest::SaveSetupFile() { return form.SaveSetupFile(); }
bool ShellDocumentTest::LoadSetupFile() { return form.LoadSetupFile(); }
bool ShellDocumentTest::AddSetup(const std::string& section, const std::vector<std::string>& lines, bool atTop) {
  return form.AddSetup(section, lines, atTop);
}
void ShellDocumentTest::SetupItemClick() { form.SetupItemClick(); }
void ShellDocumentTest::FormActivate() { form.FormActivate(); }
int ShellDocumentTest::ActivePageIndex() const { return form.RegattaPageControl->ActivePageIndex(); }
void ShellDocumentTest::AddNewHistory(const std::string& path, int position) { form.AddNewHistory(path, position); }
std::vector<std::string> ShellDocumentTest::RecentFiles() const { return form.RecentFiles(); }
int ShellDocumentTest::HistoryMenuCount() const { return form.HistoryMenu->Count(); }

// Saving reports its result, loading does not: a refused language file shows only in the
// presenter's messages.
bool ShellDocumentTest::SaveLang() { return form.SaveLang(); }
void ShellDocumentTest::LoadLang() { form.LoadLang(); }
std::string ShellDocumentTest::ReportLanguage() const { return form.RegLanguage->Text(); }
std::vector<std::string> ShellDocumentTest::ReportLanguageChoices() const { return form.RegLanguage->Items; }
void ShellDocumentTest::SetReportLanguage(const std::string& language) { form.RegLanguage->SetText(language); }
void ShellDocumentTest::SetInternational(bool international) { form.RegInternational->SetChecked(international); }

ClassGridTest::ClassGridTest() { AttachSubsystems(form); }

// CurClassPage must already be set. The grid pointer is taken last, once SetClassParams has
// accepted the page. If it refuses, ASSERT_TRUE leaves only this method: grid keeps its old value
// and the calling test runs on unless it checks for the failure.
void ClassGridTest::ShowClassPage() {
  form.RegattaPageControl->SetActivePage(form.CurClassPage);
  ASSERT_TRUE(form.SetClassParams(form.CurClassPage));
  grid = form.CurClassGrid;
}

void SettingsTest::Restart() {
  // The old dialog is destroyed before the new one is built; a plain assignment would construct
  // the second while the first still existed. References to the old dialog's grids dangle from
  // here on. The main form and the secret store live on, so only the dialog is new when the file
  // is read.
  setup.reset();
  setup = std::make_unique<TSetupForm>();
  form.LoadSetupFile();
}
