#pragma once
// What the fuzz targets share: one private scratch folder for the run, the
// program folder pointed at it, and a file written there from the input.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/constants.h"
#include "core/file_write.h"
#include "core/program_folders.h"
#include "document/document_globals.h"
#include "document/regatta_file_state.h"

class FuzzScratch {
 public:
  FuzzScratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tiller_fuzz_XXXXXX").string();
    if (::mkdtemp(pattern.data())) root_ = pattern;
    MainPath = root_ + "/";
    UserProgramPath = root_ + "/";
    SetupFileName = root_ + "/TillerScores.ini";
  }
  ~FuzzScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  std::string Path(const std::string& name) const { return root_ + "/" + name; }
  // The input as the file `name`; its path.
  std::string Write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
    // A plain write: the safe write's flush to disk would be most of a run.
    const std::string path = Path(name);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    return path;
  }

 private:
  std::string root_;
};

inline std::string Bytes(const std::string& path) {
  std::string bytes;
  ReadFileBytes(path, bytes, std::size_t{1} << 28);
  return bytes;
}

// Stops the run with a finding the fuzzer keeps.
inline void Require(bool condition) {
  if (!condition) __builtin_trap();
}
