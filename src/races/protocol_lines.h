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

// Lines that stand together in one protocol: their text from the start of
// the first to the end of the last, line breaks included, and how many they
// are. A race keeps its lines as such runs, not a view a line.
struct ProtocolLineRun {
  std::string_view text;
  std::size_t lines = 0;
};
using ProtocolLineRuns = std::vector<ProtocolLineRun>;

// How many lines the runs hold.
std::size_t LineCount(const ProtocolLineRuns& runs);
// Every line of the runs in order.
std::vector<std::string_view> LinesOfRuns(const ProtocolLineRuns& runs);

// Zone, start, finish and protests, in that order.
constexpr int kProtocolCount = 4;

class RaceProtocolLines {
 public:
  // The four protocol cells of races-table row `row`; their lines (between
  // line breaks: every piece, the last one too, even when empty) are found
  // at the first question, in protocol order or by class, whichever is
  // asked.
  RaceProtocolLines(const TAdvStringGrid& races, int row);

  // Every line of protocol `index`, as one run.
  const ProtocolLineRuns& AllLines(int index) const;
  // The lines of protocol `index` whose first field, trimmed, names the
  // class (letter case ignored), in protocol order.
  const ProtocolLineRuns& ClassLines(int index, std::string_view className) const;
  // What the race holds: its cells and its runs of lines.
  std::size_t Bytes() const;

 private:
  std::array<std::string, kProtocolCount> cells_;
  mutable bool split_ = false;
  mutable std::array<ProtocolLineRuns, kProtocolCount> lines_;
  // By class key (the first field trimmed and upper-cased), built at the
  // first question by class.
  mutable bool grouped_ = false;
  mutable std::size_t runCount_ = 0;
  mutable std::unordered_map<std::string, std::array<ProtocolLineRuns, kProtocolCount>> byClass_;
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
  struct Kept {
    std::shared_ptr<const RaceProtocolLines> lines;
    std::size_t bytes = 0;  // what it held when last counted
  };
  std::unordered_map<int, Kept> byRow_;
  std::size_t bytes_ = 0;  // what byRow_ holds (see protocol_cache_memory.h)
  // A race's lines are found by the pass it was handed to: what it holds
  // is counted again at the next question.
  Kept* lastHanded_ = nullptr;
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
