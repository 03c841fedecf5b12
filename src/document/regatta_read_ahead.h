#pragma once
// A regatta file read ahead of the document: checked whole, its class
// tables split into rows and its races' cells converted, before anything
// of the open regatta is touched. The document then takes what was read.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cell_row.h"

class IniText;
class IniView;

// A class section read ahead of the document: planned from its keys,
// then its rows checked and its participant rows split, on all cores. The
// document is touched only once every class has been read so.
struct StagedClass {
  std::string name;
  // The class's line of the class list (its value), in the file's bytes.
  std::string_view listLine;
  const std::vector<std::string_view>* lines = nullptr;
  // Another entry of the class list names the same section: it was read
  // for the first, and the loader skips the class as already there.
  bool repeated = false;
  // Set when the section cannot be loaded whatever its rows hold.
  std::string defect;
  // Set when the table as a whole is beyond the limits; its rows are then
  // checked but not split, so a table made to exhaust the memory is never
  // built.
  std::string tableDefect;
  long long colCount = 0, width = 0;
  // The participant rows in file order, each split to the columns the grid
  // has when it is reached, with the columns of results still to respell.
  std::vector<CellRow> rows;
  std::vector<std::vector<std::uint16_t>> noted;
  // A row defect for every line of the section.
  std::vector<char> rowDefects;
};

// A named race of the file read ahead: its cells by column, as the races
// table holds them.
struct StagedRace {
  std::vector<std::pair<int, CompactText>> cells;
};

// The most classes a file may list.
int MaxFileClasses();

// The file read ahead of the document: every class section in the order
// of the class list, and the named races in the order of their sections.
struct StagedFile {
  std::vector<StagedClass> classes;
  std::vector<StagedRace> races;
};

// Why the text, which holds no NUL byte, cannot be a sound regatta file
// (a cut-off end, no parameters section, tables beyond any real regatta's
// size, a class section with fewer rows than it declares); empty when it
// can be loaded, and then `file` holds its class sections and races read.
// `top` is the file's parameters as IniView::SectionText gives them.
std::string StageRegattaFile(const IniView& ini, const IniText& top, StagedFile& file);
