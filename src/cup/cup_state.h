#pragma once
// What the cup keeps for the open regatta between uses of its stage
// dialog and its merges: the stage file last read, whose classes and race
// names fill the dialog's lists until another file is read, whichever
// stage is open; each stage's stored lines grouped by class, so that
// merging a stage into every class reads its stored cell once; and each
// class's folded participant keys, so that merging its next stage folds
// only the keys of rows that changed since.
#include <map>
#include <string>

#include "cup/merge_keys.h"
#include "cup/stage_file.h"
#include "cup/stage_lines.h"

struct TCupState {
  StageFile StageFileRead;
  StageLinesCache StageLinesByRow;
  std::map<std::string, MergeKeys, std::less<>> MergeKeysByClass;
};
