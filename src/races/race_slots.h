#pragma once
// The races-table commands that grid events, popups and tool buttons lead
// to. The race dialog fills the add, insert and edit slots; the scoring
// commands fill the delete and activation slots.
#include "document/grid_commands.h"

inline constexpr GridCommandSlot RaceAddSlot{"RaceAdd"};
inline constexpr GridCommandSlot RaceInsertSlot{"RaceInsert"};
inline constexpr GridCommandSlot RaceEditSlot{"RaceEdit"};
inline constexpr GridCommandSlot RaceDelSlot{"RaceDel"};
inline constexpr GridCommandSlot RaceActivateSlot{"RaceActivate"};

// In a class cup the races table holds stages: the races menu hands its add,
// insert and edit entries to the cup's stage commands, which fill these.
inline constexpr GridCommandSlot RegataAddSlot{"RegataAdd"};
inline constexpr GridCommandSlot RegataEditSlot{"RegataEdit"};
