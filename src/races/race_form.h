#pragma once
// The race dialog: one race's name, date, weather, comment and series flags,
// the classes or scoring groups that sail it with their race parameters,
// and its four protocols. The race commands make it for one use, fill it
// from a races-table row, show it and read it back (races/race_dialog_commands.cpp).
// It knows nothing of the main form: what it needs of the regatta comes in
// a TRaceFormContext.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/datetime.h"
#include "core/presenter.h"
#include "document/regatta_title.h"
#include "document/yacht_list.h"
#include "platform/check_list.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid_table.h"
#include "platform/grid_types.h"
#include "platform/menus.h"
#include "platform/timer.h"
#include "platform/window_layout.h"

struct TParticipantIndex;
struct TYachtMatching;
struct TRaceSelection;

// What the dialog needs to know of the open regatta.
struct TRaceFormContext {
  bool Cruising = false;
  bool BowNumbers = false;
  bool CountryAsName = false;
  // Sport: the points system is the one of the short code list.
  bool ShortCodeList = false;
  int EtDigits = 4;
  int CtDigits = 4;
  int OffshorePointsDigits = 2;
  // The names of all other races (the edited race's own removed).
  std::vector<std::string> RaceNames;
  // Cruising: the scoring group of the entry named by letters and number;
  // empty when none is.
  std::function<std::string(const std::string& letters, const std::string& number)> GroupOfYacht;
  // Cruising: the number of entries of a group, and its rating method.
  std::function<int(const std::string& group)> EntriesOfGroup;
  std::function<std::string(const std::string& group)> GroupCalcType;
  // The clock (the current moment) and the timers of the window.
  std::function<TDateTime()> Clock;
  TimerFactory Timers;
  // Sport with fleets: the saved fleet-distribution variants, and the
  // participant index rebuilt for the race's variants ("," between them).
  std::function<std::vector<std::string>()> FleetVariants;
  std::function<void(const std::string& variants)> VariantsChosen;
  // The participant index of the main form (it outlives the dialog); the
  // dialog's lists point into it and are emptied whenever it is rebuilt.
  const TParticipantIndex* Index = nullptr;
  // Several yachts with a typed number: let the user choose among them.
  bool ShowDoubleYachts = true;
  // Sport: the classes in class-list order with their short-name cells (one
  // cell may name several, ";" between them).
  std::vector<std::string> ClassNames, ClassShortNames;
  // Sport: protocol rows take the colour of their yacht's fleet; the colour
  // text ("#RRGGBB") of a class's fleet, empty when it has none.
  bool PaintFleetColours = false;
  std::function<std::string(const std::string& className, const std::string& fleet)> FleetColour;
  TRegattaTitle Regatta;
};

class TRaceForm : public TForm {
 public:
  explicit TRaceForm(TRaceFormContext context);
  ~TRaceForm() override;

  const TRaceFormContext& Context() const { return context_; }
  // The window's and its panels' bounds kept between runs (StoreLayout).
  TBounds FormBounds{0, 0, 1000, 690};
  TBounds PanelTopBounds;
  TBounds PanelProtocolsBounds;
  // Saves (restore false) or restores the dialog's layout and the column
  // widths of the protocol and groups grids.
  void StoreLayout(bool restore);

  // The names a confirmation refuses change once the race is written.
  void SetRaceNames(std::vector<std::string> names) { context_.RaceNames = std::move(names); }
  void SetVariantsChosen(std::function<void(const std::string&)> hook) { context_.VariantsChosen = std::move(hook); }

  // --- controls, in tab order
  TPanel* PanelTop = nullptr;
  TEdit* RaceName = nullptr;
  TButton* ConfirmButton = nullptr;
  TButton* CloseButton = nullptr;
  TButton* SaveReturnButton = nullptr;
  TEdit* RaceGroupName = nullptr;
  TPlannerDatePicker* RaceDate = nullptr;
  TButton* TimerButton = nullptr;
  TCheckBox* RaceToRecalc = nullptr;
  TCheckBox* RaceContinueEdit = nullptr;
  TEdit* RaceWeather = nullptr;
  TButton* WeatherButton = nullptr;
  TEdit* RaceNote = nullptr;
  TCheckBox* RaceDoNotOut = nullptr;
  TCheckBox* MedalRace = nullptr;
  TCheckBox* FinalRace = nullptr;
  TAdvSpinEdit* FinalRacePlace = nullptr;
  TGroupBox* ClassesGroupBox = nullptr;
  TCheckListBox* RaceClasses = nullptr;
  TAdvStringGrid* RaceClassesGrid = nullptr;
  TAdvStringGrid* RaceGroups = nullptr;
  TPanel* PanelProtocols = nullptr;
  TPageControl* ProtocolPages = nullptr;
  TAdvStringGrid* ZoneProtocol = nullptr;
  TAdvStringGrid* StartProtocol = nullptr;
  TAdvStringGrid* FinishProtocol = nullptr;
  TAdvStringGrid* UmpairProtocol = nullptr;
  TLabel* StatusHTMLStaticText = nullptr;
  // Protocol tools.
  TButton *AutoFillButton = nullptr, *PrintprotocolButton = nullptr, *EditorButton = nullptr,
          *ReenterButton = nullptr;
  TCheckBox* AutoTest = nullptr;
  // The findings of the cross-check beside the protocols.
  TGroupBox* PanelErrorsGrid = nullptr;
  TPanel* PanelErrorsTop = nullptr;
  TLabel *ErrorsLabel = nullptr, *ErrorsCount5 = nullptr, *ErrorsCount4 = nullptr, *WarningsLabel = nullptr,
         *ErrorsCount3 = nullptr;
  TButton* TestButton = nullptr;
  TAdvStringGrid* ErrorsGrid = nullptr;
  // The protocol grids' menu.
  std::unique_ptr<TMenuItem> ProtocolGridMenu;
  TMenuItem *ProtocolGridInsertRow = nullptr, *ProtocolGridDeleteRow = nullptr, *PrintItem = nullptr;

