#pragma once
// The sailor dialog: one sport participant with the crew entered or
// changed, or several participants changed together. It writes nothing into
// the regatta: it collects the values, checks them as they change, helps
// with the sailors dictionary and the values the regatta already uses, and
// turns its crew grid into the nine crew texts.
#include <optional>
#include <string>
#include <vector>

#include "participants/crew_texts.h"
#include "platform/check_list.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid_table.h"
#include "platform/status_bar.h"
#include "participants/participants_regatta.h"

class TMainForm;
class TSailorDictionary;

// The in-place look-up editor of the crew grids: its list of shown entries
// ("value (details):n", n the dictionary row) and their values. A committed
// text that is one of the shown entries is a choice of that entry.
class myEditLink {
 public:
  TAdvEdit& GetEditControl() { return edit_; }
  const std::vector<std::string>& DisplayList() const { return edit_.Lookup.DisplayList; }
  void Clear();
  // The index of the entry the text shows, or none.
  std::optional<int> ChosenEntry(const std::string& text) const;
  // The dictionary row written after ":" in a shown entry; -1 when none.
  static int EntryRow(const std::string& shown);

 private:
  TAdvEdit edit_{"CrewLookupEdit"};
};

class TAddSailorForm : public TForm {
 public:
  explicit TAddSailorForm(TMainForm& main);

  TPanel* PanelTop = nullptr;
  TLabel *SailNumLabel = nullptr, *CountryLabel = nullptr, *BowNumLabel = nullptr, *ClassLabel = nullptr,
         *FleetLabel = nullptr, *Error = nullptr;
  TAdvEdit* SailNum = nullptr;
  TComboBox* Country = nullptr;
  TCheckBox* CountryCheck = nullptr;
  TEdit* BowNum = nullptr;
  TComboBox* Class = nullptr;
  TComboBox* Fleet = nullptr;
  TCheckBox* FleetCheck = nullptr;

  TPanel* PanelMiddle = nullptr;
  TGroupBox* PanelCrew = nullptr;
  TAdvStringGrid* CrewGrid = nullptr;
  TPanel* PanelDopZachet = nullptr;
  TGroupBox* DopZachetGroup = nullptr;
  TCheckListBox* DopZachet = nullptr;
  TPanel* PanelDopZachetCheck = nullptr;
  TCheckBox* DopZachetCheck = nullptr;
  // Extra scorings shown greyed: members of a group differ in them.
  std::vector<bool> DopGrayed;

  TPanel* PanelChange = nullptr;
  TLabel *CoachLabel = nullptr, *TownLabel = nullptr, *TeamLabel = nullptr;
  TMemo *Coach = nullptr, *Town = nullptr, *Team = nullptr;
  TCheckBox *CoachCheck = nullptr, *TownCheck = nullptr, *TeamCheck = nullptr;

  TPanel* PanelButtons = nullptr;
  TButton* Append = nullptr;
  TButton* Exit = nullptr;
  TCheckBox* GroupOper = nullptr;
  TCheckBox* StopAutoOper = nullptr;
  TStatusBar* StatusBar = nullptr;

  // Made by AppendClick: names, birth, sex, rank, role, id, coach, town, team.
  TCrewTexts CrewTexts;

  // Validation: red labels, the status message and Append.
  void ParamChange();
  void ClassChange();
  // Whether the dialog's values may be confirmed (also in group mode).
  bool Valid() const { return valid_; }
  // Whether the last check found the participant in the regatta already.
  bool IsDuplicate() const { return !Error->Caption.empty(); }
  const std::string& StatusText() const { return StatusBar->Panel(0).Text; }
  void AppendClick();
  void ExitClick();
  // Ctrl+Enter confirms when Append is enabled; plain Enter never does.
  void FormKeyDown(int& key, int shift);

  // Crew grid.
  void CrewGridGetEditorType(int col, int row, TEditorType& type);
  void CrewGridCellValidate(int col, int row, std::string& value);
  void CrewGridKeyDown(int& key, int shift);
  void CrewGridInsertRowClick();
  void CrewGridCopyRowClick();
  void CrewGridDeleteRowClick();
  // The crew row (the first data row when -1) from the dictionary's current
  // row; with `clear` the whole crew is replaced and country and sail taken.
  void FillCrewRowFromDictionary(int dictionaryRow, int targetRow, bool clear);
  // The sail-number look-up (AutoDic) and its choice.
  void SailNumEnter();
  void SailNumLookupIndexSelect(const std::string& shown);
  myEditLink& CrewLookup() { return link_; }

  // The index of the class confirmed last, preselected when the dialog is
  // opened from a page that is no class page.
  static int RememberedClass;

 private:
  void BuildTop();
  void BuildMiddle();
  void BuildChange();
  void BuildButtons();
  void BindHandlers();
  void MarkLabel(TComponent* label, bool ok);
  int DataRows() const { return CrewGrid->RowCount() - CrewGrid->FixedRows(); }
  TSailorDictionary* Dictionary() const;

  const TParticipantsRegatta regatta_;
  bool filling_ = false;
  bool valid_ = true;
  myEditLink link_;
  // Entry n of each list belongs to dictionary data row n.
  std::vector<std::string> dicNames_, dicYears_, dicTowns_, dicIds_;
};
