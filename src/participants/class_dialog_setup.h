#pragma once
// What the class commands share in setting up and reading the class dialog.
#include <string>
#include <vector>

#include "document/class_row_cells.h"
#include "participants/class_form.h"

class TAdvStringGrid;

// The class dialog's kind for the regatta's kind.
TClassKind KindOf(bool offshore, bool cup);
// The distinct non-blank start groups of the class list, trimmed.
std::vector<std::string> StartGroups(const TAdvStringGrid& classList);
// The fleets cell the dialog describes.
TFleetsCell DialogFleets(const TAddClassForm& dialog);
// Shows the filled dialog; true when the user confirmed it with a name the
// dialog accepts, checked again here whoever pressed the button.
bool RunClassDialog(TAddClassForm& dialog);
