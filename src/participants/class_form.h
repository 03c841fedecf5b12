#pragma once
// The class dialog: a class of a sport regatta, a scoring group of a
// cruising regatta or a cup class, entered or changed. The commands make it
// for one use, show the parts of their regatta kind, fill it, run it and
// read it back.
#include <string>
#include <vector>

#include "document/class_row_cells.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid_table.h"
#include "platform/grid_types.h"
#include "participants/participants_regatta.h"

class TMainForm;

enum class TClassKind { Sport, Group, Cup };

// One row of the extra-scoring grid as the dialog holds it. Origin is the
// 1-based position of the stored scoring the row came from (0 for a row
// added in the dialog): scorings are matched to their class-grid columns by
// it, not by where the row now stands.
struct TDopRow {
  std::string Name;
  std::string FirstPlace;
  bool Removed = false;  // "БУДЕТ УДАЛЕН"
  int Origin = 0;
};

// One row of the fleet grid, its origin as for the extra scorings.
struct TFleetRow {
  std::string Name;
  std::string Colour;
  int Origin = 0;
};

class TAddClassForm : public TForm {
 public:
  explicit TAddClassForm(TMainForm& main);

  // Top panel.
  TPanel* PanelTop = nullptr;
  TLabel* SelectClassLabel = nullptr;
  TComboBox* SelectClass = nullptr;
  TEdit* OldClassName = nullptr;  // hidden: the name the edited row had
  TLabel* StartGroupLabel = nullptr;
  TComboBox* StartGroupBox = nullptr;
  TCheckBox* KubokCommonCrew = nullptr;
  TLabel* ErrorLabel = nullptr;

  // Central panel: scoring group parts.
  TPanel* PanelCentral = nullptr;
  TGroupBox* GroupBoxGroupType = nullptr;
  TCheckBox* GroupType = nullptr;
  TCheckBox* CalcCtInCommonGroup = nullptr;
  TLabel* HTMLStaticText1 = nullptr;
  TGroupBox* CalcTypeGroup = nullptr;
  THTMLRadioButton *TOTD = nullptr, *RS2000 = nullptr, *TMF = nullptr, *CTET = nullptr, *UPO = nullptr,
                   *TOD = nullptr, *TODRS = nullptr, *ORC = nullptr, *ORCbyPlot = nullptr, *RPO = nullptr;
  // Cup class parts.
  TPanel* PanelKubokOffshore = nullptr;
  TRadioGroup* RadioGroupKubokOffshore = nullptr;
  TRadioButton *ClassKubokOffshoreUniqSailYacht = nullptr, *ClassKubokOffshoreUniqYachtSkiper = nullptr,
               *ClassKubokOffshoreUniqSkiper = nullptr, *ClassKubokOffshoreUniqSail = nullptr,
               *ClassKubokOffshoreUniqYacht = nullptr;
  TPanel* PanelKubokSport = nullptr;
  TRadioGroup* RadioGroupKubokSport = nullptr;
  TRadioButton *ClassKubokSportUniqFio = nullptr, *ClassKubokSportUniqFioBd = nullptr,
               *ClassKubokSportUniqSail = nullptr, *ClassKubokSportUniqBow = nullptr;
  // Sport class parts.
  TGroupBox* ClassGroup = nullptr;
  TPanel* Panel5 = nullptr;
  TEdit* ClassShort = nullptr;
  TEdit* BegPlace = nullptr;
  TCheckBox* ClassFleetCircle = nullptr;
  TCheckBox* ClassDoska = nullptr;
  TPageControl* ClassGroupPage = nullptr;
  TTabSheet* DopsSheet = nullptr;
  TAdvStringGrid* DopGrid = nullptr;
  TButton *AddDop = nullptr, *DelDop = nullptr;
  TTabSheet* Fleets = nullptr;
  TAdvStringGrid* FleetGrid = nullptr;
  TButton *DelFleet = nullptr, *AddFleet = nullptr;
  TAdvSpinEdit* ClassFleetSailors = nullptr;
  TLabel* Header = nullptr;
  TCheckBox* ClassFleetStartSeparated = nullptr;
  TTabSheet* TabVibros = nullptr;
  std::vector<TAdvSpinEdit*> ClassOutRace;  // ClassOutRace1 .. ClassOutRace6

