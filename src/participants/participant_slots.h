#pragma once
// The class and participant commands that grid events, popups and tool
// buttons lead to; the class, sailor and yacht dialogs fill them.
#include "document/grid_commands.h"

inline constexpr GridCommandSlot ClassAddSlot{"ClassAdd"};
inline constexpr GridCommandSlot ClassEditSlot{"ClassEdit"};
inline constexpr GridCommandSlot ClassDelSlot{"ClassDel"};
inline constexpr GridCommandSlot SailorAddSlot{"SailorAdd"};
inline constexpr GridCommandSlot SailorEditSlot{"SailorEdit"};
inline constexpr GridCommandSlot SailorDelSlot{"SailorDel"};
inline constexpr GridCommandSlot SailorCopySlot{"SailorCopy"};
inline constexpr GridCommandSlot YachtEditSlot{"YachtEdit"};
inline constexpr GridCommandSlot SailorImportSlot{"SailorImport"};
