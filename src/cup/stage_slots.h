#pragma once
// The stage commands of a class cup's races table (its stages are other
// regattas): adding and editing a stage, declared with the races-table slots
// the races menu hands over to them; the class cup fills them.
#include "races/race_slots.h"
