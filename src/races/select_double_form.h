#pragma once
// The choice among yachts with the same number: one line per candidate, and
// exactly one of them chosen before OK closes it. The yacht look-up fills
// it, shows it and reads the ticked line back (race_form_lookup.cpp).
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid_table.h"

class TSelectDoubleForm : public TForm {
 public:
  TSelectDoubleForm();
  ~TSelectDoubleForm() override;

  TLabel* HTMLStaticText1 = nullptr;
  // One line a candidate: its tick in column 0 and its text.
  TAdvStringGrid* DoubleYachts = nullptr;
  TLabel* SelectedYacht = nullptr;
  TButton* Exit = nullptr;
  TLabel* HTMLStaticText2 = nullptr;

  // A candidate's line: its label, and whether it stands in the protocol
  // already (then marked so, and drawn red).
  void AddYacht(const std::string& label, bool inProtocol);
  int Count() const;
  // The line made current and ticked before the window shows.
  void Preselect(int line);
  bool Ticked(int line) const;
  // The last ticked line; -1 when none is.
  int LastTicked() const;

  void FormActivate();
  void CheckParams();
  void DoubleYachtsClick(int line);
  void DoubleYachtsKeyUp(int& key);
  void ExitClick();

 private:
  std::vector<std::string> texts_;  // the lines' texts with their mark
  std::vector<bool> inProtocol_;
};