  // The weather button's dialog (races/weather_form.cpp); the caller sets
  // where the last weather is kept.
  std::function<void()> OnWeatherButton;

  // --- life cycle
  // Shows the dialog (the presenter) as FormShow prepares it; returns
  // mrOk, mrRetry (save and continue) or mrCancel.
  int Show();
  bool Showing() const { return showing_; }
  // Data of the race were changed since the dialog was shown.
  bool RaceChanged() const { return raceChanged_; }
  void MarkRaceChanged();
  // The name fields and flags changed: the confirm buttons follow the name.
  void ParamChange();
  // A confirmation (button, Ctrl+Enter, Ctrl+S): refused with a message
  // while the name is blank or another race's; otherwise the dialog closes
  // with `result`. False when refused.
  bool ConfirmWith(int result);
  bool FormCloseQuery();
  void FormClose();
  void FormKeyDown(int& key, TShiftState shift);
  // A name the confirmation refuses: blank or another race's, once trimmed.
  bool NameTaken(const std::string& name) const;

  // --- column functions of the current protocol grid
  TAdvStringGrid* CurrentProtocolGrid = nullptr;
  int NumberColumn() const;
  int LettersColumn() const;
  int ClassColumn() const;
  int ColumnAfterNumber() const;
  int LastColumn() const;
  // Makes the grid the current protocol grid (entering it).
  void ProtocolEnter(TAdvStringGrid* grid);

  // --- race parameters (race_form_params.cpp)
  void RaceClassesClickCheck(int index);
  void MedalRaceClick();
  void FinalRaceClick();
  void FinalRacePlaceChange();
  void StartChange();
  // The start date: a date set by the program is written in the regatta's
  // format at once; one the user types is left alone until the field is left.
  void RaceDateChange();
  void RaceDateExit();
  // Fleet grid: a variant chosen for a row goes to every row of its class;
  // a class tick of a row with fleets goes to every row of its class.
  void RaceClassesGridVariantChosen(int row, const std::string& variant);
  void RaceClassesGridCheckBoxClick(int col, int row, bool state);
  // The distance coefficient of a course length, as text.
  std::string calc_kd(const std::string& length) const;
  // The cursor leaves (oldRow, oldCol) of the groups grid for (newRow, newCol).
  void autoracecell(int oldRow, int newCol, int newRow, int oldCol);
  void RaceGroupsCellValidate(int col, int row, std::string& value, bool& valid, std::string& message);
  // The time limit of a groups row written as a date and time with the
  // hours in brackets; false, and the cell as typed, when it is no time.
  bool FormatTimeLimit(int row, std::string& text) const;
  void RaceGroupsKeyDown(int& key, TShiftState shift);
  // The start-group button of a groups row: every group of the same start
  // group takes this row's race parameters.
  void RaceGroupsButtonClick(int col, int row);

