#pragma once
// TMainForm holds the open regatta (its grid tables, class pages, current
// class, participant index) and the commands that work on it. It is plain
// C++: the Qt main window holds one and forwards actions to it. Its methods
// are defined in the folder of the subsystem they belong to; each section
// below names that folder.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "document/params_controls.h"
#include "platform/controls.h"
#include "platform/grid_types.h"
#include "platform/menus.h"

// The texts put before and after the name of every race added from
// another regatta.
struct AddedRaceNames {
  std::string Prefix;
  std::string Suffix;
};
using AddedRaceNamesQuestion = std::function<std::optional<AddedRaceNames>()>;

class FileWriteQueue;
class TAdvStringGrid;
class TGridCommands;
class TSubsystemStates;
class clYacht;
struct GridCommandSlot;
struct TParticipantIndex;
struct TRaceRowInput;

// The parameter-page controls come from TParamsControls (params_controls.h).
class TMainForm : public TParamsControls {
 public:
  TMainForm();
  ~TMainForm();
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  // The state and long-lived windows of a subsystem above the document,
  // defined in the subsystem's folder (document/owned_state.h): made at
  // first use, from the form when its class takes one.
  template <class T> T& State() const { return *static_cast<T*>(StateOf(typeid(T), &MakeState<T>)); }

  // --- document: cell access (src/document)
  // The guarded cell access, GetGridCell / SetGridCell of
  // document/cell_access.h: code that only needs cells takes the grid.
  std::string getgridcell(const TAdvStringGrid* grid, int col, int row);
  int setgridcell(TAdvStringGrid* grid, int col, int row, const std::string& value, bool keepTyped = false);
  // OnGetAlignment of every class grid (document/cell_rules.cpp).
  void ClassGridGetCellAlign(TAdvStringGrid* Sender, int ARow, int ACol, TAlignment& HAlign, TVAlignment& VAlign);
  // Key-press filter of number-only edits: digits and the editing keys
  // (Backspace, Delete) pass, every other character becomes the null
  // character, to be swallowed with a beep by the view.
  void onlydigitkeys(TComponent* Sender, char& Key);

  // --- document: pages, current class, regatta kinds (src/document)
  // The main window's own controls (page control, parameters, commands);
  // everything below points into it.
  std::unique_ptr<TForm> Window;
  // Page 0 Params (parameters and class list), page 1 Races, then one page
  // per class named "classpage_<n>" holding "classfleetgrid_<n>" and
  // "classgrid_<n>".
  TPageControl* RegattaPageControl = nullptr;
  TTabSheet* Params = nullptr;
  TTabSheet* Races = nullptr;
  TAdvStringGrid* RegClasses = nullptr;
  TAdvStringGrid* RacesGrid = nullptr;

  // Commands that follow the page and the regatta kind (document/main_commands.cpp).
  TMenuItem *SelectMenu = nullptr, *ReportMenu = nullptr, *ResultsMenu = nullptr, *ClassGridMenu = nullptr;
  TMenuItem *ThisResultsCalcPlaces = nullptr, *AllResultsCalcPlaces = nullptr, *ThisResultsRecalc = nullptr,
            *AllResultsCalc = nullptr, *ThisResultsCalcProt = nullptr, *AllResultsCalcProt = nullptr,
            *PShortLines = nullptr;
  TMenuItem *CircleCalc = nullptr, *CircleTableItem = nullptr, *CircleFleetCalc = nullptr,
            *CircleFleetTableItem = nullptr, *ClassFleetRandomItem = nullptr, *ClassFleetCircleItem = nullptr,
            *FleetsSelectMenu = nullptr, *FleetsGridSave = nullptr, *FleetsGridShow = nullptr,
            *CreateChartItem = nullptr, *FleetsMenu = nullptr;
  TSpeedButton *ThisResultsRecalcButton = nullptr, *ThisResultsCalcProtButton = nullptr,
               *AllResultsCalcProtButton = nullptr, *ShortLinesButton = nullptr, *SelectColumnsButton = nullptr,
               *AddButton = nullptr, *EditButton = nullptr, *DeleteButton = nullptr, *MakeRecalc = nullptr;

