#pragma once
// The stage dialog: a cup stage's name, date, note and regatta file, how
// each cup class maps onto a class of the stage file (RegataClasses), and
// the stage results as they will be stored with their cup points
// (FinishProtocol). The stage commands make one for each use.
#include <memory>
#include <string>
#include <vector>

#include "cup/cup_regatta.h"
#include "cup/formula_calcul.h"
#include "cup/identity_key.h"
#include "cup/stage_file.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid_table.h"
#include "platform/grid_types.h"
#include "platform/key_target.h"

class TMainForm;
class TMenuItem;
class TSplitPanel;

class TRegatsForm : public TForm, public TKeyTarget {
 public:
  explicit TRegatsForm(TMainForm& main);
  ~TRegatsForm() override;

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
  // The two grids side by side or one above the other: the splitter
  // between them, the mapping panel first, and the button that turns to
  // the other arrangement (one of the two shows).
  TSplitPanel* PanelBottom = nullptr;
  TPanel* PanelClasses = nullptr;
  TButton* HDesignButton = nullptr;
  TButton* VDesignButton = nullptr;
  // The results grid's menu; its delete entry names the current row.
  std::unique_ptr<TMenuItem> FinishProtocolMenu;
  TMenuItem* FinishProtocolInsertRow = nullptr;
  TMenuItem* FinishProtocolDeleteRow = nullptr;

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
  // Shown: no change yet, the results sized, the kept layout.
  void FormShow();
  // Each time the dialog becomes the active window: the stage file's
  // classes read again, so that a file changed meanwhile (in the program
  // the view button started) shows. A failure already told is not told
  // again on activation, as closing the message activates the dialog.
  void FormActivate();
  bool LoadClasses();
  bool LoadResults();
  // The stage points; false (and the mark kept) after a failing formula.
  bool CalcButtonClick();

  // The mapping rows and the result rows (fields 1 to 13) as they stand.
  std::vector<std::vector<std::string>> ClassRows() const;
  std::vector<std::vector<std::string>> ResultRows() const;
  // Puts result rows into FinishProtocol (at least one, empty, data row).
  void SetResultRows(const std::vector<std::vector<std::string>>& rows);

  // --- layout (stage_form_layout.cpp)
  bool SideBySide() const;
  // Turns to the other arrangement (both design buttons).
  void HDesignButtonClick();
  // The user dragged the splitter: the panel's size is kept at once.
  void HSplitterMoved();
  // Saves or restores the place, the size and the arrangement.
  void FormRegistry(bool restore);

  // --- the results grid's keys and menu (stage_form_keys.cpp)
  void ProtocolKey(int& key, TShiftState shift);
  void ProtocolMenuPopup();
  void InsertResultRow();
  void DeleteResultRow();
  // Escape typed in the name, note, file or date field closes at once.
  void FormKeyDown(int& key, TShiftState shift);

 private:
  void BindGrids();
  void BindProtocolMenu();
  // Side by side (true) or one above the other, with the panel's kept size.
  void Arrange(bool sideBySide);
  std::string StagePath() const;
  // Reads the stage file into file_; a refused file is reported and file_ kept.
  bool ReadFile();
  IdentityRule RuleOf(const std::string& cupClass) const;
  std::string DuplicateText() const;
  // Tells what reading the stage file met, unless an activation meets
  // again what was told last.
  void TellReading(const std::string& message, const char* kind);

  TCupRegatta regatta_;
  TCalcul calc_;
  // The stage file read last, kept by the cup for the open regatta.
  StageFile& file_;
  bool validating_ = false;
  bool activating_ = false;
  // What reading the stage file told last; empty after a clean reading.
  std::string told_;
};

// Adds a stage through the dialog (a new races-table row).
void RegataAddExecute(TMainForm& form);
// Edits the stage of the races table's current row through the dialog.
void RegataEditExecute(TMainForm& form);
