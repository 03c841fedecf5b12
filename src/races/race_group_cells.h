#pragma once
// The series column of the races table shows neighbouring equal series as
// one merged cell. Row edits split the merge first and merge again after.
class TAdvStringGrid;

// Only a sport regatta's races table has the series column: for it, splits
// the merged series cells and, with `merge`, merges equal neighbours again;
// any other table is left alone.
void MergeRaceGroupCells(TAdvStringGrid& races, bool sportRegatta, bool merge);