  // The current class (bound by SetClassParams).
  TTabSheet* CurClassPage = nullptr;
  TAdvStringGrid* CurClassGrid = nullptr;
  TAdvStringGrid* CurFleetGrid = nullptr;
  std::string CurClassName, CurShortName, CurCalcType, CurGroupType, CurCalcPoints, CurStartGroup, CurVibros;
  std::vector<std::string> CurDopNames, CurDopBegPlaces, CurFleets, CurFleetColors, CurFleetCounts;
  int CurBegPlace = 1;
  bool CurCircle = false, CurDoska = false, CurSeparated = false;
  int CurFleetSailors = 0;
  int FirstRaceCol = 0, LastRaceCol = 0, NewRaceCol = 0;
  int RaceCount = 0, MainRaceCount = 0, KvalRaceCount = 0, MaxKvalResults = 0, EntryCount = 0;
  // Columns of one race group: 2, or 3 in a cruising regatta.
  int ColsPerRace = 2;

  // Class lists, parallel, one entry per named class-list row.
  std::vector<std::string> ClassNames, ClassShortNames, ClassGroupTypes, ClassCalcTypes, ClassStartGroups;
  std::vector<std::string> RaceNames;

  // Participant index (document/participant_index.h): IndexAllEntries,
  // IndexYachts, the Lookup lists and the rest, rebuilt by CreateYachtsList.
  TParticipantIndex& ParticipantIndex() const;

  // Class pages (class_pages.cpp).
  TTabSheet* AddClassPage(const std::string& name, const std::string& params, const std::string& extraScorings,
                          const std::string& extraFirstPlaces, const std::string& calcPoints,
                          const std::string& fleets, const std::string& firstPlace, int colCount, bool loading,
                          const std::string& sailboard, const std::string& separateStarts,
                          const std::string& discards);
  // A page added while loading (loading set) leaves the class list's row
  // heights, the page menu and the class information to this, called once
  // after the file's last class.
  void ClassPagesLoaded();
  bool SetClassParams(TTabSheet* page);
  bool SelectClassPage(const std::string& name, bool activate, const std::string& extraText);
  TTabSheet* SelectPage(int index, TTabSheet* page, bool activate);
  void selectclassmenu(TMenuItem& item);
  void RegattaPageControlChange();
  void DeleteClassPage(const std::string& name);
  void createselectmenu();
  // The class and fleet grids of a page (nullptr when it has none).
  static TAdvStringGrid* PageClassGrid(const TComponent* page);
  static TAdvStringGrid* PageFleetGrid(const TComponent* page);

  // Regatta kinds and the class grid layout (regatta_kind.cpp, class_grid_layout.cpp).
  // The kind itself reads as IsSport, IsOffshore, IsKubok (params_controls.h).
  void RegTypeSet(int kind);
  void SetMyHeaders(TAdvStringGrid* grid, bool write, const std::string& params);
  void SetKofHeaders(TAdvStringGrid* grid, bool write, const std::string& params);
  void SetClassgridColsRows();
  void SetRacesGridColsRows();
  void MergeFooterRows(bool merge);
  int FindFooterRow(const std::string& name);
  int AddFooterRow(const std::string& name, int position);
  // The footer rows of the names at the end of the current class grid, in
  // one pass: a name already there (or earlier in the list) keeps its row.
  // The rows of the names, in their order (-1 each without a class grid).
  std::vector<int> AddFooterRows(const std::vector<std::string>& names);

  // New and cleared regatta, class lists (clear_regatta.cpp).
  void ClearAllData(bool reset, bool hideControls, bool clearRaces);
  void createclassesinfo();

  // Participant index and yacht matching (participant_index.cpp, yacht_matching.cpp).
  void CreateYachtsList(const std::string& className, const std::string& country, const std::string& sail,
                        const std::string& bow, int raceNumber, bool keep, bool forceClear, int raceRow,
                        const std::string& fleetVariants);
  // The whole index right after a load that bound every class it made:
  // the same index and grids as CreateYachtsList gives, reading each class's
  // grid without binding the class again.
  void CreateYachtsListAfterLoad();
  void ClearYachtsList();
  int IsYacht(clYacht entry);
  int NumYachtsInGroup(const std::string& group);
  bool yachtsequal(const clYacht* a, clYacht b);
  int findyacht(const std::vector<clYacht*>& list, clYacht entry);

