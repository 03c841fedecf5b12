#pragma once
// The participant commands: adding, editing, copying, deleting and moving
// participants, the country-as-name conversion and the import from another
// regatta file.
#include <string>

class TAddSailorForm;
class TComponent;
class TMainForm;
class TParticipantsRegatta;

void SailorAddExecute(TMainForm& form);
// Writes the confirmed sailor dialog into its class grid: a new participant
// for row < 0, otherwise over that data row. False, and nothing written,
// when the dialog's class has no page.
bool AddSailor(TMainForm& form, TAddSailorForm& dialog, int row);
void SailorEditExecute(TMainForm& form);
void SailorDelExecute(TMainForm& form);
void SailorCopyExecute(TMainForm& form);
// The row-move rules of the class grids.
bool ClassGridRowMove(TMainForm& form, int row);
void ClassGridRowMoved(TMainForm& form);
void CountryAsNameClick(TMainForm& form);
void CountryAsNameSet(TMainForm& form, TComponent* sender, bool force);
void ImportItemClick(TMainForm& form);

// The labels and crew titles of the sailor dialog from the current class
// grid's headers (the sex column's title from the grid when `gridSex`).
void SetSailorDialogHeaders(TMainForm& form, TAddSailorForm& dialog, bool gridSex);
// The start mark of a new entry: "?" once the class has races, else "-".
std::string StartMark(const TParticipantsRegatta& regatta);
