#pragma once
// The yacht dictionary window: edits, sorts and saves the dictionary, and in
// select mode lets the yacht dialog pick a yacht.
#include <memory>

#include "core/presenter.h"

#include "dictionaries/yacht_dictionary.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/menus.h"
#include "platform/status_bar.h"

class TMainForm;

class TDicYachtForm : public TForm {
 public:
  // Builds the window and loads the dictionary (the standard file when no
  // name is given).
  explicit TDicYachtForm(const std::string& fileName = {});
  ~TDicYachtForm() override;

  TButton* AcceptButton;
  TButton* RegImportButton;
  TButton* LoadORC;
  TButton* LoadRsButton;
  TButton* LoadTotdButton;
  TButton* SaveButton;
  TButton* CancelButton;
  TCheckBox* Select;
  TAdvStringGrid* YachtsGrid;
  TStatusBar* StatusBar;
  std::unique_ptr<TMenuItem> YachtsGridMenu;
  TMenuItem* YachtsGridInsertRow;
  TMenuItem* YachtsGridDeleteRow;
  std::unique_ptr<TYachtDictionary> Dic;
  // The regatta whose participants "load" merges in and whose kind the
  // window's lists follow: the form whose dictionaries these are; none in a
  // window made on its own.
  TMainForm* Regatta = nullptr;

  // Made ready for a showing: in select mode the yacht of the exchange
  // edits (or the first one) is current and highlighted; in edit mode the
  // window opens at 95% of the main window's size (given in pixels; 0
  // keeps its own size).
  void FormShow(int mainWidth = 0, int mainHeight = 0);
  bool FormCloseQuery();
  void YachtsGridKeyDown(int& key, TShiftState shift);
  void YachtsGridInsertRowClick();
  void YachtsGridDeleteRowClick();
  void YachtsGridRightClickCell(int row, int col);
  // A row dragged to another place: numbered again, the change marked.
  void YachtsGridRowMoved();
  // Merges the yachts of the open cruising regatta into the dictionary.
  void RegLoadClick();
  // Writes the certificates of a chosen rating file into the dictionary.
  void LoadORCClick();
  // Writes the RS-2000 coefficients of a chosen workbook into the
  // dictionary (its button stays hidden).
  void LoadRsButtonClick();

 private:
  void InsertRowAt(int row);
  void SelectFirstDataCell();
  bool rowHighlight_ = false;
  // While the file is read, the grid's changes are not the user's.
  bool loading_ = false;
  Connection editDone_;
};