 private:
  // CreateYachtsList's work; `bindEach` false only where binding a class
  // would change nothing (CreateYachtsListAfterLoad).
  void BuildYachtsList(const std::string& className, const std::string& country, const std::string& sail,
                       const std::string& bow, int raceNumber, bool keep, bool forceClear, int raceRow,
                       const std::string& fleetVariants, bool bindEach);
  void CreateDocumentControls();
  void CreateParamsControls();
  void CreateCommands();
  // Binds the class-grid events whose handlers exist.
  void BindClassGridEvents(TAdvStringGrid* grid);
  // Runs the builders while the members are initialised.

 public:

  // --- document: regatta file (src/document)
  // The whole document to a regatta file and back (regatta_writer.cpp,
  // regatta_reader.cpp). SaveRegatta writes through a temporary file beside
  // the target; a failure is reported and the old file stays. LoadRegatta
  // checks the whole file before it touches the document, so a file that
  // cannot be read, or is damaged or foreign, leaves the open regatta as it
  // was. Both return their success.
  // The bytes are made on the calling thread and written by the file
  // worker: the recovery copy returns at once (a failure is reported when
  // the worker is done), any other file waits for its write and reports it.
  bool SaveRegatta(const std::string& path);
  // The worker that writes the regatta files and recovery copies
  // (file_writes.cpp). ReportFileWrites shows the failed writes finished so
  // far and says whether the write to `watched` (if named) went through;
  // FinishFileWrites waits for every queued write first.
  FileWriteQueue& FileWrites();
  bool ReportFileWrites(const std::string& watched = {});
  void FinishFileWrites();
  // Adding another regatta's data (`add`) asks `askAddedNames`, once the
  // file proved to be of the open regatta's kind, for the texts put before
  // and after every added race's name; no answer cancels the add. Without a
  // question the names stay as they are.
  bool LoadRegatta(const std::string& path, int page, bool add, const AddedRaceNamesQuestion& askAddedNames = {});
  // The saved fleet distributions of a sport regatta (the fleet-variants
  // window's grid: row 0 headers, four fixed columns once filled) and the
  // one in use.
  std::unique_ptr<TAdvStringGrid> FleetsGrid;
  std::string CurFleetVariant = "-1";

  // --- race records and ET/CT cells (src/document), rating certificates (src/races)
  // Races looked up by name: the first row whose whole COL_RACENAME equals it.
  std::string GetFleetVariant(const std::string& raceName);
  bool is_DoNotOutRace(const std::string& raceName);
  bool is_MedalRace(const std::string& raceName);
  bool is_FinalRace(const std::string& raceName);
  int begplace_FinalRace(const std::string& raceName);

  // The ET/CT cell of a cruising race group, for the current scoring group.
  std::string CreateEtCt(const std::string& et, const std::string& ct, const std::string& separator = {});
  std::string GetEt(const std::string& cell);
  std::string GetCt(const std::string& cell);
  std::string GetOrcText(const std::string& cell);

  // --- document: file commands, recalculation, columns (src/document)
  // File menu and tool bar (file_commands.cpp, read_only_lock.cpp).
  TMenuItem *FileNewItem = nullptr, *FileOpenItem = nullptr, *FileSaveItem = nullptr, *FileSaveAsItem = nullptr,
            *AddRegattaItem = nullptr, *SetReadonlyItem = nullptr;
  TSpeedButton *NewButton = nullptr, *OpenButton = nullptr, *SaveButton = nullptr, *SaveAsButton = nullptr,
               *SetReadonlyButton = nullptr, *MakeParams = nullptr;
  // The question before unsaved work is given up; 2 cancels the caller.
  int SaveJob(TComponent* sender, const std::string& prefix);
  // Writes the recovery copy and marks the regatta changed; false when the
  // copy was not written (also when no program folder is set).
  bool SaveTemp();
  // Removes the recovery copy, and any write of it still queued.
  void DropRecoveryCopy();
  bool LoadNewFile(const std::string& path);
  void FileNew();
  void FileOpen();
  bool FileSave();
  bool FileSaveAs();
  void AddRegattaItemClick();
  bool RegFileSave();
  bool RegFileSaveAs();
  // False refuses closing the window.
  bool FormCloseQuery();
  void SetReadonly(bool lock);
  void SetReadonlyItemClick();
  void SetReadonlyButtonClick();

