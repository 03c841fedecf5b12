#pragma once
// A cup stage as a row of the races table: its name, date, file, type,
// note, the "never discarded" mark, the class mapping cell and the stored
// results cell, which is the only copy of the stage's results in the cup.
#include <string>
#include <string_view>
#include <vector>

class TCupRegatta;

// The thirteen fields of a stored result line, in order: cup class, sail,
// helmsman or yacht, place, cup points, birth year, rank, sex, crew, coach,
// town, team, points in the stage.
inline constexpr int kStageResultFields = 13;

// The stage as the stage dialog gives it.
struct StageRowInput {
  std::string name, date, note, file, type;
  bool neverDiscarded = false;
  // One row a cup class: its eight mapping cells in column order.
  std::vector<std::vector<std::string>> classRows;
  // One row a result: the cells of the result columns (field 1 first).
  std::vector<std::vector<std::string>> results;
};

// The stored results: "(Есть)" or "(Нет)", " ", a line break, then one line
// a non-blank result, its cells trimmed and each followed by the field
// separator, a line break inside a cell stored as "|".
std::string StageProtocolText(const std::vector<std::vector<std::string>>& results);
// The result rows of a stored results cell, each with at most `columns`
// cells (field 1 first); markers and blank lines are skipped and "|" is a
// line break again.
std::vector<std::vector<std::string>> ReadStageProtocol(std::string_view cell, size_t columns = kStageResultFields);

// The class mapping cell: the used classes and their entries.
std::string StageClassesCell(const std::vector<std::vector<std::string>>& classRows);

// Writes the stage into races-table row `row` (a negative row:
// the first row without a name, or a new last row); a new row or one with a
// blank state is not in the results. Returns the row written.
int WriteStageRow(const TCupRegatta& regatta, int row, const StageRowInput& input);
