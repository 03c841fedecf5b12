#include "races/protocol_lines.h"

#include <algorithm>

#include "races/protocol_cache_memory.h"

#include "core/cell_marks.h"
#include "core/cp1251.h"
#include "core/races_columns.h"
#include "document/race_columns.h"
#include "platform/grid_table.h"
#include "races/race_processing_state.h"
#include "races/races_regatta.h"

namespace {

// The races table's columns follow the regatta kind: read at each use.
std::array<int, kProtocolCount> ProtocolColumns() { return {COL_ZONE, COL_START, COL_FINISH, COL_UMPAIR}; }

std::string_view TrimmedHead(std::string_view line) {
  std::string_view text = line.substr(0, line.find(PARDELIMITER[0]));
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

std::size_t peakBytes = 0;

// Calls `take` with every piece of `text` between line breaks, the last one
// too, even when empty.
template <typename Take>
void ForEachLine(std::string_view text, Take&& take) {
  size_t begin = 0;
  while (begin <= text.size()) {
    size_t end = text.find(WRAPDELIMITER[0], begin);
    if (end == std::string_view::npos) end = text.size();
    take(text.substr(begin, end - begin), begin, end);
    begin = end + 1;
  }
}

void ClassKeyInto(std::string_view name, std::string& key) {
  key.assign(name);
  for (char& c : key) c = Cp1251Upper(c);
}

}  // namespace

RaceProtocolLines::RaceProtocolLines(const TAdvStringGrid& races, int row) {
  const std::array<int, kProtocolCount> columns = ProtocolColumns();
  for (int i = 0; i < kProtocolCount; ++i) {
    cells_[i] = std::string(races.CellView(columns[i], row));
    // Line breaks come a few dozen characters apart: found by find (a
    // library search) rather than tested character by character.
    const std::string_view all = cells_[i];
    size_t count = 1;
    for (size_t at = all.find(WRAPDELIMITER[0]); at != std::string_view::npos; at = all.find(WRAPDELIMITER[0], at + 1))
      ++count;
    lineCount_[i] = count;
  }
}

const ProtocolLineViews& RaceProtocolLines::AllLines(int index) const {
  if (!split_) {
    for (int i = 0; i < kProtocolCount; ++i) {
      lines_[i].reserve(lineCount_[i]);
      ForEachLine(cells_[i], [&](std::string_view line, size_t, size_t) { lines_[i].push_back(line); });
    }
    split_ = true;
  }
  return lines_[index];
}

const ProtocolLineViews& RaceProtocolLines::ClassLines(int index, std::string_view className) const {
  if (!grouped_) {
    // A protocol lists a class's boats together: each run of lines whose
    // class field reads the same joins its class's lines at once. The runs
    // are found first and counted, so that each class's lines are split
    // into room made once.
    struct Run {
      ClassGroup* group;
      int protocol;
      size_t begin, end;  // the run's text, from its first line to the end of its last
    };
    std::vector<Run> runs;
    std::string key;
    for (int i = 0; i < kProtocolCount; ++i) {
      std::string_view head;
      const size_t first = runs.size();  // runs before it are other protocols'
      ForEachLine(cells_[i], [&](std::string_view line, size_t begin, size_t end) {
        const std::string_view lineHead = TrimmedHead(line);
        if (runs.size() > first && lineHead == head) {
          Run& open = runs.back();
          open.end = end;
          ++open.group->count[i];
          return;
        }
        head = lineHead;
        ClassKeyInto(head, key);
        ClassGroup& group = byClass_[key];
        ++group.count[i];
        runs.push_back({&group, i, begin, end});
      });
    }
    for (auto& [name, group] : byClass_)
      for (int i = 0; i < kProtocolCount; ++i) group.lines[i].reserve(group.count[i]);
    for (const Run& run : runs) {
      ProtocolLineViews& bucket = run.group->lines[run.protocol];
      const std::string_view text = std::string_view(cells_[run.protocol]).substr(run.begin, run.end - run.begin);
      ForEachLine(text, [&](std::string_view line, size_t, size_t) { bucket.push_back(line); });
    }
    grouped_ = true;
  }
  static const ProtocolLineViews none;
  std::string key;
  ClassKeyInto(className, key);
  const auto found = byClass_.find(key);
  return found == byClass_.end() ? none : found->second.lines[index];
}

std::size_t RaceProtocolLines::Bytes() const {
  std::size_t bytes = sizeof *this;
  for (int i = 0; i < kProtocolCount; ++i)
    bytes += cells_[i].size() + 1 + lineCount_[i] * sizeof(std::string_view);
  return bytes;
}

ProtocolLinesCache::ProtocolLinesCache(TAdvStringGrid& races)
    : races_(races), changed_(races.OnModelChanged.Connect([this] { stale_ = true; })) {}

std::shared_ptr<const RaceProtocolLines> ProtocolLinesCache::Race(int row) {
  // A race being processed keeps its lines through its own pointer.
  if (stale_) {
    byRow_.clear();
    bytes_ = 0;
  }
  stale_ = false;
  auto& entry = byRow_[row];
  if (!entry) {
    entry = std::make_shared<const RaceProtocolLines>(races_, row);
    bytes_ += entry->Bytes();
    peakBytes = std::max(peakBytes, bytes_);
  }
  return entry;
}

std::shared_ptr<const RaceProtocolLines> SplitRaceProtocols(TMainForm& form, int row) {
  const TRacesRegatta regatta(form);
  if (ProtocolLinesCache* cache = regatta.Processing().Protocols.get()) return cache->Race(row);
  return std::make_shared<const RaceProtocolLines>(*regatta.RacesGrid(), row);
}

ProtocolRunScope::ProtocolRunScope(TMainForm& form) : form_(form) {
  const TRacesRegatta regatta(form);
  TRaceProcessingState& state = regatta.Processing();
  if (state.Protocols || !regatta.RacesGrid()) return;
  state.Protocols = std::make_unique<ProtocolLinesCache>(*regatta.RacesGrid());
  owner_ = true;
}

ProtocolRunScope::~ProtocolRunScope() {
  if (!owner_) return;
  TRaceProcessingState& state = TRacesRegatta(form_).Processing();
  state.Protocols.reset();
  state.SharedKeysTold.clear();
}

std::size_t ProtocolCachePeakBytes() { return peakBytes; }
