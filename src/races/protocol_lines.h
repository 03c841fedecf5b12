#pragma once
// The lines of a race's four protocols, split once and grouped by the class
// their first field names, so that processing a class reads only its own
// lines. A run over many classes (recalculating every class, including a
// race) keeps each race's split lines for its length: a race's protocols
// hold the lines of all its classes and are split once per run, not once
// per class.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/signal.h"

class TAdvStringGrid;
class TMainForm;

using ProtocolLineViews = std::vector<std::string_view>;

// Zone, start, finish and protests, in that order.
constexpr int kProtocolCount = 4;

class RaceProtocolLines {
 public:
  // The four protocol cells of races-table row `row`; they are split at
  // line breaks (every piece, the last one too, even when empty) at the
  // first question, in protocol order or by class, whichever is asked.
  RaceProtocolLines(const TAdvStringGrid& races, int row);

  // Every line of protocol `index`.
  const ProtocolLineViews& AllLines(int index) const;
  // The lines of protocol `index` whose first field, trimmed, names the
  // class (letter case ignored), in protocol order.
  const ProtocolLineViews& ClassLines(int index, std::string_view className) const;
  // What the race holds once split one way: its cells and a view a line.
  std::size_t Bytes() const;

 private:
  std::array<std::string, kProtocolCount> cells_;
  std::array<std::size_t, kProtocolCount> lineCount_{};
  mutable bool split_ = false;
  mutable std::array<ProtocolLineViews, kProtocolCount> lines_;
  // By class key (the first field trimmed and upper-cased), built at the
  // first question by class.
  struct ClassGroup {
    std::array<ProtocolLineViews, kProtocolCount> lines;
    std::array<std::size_t, kProtocolCount> count{};  // while grouping: to reserve once
  };
  mutable bool grouped_ = false;
  mutable std::unordered_map<std::string, ClassGroup> byClass_;
};

// The split protocols of the races of one run. Any change to the races
// table drops what was split: the next question splits the race again.
class ProtocolLinesCache {
 public:
  explicit ProtocolLinesCache(TAdvStringGrid& races);
  std::shared_ptr<const RaceProtocolLines> Race(int row);

 private:
  TAdvStringGrid& races_;
  bool stale_ = false;
  std::unordered_map<int, std::shared_ptr<const RaceProtocolLines>> byRow_;
  std::size_t bytes_ = 0;  // what byRow_ holds (see protocol_cache_memory.h)
  Connection changed_;
};

// The split protocols of races-table row `row`: from the run's cache while
// a ProtocolRunScope lives, else split now.
std::shared_ptr<const RaceProtocolLines> SplitRaceProtocols(TMainForm& form, int row);

// Keeps each race's split protocols for as long as it lives (the outermost
// scope of nested ones).
class ProtocolRunScope {
 public:
  explicit ProtocolRunScope(TMainForm& form);
  ~ProtocolRunScope();
  ProtocolRunScope(const ProtocolRunScope&) = delete;
  ProtocolRunScope& operator=(const ProtocolRunScope&) = delete;

 private:
  TMainForm& form_;
  bool owner_ = false;
};
