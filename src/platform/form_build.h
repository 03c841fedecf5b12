#pragma once
// Small helpers for the code that builds a form control by control: the
// same few steps (a tick box with its first state, a spin box with its
// range, a choice framed with its own panel of radio buttons, a control kept
// off screen) written once.
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/grid_table.h"

// The control, kept on the form (it is stored and read) but not shown.
template <class T>
T* Hidden(T* control) {
  control->Visible = false;
  return control;
}

// A tick box added to parent, ticked or not to begin with.
TCheckBox* AddCheck(TComponent* parent, const std::string& name, const std::string& caption, bool ticked);

// A spin box added to parent, taking 0..max and holding value.
TAdvSpinEdit* AddSpin(TComponent* parent, const std::string& name, const std::string& caption, int max, int value);

// A choice: the frame that names it, then the panel its radio buttons go on
// (a radio button unticks the others of its own parent), stored in that
// order. Returns the panel; frame receives the frame.
TPanel* AddChoice(TComponent* parent, TRadioGroup*& frame, const std::string& frameName, const std::string& caption,
                  const std::string& panelName);

// Captions of the header row, from column firstCol on.
void SetHeaders(TAdvStringGrid& grid, int firstCol, const std::vector<std::string>& headers);
