#pragma once
// The yacht dialog: one yacht of a cruising regatta entered or changed, with
// its crew, the scoring groups it is entered in and its rating data for
// every method those groups use. It writes nothing into the regatta: it
// checks the values as they change, helps with the yacht and sailor
// dictionaries and the regatta's ORC certificates, and hands its values
// over as a YachtEntry.
#include <memory>
#include <string>
#include <vector>

#include "participants/sailor_form.h"
#include "participants/yacht_entry.h"
#include "platform/check_list.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid_table.h"
#include "platform/menus.h"
#include "platform/status_bar.h"
#include "participants/participants_regatta.h"

class TMainForm;
class TSailorDictionary;
class TYachtDictionary;

// The crew grid's columns.
enum YachtCrewColumn : int { ycrName, ycrBirth, ycrSex, ycrRank, ycrQualification, ycrRole, ycrId, kYachtCrewColumns };

class TAddYachtForm : public TForm {
 public:
  explicit TAddYachtForm(TMainForm& main);

  // --- the yacht
  TGroupBox* ParamsGroupBox = nullptr;
  TLabel *YachtNameLabel = nullptr, *YachtSailLabel = nullptr, *YachtCountryLabel = nullptr;
  TAdvEdit *YachtName = nullptr, *YachtSail = nullptr;
  TComboBox* YachtCountry = nullptr;
  TComboBox* YachtType = nullptr;
  TEdit *YachtYear = nullptr, *YachtBodyYear = nullptr, *YachtMerilka = nullptr;
  TButton* FoundButton = nullptr;
  TLabel *YachtTownLabel = nullptr, *YachtTeamLabel = nullptr;
  TAdvEdit *YachtTown = nullptr, *YachtTeam = nullptr;

  // --- crew and rating data (left), groups and buttons (right)
  TPanel* PanelBody = nullptr;
  TPanel* PanelLeft = nullptr;
  TGroupBox* CrewPanel = nullptr;
  TAdvStringGrid* YachtCrewGrid = nullptr;
  std::unique_ptr<TMenuItem> YachtCrewGridMenu;
  TMenuItem *YachtCrewGridInsertRow = nullptr, *YachtCrewGridCopyRow = nullptr, *YachtCrewGridDeleteRow = nullptr;
  TPanel* PanelLeftBottom = nullptr;
  TPanel* PanelLeftCenter = nullptr;
  TGroupBox *TOTDGroupBox = nullptr, *UPOGroupBox = nullptr, *TODGroupBox = nullptr, *TMFGroupBox = nullptr;
  TEdit *TOTD_A = nullptr, *TOTD_B = nullptr, *UPO_A = nullptr, *UPO_B = nullptr, *TOD_B = nullptr;
  TEdit *TMF_A = nullptr, *TMF_R = nullptr, *TMF_R0 = nullptr;
  TPageControl* OtherPageControl = nullptr;
  TTabSheet *Page_RS2000 = nullptr, *Page_ORC = nullptr, *Page_RPO = nullptr;
  TAdvStringGrid *RS2000Grid = nullptr, *ORCGrid = nullptr, *RPOGrid = nullptr;

  TPanel* PanelRight = nullptr;
  TGroupBox* GroupsGroupBox = nullptr;
  TCheckListBox* YachtGroups = nullptr;
  TCheckListBox* YachtGroupsBefore = nullptr;
  TCheckListBox* YachtGroupsCalcType = nullptr;
  TLabel* WarningText = nullptr;
  TButton* Append = nullptr;
  TButton* Exit = nullptr;
  TCheckBox* ResultsToRecalc = nullptr;
  TStatusBar* StatusBar = nullptr;

  // Made by AppendClick, one CrewCellText per crew column.
  std::vector<std::string> CrewTexts;
  // The caption of the yacht box as made, shown again when the duplicate
  // warning goes.
  std::string ParamsCaption;

