#pragma once
// The series column of the races table shows neighbouring equal series as
// one merged cell. Row edits split the merge first and merge again after.
class TMainForm;

// Sport regattas only: splits the merged series cells of the form's races
// table and, with `merge`, merges equal neighbours again.
void MergeRaceGroupCells(TMainForm& form, bool merge);
