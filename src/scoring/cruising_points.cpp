/*
 * Gives the yachts of one race their places and points, working directly on the class grid, where
 * a race takes three columns: place, points, and the elapsed and corrected time. The points column
 * arrives holding the sort key, and the rows are put in its order before the finishers' keys are
 * overwritten with points. From then on corrected times are read from the third column. Ties are
 * averaged next, then result codes get their points, and the own table comes last because it looks
 * up the place left by those steps. The small functions on top hold the points formulas of the
 * scoring systems.
 */
#include "scoring/cruising_points.h"

#include <algorithm>
#include <cmath>

#include "core/cell_marks.h"
#include "core/keywords.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/cell_access.h"
#include "platform/grid_table.h"
#include "scoring/own_points_table.h"
#include "scoring/premial_points.h"
#include "scoring/run_stages.h"

namespace {

const std::string Q = "\"";

// Systems where fewer points are better. Pkg and Own fall to the other branch of the functions
// below, where more points are better.
bool LowPointSystem(TCruisingSystem system) {
  return system == TCruisingSystem::Linear || system == TCruisingSystem::Linear75 ||
         system == TCruisingSystem::Premial;
}

}  // namespace

// One place worse than the last admitted yacht: with 12 admitted, Linear gives 13 and Premial
// gives the premial points of place 13. Where more points are better the result is 1 whatever the
// count.
float DncPoints(TCruisingSystem system, int admitted, int) {
  if (system == TCruisingSystem::Premial) return static_cast<float>(PremialPoints(admitted + 1));
  if (LowPointSystem(system)) return static_cast<float>(admitted + 1);
  return 1;
}

// Counts from the yachts in the start area, so it is milder than DNC when some admitted yachts
// stayed away. With 12 admitted and 9 in the area, Linear gives 10 and Pkg gives 12 - 9 + 1 = 4.
// The floor of 1 holds when more yachts are in the area than were admitted.
float NoFinishPoints(TCruisingSystem system, int admitted, int inZone) {
  if (system == TCruisingSystem::Premial) return static_cast<float>(PremialPoints(inZone + 1));
  if (LowPointSystem(system)) return static_cast<float>(inZone + 1);
  return static_cast<float>(std::max(1, admitted - inZone + 1));
}

float DisqualifiedPoints(TCruisingSystem system, int admitted, int inZone) {
  if (LowPointSystem(system)) return NoFinishPoints(system, admitted, inZone);
  return 0;
}

// Under low points the bound is the DNC score, under high points it equals the no-finish score: 13
// and 4 for 12 admitted and 9 in the start area.
float PenaltyPointsBound(TCruisingSystem system, int admitted, int inZone) {
  if (LowPointSystem(system)) return DncPoints(system, admitted, inZone);
  return static_cast<float>(std::max(1, admitted - inZone + 1));
}

// Under Pkg and Own, 12 admitted give the winner 12 points and the last yacht 1. A place beyond
// the admitted count gives 0 or less here; the caller raises that to 1.
float FinishPoints(TCruisingSystem system, int place, int admitted) {
  switch (system) {
    case TCruisingSystem::Linear: return static_cast<float>(place);
    case TCruisingSystem::Linear75: return place == 1 ? 0.75f : static_cast<float>(place);
    case TCruisingSystem::Premial: return static_cast<float>(PremialPoints(place));
    default: return static_cast<float>(admitted - place + 1);
  }
}

// Only the start of the text decides, after hand marks are removed. A sign or decimal separator
// must have a digit right after it, so "-5" and ",5" pass while "----" and letter codes do not.
bool LeadingNumber(const std::string& text, double& value) {
  const std::string t = Trim(DeleteChars(OWN_SMB, text));
  if (t.empty()) return false;
  const char c = t[0];
  const bool starts = (c >= '0' && c <= '9') ||
                      ((c == '-' || c == '.' || c == ',') && t.size() > 1 && t[1] >= '0' && t[1] <= '9');
  if (!starts) return false;
  value = StrToFloatLenient(t);
  return std::isfinite(value);
}

