// Comparing participant entries under the regatta's current settings.
#include "document/main_form.h"
#include "document/yacht.h"

bool TMainForm::yachtsequal(const clYacht* a, clYacht b) {
  return a && IsSameYacht(*a, b, BowNumbers->Checked(), IsOffshore(), false);
}

int TMainForm::findyacht(const TYachtList& list, clYacht entry) {
  return IndexOfYacht(entry, list, BowNumbers->Checked(), IsOffshore(), false);
}
