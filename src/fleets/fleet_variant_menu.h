#pragma once
// The submenu that lists the saved fleet variants as radio items and applies
// the one chosen to the current class.
class TMainForm;
class TMenuItem;

// Lists every variant of the store in the form's FleetsSelectMenu, in column
// order, the one in use ticked; spare items are hidden.
void CreateFleetsSelectMenu(TMainForm& form);
// Applies the item's variant to the current class, marks the regatta
// changed and writes the recovery copy.
void SelectFleetVariant(TMainForm& form, const TMenuItem& item);
