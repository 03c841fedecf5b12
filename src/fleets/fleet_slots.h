#pragma once
// The command that shows the saved fleet variants: the dictionaries menu
// leads to it, the rotation commands fill it in.
#include "document/grid_commands.h"

inline constexpr GridCommandSlot FleetsWindowSlot{"Fleets"};
