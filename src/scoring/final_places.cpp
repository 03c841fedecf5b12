#include "scoring/final_places.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/constants.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/main_form.h"
#include "platform/progress_form.h"
#include "races/race_cells.h"
#include "scoring/cell_values.h"
#include "scoring/discards.h"
#include "scoring/race_statistics.h"
#include "scoring/tie_breaks.h"
#include "scoring/run_stages.h"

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

int FirstRow(TMainForm& form) { return form.CurClassGrid->FirstDataRow(); }
int LastRow(TMainForm& form) { return form.CurClassGrid->LastDataRow(); }

std::string Cell(TMainForm& form, int col, int row) { return form.getgridcell(form.CurClassGrid, col, row); }
void SetCell(TMainForm& form, int col, int row, const std::string& text) {
  form.setgridcell(form.CurClassGrid, col, row, text);
}

// The score of a boat in a race, none when it has none there: not in the
// race, left out of a medal or final race, or no result in its points cell.
std::optional<float> RaceScore(TMainForm& form, const TRaceGroup& race, int row) {
  // A plain number, bare or discarded, is no marker and always a value.
  const std::string_view placeView = GridCellView(form.CurClassGrid, race.Col, row);
  const std::string_view pointsView = GridCellView(form.CurClassGrid, race.Col + 1, row);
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
void ForEachTieGroup(TMainForm& form, int col, bool entriesOnly, Resolve resolve) {
  std::vector<int> group;
  auto flush = [&] {
    if (group.size() > 1) resolve(group);
    group.clear();
  };
  for (int row = FirstRow(form); row <= LastRow(form); ++row) {
    if (entriesOnly && !RunRowHasEntry(form, *form.CurClassGrid, row)) continue;
    if (!group.empty() && GridCellView(form.CurClassGrid, col, group.front()) != GridCellView(form.CurClassGrid, col, row))
      flush();
    group.push_back(row);
  }
  flush();
}

void ExtraScoringPlaces(TMainForm& form, int row, const std::string& text) {
  for (size_t i = 0; i < form.CurDopNames.size(); ++i) {
    const int col = COL_PLACE + 1 + static_cast<int>(i);
    if (!IsBlank(Cell(form, col, row))) SetCell(form, col, row, text);
  }
}

}  // namespace

void SortByTotals(TMainForm& form, bool higherIsBetter) {
  TAdvStringGrid* grid = form.CurClassGrid;
  grid->SortByColumn(COL_POINTS, !higherIsBetter);
  grid->SortSettings.Column = -1;
  // A total that is no number (a note, a code) has no place among the
  // numbers: in either direction it goes after them, in its order.
  const int rows = LastRow(form) - FirstRow(form) + 1;
  for (int i = 0, row = FirstRow(form); i < rows; ++i) {
    if (ReadsAsNumber(UnmarkDiscarded(grid->Cells(COL_POINTS, row))))
      ++row;
    else
      grid->MoveRow(row, LastRow(form));
  }
}

void GiveProvisionalPlaces(TMainForm& form) {
  int counter = 1;
  for (int row = FirstRow(form); row <= LastRow(form); ++row, ++counter) {
    if (row > FirstRow(form) && Cell(form, COL_POINTS, row) == Cell(form, COL_POINTS, row - 1))
      SetCell(form, COL_PLACE, row, Cell(form, COL_PLACE, row - 1));
    else
      SetCell(form, COL_PLACE, row, std::to_string(counter));
  }
}

void BreakTiesPairwise(TMainForm& form, const std::vector<TRaceGroup>& races, const TScoringOptions& options) {
  const bool shared = options.SharedTiedPlaces;
  ForEachTieGroup(form, COL_POINTS, true, [&](const std::vector<int>& group) {
    std::vector<std::vector<std::optional<float>>> scores;
    for (int row : group) {
      scores.emplace_back();
      for (const TRaceGroup& race : races) scores.back().push_back(RaceScore(form, race, row));
    }
    const std::vector<TPairwiseResult> results = ComparePairwise(scores);
    const std::string count = std::to_string(group.size());
    for (size_t i = 0; i < group.size(); ++i) {
      const int place = LeadingInteger(Cell(form, COL_PLACE, group[i])) + results[i].Losses;
      SetCell(form, COL_PLACE, group[i],
              std::to_string(place) + (shared ? "/" + count
                                              : "(" + std::to_string(results[i].Wins) + "/" +
                                                    std::to_string(results[i].LastBetter) + ")"));
    }
  });
  StepRunRows(*form.CurClassGrid);
}

