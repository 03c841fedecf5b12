#pragma once
// The row commands and keys of the participant dialogs' crew grids: rows
// inserted, repeated and deleted, a row added below the last one.
class TAdvStringGrid;

// An empty row at the current row, which it becomes.
void InsertCrewRow(TAdvStringGrid& grid);
// A copy of the current row below it, which becomes current.
void CopyCrewRow(TAdvStringGrid& grid);
// The current row emptied, and removed unless it is the only data row.
void DeleteCrewRow(TAdvStringGrid& grid);
// Escape is swallowed, Down on the last row adds a row, Ctrl+Insert and
// Ctrl+Delete insert and delete a row; other keys pass. True when the crew
// changed (a row repeated or deleted), so the dialog checks it again.
bool CrewGridKey(TAdvStringGrid& grid, int& key, int shift);