  // Recent files (recent_files.cpp): the paths of OpenLastFile, newest first.
  // A path put on top (position >= 0) or deleted is written to the settings
  // file at once, so a run that is killed still leaves it to the next one;
  // appending (position < 0) is how start-up reads the list, and writes
  // nothing.
  TMenuItem *OpenLastFile = nullptr, *HistoryMenu = nullptr;
  void AddNewHistory(const std::string& path, int position);
  void DeleteFromHistory(const std::string& path);
  void CreateHistory();
  void SelectLastFileMenu(TMenuItem& item);
  void SelectHistoryMenu(TMenuItem& item);
  std::vector<std::string> RecentFiles() const;

  // Change marks, pending work and the window's state (change_marks.cpp,
  // regatta_controls.cpp).
  void ParamsChange();
  // Leaving a date field of the regatta: a text that is not a date is put
  // back to the last date, with a warning; a date is written in the
  // regatta's date format.
  void DatExit(TComponent* sender);
  void SetRecalcNeeded(bool on);
  void SetApplyNeeded(bool on);
  void ActionMakeRecalcOnExecute() { SetRecalcNeeded(true); }
  void ActionMakeRecalcOffExecute() { SetRecalcNeeded(false); }
  void ActionMakeParamsOnExecute() { SetApplyNeeded(true); }
  void ActionMakeParamsOffExecute() { SetApplyNeeded(false); }
  void ShowRegattaControls(bool show);
  void UpdateMainCaption();
  // The main window's size in pixels; only the screen knows it, so the view
  // reports it here on every resize, before the caption is recomputed.
  int WindowWidth = 0;
  int WindowHeight = 0;

  // Pending recalculation and document-wide re-formatting (pending_recalc.cpp,
  // reformat.cpp).
  void MakeRecalcClick(TComponent* sender);
  void MakeParamsClick(TComponent* sender);
  void PenaltySet(TComponent* sender, bool force);
  void NamesUpperSet(TComponent* sender, bool force);
  void YachtsNamesUpperSet(TComponent* sender, bool force);
  void SetWeatherInRaces(TComponent* sender, bool force);
  void PenaltyClick(TComponent* sender) { PenaltySet(sender, false); }
  void NamesUpperClick(TComponent* sender) { NamesUpperSet(sender, false); }
  void YachtsNamesUpperClick(TComponent* sender) { YachtsNamesUpperSet(sender, false); }
  void ClickWeatherInRaces(TComponent* sender) { SetWeatherInRaces(sender, false); }
  void RegLanguageChange(TComponent* sender);
  void RegOutKvalRacesClick(TComponent* sender);
  void AddCountOfKvalRacesClick(TComponent* sender);
  void SCPZFPrecalc(TComponent* sender);

  // Services of later subsystems, in their least form (neighbour_services.cpp).
  void AutoRecalc(bool force, bool allClasses, bool protocols);
  void CountryAsNameSet(TComponent* sender, bool force);
  bool IsClassAllStagesOffshore();
  // Writes the settings file, through the hook the shell installs.
  void SaveSetup();
  // Writes the recent files and the last regatta into the settings file,
  // through the hook the shell installs; only once start-up has begun.
  void SaveHistory();

  // Column visibility (column_visibility.cpp, column_chooser.cpp).
  std::vector<std::string> AutoHiddenColumns;
  // Shows every races-table column and empties AutoHiddenColumns.
  void ResetHiddenColumns();
  void SetColumns(bool apply);
  void AutoSizeColumnsItemClick() { SetColumns(true); }
  void SelectColumnsButtonClick();
  void RacesGridSelectColumnsItemClick() { SelectColumnsButtonClick(); }
  void ShortLinesButtonClick();
  void PShortLinesClick();

  // Raw grid edits and class order (raw_grid_edits.cpp, class_order.cpp).
  std::string ColumnType(int col);
  void InsertColumnClick();
  void DeleteColumnClick();
  void RestoreColumnNamesClick();
  void DeleteRowClick();
  void ClassUpButtonClick();
  void ClassDownButtonClick();
  void RegClassesRowMoved(int fromIndex, int toIndex);

