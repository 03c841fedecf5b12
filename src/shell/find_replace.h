#pragma once
// The find and replace dialog: finds a text in the cells of a grid (the
// current class grid, every class page in turn, or a dictionary's grid) and
// optionally replaces it. One long-lived window, shown modally each time.
#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/grid_table.h"

class TMainForm;

class TSearchForm : public TForm {
 public:
  TSearchForm();

  TComboBox* FindTextBox = nullptr;
  TComboBox* ReplaceTextBox = nullptr;
  TPanel* PanelReplace = nullptr;
  TCheckBox* FindCaseSensitive = nullptr;
  TCheckBox* FindMatchFull = nullptr;
  TCheckBox* ContinueEdit = nullptr;
  TPanel* PanelWhere = nullptr;
  TGroupBox* FindWhere = nullptr;
  TRadioButton *FindInAllTables = nullptr, *FindInCurrentTable = nullptr, *FindInCurrentColumn = nullptr,
               *FindInCurrentRow = nullptr;
  TPanel* PanelBottom = nullptr;
  TButton *FindButton = nullptr, *NextButton = nullptr, *Exit = nullptr;
  TPanel* PanelReplaceButtons = nullptr;
  TButton *ReplaceButton = nullptr, *ReplaceFindButton = nullptr, *ReplaceAll = nullptr;

  // The main window whose class pages the search walks and whose view it
  // adjusts while a class grid is searched.
  TMainForm* Main = nullptr;
  // The grid the next search works on.
  TAdvStringGrid* SearchGrid = nullptr;
  // The last found cell; (-1, -1) starts from the beginning.
  TPoint LastFound{-1, -1};
  // The class page being searched in the all-classes scope (index into the
  // main window's class names).
  int ClassIndex = 0;
  bool Found = false;
  bool ReplaceAllRunning = false;
  // The button that Enter presses, and whether the caret goes after the
  // search text (opened by a typed character).
  TButton* DefaultButton = nullptr;
  bool CaretAtEnd = false;
  int ClientHeight = 160;
  // Sounds the "nothing found" signal; the Qt face installs the real beep.
  std::function<void()> Beep;

  bool Find(const std::string& notFoundText);
  void FindButtonClick();
  void NextButtonClick();
  void ReplaceButtonClick();
  void ReplaceFindButtonClick();
  void ReplaceAllClick();
  void FindParamsClick(TRadioButton* clicked);
  void FindTextBoxChange();
  void FormShow();
  void FormClose();

  // Shows the dialog modally: FormShow, the window, FormClose.
  int Execute();

 private:
  bool InScope(TPoint cell) const;
  bool SelectClass(int index);
  void SetReplaceButtons(bool enabled);
  // The grid's row and column when the search began, for the row and
  // column scopes.
  int scopeCol_ = -1;
  int scopeRow_ = -1;
  bool columnsWereDown_ = false;
  bool shortLinesWereDown_ = false;
};

// The long-lived instance (created on first use).
TSearchForm& SearchForm();

// Opens the dialog on the main window's current class grid: the replace
// form when `replace`, and with `typed` (when not empty) as the search text
// with the caret after it.
void OpenSearchFromMainWindow(TMainForm& form, bool replace, const std::string& typed);
// Opens the dialog on a dictionary's grid, without the choice of scope; a
// replacement marks the regatta changed (when one is given).
void OpenSearchInGrid(TMainForm* regatta, TAdvStringGrid& grid, bool replace);
