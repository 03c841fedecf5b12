#pragma once
// The dictionaries menu and tool buttons: the sailors and the yachts
// dictionaries.
#include <vector>

#include "document/grid_commands.h"
#include "platform/command_decl.h"

class TMainForm;

// The two dictionary windows, opened from the menu and the tool bar.
inline constexpr GridCommandSlot DicSailorsSlot{"DicSailors"};
inline constexpr GridCommandSlot DicYachtsSlot{"DicYachts"};

MenuDecl DictionariesMenu(TMainForm& form);
std::vector<CommandDecl> DictionaryToolButtons(TMainForm& form);
void BindDictionaryCommands(TMainForm& form);

// Asked when the program quits: each dictionary with unsaved changes is
// saved (Yes), dropped (No) or keeps the program open (Cancel, or a save
// that failed).
bool QueryUnsavedDictionaries(TMainForm& form);

// The sailors window beside the main window.
void ShowSailorDictionary(TMainForm& form);
// The yacht window beside the main window, in edit mode.
void ShowYachtDictionary(TMainForm& form);
// The yacht window in select mode for the yacht dialog, which writes its
// yacht into the exchange edits first (YachtForm().Dic->Edit(...)) and reads
// the picked row from them after true.
bool PickYachtFromDictionary(TMainForm& form);
