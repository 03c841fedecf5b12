#pragma once
// A scratch folder that is also the program folder: it sets MainPath and
// clears the paths of the open regatta, the recovery copy and the settings
// file, and gives them all back as they were when it goes. Other path
// globals a fixture changes are handed to Keep().
#include <string>
#include <utility>
#include <vector>

#include "core/program_folders.h"
#include "document/regatta_file_state.h"
#include "scratch_folder.h"

class ScratchProgramFolder : public ScratchFolder {
 public:
  ScratchProgramFolder() {
    Keep(MainPath);
    Keep(RegattaFileName);
    Keep(TempFileName);
    Keep(SetupFileName);
    MainPath = Path("");
  }
  ~ScratchProgramFolder() {
    for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) *it->first = it->second;
  }

  // Remembers a path global as it is now and clears it; it is given back
  // when the folder goes.
  void Keep(std::string& global) {
    kept_.emplace_back(&global, global);
    global.clear();
  }

 private:
  std::vector<std::pair<std::string*, std::string>> kept_;
};
