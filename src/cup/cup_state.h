#pragma once
// What the cup keeps for the open regatta between uses of its stage
// dialog and its merges: the stage file last read, whose classes and race
// names fill the dialog's lists until another file is read, whichever
// stage is open; and each stage's stored lines grouped by class, so that
// merging a stage into every class reads its stored cell once.
#include "cup/stage_file.h"
#include "cup/stage_lines.h"

struct TCupState {
  StageFile StageFileRead;
  StageLinesCache StageLinesByRow;
};
