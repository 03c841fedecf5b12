#pragma once
// Scratch folders for tests that touch files. Nothing a test writes may land
// beside the sources or the build, nor survive the test.
//
// ScratchFolder makes a fresh folder of its own under the system's temporary
// folder (a unique name, so parametrised tests and parallel runs never share
// one) and removes it with everything inside when it goes.
// ScratchProgramFolder (scratch_program_folder.h) also makes it the program
// folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/cp1251.h"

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
