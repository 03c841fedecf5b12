#pragma once
// The copy dialog: the class the chosen participants are copied into, and
// whether their races or only their totals go with them.
#include "platform/controls.h"
#include "platform/form.h"

class TCopyForm : public TForm {
 public:
  TCopyForm();
  TLabel* CopyLabel = nullptr;
  TComboBox* CopyClass = nullptr;
  TGroupBox* RadioGroup1 = nullptr;
  TCheckBox* CopyRaces = nullptr;
  TCheckBox* CopyResults = nullptr;
  TLabel* LabelCircle = nullptr;
  TButton* CopyButton = nullptr;
  TButton* CancelButton = nullptr;

  void CopyClassChange();
  void CopyRacesClick();
  void CopyResultsClick();
};
