#pragma once
// Including or excluding a row of a class cup's stage table: the race
// activation leads to it, the class cup fills it.
#include "document/grid_commands.h"

inline constexpr GridCommandSlot RegataActivateSlot{"RegataActivate"};
