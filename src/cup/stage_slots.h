#pragma once
// The stage commands of a class cup's races table (its stages are other
// regattas): adding and editing a stage; the class cup fills them.
#include "document/grid_commands.h"

inline constexpr GridCommandSlot RegataAddSlot{"RegataAdd"};
inline constexpr GridCommandSlot RegataEditSlot{"RegataEdit"};
