#pragma once
// The added-regatta dialog: before the data of another regatta file are
// added to the open one, it asks for texts to put before and after the name
// of every added race, so that the added races get names of their own.
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid_types.h"

class TAddRegattaForm : public TForm {
 public:
  TAddRegattaForm();

  TLabel* WarningText = nullptr;
  TEdit* Prefix = nullptr;
  TEdit* Suffix = nullptr;
  TButton* Append = nullptr;  // "Добавить данные", result OK
  TButton* Exit = nullptr;    // "Отмена", result Cancel

  // Enter alone is consumed (key set to 0); Ctrl+Enter closes the dialog
  // with OK while Append is enabled.
  void FormKeyDown(int& key, TShiftState shift);
};
