/*
 * Cuts the protocol cells of a race into runs of lines and keeps them for the length of a
 * processing run. RaceProtocolLines copies the cells and splits them on demand, whole or by class,
 * handing out views into its own copies. ProtocolLinesCache holds one such object for a
 * races-table row until the table changes. ProtocolRunScope puts the cache into the shared
 * processing state, where SplitRaceProtocols looks for it first, so the scope must be opened
 * before the passes that are to share lines.
 */
#include "races/protocol_lines.h"

#include <algorithm>
#include <cstring>

#include "races/protocol_cache_memory.h"

#include "core/byte_scan.h"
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
  // A line without a delimiter is its own head, since substr accepts npos as the length.
  std::string_view text = line.substr(0, line.find(PARDELIMITER[0]));
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

// Shared by all caches of the program and never lowered, so it outlives the run that reached it.
std::size_t peakBytes = 0;

void ClassKeyInto(std::string_view name, std::string& key) {
  key.assign(name);
  for (char& c : key) c = Cp1251Upper(c);
}

}  // namespace

std::size_t LineCount(const ProtocolLineRuns& runs) {
  std::size_t count = 0;
  for (const ProtocolLineRun& run : runs) count += run.lines;
  return count;
}

std::vector<std::string_view> LinesOfRuns(const ProtocolLineRuns& runs) {
  std::vector<std::string_view> lines;
  for (const ProtocolLineRun& run : runs) {
    std::string_view rest = run.text;
    for (std::size_t i = 0; i < run.lines; ++i) {
      // A missing break becomes the end of the text, and the step past it is clamped too, because
      // substr throws when it starts beyond the size. This lets the last line, even an empty one,
      // be read like the others.
      const std::size_t end = std::min(rest.find(WRAPDELIMITER[0]), rest.size());
      lines.push_back(rest.substr(0, end));
      rest = rest.substr(std::min(end + 1, rest.size()));
    }
  }
  return lines;
}

RaceProtocolLines::RaceProtocolLines(const TAdvStringGrid& races, int row) {
  const std::array<int, kProtocolCount> columns = ProtocolColumns();
  // Copied, because the runs are views into these strings and must survive later writes to the
  // grid. Whoever uses the views must keep this object alive.
  for (int i = 0; i < kProtocolCount; ++i) cells_[i] = std::string(races.CellView(columns[i], row));
}

const ProtocolLineRuns& RaceProtocolLines::AllLines(int index) const {
  if (!split_) {
    for (int i = 0; i < kProtocolCount; ++i) {
      const std::string_view all = cells_[i];
      // Breaks separate lines, so two breaks make three lines and an empty cell makes one empty
      // line.
      lines_[i] = {{all, CountByte(all, WRAPDELIMITER[0]) + 1}};
    }
    split_ = true;
  }
  return lines_[index];
}

const ProtocolLineRuns& RaceProtocolLines::ClassLines(int index, std::string_view className) const {
  if (!grouped_) {
    // A protocol lists a class's boats together: each run of lines whose
    // class field reads the same joins its class's lines whole. A line is
    // of the open run at once when it begins with the run's first class
    // field as spelled there, delimiter included; else its field is trimmed
    // and compared.
    const char delimiter = PARDELIMITER[0], lineBreak = WRAPDELIMITER[0];
    std::string key;
    for (int i = 0; i < kProtocolCount; ++i) {
      const std::string_view all = cells_[i];
      const char* const text = all.data();
      ProtocolLineRun* open = nullptr;
      std::size_t openBegin = 0, openEnd = 0;
      std::string_view head, spelled;  // the open run's class, trimmed and as spelled (empty: no field)
      // A run's text is set when the run ends, since its end moves with every line that joins.
      const auto close = [&] {
        if (open) open->text = std::string_view(text + openBegin, openEnd - openBegin);
      };
      std::size_t begin = 0;
      for (;;) {
        // Past a class field as spelled, the line break is looked for only
        // after it.
        bool same = open && !spelled.empty() && all.size() - begin >= spelled.size() &&
                    std::memcmp(text + begin, spelled.data(), spelled.size()) == 0;
        const void* found = nullptr;
        // The matched field came from a single line and so holds no break; skipping it cannot miss
        // the end of this line.
        const std::size_t from = same ? begin + spelled.size() : begin;
        if (from < all.size()) found = std::memchr(text + from, lineBreak, all.size() - from);
        const std::size_t end = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text) : all.size();
        const std::string_view line(text + begin, end - begin);
        // This comparison respects letter case, unlike the key: neighbouring lines headed "a" and
        // "A" form two runs, both filed in order under the key "A".
        if (!same && open) same = TrimmedHead(line) == head;
        if (same) {
          openEnd = end;
          ++open->lines;
        } else {
          close();
          head = TrimmedHead(line);
          const std::size_t field = line.find(delimiter);
          spelled = field == std::string_view::npos ? std::string_view() : line.substr(0, field + 1);
          ClassKeyInto(head, key);
          // References to the values of an unordered_map survive rehashing, so the open run stays
          // valid while new class keys are added.
          ProtocolLineRuns& runs = byClass_[key][i];
          runs.push_back({{}, 1});
          ++runCount_;
          // Runs of other classes go to other vectors: this one stays put
          // until its class's next run opens.
          open = &runs.back();
          openBegin = begin;
          openEnd = end;
        }
        // Tested on the end, not on the next start: a text that closes with a break goes round
        // once more and yields its empty last line.
        if (end == all.size()) break;
        begin = end + 1;
      }
      close();
    }
    grouped_ = true;
  }
  // Lets an unknown class get a reference to an empty list without adding a key to the map.
  static const ProtocolLineRuns none;
  std::string key;
  ClassKeyInto(className, key);
  const auto found = byClass_.find(key);
  return found == byClass_.end() ? none : found->second[index];
}

