#pragma once
// The sailors dictionary window: edits, sorts, searches and saves the
// dictionary, and merges the sailors of the open regatta into it.
#include <functional>
#include <memory>

#include "core/presenter.h"
#include "dictionaries/sailor_dictionary.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menus.h"
#include "platform/status_bar.h"

class TMainForm;

// The find and replace dialog over a grid, which lives above this folder:
// the shell installs it. It is given the window's regatta, which a
// replacement marks changed. Unset, the find and replace buttons do nothing.
std::function<void(TMainForm* regatta, TAdvStringGrid& grid, bool replace)>& DictionarySearchHook();

class TDicSailorsForm : public TForm {
 public:
  // Builds the window and loads the dictionary (the standard file when no
  // name is given).
  explicit TDicSailorsForm(const std::string& fileName = {});
  ~TDicSailorsForm() override;

  TButton* RegLoadButton;
  TButton* LoadButton;
  TButton* FindButton;
  TButton* ReplaceButton;
  TButton* SaveButton;
  TButton* CancelButton;
  TAdvStringGrid* SailorsGrid;
  TStatusBar* HTMLStatusBar1;
  std::unique_ptr<TMenuItem> SailorsGridMenu;
  TMenuItem* SailorsGridInsertRow;
  TMenuItem* SailorsGridDeleteRow;
  std::unique_ptr<TSailorDictionary> Dic;
  // The regatta whose participants "load" merges in and whose kind the
  // window's lists follow: the form whose dictionaries these are; none in a
  // window made on its own.
  TMainForm* Regatta = nullptr;
  // That regatta's "international" box: the rank list is offered in its
  // national form unless it is ticked; none in a window made on its own.
  const TCheckBox* International = nullptr;

  // Reads the file again (the standard one when no name is given).
  void CreateSailorsDic(const std::string& fileName = {});
  bool FormCloseQuery();
  // `fromGrid` is false for a key of a drop-down editor, where Down never
  // appends a row.
  void SailorsGridKeyDown(int& key, TShiftState shift, bool fromGrid = true);
  void SailorsGridClickCell(int row, int col);
  // Turns the row's update lock over ("1" locked, "0" open). Ctrl+L does it
  // for the current row from the keyboard.
  void ToggleLock(int row);
  void SailorsGridRightClickCell(int row, int col);
  void SailorsGridInsertRowClick();
  void SailorsGridDeleteRowClick();
  void RegLoadButtonClick();
  // Whether the grid is in row-selection mode (a fixed cell was clicked).
  bool RowSelectMode() const { return rowSelect_; }

 private:
  void InsertRowAt(int row);
  void DeleteCurrentRow();
  void SelectFirstDataCell();
  TSortStyle SortStyle(int col) const;
  int CompareRows(int col, int row1, int row2) const;
  // The row from `col` on as one key in CompareRows' order.
  std::string RowSortKey(int col, int row) const;
  bool rowSelect_ = false;
  // While the file is read, the grid's changes are not the user's.
  bool loading_ = false;
  Connection gridChanged_;
};