void SortDataRows(TAdvStringGrid& grid, int col, bool descending) {
  const int first = grid.FirstDataRow();
  const int last = grid.LastDataRow();
  if (last <= first) return;
  struct Item {
    int row;
    bool number;
    double value;
  };
  std::vector<Item> items;
  for (int row = first; row <= last; ++row) {
    Item item{row, false, 0};
    item.number = LeadingNumber(grid.Cells(col, row), item.value);
    items.push_back(item);
  }
  // Must be stable: rows with equal keys, and all rows without a number, keep the order they had.
  std::stable_sort(items.begin(), items.end(), [descending](const Item& a, const Item& b) {
    if (a.number != b.number) return a.number;
    if (!a.number) return false;
    return descending ? a.value > b.value : a.value < b.value;
  });
  // Put the rows in place one by one: the row wanted at position i is found
  // where the earlier moves left it.
  std::vector<int> at(items.size());
  for (size_t i = 0; i < items.size(); ++i) at[i] = items[i].row;
  for (size_t i = 0; i < at.size(); ++i) {
    const int target = first + static_cast<int>(i);
    const int from = at[i];
    if (from == target) continue;
    grid.MoveRow(from, target);
    // Moving a row up to the target pushes the rows between down by one, so their remembered
    // positions grow by one. With rows 1 to 3 wanted in the order 3, 1, 2, the first move takes
    // row 3 to 1, and the other two are then looked for at 2 and 3.
    for (size_t j = i + 1; j < at.size(); ++j)
      if (at[j] >= target && at[j] < from) ++at[j];
  }
}

