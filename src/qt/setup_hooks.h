#pragma once
// The settings dialog's font and colour choosers, as the system's own
// dialogs.
class TSetupForm;

// Gives the look buttons of `form` their font and colour dialogs, opened
// over whichever window is modal at the time.
void InstallSetupChoosers(TSetupForm& form);
