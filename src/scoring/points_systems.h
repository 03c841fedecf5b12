#pragma once
// The points systems: which of the five systems a cruising group is scored
// by (its code in the class list, or the regatta default when the cell is
// blank), and the digits of the points texts of a sport run.
#include <string>

class TMainForm;

// Digits of every points text of a sport run, for the number formatter: the
// regatta's own setting when it is not 0, else the one the points system
// prints best with (whole places of the linear systems, up to two decimals
// of the others).
int SportPointsPrecision(const TMainForm& form);
