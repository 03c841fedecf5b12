// Discards: the number of excluded results follows the races sailed and the
// regatta's (or a sport class's own) thresholds; each pick takes the worst
// remaining result of the row, the earliest of equally bad ones.
#include "scoring/discards.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/race_record.h"
#include "platform/compact_text.h"
#include "platform/grid_table.h"
#include "races/race_cells.h"
#include "scoring/cell_values.h"
#include "scoring/race_values.h"
#include "scoring/run_stages.h"
#include "scoring/tie_breaks.h"

namespace {

std::vector<TRaceGroup> RaceGroupsOf(const TRunInputs& in, TAdvStringGrid* grid) {
  std::vector<TRaceGroup> races;
  if (!grid || in.RaceCount < 1 || in.ColsPerRace < 1) return races;
  for (int col = in.FirstRaceCol; col <= in.LastRaceCol; col += in.ColsPerRace) {
    TRaceGroup race;
    race.Col = col;
    race.Qualifying = IsQualifyingRaceId(GetGridCell(grid, col, ROW_RACESID));
    race.Name = FirstLine(GetGridCell(grid, col, ROW_RACENAME));
    const TRaceFlags flags = RaceFlagsIn(in.RacesGrid, race.Name);
    race.Medal = flags.Medal;
    race.KeptWhole = flags.KeptWhole;
    race.FinalStart = flags.FinalFirstPlace;
    races.push_back(std::move(race));
  }
  return races;
}

}  // namespace

std::vector<TRaceGroup> ClassRaceGroups(const TRunInputs& inputs, TAdvStringGrid& grid) {
  return RaceGroupsOf(inputs, &grid);
}

const std::vector<TRaceGroup>& RunRaceGroups(TScoringRun& run) {
  if (!run.RaceGroupsRead) {
    run.RaceGroups = RaceGroupsOf(run.Inputs, &run.grid);
    run.RaceGroupsRead = true;
  }
  return run.RaceGroups;
}

namespace {

// The largest position whose threshold is reached by `races`; 0 when none.
int CountFromThresholds(const std::vector<int>& thresholds, int races) {
  int count = 0;
  for (size_t i = 0; i < thresholds.size(); ++i)
    if (thresholds[i] > 0 && thresholds[i] <= races) count = static_cast<int>(i) + 1;
  return count;
}

}  // namespace

int DiscardCountOf(const TDiscardSettings& settings) {
  std::vector<int> thresholds;
  if (!settings.Offshore && !IsBlank(settings.ClassThresholds)) {
    for (std::string_view item : SplitCharMode(settings.ClassThresholds, "," + WRAPDELIMITER + "\n"))
      thresholds.push_back(LeadingInteger(item));
  } else {
    thresholds = settings.Thresholds;
  }
  if (settings.Offshore && settings.NoneForPkg) return 0;
  return CountFromThresholds(thresholds, settings.Races);
}

