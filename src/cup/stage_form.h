#pragma once
// The stage dialog: a cup stage's name, date, note and regatta file, how
// each cup class maps onto a class of the stage file (RegataClasses), and
// the stage results as they will be stored with their cup points
// (FinishProtocol). The stage commands make one for each use.
#include <string>
#include <vector>

#include "cup/formula_calcul.h"
#include "cup/identity_key.h"
#include "cup/stage_file.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid_table.h"

class TMainForm;

class TRegatsForm : public TForm {
 public:
  explicit TRegatsForm(TMainForm& main);

  TEdit* RegataName = nullptr;
  TDateTimePicker* RegataDate = nullptr;
  TEdit* RegataFile = nullptr;
  TButton* OpenButton = nullptr;
  TButton* ViewButton = nullptr;
  TEdit* RegataNote = nullptr;
  TCheckBox* RegataDoNotOut = nullptr;
  TMemo* FileClassesList = nullptr;
  TAdvStringGrid* RegataClasses = nullptr;
  TButton* LoadResultsButton = nullptr;
  TButton* CalcButton = nullptr;
  TAdvStringGrid* FinishProtocol = nullptr;
  TLabel* LabelErr = nullptr;
  TButton* ConfirmButton = nullptr;
  TButton* CloseButton = nullptr;
  // Hidden state: the stage file's kind word, a pending reload or
  // recalculation, and whether the stage must be merged again.
  TEdit* RegataType = nullptr;
  TCheckBox* NeedReload = nullptr;
  TCheckBox* RegataToRecalc = nullptr;

  // The other stages' names: a name among them cannot be confirmed.
  std::vector<std::string> OtherNames;
  // Set by editing while shown; confirming clears it. Closing without
  // confirming asks first while it is set.
  bool Changed = false;
  bool Showing = false;

  // Validation: the confirm button, LabelErr and the name label's colour.
  void ParamChange();
  // Marks the button (red, bold) as a step the results still need.
  void SetReloadNeeded(TButton* button, bool on);
  void ConfirmButtonClick();
  void OpenButtonClick();
  void ViewButtonClick();
  bool LoadClasses();
  bool LoadResults();
  // The stage points; false (and the mark kept) after a failing formula.
  bool CalcButtonClick();

  // The mapping rows and the result rows (fields 1 to 13) as they stand.
  std::vector<std::vector<std::string>> ClassRows() const;
  std::vector<std::vector<std::string>> ResultRows() const;
  // Puts result rows into FinishProtocol (at least one, empty, data row).
  void SetResultRows(const std::vector<std::vector<std::string>>& rows);

 private:
  void BindGrids();
  std::string StagePath() const;
  // Reads the stage file into file_; a refused file is reported and file_ kept.
  bool ReadFile();
  IdentityRule RuleOf(const std::string& cupClass) const;
  std::string DuplicateText() const;

  TMainForm& main_;
  TCalcul calc_;
  StageFile file_;
  bool validating_ = false;
};

// Adds a stage through the dialog (a new races-table row).
void RegataAddExecute(TMainForm& form);
// Edits the stage of the races table's current row through the dialog.
void RegataEditExecute(TMainForm& form);