  // --- protocol grids (race_form_protocols.cpp)
  void ProtocolGridCellValidate(TAdvStringGrid* grid, int col, int row, std::string& value, bool& valid,
                                std::string& message);
  void ProtocolCellChanging(TAdvStringGrid* grid, int oldRow, int oldCol, int newRow, int newCol);
  void ProtocolKey(TAdvStringGrid* grid, int& key, TShiftState shift);
  // The data rows of a protocol grid that hold anything, as the row writer takes them.
  std::vector<std::vector<std::string>> ProtocolRows(const TAdvStringGrid* grid) const;
  // Fills a protocol grid from stored rows (k-th cell into column k).
  // `step` runs once a row (the loading progress).
  void LoadProtocol(TAdvStringGrid* grid, const std::vector<std::vector<std::string>>& rows,
                    const std::function<void()>& step = {});
  bool RowHasYacht(int row, const TAdvStringGrid* grid) const;
  // The class a short name typed in the class column stands for; empty
  // when it is no class's short name.
  std::string ClassOfShortName(const std::string& text) const;
  // The colours of a protocol cell: red letters for a row that names no
  // entry, grey for "(авто)", the fleet's colour behind a sport row.
  void ProtocolGetCellColor(const TAdvStringGrid* grid, int row, int col, TBrush& brush, TFont& font) const;
  // A blank cell that shows "(авто)": the place, points and discard of a
  // sport finish row with a number, and the penalty details of a numbered row.
  bool ShowsAutoText(const TAdvStringGrid* grid, int col, int row) const;

  // --- participants and the cross-check (race_form_findings.cpp)
  // Entries of the index that sail this race, the others, and those a typed
  // number is looked for among; built when needed, emptied when what they
  // come from changes.
  TYachtList RaceParticipants, NonParticipants, LookupCandidates;
  void ClearParticipants();
  // Runs the check (with `force`, also while the automatic check is off);
  // true when something was found.
  bool CheckProtocols(bool force);
  void RecheckProtocols();
  // Milliseconds the last re-check took: a slow one shows the busy cursor.
  static int LastCheckMs;
  void ErrorsGridGetCellColor(int row, int col, TFont& font) const;
  // Leads to the cell of a finding, or enters a yacht that is in no protocol.
  void ErrorsGridDblClickCell(int row, int col);
  TYachtMatching Matching() const;
  TRaceSelection Selection() const;

  // --- the yacht look-up (race_form_lookup.cpp)
  // The yacht carrying a typed number: its class (sport) and letters; the
  // user chooses when several do. False, and the outputs kept, when none is.
  bool yachtfound(const std::string& number, std::string& className, std::string& letters);

  // --- protocol tools (protocol_tools.cpp, protocol_print.cpp)
  void AutoFillButtonClick();
  void ReenterButtonClick();
  void TestButtonClick();
  void AutoTestClick();
  void ProtocolMenuPopup();
  void ProtocolGridInsertRowClick();
  void ProtocolGridDeleteRowClick();
  // The title lines of the current protocol, printed and handed off.
  std::vector<std::string> MakeProtocolTitle() const;
  // The signature lines under a printed protocol.
  std::vector<std::string> ProtocolSignatures() const;
  // The print of the current protocol: title, grid and signatures.
  PrintRequest ProtocolPrintRequest() const;
  void PrintprotocolButtonClick();
  // The current protocol handed to the word processor (a private temporary file).
  void EditorButtonClick();

  // --- elapsed time and finish timer (race_form_timer.cpp)
  void CalcEt(int row, TDateTime now);
  bool IsFinishTimeEmpty(int row) const;
  void ToggleFinishTimer();
  void FinishTimerTimer();
  void FixFinishTime(int row, TDateTime now);
  // The hint of a finish-protocol cell: the ET column tells its hours and
  // what a double click does.
  std::string FinishProtocolGridHint(int row, int col) const;
  bool TimerRunning() const { return finishTimer_ && finishTimer_->IsActive(); }
  int EtColumn = -1;
  int TimerPieValue = 10;
  bool TimerPausedByPage = false;

 private:
  void BuildTop();
  void BuildClasses();
  void BuildProtocols();
  void SetupProtocolGrid(TAdvStringGrid* grid, const std::vector<std::string>& headers);
  void SetupGroupsGrid();
  TDateTime NowMoment() const;
  // The participation changed: recalculation ticked, changes marked.
  void ParticipationChanged(bool mark);
  void ClearRunningClocks();
  void BuildErrors(TComponent* parent);
  // Shows or hides a control and tells its views.
  static void SetShown(TComponent* control, bool visible);
  void BuildProtocolMenu();
  void PublishFindings(const std::vector<struct TProtocolFinding>& findings);
  // Writes the look-up's class and letters into a row; true when a cell changed.
  bool FillRowFromLookup(TAdvStringGrid* grid, int row);

  TRaceFormContext context_;
  std::unique_ptr<Timer> finishTimer_;
  bool showing_ = false;
  bool raceChanged_ = false;
  std::string enteredCellText_;
  // A value was typed into the protocol cell being left.
  bool protocolKeyTyped_ = false;
  // While the protocol is printed: no "(авто)" placeholder.
  bool printing_ = false;
  std::string enteredGroupCellText_;
};

// Keys of the form's key handler (Windows key codes).
namespace race_keys {
constexpr int Enter = 13;
constexpr int Escape = 27;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int Down = 40;
constexpr int N = 'N';
constexpr int S = 'S';
constexpr int T = 'T';
}  // namespace race_keys
