#pragma once
// Saving the current class's fleets as a named variant, the variant name's
// dialog, and the commands around the saved variants.
#include <string>

#include "platform/controls.h"

class TMainForm;

// The dialog that asks for a new variant's name: one line, never blank,
// the characters that separate variants in a race's list removed as typed.
class TFleetVariantNameForm : public TForm {
 public:
  TFleetVariantNameForm();
  TLabel* Text;
  TEdit* EditText;
  TButton* YesButton;
  TButton* CancelButton;
};

// "В классе "…" нет флотов." as a warning.
void SayNoFleets(const std::string& className);

// Saves the current class's fleet column as a variant under a name the
// scorer gives, refusing a name a held race uses; true when saved.
bool SaveFleets(TMainForm& form);
// The submenu's own item and the "saved distributions" command: both warn
// when the class has no fleets; the latter shows the variants window.
void FleetsSelectMenuClick(TMainForm& form);
void FleetsGridShowClick(TMainForm& form);
