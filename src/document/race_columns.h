#pragma once
// The columns of the races table for each regatta kind: which columns the
// kind has, where, their captions, and the keys under which the regatta file
// stores them.
#include <string>

class TAdvStringGrid;

// Regatta kinds as TMainForm::RegTypeSet numbers them.
constexpr int REGATTA_KIND_SPORT = 1;
constexpr int REGATTA_KIND_OFFSHORE = 2;
constexpr int REGATTA_KIND_KUBOK = 3;

// Assigns the races-table column variables for the kind (those the kind
// lacks become RACE_COL_NONE), sets the table's column count, one fixed row,
// the fixed columns and the captions of row 0. Any other kind is taken as
// sport.
void LayoutRacesGridColumns(TAdvStringGrid& grid, int kind);

// The file key of races-table column `col` under the current layout:
// "RaceCol_Button" ... in a sport regatta ("RaceCol_" + (col - 1) for a
// column the table does not name), "RaceCol_" + col in the other kinds.
std::string RaceColumnFileKey(int kind, int col);

// The column a stored key goes to in a table of that kind, whatever the
// kind of the regatta open now. A sport regatta names its columns, but
// older sport files numbered them before two columns were added (1 to 4 move
// up by one, 5 and beyond by two). -1 for a key that names no column.
int RaceColumnOfFileKey(int kind, const std::string& key);
// The index the column of that variable (COL_RACENAME, ...) has in a table
// of that kind; -1 when the kind has no such column.
int RaceColumnInKind(const int& variable, int kind);