  // --- the check (yacht_form.cpp)
  // Marks what is missing or wrong, fills the status bar and the warning,
  // and enables Append only for a yacht that may be confirmed.
  void ParamsChange(TComponent* sender = nullptr);
  void YachtChange(TComponent* sender);
  void NeedRecalcResults(TComponent* sender);
  void AppendClick();
  // Ctrl+Enter confirms, Ctrl+Space picks from the yacht dictionary.
  void FormKeyDown(int& key, int shift);
  // Made ready for showing: the country list, the crew grid sized. The
  // look-up lists of the name, sail number, town and team are made on
  // entering each field.
  void FormShow();
  // Closing while a crew cell is edited only ends the editing.
  bool FormCloseQuery();
  std::string JoinCrewColumn(int col) const;
  const std::string& StatusText() const { return StatusBar->Panel(0).Text; }
  // Whether the last check found the yacht among the participants already.
  bool IsDuplicate() const { return ParamsGroupBox->Caption != ParamsCaption; }
  // Whether the last check wants a group given up (Append then is no
  // default action).
  bool RemovesGroups() const { return removes_; }
  // The values as the writer takes them, certificate texts composed.
  YachtEntry Entry() const;

  // --- crew grid (yacht_form.cpp)
  void YachtCrewGridGetEditorType(int col, int row, TEditorType& type);
  void YachtCrewGridCellValidate(int col, int row, std::string& value, bool& valid, std::string& message);
  void YachtCrewGridKeyDown(int& key, int shift);
  // The popup menu: a right click picks the cell (none outside the data
  // rows), the menu then names the current row in its captions.
  void YachtCrewGridRightClickCell(int row, int col);
  void YachtCrewGridMenuPopup();
  void YachtCrewGridInsertRowClick();
  void YachtCrewGridCopyRowClick();
  void YachtCrewGridDeleteRowClick();
  // Enter in a rating grid outside its cell editor is swallowed: it is no
  // way to confirm the yacht.
  void RatingGridKeyDown(int& key, int shift);

  // --- rating grids and the ORC look-up (yacht_form_ratings.cpp)
  void KoefChange(TEdit* edit);
  void TOD_BExit();
  // The look-up of the certificate number in the regatta's ORC data: the
  // number of data rows that match; the values are loaded only when
  // exactly one does.
  int LoadFromOrcData();
  void YachtMerilkaChange();
  void ORCGridButtonClick();
  // A needed rating value that is zero, negative or no number.
  static bool IsBadCoefficient(const std::string& text);

  // --- dictionaries (yacht_form_lookups.cpp)
  void FoundButtonClick();
  void FillFromDictionary(int row);
  void YachtNameEnter();
  void YachtSailEnter();
  void YachtTownEnter();
  void YachtTeamEnter();
  void OnCrewLookupSelect(int index, const std::string& value);
  void FillCrewRowFromDictionary(int row);
  myEditLink& CrewLookup() { return link_; }

 private:
  void BuildParams();
  void BuildCrew(TComponent* parent);
  void BuildCrewMenu();
  // After the crew rows changed: columns sized, the yacht checked again.
  void CrewChanged();
  void BuildCoefficients(TComponent* parent);
  void BuildRatingGrids(TComponent* parent);
  void BuildRight(TComponent* parent);
  void BindHandlers();
  void BindRatingHandlers();
  void LayOutOrcGrid();
  // The checks of the coefficient boxes and rating pages; they clear
  // the flag and add to the status text.
  void CheckBoxes(const std::vector<std::string>& methods, bool& ok, std::string& status);
  void CheckPages(const std::vector<std::string>& methods, bool& ok, std::string& status);
  void BuildWarning();
  void CopyYachtFromDictionary(TYachtDictionary& dic);
  void LoadOrcRow(int row);
  // The data rows of the ORC data that hold the certificate number.
  std::vector<int> OrcRowsOf(const std::string& key) const;
  TSailorDictionary* SailorDictionary() const;
  TYachtDictionary* YachtDictionary() const;

  const TParticipantsRegatta regatta_;
  bool suspended_ = false;
  bool removes_ = false;
  myEditLink link_;
  // Entry n of each list belongs to sailors-dictionary data row n.
  std::vector<std::string> dicNames_, dicIds_, dicYears_, dicQualifications_;
  // Rating cells the last check found wrong, marked red when drawn.
  std::vector<std::pair<const TAdvStringGrid*, std::pair<int, int>>> badCells_;

};

// The rating cells a method needs, (column, row) of its grid.
std::vector<std::pair<int, int>> Rs2000Cells();
std::vector<std::pair<int, int>> RpoCells();
std::vector<std::pair<int, int>> OrcCells(bool byPlot);
