#include "cup/stage_lines.h"

#include "core/cell_marks.h"
#include "core/text.h"

StageLines::StageLines(std::string_view cell) : text_(cell) {
  const std::string_view text = text_;
  // Lines of one class stand together: the group of the line before is
  // tried first, without hashing its name again.
  std::string_view lastName;
  std::vector<Span>* last = nullptr;
  for (size_t from = 0; from < text.size();) {
    size_t end = text.find(WRAPDELIMITER[0], from);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(from, end - from);
    const size_t firstEnd = line.find(PARDELIMITER[0]);
    if (firstEnd != std::string_view::npos) {
      const std::string_view name = TrimmedView(line.substr(0, firstEnd));
      if (!last || name != lastName) {
        auto found = groups_.find(name);
        if (found == groups_.end()) found = groups_.emplace(std::string(name), std::vector<Span>()).first;
        last = &found->second;
        lastName = name;
      }
      last->push_back({from, line.size()});
    }
    from = end + 1;
  }
}

std::vector<std::string_view> StageLines::Of(std::string_view trimmedClass) const {
  std::vector<std::string_view> lines;
  const auto found = groups_.find(trimmedClass);
  if (found == groups_.end()) return lines;
  lines.reserve(found->second.size());
  const std::string_view text = text_;
  for (const Span& span : found->second) lines.push_back(text.substr(span.from, span.size));
  return lines;
}

void StageLinesCache::Watch(Signal<>& changes) {
  if (&changes == watched_ && watch_.Connected()) return;
  watched_ = &changes;
  watch_ = changes.Connect([this] { ++changes_; });
  ++changes_;
}

const StageLines& StageLinesCache::For(int stageRow, std::string_view cell) {
  Row& row = rows_[stageRow];
  // Unwatched, or after a change of the grid, the whole text is compared: a
  // cell rewritten in place keeps its size and may keep its storage, and
  // stale groups would merge lines that are no longer there.
  const bool unchanged = watch_.Connected() && row.checkedAt == changes_;
  if (!row.lines || (!unchanged && !row.lines->IsOf(cell))) row.lines = std::make_unique<StageLines>(cell);
  row.checkedAt = changes_;
  return *row.lines;
}
