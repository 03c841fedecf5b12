#pragma once
// A shell test's regatta: the held document, with the shell's members of
// the form that the tests run (the class grids' paint, text, hint, sort and
// key events, the cell editor, the help and documents menus, the language
// table) and the few regatta values they set or read. Only
// shell_document.cpp includes the form's header; a test that drives the
// form's start-up, settings file, menus or parameter handlers includes it
// itself.
#include <functional>
#include <string>
#include <vector>

#include "held_document.h"
#include "platform/font.h"
#include "platform/grid_types.h"

class TComponent;
class TMenuItem;
class TPanel;
class TTabSheet;

class ShellDocumentTest : public HeldDocumentTest {
 protected:
  // Whether the regatta has changes not yet saved, and setting that mark.
  bool IsChanged() const;
  void SetChanged(bool changed);
  void ShowRegattaControls(bool show);
  // Shows the regatta's page with the index (0 parameters, 1 races).
  void ShowPage(int index);
  TAdvStringGrid* ClassList() const;

  // The shown class's page, bound again as the current class.
  TTabSheet* ShownClassPage() const;
  bool SetClassParams(TTabSheet* page);
  // The shown class's race groups: the first race column and the columns a race.
  int FirstRaceCol() const;
  int ColsPerRace() const;
  // The shown class's fleets and their colours, and whether it sails in
  // boat rotation.
  void SetClassFleets(const std::vector<std::string>& fleets, const std::vector<std::string>& colors);
  void SetRotation(bool rotation);

  // The short-lines option and the toolbar button that shows it.
  bool ShortLines() const;
  void SetShortLines(bool shortLines);
  bool ShortLinesButtonDown() const;
  void SetShortLinesButtonDown(bool down);

  // The grids' events, as the views raise them.
  void ClassGridGetCellColor(TAdvStringGrid* grid, int row, int col, TGridDrawState state, TBrush& brush,
                             TFont& font);
  void ClassGridGetCellBorder(TAdvStringGrid* grid, int row, int col, TPen& pen, TCellBorders& borders);
  void RacesGridGetCellColor(TAdvStringGrid* grid, int row, int col, TGridDrawState state, TBrush& brush,
                             TFont& font);
  void ClassGridDisplText(TAdvStringGrid* grid, int col, int row, std::string& value);
  void ClassGridHint(TAdvStringGrid* grid, int row, int col, std::string& hint);
  void RacesGridGetDisplText(TAdvStringGrid* grid, int col, int row, std::string& value);
  void RegClassesGetDisplText(TAdvStringGrid* grid, int col, int row, std::string& value);
  void ClassGridGetSortFormat(TAdvStringGrid* grid, int col, TSortStyle& style, std::string& prefix,
                              std::string& suffix);
  void ClassGridRawCompare(TAdvStringGrid* grid, int col, int row1, int row2, int& result);
  void ClassGridKeyPress(TAdvStringGrid* grid, char& key);
  // The races table laid out again for its rows.
  void SetRacesGridColsRows();

  // The cell editor, run on the stored position as its menu item runs it.
  void StoreClassGridPos(int col, int row);
  void EditCellClick();

  // Whether `act` marks changed a second form, made after this one and
  // unchanged until then.
  bool MarksASecondFormChanged(const std::function<void()>& act);

  // The help menu's items, the documents menu and opening a document.
  void HelpContents();
  void HelpFaqClick();
  void HelpPkgClick();
  void HelpWWWClick();
  void HelpAbout();
  bool OpenAnyFile(const std::string& path, bool findOnly, const std::string& parameters);
  void createdocsmenu();
  TMenuItem* DocumentsMenu() const;

  // The time calculator's band, the two menu items that show it, the
  // control the form asks to focus and the digits of elapsed times.
  TPanel* TimeCalculatorPanel() const;
  TMenuItem* TimeCalculatorItem() const;
  TMenuItem* TimeCalculatorMenuItem() const;
  TComponent* FocusRequest() const;
  void ClearFocusRequest();
  void SetElapsedTimeDigits(int digits);

  // The settings file written and read as the form does, a section of it
  // replaced, and the settings dialog run as its menu item runs it.
  bool SaveSetupFile();
  bool LoadSetupFile();
  bool AddSetup(const std::string& section, const std::vector<std::string>& lines, bool atTop);
  void SetupItemClick();
  // The window's first activation, which reads the settings.
  void FormActivate();
  int ActivePageIndex() const;
  // The recent files and their menu.
  void AddNewHistory(const std::string& path, int position);
  std::vector<std::string> RecentFiles() const;
  int HistoryMenuCount() const;

  // The report languages' table and the regatta's report language.
  bool SaveLang();
  void LoadLang();
  std::string ReportLanguage() const;
  std::vector<std::string> ReportLanguageChoices() const;
  void SetReportLanguage(const std::string& language);
  void SetInternational(bool international);
};