namespace {

// One pass of the ties by scores: `discardedOnly` counts the discarded scores
// (the first pass of a board class), else the scores not discarded (every
// score of a board class) and the last race decides at the end.
void TiePass(TMainForm& form, const std::vector<TRaceGroup>& races, bool discardedOnly,
             const TScoringOptions& options) {
  const bool medalRaceInClass = std::any_of(races.begin(), races.end(), [](const TRaceGroup& r) { return r.Medal; });
  const bool medalDecides = options.MedalRacePrefer && medalRaceInClass;
  TTieRules rules;
  rules.BestScoreCounts = !options.NoBestScoreCounts && !medalDecides;
  rules.LastRace = !discardedOnly;
  rules.HigherIsBetter = rules.LastRaceHigherIsBetter = options.HigherIsBetter;
  const bool shared = options.SharedTiedPlaces;

  ForEachTieGroup(form, COL_PLACE, true, [&](const std::vector<int>& group) {
    std::vector<TTiedRow> rows;
    for (int row : group) {
      TTiedRow tied;
      for (const TRaceGroup& race : races) {
        const std::optional<float> score = RaceScore(form, race, row);
        const std::string_view points = GridCellView(form.CurClassGrid, race.Col + 1, row);
        const bool discarded = !IsPlainNumberCell(points) && IsDiscarded(points);
        const bool counted = discardedOnly ? discarded : (!discarded || form.CurDoska);
        if (score && counted) tied.Counted.push_back(*score);
        if (!medalDecides || race.Medal) tied.Races.push_back(score);
      }
      rows.push_back(std::move(tied));
    }
    const std::vector<int> ranks = RankTiedRows(rows, rules);
    const int first = LeadingInteger(Cell(form, COL_PLACE, group.front()));
    const int count = static_cast<int>(group.size());
    for (size_t i = 0; i < group.size(); ++i)
      SetCell(form, COL_PLACE, group[i], TiedPlaceText(first, count, ranks[i], shared));
  });
  StepRunRows(*form.CurClassGrid);
}

// Whether every race place cell of the row passes the test.
template <class Test>
bool EveryRace(TMainForm& form, const std::vector<TRaceGroup>& races, int row, Test test) {
  return std::all_of(races.begin(), races.end(),
                     [&](const TRaceGroup& race) { return test(UnmarkDiscarded(Cell(form, race.Col, row))); });
}

bool NeverFinished(const std::string& place) {
  const std::string code = StripNotDiscardableMark(place);
  return IsResultCodeDNC(code) || IsResultCodeDNS(code) || IsResultCodeRET(code) || IsResultCodeRCT(code) ||
         IsResultCodeDNA(code);
}

}  // namespace

void BreakTiesByScores(TMainForm& form, const std::vector<TRaceGroup>& races, const TScoringOptions& options) {
  if (form.CurDoska) TiePass(form, races, true, options);
  TiePass(form, races, false, options);
}

bool BoatGetsNoPlace(TMainForm& form, const std::vector<TRaceGroup>& races, int row, const TScoringOptions& options) {
  if (races.empty()) return false;
  // A place that is a plain number is none of the texts asked for below.
  for (const TRaceGroup& race : races)
    if (IsPlainNumberCell(GridCellView(form.CurClassGrid, race.Col, row))) return false;
  if (EveryRace(form, races, row, [](const std::string& p) { return p == RACE_NO_RESULT; })) return true;
  if (options.NoFinishNoPlace) return EveryRace(form, races, row, NeverFinished);
  if (options.AllDncNoPlace)
    return EveryRace(form, races, row, [](const std::string& p) { return IsResultCodeDNC(StripNotDiscardableMark(p)); });
  return false;
}

void TakeAwayPlaces(TMainForm& form, const std::vector<TRaceGroup>& races, const TScoringOptions& options) {
  for (int row = FirstRow(form); row <= LastRow(form); ++row) {
    if (HasNonNumericChars(Cell(form, COL_POINTS, row))) {
      SetCell(form, COL_PLACE, row, "-");
      ExtraScoringPlaces(form, row, "-");
    }
  }
  StepRunRows(*form.CurClassGrid);
  StepRunRows(*form.CurClassGrid);
  for (int row = FirstRow(form); row <= LastRow(form); ++row) {
    if (!RunRowHasEntry(form, *form.CurClassGrid, row) || !BoatGetsNoPlace(form, races, row, options)) continue;
    // A total typed by hand stays, and so does its place.
    const std::string total = Cell(form, COL_POINTS, row);
    if (!HasNonNumericChars(total) && !HasOwnMark(total)) {
      SetCell(form, COL_POINTS, row, RACE_NO_RESULT);
      SetCell(form, COL_PLACE, row, RACE_NO_RESULT);
    }
    ExtraScoringPlaces(form, row, RACE_NO_RESULT);
  }
}
