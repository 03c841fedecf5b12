#include "scoring/final_places.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "platform/progress_form.h"
#include "races/race_cells.h"
#include "scoring/cell_values.h"
#include "scoring/discards.h"
#include "scoring/race_statistics.h"
#include "scoring/run_stages.h"
#include "scoring/tie_breaks.h"

float SortOffsetOfRace(std::string_view place, std::string_view points) {
  // Only a marker place has an offset: any other is answered before its
  // points are looked at.
  if (!IsRaceMarkerPlace(place)) return 0;
  if (!IsPlainNumberCell(points) && IsDiscarded(points)) return 0;
  if (place == MES_MEDALRACE) return 100000.0f;
  if (place == MES_FINALRACE) return -110000.0f;
  return 0;
}

namespace {

int FirstRow(TScoringRun& run) { return run.grid.FirstDataRow(); }
int LastRow(TScoringRun& run) { return run.grid.LastDataRow(); }

std::string Cell(TScoringRun& run, int col, int row) { return GetGridCell(&run.grid, col, row); }
void SetCell(TScoringRun& run, int col, int row, const std::string& text) { SetGridCell(&run.grid, col, row, text); }

// The score of a boat in a race, none when it has none there: not in the
// race, left out of a medal or final race, or no result in its points cell.
std::optional<float> RaceScore(TScoringRun& run, const TRaceGroup& race, int row) {
  // A plain number, bare or discarded, is no marker and always a value.
  const std::string_view placeView = GridCellView(&run.grid, race.Col, row);
  const std::string_view pointsView = GridCellView(&run.grid, race.Col + 1, row);
  const bool plainPoints = !PlainNumberOf(pointsView).empty();
  if (plainPoints && !PlainNumberOf(placeView).empty()) return RacePointsValue(pointsView);
  const std::string place = UnmarkDiscarded(placeView);
  if (place == RACE_NO_RESULT || place == MES_MEDALRACE || place == MES_FINALRACE) return std::nullopt;
  // Plain points, bare or discarded, are a value: no code is looked for.
  if (plainPoints) return RacePointsValue(pointsView);
  if (IsBlank(pointsView) || !IsResultValue(UnmarkDiscarded(pointsView))) return std::nullopt;
  return RacePointsValue(pointsView);
}

// Runs of consecutive rows (of boats only, with `entriesOnly`) whose cell in
// `col` reads alike; `resolve` gets every run of two or more.
template <class Resolve>
void ForEachTieGroup(TScoringRun& run, int col, bool entriesOnly, Resolve resolve) {
  std::vector<int> group;
  auto flush = [&] {
    if (group.size() > 1) resolve(group);
    group.clear();
  };
  for (int row = FirstRow(run); row <= LastRow(run); ++row) {
    if (entriesOnly && !RunRowHasEntry(run.Inputs, run.grid, row)) continue;
    if (!group.empty() && GridCellView(&run.grid, col, group.front()) != GridCellView(&run.grid, col, row))
      flush();
    group.push_back(row);
  }
  flush();
}

void ExtraScoringPlaces(TScoringRun& run, int row, const std::string& text) {
  for (size_t i = 0; i < run.Inputs.CurDopNames.size(); ++i) {
    const int col = COL_PLACE + 1 + static_cast<int>(i);
    if (!IsBlank(Cell(run, col, row))) SetCell(run, col, row, text);
  }
}

// Whether a total is a number among the numbers. Without a character
// outside "-0123456789.,?!" it has no bracket or space, so there is no
// discard mark to take off; digits with a point or comma, the totals a run
// writes, are such a number at once.
bool TotalTakesAPlace(std::string_view total) {
  const bool digits = !total.empty() && std::all_of(total.begin(), total.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == ',';
  });
  return digits || (!HasNonNumericChars(total) && ReadsAsNumber(total));
}

}  // namespace

void SortByTotals(TScoringRun& run, bool higherIsBetter) {
  TAdvStringGrid& grid = run.grid;
  std::vector<int> order = grid.SortedOrder(COL_POINTS, !higherIsBetter);
  // A total that is no number (a note, a code) has no place among the
  // numbers: in either direction it goes after them, in its order. So does
  // a typed one that starts as a number ("12 снят"): it gets no place, and
  // among the numbers it would take a place number from the boats after it.
  std::stable_partition(order.begin(), order.end(),
                        [&](int row) { return TotalTakesAPlace(grid.CellView(COL_POINTS, row)); });
  grid.ArrangeDataRows(order);
  grid.SortSettings.Column = -1;
  grid.SortSettings.Ascending = !higherIsBetter;
}

void GiveProvisionalPlaces(TScoringRun& run) {
  int counter = 1;
  for (int row = FirstRow(run); row <= LastRow(run); ++row, ++counter) {
    if (row > FirstRow(run) && Cell(run, COL_POINTS, row) == Cell(run, COL_POINTS, row - 1))
      SetCell(run, COL_PLACE, row, Cell(run, COL_PLACE, row - 1));
    else
      SetCell(run, COL_PLACE, row, std::to_string(counter));
  }
}

