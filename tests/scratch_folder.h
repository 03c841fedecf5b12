#pragma once
// Scratch folders for tests that touch files. Nothing a test writes may land
// beside the sources or the build, nor survive the test.
//
// ScratchFolder makes a fresh folder of its own under the system's temporary
// folder (a unique name, so parametrised tests and parallel runs never share
// one) and removes it with everything inside when it goes.
//
// ScratchProgramFolder also makes that folder the program folder: it sets
// MainPath and clears the paths of the open regatta, the recovery copy and
// the settings file, and gives them all back as they were when it goes.
// Other path globals a fixture changes are handed to Keep().
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/cp1251.h"
#include "core/program_folders.h"
#include "document/regatta_file_state.h"

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tiller_test_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      ADD_FAILURE() << "no scratch folder could be made from " << pattern;
      return;
    }
    root_ = pattern;
  }
  ~ScratchFolder() {
    if (root_.empty()) return;
    std::error_code ignored;
    // A test may have taken its rights away to see a write fail.
    for (auto it = std::filesystem::recursive_directory_iterator(root_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored))
      std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
    std::filesystem::permissions(root_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(root_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  // A cp1251 path inside the folder ("" names the folder itself, with a
  // trailing separator).
  std::string Path(const std::string& name) const { return Utf8ToCp1251(root_.string()) + "/" + name; }

 private:
  std::filesystem::path root_;
};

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
