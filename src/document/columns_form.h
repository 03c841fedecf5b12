#pragma once
// The check-list dialog: a list of items to tick, with "select all" and
// "select none" boxes that follow the ticks of the enabled items. The
// column chooser and the sailor dictionary's load command fill it, show it
// and read it back.
#include "platform/check_list.h"
#include "platform/controls.h"

class TColumnsForm : public TForm {
 public:
  TColumnsForm();
  ~TColumnsForm() override;

  TPanel* PanelMes = nullptr;
  TLabel* MessageText = nullptr;
  TGrayCheckBox* SelectAll = nullptr;
  TGrayCheckBox* SelectNone = nullptr;
  TGroupBox* ColumnsGroupBox = nullptr;
  TCheckListBox* Columns = nullptr;
  TButton* YesButton = nullptr;
  TButton* CancelButton = nullptr;

  // Both boxes from the ticks of the enabled items: all ticked (or no
  // enabled item) checks SelectAll and clears SelectNone, none ticked the
  // other way round, a mix greys both.
  void ColumnsClickCheck();
  // Shows the dialog modally, the boxes brought up to date first.
  int ShowModal();

 private:
  void SelectAllClick();
  void SelectNoneClick();
  void CheckEnabled(bool checked);
};

// The dialog while one is alive; nullptr otherwise.
extern TColumnsForm* ColumnsForm;
