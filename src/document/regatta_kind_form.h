#pragma once
// The question asked when a new regatta is created: by which rules the
// regatta is run. It has no cancel: a new regatta always gets a kind.
#include "platform/controls.h"

class TRegTypeForm : public TForm {
 public:
  TRegTypeForm();

  TLabel* Question;
  TButton* Sport;
  TButton* Offshore;
  TButton* Kubok;

  // The kind of the button pressed: 1 sport yachts, 2 cruising yachts,
  // 3 class cup; 0 while none was pressed.
  int Chosen = 0;

  void SportClick() { Choose(1); }
  void OffshoreClick() { Choose(2); }
  void KubokClick() { Choose(3); }

 private:
  void Choose(int kind);
};

// Shows the dialog and returns the regatta kind (1, 2 or 3). A dialog closed
// without a button press gives the sport kind: its modal result would read
// as Cancel (2), which is the cruising button's result.
int AskRegattaKind();