  // Visits every class in class-list order as the current class, then
  // binds and shows the page that was active before.
  // With a header the progress window runs, its bar restarted per class.
  void WalkClasses(const std::string& header, bool onlyWithRaces, const std::function<void()>& visit);
  // The participant rows of the current class grid: first and past-the-end.
  int FirstEntryRow() const;
  int EndEntryRow() const;
  // Rewrites one cell of every participant row of the current class grid,
  // a step of the progress bar each.
  void RewriteEntryCells(int col, bool keepTyped, const std::function<std::string(const std::string&)>& rewrite);

 private:
  void CreateFileCommands();
  // A re-formatting that waits (automatic recalculation off and not forced)
  // lights "Применить" (with `needClasses` only when the class list holds
  // classes) and marks the regatta changed; true when it waits.
  bool DeferReformat(bool force, bool needClasses);
  void MoveClassRow(int from, int to);
  // Lays out every class grid again, in class-list order.
  void RelayoutClasses(const std::string& progressHeader);

 public:
  // --- shell (src/shell)
  // Start-up and shutdown (startup.cpp). FormCreate takes the command line
  // (the program path first) and the default program folder; FormActivate
  // does its work on the first call only.
  void FormCreate(const std::vector<std::string>& args, const std::string& programFolder);
  void FormActivate();
  void FormClose();
  bool StartupDone = false;
  // The control the view should focus next (nullptr when none); the view
  // clears it.
  TComponent* FocusRequest = nullptr;
  // File menu "Выход" and the menu command that forgets the window layouts;
  // the view sets the hooks that close the window and restore its layout.
  TMenuItem *FileExitItem = nullptr, *EraseRegistry = nullptr;
  std::function<void()> CloseMainWindow;
  std::function<void(bool restore)> MainFormRegistry;
  void FileExit();
  void EraseRegistryClick();
  // The time calculator band (time_calculator.cpp), hidden at the start;
  // its menu item and the twin in the tool bar's menu show and hide it.
  TPanel* PanelTimeCalculator = nullptr;
  TMenuItem *TimeCalculatorItem = nullptr, *MenuItemTimeCalculator = nullptr;
  void TimeCalculator();
  void TimeBackCalculator();
  void TimeCalculatorItemClick();

  // Change handlers of the regatta parameter fields (param_handlers.cpp).
  void RegOutRaceChange();
  void BowNumbersClick();
  // A parameter or cell typed by the user is unsaved work that only the
  // change mark records; the view writes the recovery copy for it shortly
  // after the typing stops.
  bool RecoveryCopyDue = false;
  void NoteUserEdit();
  void WriteDueRecoveryCopy();

 private:
  // The shell's commands and parameter handlers (startup.cpp), attached by
  // AttachSubsystems once the document is built.
  void CreateShellCommands();
  void CreateTimeCalculator();
  void BindParamHandlers();
  void ReadStartupSettings();
  void RestoreStartPosition();

 public:
  // --- settings file and language file (src/shell)
  // The settings file and the language file (settings_file.cpp,
  // language_file.cpp). SaveSetup (declared above) writes the whole file
  // once, through a temporary file, then the language file; SaveSetupFile
  // does the same and says whether both were written. AddSetup replaces
  // one section of the file ("Print..." report sections).
  bool AddSetup(const std::string& section, const std::vector<std::string>& lines, bool atTop);
  bool SaveSetupFile();
  // Writes only the recent files and the last regatta into the file.
  bool SaveHistorySetup();
  // LoadSetup takes the settings file's lines.
  void LoadSetup(const std::vector<std::string>& settingsLines);
  // Reads the settings file into the store; false when there is none or it
  // cannot be read (the language file is read all the same).
  bool LoadSetupFile();
  bool SaveLang();
  void LoadLang();
  void SetFonts();
  void SetupItemClick();

