#pragma once
// Adding, inserting and editing a race through the race dialog.
class TMainForm;
class TRaceForm;
struct TRaceRowInput;
struct TRaceFormContext;

// Registers the add, insert and edit commands in their races slots.
void BindRaceCommands(TMainForm& form);

// A new race after the last one; save-and-continue rewrites the row it wrote.
void RaceAddExecute(TMainForm& form);
// A new race before the current row of the races table.
void RaceInsertExecute(TMainForm& form);
// The race of the current row; a held race leaves the results while it is
// rewritten and comes back into them.
void RaceEditExecute(TMainForm& form);

// The dialog's view of the open regatta.
TRaceFormContext RaceFormContext(TMainForm& form);
// The participants part of the dialog, for a new race (row -1) or a row.
void FillRaceParticipants(TMainForm& form, TRaceForm& dialog, int raceRow);

// What the dialog holds, as the race row writer takes it.
TRaceRowInput ReadRaceDialog(const TRaceForm& dialog);