void BreakTiesPairwise(TScoringRun& run, const std::vector<TRaceGroup>& races, const TScoringOptions& options) {
  const bool shared = options.SharedTiedPlaces;
  ForEachTieGroup(run, COL_POINTS, true, [&](const std::vector<int>& group) {
    std::vector<std::vector<std::optional<float>>> scores;
    for (int row : group) {
      scores.emplace_back();
      for (const TRaceGroup& race : races) scores.back().push_back(RaceScore(run, race, row));
    }
    const std::vector<TPairwiseResult> results = ComparePairwise(scores);
    const std::string count = std::to_string(group.size());
    for (size_t i = 0; i < group.size(); ++i) {
      const int place = LeadingInteger(Cell(run, COL_PLACE, group[i])) + results[i].Losses;
      SetCell(run, COL_PLACE, group[i],
              std::to_string(place) + (shared ? "/" + count
                                              : "(" + std::to_string(results[i].Wins) + "/" +
                                                    std::to_string(results[i].LastBetter) + ")"));
    }
  });
  StepRunRows(run.grid);
}

namespace {

// One pass of the ties by scores: `discardedOnly` counts the discarded scores
// (the first pass of a board class), else the scores not discarded (every
// score of a board class) and the last race decides at the end.
void TiePass(TScoringRun& run, const std::vector<TRaceGroup>& races, bool discardedOnly,
             const TScoringOptions& options) {
  const bool medalRaceInClass = std::any_of(races.begin(), races.end(), [](const TRaceGroup& r) { return r.Medal; });
  const bool medalDecides = options.MedalRacePrefer && medalRaceInClass;
  TTieRules rules;
  rules.BestScoreCounts = !options.NoBestScoreCounts && !medalDecides;
  rules.LastRace = !discardedOnly;
  rules.HigherIsBetter = rules.LastRaceHigherIsBetter = options.HigherIsBetter;
  const bool shared = options.SharedTiedPlaces;

  // Kept from group to group, so each row's scores reuse the room of the
  // last group's: a class has hundreds of small tie groups.
  std::vector<TTiedRow> rows;
  ForEachTieGroup(run, COL_PLACE, true, [&](const std::vector<int>& group) {
    rows.resize(group.size());
    for (size_t g = 0; g < group.size(); ++g) {
      const int row = group[g];
      TTiedRow& tied = rows[g];
      tied.Counted.clear();
      tied.Races.clear();
      for (const TRaceGroup& race : races) {
        const std::optional<float> score = RaceScore(run, race, row);
        const std::string_view points = GridCellView(&run.grid, race.Col + 1, row);
        const bool discarded = !IsPlainNumberCell(points) && IsDiscarded(points);
        const bool counted = discardedOnly ? discarded : (!discarded || run.Inputs.CurDoska);
        if (score && counted) tied.Counted.push_back(*score);
        if (!medalDecides || race.Medal) tied.Races.push_back(score);
      }
    }
    const std::vector<int> ranks = RankTiedRows(rows, rules);
    const int first = LeadingInteger(Cell(run, COL_PLACE, group.front()));
    const int count = static_cast<int>(group.size());
    for (size_t i = 0; i < group.size(); ++i)
      SetCell(run, COL_PLACE, group[i], TiedPlaceText(first, count, ranks[i], shared));
  });
  StepRunRows(run.grid);
}

// Whether every race place cell of the row passes the test.
template <class Test>
bool EveryRace(TScoringRun& run, const std::vector<TRaceGroup>& races, int row, Test test) {
  return std::all_of(races.begin(), races.end(),
                     [&](const TRaceGroup& race) { return test(UnmarkDiscarded(Cell(run, race.Col, row))); });
}

bool NeverFinished(const std::string& place) {
  const std::string code = StripNotDiscardableMark(place);
  return ResultCodeRules(code).NeverFinished;
}

}  // namespace

void BreakTiesByScores(TScoringRun& run, const std::vector<TRaceGroup>& races, const TScoringOptions& options) {
  if (run.Inputs.CurDoska) TiePass(run, races, true, options);
  TiePass(run, races, false, options);
}

bool BoatGetsNoPlace(TScoringRun& run, const std::vector<TRaceGroup>& races, int row, const TScoringOptions& options) {
  if (races.empty()) return false;
  // A place that is a plain number is none of the texts asked for below.
  for (const TRaceGroup& race : races)
    if (IsPlainNumberCell(GridCellView(&run.grid, race.Col, row))) return false;
  if (EveryRace(run, races, row, [](const std::string& p) { return p == RACE_NO_RESULT; })) return true;
  if (options.NoFinishNoPlace) return EveryRace(run, races, row, NeverFinished);
  if (options.AllDncNoPlace)
    return EveryRace(run, races, row, [](const std::string& p) { return IsResultCodeDNC(StripNotDiscardableMark(p)); });
  return false;
}

void TakeAwayPlaces(TScoringRun& run, const std::vector<TRaceGroup>& races, const TScoringOptions& options) {
  for (int row = FirstRow(run); row <= LastRow(run); ++row) {
    if (HasNonNumericChars(Cell(run, COL_POINTS, row))) {
      SetCell(run, COL_PLACE, row, "-");
      ExtraScoringPlaces(run, row, "-");
    }
  }
  StepRunRows(run.grid);
  StepRunRows(run.grid);
  for (int row = FirstRow(run); row <= LastRow(run); ++row) {
    if (!RunRowHasEntry(run.Inputs, run.grid, row) || !BoatGetsNoPlace(run, races, row, options)) continue;
    // A total typed by hand stays, and so does its place.
    const std::string total = Cell(run, COL_POINTS, row);
    if (!HasNonNumericChars(total) && !HasOwnMark(total)) {
      SetCell(run, COL_POINTS, row, RACE_NO_RESULT);
      SetCell(run, COL_PLACE, row, RACE_NO_RESULT);
    }
    ExtraScoringPlaces(run, row, RACE_NO_RESULT);
  }
}