  // Help, rule viewers, about box, templates and links (help_viewers.cpp).
  // OpenAnyFile opens a document in the user's program; a path without a
  // folder is taken from the program folder. With findOnly it only checks
  // that the document could be opened.
  bool OpenAnyFile(const std::string& path, bool findOnly, const std::string& parameters);
  void PrintTemplate(TMenuItem& item);
  void SetTemplatesClick();
  void HelpContents();
  void HelpFaqClick();
  void HelpPpgClick();
  void HelpPkgClick();
  void HelpWWWClick();
  void HelpAbout();
  static std::string ProgramVersion();

  // The menu "Прочие документы" (src/reports/documents_menu.cpp): item 0
  // "Настроить это меню...", item 1 a separator, then one item a document.
  TMenuItem* DopDocsMenu = nullptr;
  void createdocsmenu();

  // --- class grid display and events (src/shell)
  // Colours and borders of the class grids and the races grid's state
  // column, asked cell by cell while the view paints (grid_colours.cpp).
  void ClassGridGetCellColor(TAdvStringGrid* Sender, int ARow, int ACol, TGridDrawState State, TBrush& ABrush,
                             TFont& AFont);
  void ClassGridGetCellBorder(TAdvStringGrid* Sender, int ARow, int ACol, TPen& APen, TCellBorders& Borders);
  void ClassGridGetCellBorderProp(TAdvStringGrid* Sender, int ARow, int ACol, TPen& Left, TPen& Top, TPen& Right,
                                  TPen& Bottom);
  void RacesGridGetCellColor(TAdvStringGrid* Sender, int ARow, int ACol, TGridDrawState State, TBrush& ABrush,
                             TFont& AFont);
  void SetClassGridCellFont(TFont& Font, const TFont& Source);
  // Writes "Ошибки" (on) or nothing into the current class grid's error mark
  // cell (document/error_mark.cpp).
  void SayErrors(bool on);

  // Display texts and hints (grid_display_texts.cpp, grid_hints.cpp).
  void ClassGridDisplText(TAdvStringGrid* Sender, int ACol, int ARow, std::string& Value);
  void ClassGridHint(TAdvStringGrid* Sender, int ARow, int ACol, std::string& HintText);
  void RacesGridGetDisplText(TAdvStringGrid* Sender, int ACol, int ARow, std::string& Value);
  void RacesGridGetAlignment(TAdvStringGrid* Sender, int ARow, int ACol, TAlignment& HAlign, TVAlignment& VAlign);
  void RegClassesGetDisplText(TAdvStringGrid* Sender, int ACol, int ARow, std::string& Value);
  // The caption of the cruising scoring system of the code (1 to 5); any
  // other code gives the regatta's checked one.
  std::string say_calcpoints(const std::string& code);
  // Set once the window's close handler has run: display texts stop changing.
  bool MainFormClosing = false;

  // Sorting by a header click (grid_sort.cpp).
  void ClassGridGetSortFormat(TAdvStringGrid* Sender, int ACol, TSortStyle& Style, std::string& Prefix,
                              std::string& Suffix);
  void ClassGridRawCompare(TAdvStringGrid* Sender, int ACol, int Row1, int Row2, int& Result);
  void ClassGridOnCanSort(TAdvStringGrid* Sender, int ACol, bool& DoSort);
  void ClassGridOnClickSort(TAdvStringGrid* Sender, int ACol);

  // Free-text editing of cells, titles and race comments (cell_edit.cpp).
  void EditCellClick();

