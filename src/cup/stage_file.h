#pragma once
// A stage file: another regatta file whose results a cup stage takes. It is
// read whole and checked as the regatta reader checks a file it opens
// (size, binary bytes, a cut end, tables beyond any real regatta) before
// anything is taken from it; nothing is written back.
#include <string>
#include <string_view>
#include <vector>

#include "document/regatta_file_keys.h"

// One class table of the stage file: the race-name header row and the
// participant rows, each split into its cells (line breaks restored).
struct StageFileSection {
  std::string name;
  int colCount = 0;  // "ColCount", 0 when missing
  std::vector<std::string> raceHeader;
  std::vector<std::vector<std::string>> rows;

  // The cell of a row; a negative column counts from colCount. Empty
  // outside the row.
  std::string Cell(size_t row, int col) const;
};

struct StageFile {
  std::string path;
  std::string regattaName;  // first line of "RegName"
  std::string startDate;    // "RegBegDat"
  bool offshore = false, sport = false, rotation = false;
  FileVersion version;
  std::vector<std::string> classes;  // class names, in file order
  std::vector<std::string> races;    // names of the held races
  std::vector<StageFileSection> sections;

  const StageFileSection* Section(std::string_view name) const;
};

// The path of a stage file named in a stage row: a bare name lies in the
// program folder (ending with a separator), anything else is taken as is.
std::string StageFilePath(const std::string& fileCell, const std::string& programFolder);

// Reads the stage file at `path` into `file`. Returns the empty text on
// success; otherwise the message for the user (mini-HTML, the path
// escaped), and `file` is left as it was.
std::string ReadStageFile(const std::string& path, StageFile& file);