namespace {

// A result of a row that may be discarded: its race and its points.
struct Candidate {
  const TRaceGroup* race;
  float value;
  bool noResult;  // a cruising "no result", taken before any value
};

// What a row's discards are chosen by, the same for every row of a run.
struct DiscardRules {
  bool sport;
  bool withQualifying;
  bool countQualifying;
  bool higherIsBetter;
};

DiscardRules RulesOf(const TScoringOptions& options) {
  return {!options.Offshore, options.DiscardQualifying, options.CountQualifyingDiscards, options.HigherIsBetter};
}

// A text put in discard marks. The discards bracket a quarter of every
// class's races on every run: a short text is marked in a buffer on the
// stack, copied before the cell changes, with no string made.
void Bracket(TAdvStringGrid& grid, int col, int row, std::string_view text) {
  char marked[16];
  const std::size_t begin = OFFSMBBEG.size(), end = OFFSMBEND.size();
  if (begin + text.size() + end <= sizeof marked) {
    std::memcpy(marked, OFFSMBBEG.data(), begin);
    std::memcpy(marked + begin, text.data(), text.size());
    std::memcpy(marked + begin + text.size(), OFFSMBEND.data(), end);
    grid.SetCells(col, row, std::string_view(marked, begin + text.size() + end));
    return;
  }
  std::string longer;
  longer.reserve(begin + text.size() + end);
  longer.append(OFFSMBBEG).append(text).append(OFFSMBEND);
  grid.SetCells(col, row, longer);
}

void MarkRace(TAdvStringGrid& grid, int col, int row, int cellsPerRace) {
  const std::span<const CompactText> cells = grid.RowCells(row);
  for (int c = 0; c < cellsPerRace; ++c) {
    // A column outside the row is read the long way, which reports it.
    const std::size_t at = static_cast<std::size_t>(col + c);
    const std::string_view text = col + c >= 0 && at < cells.size() ? cells[at].View() : GridCellView(&grid, col + c, row);
    // A plain number is neither blank nor bracketed already.
    if (IsPlainNumberCell(text) || (!IsBlank(text) && !IsDiscarded(text))) Bracket(grid, col + c, row, text);
  }
}

// Brackets a picked race and tells the run's values.
void MarkPicked(TAdvStringGrid& grid, TRaceValues* values, int col, int row, int cellsPerRace) {
  MarkRace(grid, col, row, cellsPerRace);
  if (values) values->NoteDiscarded(col, row);
}

// A candidate's place in the order of picks as one number, smallest first:
// the worst value (the highest, or the lowest where more is better), then
// the earliest race of equal values, that is the highest index, as the
// candidates run last race first.
uint64_t WorstFirstKey(float value, uint32_t index, bool higherIsBetter) {
  // Both zeros read alike, as they compare.
  uint32_t bits = std::bit_cast<uint32_t>(value == 0.0f ? 0.0f : value);
  // Ascending in the value: negatives flipped whole, positives above them.
  bits = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
  if (!higherIsBetter) bits = ~bits;
  return (static_cast<uint64_t>(bits) << 32) | static_cast<uint32_t>(~index);
}

// The picks below taken in one sort when no result is a "no result": a pick
// only takes a score past the starting bound (below zero, or above the
// bound where more is better, is never taken), and taking one leaves the
// order of the others as it was, so the picks are the `count` worst of those
// scores, the earliest race first among equal ones (candidates run last race
// first).
// The order of the picks is of no account (each marks its own race), only
// which they are; every candidate has its own key, worst first, so the
// `count` smallest keys are the picks.
void MarkWorst(TAdvStringGrid& grid, const DiscardRules& rules, std::vector<Candidate>& candidates, int count,
               int cellsPerRace, int row, TRaceValues* values, std::vector<uint64_t>& keys) {
  constexpr float kHighestBound = 100000000.0f;
  keys.clear();
  for (size_t i = 0; i < candidates.size(); ++i) {
    const float value = candidates[i].value;
    if (rules.higherIsBetter ? value <= kHighestBound : value >= 0.0f)
      keys.push_back(WorstFirstKey(value, static_cast<uint32_t>(i), rules.higherIsBetter));
  }
  const size_t picks = std::min(keys.size(), static_cast<size_t>(count));
  if (picks < keys.size())
    std::nth_element(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(picks), keys.end());
  for (size_t i = 0; i < picks; ++i) {
    const size_t candidate = ~static_cast<uint32_t>(keys[i]);
    MarkPicked(grid, values, candidates[candidate].race->Col, row, cellsPerRace);
  }
}

const TResultCodeRules& RulesOfPlace(std::string_view place) {
  std::string room;
  return ResultCodeRules(CodeOfPlace(place, room));
}

void DiscardRowByRules(TAdvStringGrid& grid, const DiscardRules& rules, const std::vector<TRaceGroup>& races, int row,
                       int count, std::vector<Candidate>& candidates, std::vector<uint64_t>& keys, TRaceValues* values,
                       TPlaceCodes* codes) {
  const int cellsPerRace = rules.sport ? 2 : 3;
  if (rules.countQualifying)
    for (const TRaceGroup& race : races)
      if (race.Qualifying && IsDiscarded(GridCellView(&grid, race.Col, row))) --count;
  if (count < 1) return;

  // The row's results read once, last race first as the pick walks them.
  candidates.clear();
  for (auto race = races.rbegin(); race != races.rend(); ++race) {
    if (race->KeptWhole || (race->Qualifying && !rules.withQualifying)) continue;
    if (values) {
      const TRaceCellsValue known = values->At(grid, race->Col, row);
      if (known.Kind == TRaceCellsKind::Plain) {
        candidates.push_back({&*race, known.Points, false});
        continue;
      }
    }
    const std::string_view place = GridCellView(&grid, race->Col, row);
    const std::string_view points = GridCellView(&grid, race->Col + 1, row);
    // Two plain numbers pass every test below, and plain points the tests
    // of the points.
    const bool plainPoints = IsPlainNumberCell(points);
    if (plainPoints && IsPlainNumberCell(place)) {
      candidates.push_back({&*race, RacePointsValue(points), false});
      continue;
    }
    if (IsBlank(place) || (!plainPoints && (IsBlank(points) || IsDiscarded(points)))) continue;
    if (!(codes ? codes->Rules(grid.RowCells(row)[static_cast<size_t>(race->Col)]) : RulesOfPlace(place)).Discardable)
      continue;
    if (rules.sport && IsNotDiscardable(place)) continue;
    if (!(rules.sport && plainPoints) && !IsResultValue(rules.sport ? points : place)) continue;
    candidates.push_back({&*race, RacePointsValue(points), !rules.sport && points == RACE_NO_RESULT});
  }

  // Each pick takes the worst result left: the highest score (the lowest
  // where more points are better), the earliest race of equally bad ones; a
  // cruising "no result" is taken unless an earlier race is as bad.
  const bool anyNoResult =
      std::any_of(candidates.begin(), candidates.end(), [](const Candidate& c) { return c.noResult; });
  if (!anyNoResult) {
    MarkWorst(grid, rules, candidates, count, cellsPerRace, row, values, keys);
    return;
  }
  for (; count > 0 && !candidates.empty(); --count) {
    size_t chosen = candidates.size();
    float worst = rules.higherIsBetter ? 100000000.0f : 0.0f;
    for (size_t i = 0; i < candidates.size(); ++i) {
      const float value = candidates[i].value;
      const bool worse = rules.higherIsBetter ? value <= worst : value >= worst;
      if (worse || candidates[i].noResult) {
        chosen = i;
        worst = value;
      }
    }
    if (chosen == candidates.size()) return;
    const int col = candidates[chosen].race->Col;
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(chosen));
    MarkPicked(grid, values, col, row, cellsPerRace);
  }
}

}  // namespace

void DiscardRow(const TScoringOptions& options, TAdvStringGrid& grid, const std::vector<TRaceGroup>& races, int row,
                int count) {
  std::vector<Candidate> candidates;
  std::vector<uint64_t> keys;
  DiscardRowByRules(grid, RulesOf(options), races, row, count, candidates, keys, nullptr, nullptr);
}

void CalcDiscards(TScoringRun& run) {
  const TScoringOptions& options = run.Inputs.Options;
  const int count = options.DiscardCount;
  if (count < 1) return;
  const std::vector<TRaceGroup>& races = RunRaceGroups(run);
  const DiscardRules rules = RulesOf(options);
  std::vector<Candidate> candidates;
  std::vector<uint64_t> keys;
  const int last = run.grid.LastDataRow();
  for (int row = run.grid.FirstDataRow(); row <= last; ++row)
    if (RunRowHasEntry(run.Inputs, run.grid, row))
      DiscardRowByRules(run.grid, rules, races, row, count, candidates, keys, &run.RaceValues, &run.PlaceCodes);
}
