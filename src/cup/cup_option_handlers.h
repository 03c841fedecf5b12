#pragma once
// What the cup's own options do when the scorer changes them: re-casing the
// helmsmen's names in every cup class, and the warning that an identity
// rule takes effect only when each stage is loaded again.

class TMainForm;

void KubokNamesUpperClick(TMainForm& form);
void KubokRecalcPlacesClick(TMainForm& form);
// Puts both handlers on the cup's option controls of this form.
void BindCupOptionHandlers(TMainForm& form);