std::size_t RaceProtocolLines::Bytes() const {
  std::size_t bytes = sizeof *this;
  for (int i = 0; i < kProtocolCount; ++i) bytes += cells_[i].size() + 1;
  // An estimate by counts, without spare capacity or map nodes. It grows once the lines are
  // grouped, which is why the cache measures a race again after handing it out.
  bytes += (runCount_ + kProtocolCount) * sizeof(ProtocolLineRun);
  bytes += byClass_.size() * (sizeof(std::string) + sizeof(std::array<ProtocolLineRuns, kProtocolCount>));
  return bytes;
}

ProtocolLinesCache::ProtocolLinesCache(TAdvStringGrid& races)
    : races_(races), changed_(races.OnModelChanged.Connect([this] { stale_ = true; })) {}

std::shared_ptr<const RaceProtocolLines> ProtocolLinesCache::Race(int row) {
  // A race being processed keeps its lines through its own pointer.
  if (stale_) {
    // Dropped here and not when the table changes, so a burst of cell writes costs one flag each.
    // The last-handed pointer points into this map and must be cleared with it.
    byRow_.clear();
    bytes_ = 0;
    lastHanded_ = nullptr;
  }
  stale_ = false;
  if (lastHanded_) {
    const std::size_t now = lastHanded_->lines->Bytes();
    // Adds just the growth: a race counted at 1000 bytes that now holds 1400 adds 400.
    bytes_ += now - lastHanded_->bytes;
    lastHanded_->bytes = now;
  }
  Kept& entry = byRow_[row];
  if (!entry.lines) {
    entry.lines = std::make_shared<const RaceProtocolLines>(races_, row);
    entry.bytes = entry.lines->Bytes();
    bytes_ += entry.bytes;
  }
  peakBytes = std::max(peakBytes, bytes_);
  lastHanded_ = &entry;
  return entry.lines;
}

// The shared pointer keeps the lines alive for the caller even if a write to the table empties the
// cache meanwhile. The races table must exist, as it is used without a test.
std::shared_ptr<const RaceProtocolLines> SplitRaceProtocols(TMainForm& form, int row) {
  const TRacesRegatta regatta(form);
  if (ProtocolLinesCache* cache = regatta.Processing().Protocols.get()) return cache->Race(row);
  return std::make_shared<const RaceProtocolLines>(*regatta.RacesGrid(), row);
}

ProtocolRunScope::ProtocolRunScope(TMainForm& form) : form_(form) {
  const TRacesRegatta regatta(form);
  TRaceProcessingState& state = regatta.Processing();
  // A nested scope finds the cache already set and leaves it to its owner; otherwise the inner
  // destructor would drop lines the outer run still needs.
  if (state.Protocols || !regatta.RacesGrid()) return;
  state.Protocols = std::make_unique<ProtocolLinesCache>(*regatta.RacesGrid());
  owner_ = true;
}

ProtocolRunScope::~ProtocolRunScope() {
  if (!owner_) return;
  TRaceProcessingState& state = TRacesRegatta(form_).Processing();
  state.Protocols.reset();
  // Cleared with the cache, so the next run names entries with a shared number again.
  state.SharedKeysTold.clear();
}

std::size_t ProtocolCachePeakBytes() { return peakBytes; }
