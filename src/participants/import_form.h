#pragma once
// The import dialog: the participants of another sport regatta file of this
// program's version, one row each, mapped onto the classes of the open
// regatta and marked when they are there already. It only reads the file and
// the open regatta; the import command adds the rows the user ticks.
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid_table.h"
#include "participants/participants_regatta.h"

class TMainForm;

// Where the participants of a file's class go when the regatta has no class
// of that name: the class chosen, or empty to skip it. The exchange's class
// choice dialog is installed here; unset, such classes are skipped.
using ImportClassChoice =
    std::function<std::string(const std::string& fileClass, const std::vector<std::string>& classNames)>;
ImportClassChoice& ImportClassChoiceHook();

inline const std::string IMPORT_EXISTS_TEXT = "Уже есть";
inline const std::string IMPORT_ADDED_TEXT = "Добавлен";

// ImportGrid columns.
enum ImportColumn : int {
  icSelected, icToClass, icToDops, icFromClass, icFromDops, icCountry, icSail, icCrew, icYears, icSex, icRank,
  icRole, icId, icCoach, icTown, icTeam, IMPORT_COLUMN_COUNT
};

class TImportForm : public TForm {
 public:
  explicit TImportForm(TMainForm& main);

  TButton* OpenButton = nullptr;
  TEdit* RegataFile = nullptr;
  TLabel* HTMLStaticText1 = nullptr;
  TButton *SelectAll = nullptr, *UnSelectAll = nullptr;
  TComboBox *FilterClass = nullptr, *FilterTeam = nullptr, *FilterTown = nullptr;
  TAdvStringGrid* ImportGrid = nullptr;
  TLabel* InfoText = nullptr;
  TCheckBox* Interactive = nullptr;
  TButton* Append = nullptr;
  TButton* Exit = nullptr;

  void OpenButtonClick();
  // Reads the file named in RegataFile; false, with a message, when it is
  // missing, unreadable, no regatta file, not a sport regatta or of
  // another version (the grid is then left empty and Append disabled).
  bool LoadResults();
  void CreateDops(int row, const std::string& targetClass);
  bool CheckExist(const std::string& className, const std::string& country, const std::string& sail, int row,
                  bool state);
  void SetFilter();
  bool FilterHasConditions() const;
  void ParamChange();
  void SelectAllClick(bool tick);
  void ImportGridKeyDown(int& key, int shift);
  void InteractiveClick();
  // Rows the caller adds: shown and ticked.
  bool RowWanted(int row) const;
  int TickedCount() const { return ticked_; }
  // The value of the extra-scoring box named `name` in column 2 of the row.
  bool DopTicked(int row, const std::string& name) const;

 private:
  void ResetGrid();
  void LoadClass(const class IniText& file, const std::string& line);
  std::string TargetClass(const std::string& fileClass);
  void Refuse(const std::string& message, const std::string& kind);
  const TParticipantsRegatta regatta_;
  int ticked_ = 0;
};
