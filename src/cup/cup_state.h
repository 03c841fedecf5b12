#pragma once
// What the cup keeps for the open regatta between uses of its stage
// dialog: the stage file last read. Its classes and race names fill the
// dialog's lists until another file is read, whichever stage is open.
#include "cup/stage_file.h"

struct TCupState {
  StageFile StageFileRead;
};