  // Scoring system of a group, with its warning.
  TPanel* CalcPointsPanel = nullptr;
  TRadioGroup* CalcPointsGroup = nullptr;
  TRadioButton *RegScoresPkg = nullptr, *RegScoresLinear = nullptr, *RegScoresLinear75 = nullptr,
               *RegScoresPremial = nullptr, *RegScoresOwn = nullptr;
  TLabel* WarningText = nullptr;
  TPanel* PanelKubokText = nullptr;
  TLabel* KubokWarningText = nullptr;

  // Bottom panel.
  TPanel* PanelBottom = nullptr;
  TButton* Append = nullptr;  // confirms, result OK
  TButton* Exit = nullptr;    // "Отмена", result Cancel
  TCheckBox *NewGroup = nullptr, *Recalc = nullptr, *ProtoRecalc = nullptr;  // hidden

  // Shows the parts of the kind and hides the others.
  void ShowPartsFor(TClassKind kind);
  // Shows the dialog through the presenter; handlers that react only to the
  // user act while it runs.
  int Run();
  bool IsShowing() const { return showing_; }
  // Whether the user changed a discard threshold while the dialog ran.
  bool DiscardsTouched() const { return discardsTouched_; }

  // The name check: Append enabled for an accepted name, the message of a
  // refused one in ErrorLabel.
  void ParamChange();
  void ParamRecalcChange();
  void CalcPointsChanged();
  void FormulaChanged();
  void GroupTypeClick();
  void FormKeyDown(int& key, TShiftState shift);

  // The keys the fleet and extra-scoring lists share: Ctrl+Enter confirms,
  // Down past the last row and Ctrl+Ins add a blank row, Ctrl+Del removes the
  // current one. Says what it did to the rows, so each list can finish it.
  enum class TListKey { None, Appended, Inserted, Removed };
  TListKey ListGridKeyDown(TAdvStringGrid& grid, int& key, TShiftState shift);

  // Fleet grid.
  void AddFleetClick();
  void DelFleetClick();
  void FleetGridKeyDown(int& key, TShiftState shift);
  void FleetGridButtonClick(int col, int row);
  // The colour words no other fleet row uses as its name (the name
  // column's pick list for that row).
  std::vector<std::string> FleetNameChoices(int row) const;
  void SetFleetColourButtons();
  void FillFleets(const std::vector<TFleetLine>& fleets);
  std::vector<TFleetRow> FleetRows() const;

  // Extra-scoring grid.
  void AddDopClick();
  void DelDopClick();
  void DopGridKeyDown(int& key, TShiftState shift);
  void FillDops(const std::vector<std::string>& names, const std::vector<std::string>& firstPlaces);
  std::vector<TDopRow> DopRows() const;

  // The scoring-system code of the checked button ("1" .. "5"), empty when
  // none is checked; the rating method of the checked formula button.
  std::string CalcPointsCode() const;
  std::string CalcTypeText() const;
  std::string GroupTypeText() const;
  // The identity-rule text of the checked buttons (lines WRAPDELIMITER).
  std::string IdentityText() const;
  std::vector<std::string> DiscardTexts() const;

  // The formula buttons with their rating methods, in the order they are
  // tested.
  std::vector<std::pair<THTMLRadioButton*, std::string>> Formulas() const;
  std::vector<std::pair<TRadioButton*, std::string>> SportRules() const;
  std::vector<std::pair<TRadioButton*, std::string>> OffshoreRules() const;
  std::vector<TRadioButton*> ScoringButtons() const;

 private:
  void BuildTop();
  void BuildGroupParts();
  void BuildCupParts();
  void BuildClassGroup();
  void BuildBottom();
  void BindHandlers();
  void BindGridEditing();
  void Beep();
  // Grid rows: data rows start after the header row.
  void ClearGridRow(TAdvStringGrid& grid, int row);
  void RemoveGridRow(TAdvStringGrid& grid, int row);

  const TParticipantsRegatta regatta_;
  bool showing_ = false;
  bool discardsTouched_ = false;
};

// The third column of a removed extra scoring.
inline const std::string DOP_REMOVED_TEXT = "БУДЕТ УДАЛЕН";
