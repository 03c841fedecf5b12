#pragma once
// What the class commands share in setting up and reading the class dialog.
#include <string>
#include <vector>

#include "document/class_row_cells.h"
#include "participants/class_form.h"

class TMainForm;

TClassKind KindOf(const TMainForm& form);
// The distinct non-blank start groups of the class list, trimmed.
std::vector<std::string> StartGroups(TMainForm& form);
// The fleets cell the dialog describes.
TFleetsCell DialogFleets(const TAddClassForm& dialog);
// Shows the filled dialog; true when the user confirmed it with a name the
// dialog accepts, checked again here whoever pressed the button.
bool RunClassDialog(TAddClassForm& dialog);
