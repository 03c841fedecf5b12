#include "races/protocol_lines.h"

#include <algorithm>

#include "races/protocol_cache_memory.h"

#include "core/constants.h"
#include "core/cp1251.h"
#include "document/main_form.h"
#include "document/race_columns.h"
#include "races/race_processing_state.h"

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

// A race's split protocols: the cells' text, and a view of every line twice
// (in protocol order and grouped by class).
std::size_t RaceBytes(const RaceProtocolLines& race) {
  std::size_t bytes = sizeof race;
  for (int i = 0; i < kProtocolCount; ++i) {
    const ProtocolLineViews& lines = race.AllLines(i);
    for (std::string_view line : lines) bytes += line.size() + 1;
    bytes += 2 * lines.size() * sizeof(std::string_view);
  }
  return bytes;
}

std::string ClassKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = Cp1251Upper(c);
  return key;
}

}  // namespace

RaceProtocolLines::RaceProtocolLines(const TAdvStringGrid& races, int row) {
  const std::array<int, kProtocolCount> columns = ProtocolColumns();
  for (int i = 0; i < kProtocolCount; ++i) {
    cells_[i] = std::string(races.CellView(columns[i], row));
    const std::string_view all = cells_[i];
    lines_[i].reserve(static_cast<size_t>(std::count(all.begin(), all.end(), WRAPDELIMITER[0])) + 1);
    size_t begin = 0;
    while (begin <= all.size()) {
      size_t end = all.find(WRAPDELIMITER[0], begin);
      if (end == std::string_view::npos) end = all.size();
      lines_[i].push_back(all.substr(begin, end - begin));
      begin = end + 1;
    }
  }
}

const ProtocolLineViews& RaceProtocolLines::ClassLines(int index, std::string_view className) const {
  if (!grouped_) {
    // A protocol lists a class's boats together: each run of lines whose
    // class field reads the same joins its class's lines at once.
    for (int i = 0; i < kProtocolCount; ++i) {
      const ProtocolLineViews& lines = lines_[i];
      for (size_t at = 0; at < lines.size();) {
        const std::string_view head = TrimmedHead(lines[at]);
        size_t end = at + 1;
        while (end < lines.size() && TrimmedHead(lines[end]) == head) ++end;
        ProtocolLineViews& bucket = byClass_[ClassKey(head)][i];
        bucket.insert(bucket.end(), lines.begin() + static_cast<std::ptrdiff_t>(at),
                      lines.begin() + static_cast<std::ptrdiff_t>(end));
        at = end;
      }
    }
    grouped_ = true;
  }
  static const ProtocolLineViews none;
  const auto found = byClass_.find(ClassKey(className));
  return found == byClass_.end() ? none : found->second[index];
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
    bytes_ += RaceBytes(*entry);
    peakBytes = std::max(peakBytes, bytes_);
  }
  return entry;
}

std::shared_ptr<const RaceProtocolLines> SplitRaceProtocols(TMainForm& form, int row) {
  if (ProtocolLinesCache* cache = form.RaceProcessing().Protocols.get()) return cache->Race(row);
  return std::make_shared<const RaceProtocolLines>(*form.RacesGrid, row);
}

ProtocolRunScope::ProtocolRunScope(TMainForm& form) : form_(form) {
  TRaceProcessingState& state = form.RaceProcessing();
  if (state.Protocols || !form.RacesGrid) return;
  state.Protocols = std::make_unique<ProtocolLinesCache>(*form.RacesGrid);
  owner_ = true;
}

ProtocolRunScope::~ProtocolRunScope() {
  if (owner_) form_.RaceProcessing().Protocols.reset();
}

std::size_t ProtocolCachePeakBytes() { return peakBytes; }
