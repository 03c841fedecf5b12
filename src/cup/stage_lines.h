#pragma once
// A stage's stored result lines grouped by the cup class each line names,
// so that merging one class reads only that class's lines, not the whole
// stored cell of every class. The groups are made once per text of the
// cell and kept for the other classes; a cell whose text differs in any
// byte gets new groups.
#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/signal.h"

class StageLines {
 public:
  // Groups the lines of a stored cell; the index keeps its own copy of the
  // text, so the cell may change or go afterwards.
  explicit StageLines(std::string_view cell);
  StageLines(const StageLines&) = delete;
  StageLines& operator=(const StageLines&) = delete;

  // Whether the groups were made from exactly this text.
  bool IsOf(std::string_view cell) const { return text_ == cell; }
  // The lines (without their breaks) whose first field, trimmed, is
  // `trimmedClass`, in the cell's order. A line with no field delimiter
  // names no class and is in no group.
  std::vector<std::string_view> Of(std::string_view trimmedClass) const;

 private:
  struct Span {
    std::size_t from, size;
  };
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>()(text); }
  };
  std::string text_;
  std::unordered_map<std::string, std::vector<Span>, TextHash, std::equal_to<>> groups_;
};

// The groups of every stage, by its races-table row. A row's groups are
// made again whenever the row's cell no longer has the text they were made
// from (the row now holds another stage, or its results were stored again).
// Checking that reads the whole cell; while the grid that holds the cells
// is watched, a row already checked since the grid's last change is taken
// as it is, as the grid's views take it.
class StageLinesCache {
 public:
  // Watches the change signal of the grid that holds the cells (again for
  // the same grid: nothing). Every row is checked at its next use.
  void Watch(Signal<>& changes);
  const StageLines& For(int stageRow, std::string_view cell);

 private:
  struct Row {
    std::unique_ptr<StageLines> lines;
    unsigned long checkedAt = 0;  // the count of changes then
  };
  std::map<int, Row> rows_;
  const Signal<>* watched_ = nullptr;
  Connection watch_;
  unsigned long changes_ = 1;
};