  // Remembered cursors, page keys, clicks and keys (grid_events.cpp).
  void StoreClassGridPos(int col, int row);
  void RestoreClassGridPos();
  void storeracesgridpos(int col, int row);
  void restoreracesgridpos();
  void storeregclassespos(int col, int row);
  void restoreregclassespos();
  void SelectNextPage(int direction);
  void ClassClickCell(TAdvStringGrid* Sender, int ARow, int ACol);
  void ClassDblClickCell(TAdvStringGrid* Sender, int ARow, int ACol);
  void ClassGridCellChanging(TAdvStringGrid* Sender, int OldRow, int OldCol, int NewRow, int NewCol, bool& Allow);
  void ClassGridKey(TAdvStringGrid* Sender, int& Key, TShiftState Shift);
  void ClassGridKeyPress(TAdvStringGrid* Sender, char& Key);
  void GridExit(TAdvStringGrid* Sender);
  void RacesGridClickCell(TAdvStringGrid* Sender, int ARow, int ACol);
  void RacesGridDblClickCell(TAdvStringGrid* Sender, int ARow, int ACol);
  void RacesGridKey(TAdvStringGrid* Sender, int& Key, TShiftState Shift);
  void RacesGridCanEditCell(TAdvStringGrid* Sender, int ARow, int ACol, bool& CanEdit);
  void RegClassesDblClickCell(TAdvStringGrid* Sender, int ARow, int ACol);
  void RegClassesKey(TAdvStringGrid* Sender, int& Key, TShiftState Shift);
  void RegClassesEnter(TAdvStringGrid* Sender);
  void RegClassesExit(TAdvStringGrid* Sender);
  void RegClassesCanEditCell(TAdvStringGrid* Sender, int ARow, int ACol, bool& CanEdit);
  void PActiveRaceClick();
  void AddButtonClick();
  void EditButtonClick();
  void DeleteButtonClick();
  // Fleet and rotation buttons of the class list (sport regattas).
  void SetRegClasesButton();
  // Binds the display and event handlers of a class grid, and (once) those
  // of the races grid and the class list.
  void BindGridDisplayEvents(TAdvStringGrid* grid);

  // Commands of other subsystems that grid events, popups and tool buttons
  // lead to (document/grid_commands.h); each subsystem registers its own.
 private:
  std::unique_ptr<TGridCommands> gridCommands_;

 public:
  TGridCommands& GridCommands;
  void RunGridCommand(GridCommandSlot slot, int arg = 0);
  // Whether a subsystem has registered the command: the controls that lead
  // to it are enabled only then.
  bool HasGridCommand(GridCommandSlot slot) const;

  // Popup menus of the three grids (popup_menus.cpp).
  TMenuItem *PSailorAdd = nullptr, *PSailorEdit = nullptr, *PSailorDel = nullptr, *PSailorCopy = nullptr,
            *DelKvalRace = nullptr, *PResultsCalcPlaces = nullptr, *PResultsRecalc = nullptr,
            *PResultsProtoRecalc = nullptr, *EditCell = nullptr, *DeleteColumn = nullptr, *InsertColumn = nullptr,
            *RestoreColumnNames = nullptr, *DeleteRow = nullptr;
  TMenuItem *RacesGridMenu = nullptr, *PNewRace = nullptr, *PEditRace = nullptr, *PInsertRace = nullptr,
            *PDelRace = nullptr, *PActiveRace = nullptr;
  TMenuItem *ClassesMenu = nullptr, *MClassesAdd = nullptr, *MClassesEdit = nullptr, *MClassesDel = nullptr;
  void ClassGridRightClickCell(TAdvStringGrid* Sender, int ARow, int ACol);
  void RacesGridRightClickCell(TAdvStringGrid* Sender, int ARow, int ACol);
  void RegClassesRightClickCell(TAdvStringGrid* Sender, int ARow, int ACol);

  // --- protocol processing (src/races)
  // Turns the protocols of races-table row `raceRow` into the race column
  // group of the class (the current class page): one pass per fleet entry of
  // the class in the race, `racePart` the "-"-part of the race's series
  // (1 without series). A cup regatta hands the call to the cup. Leaves the
  // group's ordinal in State<TRaceProcessingState>().RecalcRaceNumber.
  void CalcProtocol(const std::string& className, bool activate, int racePart, const std::string& caption,
                    int raceRow);

  // --- fleets and saved fleet variants (src/fleets)
  // Whether some class of the list sails in fleets.
  bool Is_Regata_With_Fleets();
  // Applies to the current class grid the first saved fleet distribution the
  // ","-separated list names; participants or variants not found are reported.
  void setfleetvariant(const std::string& variants, const std::string& className);
  // True when the list is blank or names a saved distribution; otherwise
  // reports the missing variant.
  bool findfleetvariant(const std::string& variants);

