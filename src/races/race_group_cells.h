#pragma once
// The series column of the races table shows neighbouring equal series as
// one merged cell. Row edits split the merge first and merge again after.
class TMainForm;

// Sport regattas only: splits the merged series cells and, with `merge`,
// merges equal neighbours again.
void MergeRaceGroupCells(bool merge);
