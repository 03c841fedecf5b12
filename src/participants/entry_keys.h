#pragma once
// The key that opens a participant's lines in the stored race protocols,
// and carrying a changed key into the protocols and the saved fleet
// variants, so a participant's results follow a new sail number or country.
#include <string>

class TAdvStringGrid;
class TMainForm;

// The key of a row of the current class grid: sport regattas put the class
// name first; with bow numbers the bow number stands after country and sail.
std::string ProtocolEntryKey(TMainForm& form, int row);
std::string ComposeEntryKey(bool cruising, bool bowNumbers, const std::string& className, const std::string& country,
                            const std::string& sail, const std::string& bow);

// Every protocol line of every race that starts with oldKey starts with
// newKey instead (zone, start, finish and protest protocols).
void RewriteProtocolKeys(TMainForm& form, const std::string& oldKey, const std::string& newKey);

// What a participant row was before it is rewritten, and what follows from
// the rewrite: the new key in the protocols, the fleet variants kept matching.
struct TEntryBefore {
  std::string Key, Country, Sail, Fio;
};
TEntryBefore EntryBefore(TMainForm& form, int row);
// Carries the rewrite of the row (of the current class grid) into the
// protocols and fleet variants; true when the key changed.
bool CarryEntryChange(TMainForm& form, int row, const TEntryBefore& before);
// After a row is written: the class grid sorted again by its sort column
// when the settings ask for it (else its sort forgotten) and renumbered.
void ResortClassGrid(TAdvStringGrid& grid);