  // --- the recalculation run and points systems (src/scoring)
  // Whether a cruising group's scoring-system code (its COL_CALCPOINTS cell)
  // names the system: 1 ПКГ, 2 linear, 3 linear with 0.75 for the first
  // place, 4 premial, 5 own table; a blank code takes the regatta default
  // (points_systems.cpp).
  bool is_PkgCalcPoints(const std::string& code);
  bool is_LinearCalcPoints(const std::string& code);
  bool is_Linear75CalcPoints(const std::string& code);
  bool is_PremialCalcPoints(const std::string& code);
  bool is_OwnCalcPoints(const std::string& code);
  // Recalculates the results of the current class grid from its race
  // cells; with recalcRacePoints the race points too. Sender is what
  // started it (a menu item names the progress window). A cup regatta is
  // handed to the cup's totals (recalc_run.cpp).
  void ResultsRecalc(TComponent* Sender, bool recalcRacePoints);

  // --- races-table commands (src/races), scoring commands and race activation (src/scoring)
  // Commands on races-table rows (races/race_row_commands.cpp).
  void RaceDelExecute(TComponent* sender);
  void RaceDoubleExecute(TComponent* sender);
  void RacesGridRowMove(TComponent* sender, int row, bool& allow);
  void RacesGridRowMoved(TComponent* sender, int fromRow, int toRow);
  void DelKvalRaceClick(TComponent* sender);
  void RacesGridGridHint(TComponent* sender, int row, std::string& hint, int col);
  // The weather lines of the current class for reports (races/race_weather.cpp).
  void WeatherInfo(std::vector<std::string>& lines, bool bold, bool withLabels);
  // Writes what the race dialog gives into a races-table row; row -1 takes
  // the first free row or a new one (races/race_row_writer.cpp). False, and
  // nothing written, for a blank name or another row's name.
  bool addrace(TComponent* sender, int row, bool insert, const TRaceRowInput& input);
  // A row for a start of the fleet race schedule; false on a name conflict.
  bool NewRace(const std::string& name, const std::string& series, const std::string& classes,
               const std::string& fleets);
  // Includes (1), excludes (0) or toggles (-1) the race of a row
  // (scoring/race_activation.cpp).
  void RaceActivate(TComponent* sender, int row, int direction, bool recalcAfterExclusion, bool saveRecoveryCopy,
                    bool withTemporaryRows);
  void RacesGridButtonClick(TComponent* sender, int col, int row);
  // The recalculation commands (scoring/scoring_commands.cpp).
  void ResultsCalcPlacesClick(TComponent* Sender);
  void ResultsRecalcClick(TComponent* Sender);
  bool ResultsProtoRecalc(TComponent* Sender);
  void ResultsProtoRecalcClick(TComponent* Sender);
  bool AllResultsRecalc(TComponent* Sender, bool recalcRacePoints);
  bool AllResultsProtoRecalc(TComponent* Sender);
  void AllResultsCalcPlacesClick(TComponent* Sender);
  void AllResultsRecalcClick(TComponent* Sender);
  void AllResultsProtoRecalcClick(TComponent* Sender);
  void QuickRecalc(TComponent* Sender);
  void AllProtoRecalc(TComponent* Sender);
  void RegScoresLinear75Click(TComponent* Sender);
  void CalcPointsChange(TComponent* Sender);

 private:
  // Makes the popup menus and binds the races grid, the class list and the
  // tool buttons (popup_menus.cpp).
  void CreateGridEvents();
  friend void AttachSubsystems(TMainForm& form);
  // A state made for State<T>() and how it goes.
  struct MadeState {
    void* State;
    void (*Drop)(void*);
  };
  template <class T> static MadeState MakeState(TMainForm& form) {
    T* state;
    if constexpr (std::is_constructible_v<T, TMainForm&>)
      state = new T(form);
    else
      state = new T();
    return {state, [](void* p) { delete static_cast<T*>(p); }};
  }
  void* StateOf(const std::type_info& type, MadeState (*make)(TMainForm&)) const;
  // Made at first use (participant_index.cpp, file_writes.cpp).
  mutable std::unique_ptr<TParticipantIndex> participantIndex_;
  std::unique_ptr<FileWriteQueue> fileWrites_;
  std::unique_ptr<TSubsystemStates> subsystemStates_;
};

// Whether the form is the newest one alive: the texts written where no form
// is at hand (elapsed-time digits, report language, result-code spellings)
// follow its parameters.
bool IsNewestForm(const TMainForm& form);