void CruisingPlacesAndPoints(TScoringRun& run, int col, const TRaceStageParams& params, const TRaceStats& stats,
                             TCruisingSystem system) {
  const TRunInputs& in = run.Inputs;
  TAdvStringGrid* grid = &run.grid;
  const int pointsDigits = run.Inputs.Options.OffshorePointsDigits;
  const int placeDigits = run.Inputs.Options.PlaceDigits;
  const int n = params.Admitted;
  // The points column still holds the key here: the corrected time, smallest first, or the
  // performance index for RPO, largest first.
  SortDataRows(*grid, col + 1, IsCalcTypeRpo(params.Formula));

  const int first = grid->FirstDataRow();
  const int last = grid->LastDataRow();
  int p = 1;
  for (int row = first; row <= last; ++row) {
    if (!RunRowHasEntry(in, *grid, row)) continue;
    // Still the sort key, not points. A skipped row does not use up a place number, so the
    // finishers are numbered without gaps.
    const std::string points = GetGridCell(grid, col + 1, row);
    // A yacht whose corrected time could not be computed keeps BADRESULT.
    if (points == "----" || IsBlank(points) || HasOwnMark(points) || points == BADRESULT) continue;
    float value = FinishPoints(system, p, n);
    // With 10 admitted, the 11th finisher would get 10 - 11 + 1 = 0 points; it gets 1 instead and
    // the scorer is told.
    if ((system == TCruisingSystem::Pkg || system == TCruisingSystem::Own) && value < 1) {
      value = 1;
      StageMessage(
          "Число яхт в финишном протокле группы превышает число допущенных яхт.<br><br>Все яхты чьи места "
          "превышают число допущенных получат 1 очко" +
          Q + "</b><br><br>Гонка <b>" + Q + EscapeHtml(params.RaceName) + Q + "</b><br><br>Группа <b>" + Q +
          EscapeHtml(run.Inputs.ClassName) + Q + Q + "</b><br><br>Яхта <b>" + Q +
          EscapeHtml(StageYachtLabel(run, row)));
    }
    SetGridCell(grid, col, row, std::to_string(p), true);
    SetGridCell(grid, col + 1, row, FloatToStrDigits(pointsDigits, value), true);
    ++p;
  }

  // Yachts that follow each other with the same corrected time (index)
  // share their places and points.
  auto tieKey = [&](int row) {
    // The key is the text of the time cell, so times that differ only beyond the digits written
    // there count as equal.
    return DeleteChars(OWN_SMB + " " + PARDELIMITER + WRAPDELIMITER, in.Ct(GetGridCell(grid, col + 2, row)));
  };
  // Each yacht of the run gets the average of the places and points just given. Two yachts at
  // places 1 and 2 under Linear75 both get place 1.5 and (0.75 + 2) / 2 = 1.375 points. A place
  // marked by hand enters the average but is not overwritten.
  auto closeRun = [&](const std::vector<int>& tied) {
    if (tied.size() < 2) return;
    double places = 0, points = 0;
    for (int row : tied) {
      places += StrToIntLenient(GetGridCell(grid, col, row));
      points += StrToFloatLenient(GetGridCell(grid, col + 1, row));
    }
    const double count = static_cast<double>(tied.size());
    for (int row : tied) {
      if (HasOwnMark(GetGridCell(grid, col, row))) continue;
      SetGridCell(grid, col, row, FloatToStrDigits(placeDigits, places / count));
      SetGridCell(grid, col + 1, row, FloatToStrDigits(pointsDigits, points / count));
    }
  };
  std::vector<int> tied;
  std::string previous;
  for (int row = first; row <= last; ++row) {
    if (!RunRowHasEntry(in, *grid, row)) continue;
    const std::string key = tieKey(row);
    // Only yachts that got a finishing place above take part in a run.
    const bool placed = StrToIntLenient(GetGridCell(grid, col, row)) > 0 && IsNumberLike(GetGridCell(grid, col, row));
    // This compares strings: an empty key, "0" and "----" all fail it, so yachts without a time
    // never tie with each other.
    if (placed && key > "0" && key == previous && !tied.empty()) {
      tied.push_back(row);
      continue;
    }
    closeRun(tied);
    tied.clear();
    previous.clear();
    if (placed && key > "0") {
      tied.push_back(row);
      previous = key;
    }
  }
  // The last run has no following row to close it.
  closeRun(tied);

  // Points of the yachts without a finish.
  for (int row = first; row <= last; ++row) {
    if (!RunRowHasEntry(in, *grid, row)) continue;
    const std::string place = GetGridCell(grid, col, row);
    if (HasOwnMark(place) || GetGridCell(grid, col + 1, row) == BADRESULT) continue;
    const double ct = StrToFloatLenient(in.Ct(GetGridCell(grid, col + 2, row)));
    std::string text;
    bool applies = false;
    // No corrected time gives dashes at first; the code checks below replace them when the place
    // cell holds a result code, which also applies when a time exists.
    if (ct == 0) text = "----", applies = true;
    const TCruisingCodeKind kind = ResultCodeRules(place).Cruising;
    if (kind == TCruisingCodeKind::Disqualified) {
      applies = true;
      text = LowPointSystem(system)
                 ? FloatToStrDigits(pointsDigits, DisqualifiedPoints(system, n, stats.InZoneCount))
                 : std::string("----");
    }
    if (kind == TCruisingCodeKind::NoFinish) {
      applies = true;
      text = FloatToStrDigits(pointsDigits, NoFinishPoints(system, n, stats.InZoneCount));
    }
    if (kind == TCruisingCodeKind::NotSailed) {
      applies = true;
      text = FloatToStrDigits(pointsDigits, DncPoints(system, n, stats.InZoneCount));
    }
    if (applies) SetGridCell(grid, col + 1, row, text, true);
  }

  // A group scored by the own table takes its points from the table; a
  // place it has no row for keeps the points above, with a message.
  if (system != TCruisingSystem::Own) return;
  const std::vector<TOwnRow> table = OwnPointsTable();
  for (int row = first; row <= last; ++row) {
    if (!RunRowHasEntry(in, *grid, row)) continue;
    const std::string place = GetGridCell(grid, col, row);
    if (HasOwnMark(place) || GetGridCell(grid, col + 1, row) == BADRESULT) continue;
    // The place text is read after ties were averaged, so tied yachts are looked up under their
    // shared place.
    const TOwnRow* own = FindOwnRow(table, place);
    if (!own) {
      // A result code without a row in the table keeps its points silently; only a numeric place
      // is reported.
      if (IsNumberLike(place)) SayNoOwnEntry(in.ClassPageCaption, *grid, row, params.RaceName, place);
      continue;
    }
    double points = 0;
    if (!OwnRowPoints(*own, place, stats, points))
      SayBadOwnModifier(in.ClassPageCaption, *grid, row, params.RaceName, *own);
    SetGridCell(grid, col + 1, row, FloatToStrDigits(-15, points), true);
  }
}
