/*
 * Turns the protest entries of a cruising race into new places, points and times. The first pass
 * only calculates, storing results in the entries and explanations in raceCorrections, while the
 * grid keeps its state from before the penalties; every "before" value and neighbouring CT is
 * therefore read from unpenalised rows. The second pass writes the entries to the grid, moves
 * those rows to the end and sorts by place. Place, points and ET/CT stand in col, col + 1 and col
 * + 2. Several percentage penalties on one yacht build on each other through the entries, so their
 * order matters.
 */
#include "scoring/cruising_penalties.h"

#include <algorithm>
#include <cmath>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/presenter.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/cell_access.h"
#include "document/race_record.h"
#include "platform/grid_table.h"
#include "scoring/premial_points.h"
#include "scoring/run_stages.h"

namespace {

const std::string Q = "\"";

bool SameKey(const TScoringRun& run, const TProtestEntry& entry, int row) {
  return SameText(entry.Key, RowProtestKey(run, row));
}

// A whole place is written without decimals, and one with a half or more gets placeDigits: 4 stays
// "4", while 4.5 with one digit is "4.5".
std::string PlaceText(double place, int placeDigits) {
  return FloatToStrDigits(place - std::trunc(place) < 0.5 ? 0 : placeDigits, place);
}

// Points of a place that may be shared (x.5): the mean of its two sides.
double SystemPoints(TCruisingSystem system, double place, int admitted) {
  const int low = static_cast<int>(std::floor(place));
  const double frac = place - low;
  const double a = FinishPoints(system, low, admitted);
  // A whole place returns here, so the points of the following place are requested only when they
  // are needed.
  if (frac == 0) return a;
  const double b = FinishPoints(system, low + 1, admitted);
  return a + frac * (b - a);
}

bool IsClearedByProtocol(const std::string& penalty) {
  return ResultCodeRules(penalty).FromProtocols;
}

}  // namespace

// The first text is the new place, the second either the penalty code or the place before the
// penalty. For "5" and "3" the styles give "5(3)", "5*", "3*" and "5/3"; MarkedBefore is the one
// that hides the new place.
std::string FormatPenaltyPlace(const TScoringRun& run, const std::string& a, const std::string& b) {
  using Style = TScoringOptions::TPenaltyPlaceStyle;
  switch (run.Inputs.Options.PenaltyPlaceStyle) {
    case Style::Bracketed:
      return a + "(" + b + ")";
    case Style::MarkedAfter:
      return a + "*";
    case Style::MarkedBefore:
      return b + "*";
    case Style::Slash:
      break;
  }
  return a + "/" + b;
}

// Scans down from the yacht's own row and relies on rows being in order of place. `at` ends as the
// CT of the last row not beyond newPlace, `next` as that of the first row beyond it. MaxCT covers
// only the rows visited, starting from ct0.
TPenaltyNeighbours MaxCT(TScoringRun& run, int col, int from, double newPlace, float ct0) {
  const TRunInputs& in = run.Inputs;
  TAdvStringGrid* grid = &run.grid;
  const int placeDigits = run.Inputs.Options.PlaceDigits;
  TPenaltyNeighbours n;
  n.MaxCT = ct0;
  for (int row = from; row <= grid->LastDataRow(); ++row) {
    if (!RunRowHasEntry(in, *grid, row)) continue;
    const std::string placeText = GetGridCell(grid, col, row);
    const double place = StrToFloatLenient(placeText);
    // Rows whose place is a code or is blank have no position to compare with.
    if (!(place > 0) || !IsNumberLike(placeText)) continue;
    const float ct = static_cast<float>(StrToFloatLenient(in.Ct(GetGridCell(grid, col + 2, row))));
    n.MaxCT = std::max(n.MaxCT, ct);
    if (place <= newPlace) {
      n.at = ct;
      n.hasAt = true;
      // An exact match ends the scan before `next` is set, which makes PenaltyCt take this CT
      // unchanged.
      if (SameAtDigits(placeDigits, place, newPlace)) break;
    } else if (!n.hasNext && row != from) {
      n.next = ct;
      n.hasNext = true;
    }
  }
  return n;
}

// Finds a CT that fits the new place; on false, ct is left as the caller set it. The mark records
// the source: "к" a neighbour's CT taken as it is, "и" interpolation, empty for a place beyond the
// finishers.
bool PenaltyCt(const TPenaltyNeighbours& n, double newPlace, int finishers, float& ct, std::string& mark) {
  mark.clear();
  if (finishers < newPlace) {
    // Each place beyond the last finisher adds 1% to the largest CT: with 10 finishers, place 12
    // and a MaxCT of 5 hours, the result is 1.02 × 5 = 5.1.
    ct = static_cast<float>(((newPlace - finishers) * 0.01 + 1) * n.MaxCT);
    return true;
  }
  if (!n.hasAt) return false;
  if (!n.hasNext) {
    ct = n.at;
    mark = "к";
    return true;
  }
  // The fraction of the place sets the position between the neighbours: place 4.5 between 3.0 and
  // 3.2 hours gives 3.1. A whole place has fraction 0 and takes the CT of `at`.
  ct = static_cast<float>(n.at + (newPlace - std::trunc(newPlace)) * (n.next - n.at));
  mark = "и";
  return true;
}

// Rewrites the entries as it goes, so afterwards they hold the penalised values. The rows must be
// in order of place on entry, since MaxCT searches downwards from each yacht's row.
void ApplyCruisingPenalties(TScoringRun& run, int col, const TRaceStageParams& params, const TRaceStats& stats,
                            TCruisingSystem system, TGroupProtestEntries& entries, std::string& raceCorrections,
                            const TBackConversion& backConversion) {
  const TRunInputs& in = run.Inputs;
  TAdvStringGrid* grid = &run.grid;
  const int pointsDigits = run.Inputs.Options.OffshorePointsDigits;
  const int placeDigits = run.Inputs.Options.PlaceDigits;
  const int n = params.Admitted;
  const int z = stats.InZoneCount;
  const float k = params.DistanceCoefficient;
  // One limit serves two directions: for ПКГ, where a penalty lowers the points, it is the floor;
  // for the other systems it is the ceiling.
  const float bound = PenaltyPointsBound(system, n, z);
  auto separate = [&]() {
    if (!IsBlank(raceCorrections)) raceCorrections += WRAPDELIMITER;
  };

  for (size_t i = 0; i < entries.size(); ++i) {
    for (int row = grid->FirstDataRow(); row <= grid->LastDataRow(); ++row) {
      TProtestEntry& entry = entries[i];
      if (!SameKey(run, entry, row)) continue;
      const std::string country = GetGridCell(grid, COL_COUNTRY, row);
      const std::string sail = GetGridCell(grid, COL_SAIL, row);
      const std::string yacht = FirstLine(GetGridCell(grid, COL_YACHT, row));
      if (entry.Penalty.find('%') == std::string::npos) {
        // Such a code is dropped without an explanation line.
        if (IsClearedByProtocol(entry.Penalty)) {
          entry.Penalty.clear();
          continue;
        }
        separate();
        raceCorrections += "<b>" + country + " " + sail + " " + Q + yacht + Q + " - " + entry.Penalty + " : </b>" +
                           entry.Reference;
        // Without a place the entry still gets its explanation, but its penalty is cleared and no
        // new place is worked out.
        if (IsBlank(entry.Place)) {
          entry.Penalty.clear();
          continue;
        }
        raceCorrections += " (м=" + entry.Place + ")";
        entry.PenaltyPlace = entry.Place;
        entry.PenaltyPlaceText = FormatPenaltyPlace(run, entry.Place, entry.Penalty);
        // These codes replace the yacht's times with dashes and an empty CT; an RDG(C) entry keeps
        // the times it carries.
        if (!IsResultCodeRDGC(entry.Penalty)) {
          entry.Et = "----";
          entry.Ct.clear();
        }
        continue;
      }

      // A percentage penalty.
      if (HasOwnMark(GetGridCell(grid, col, row)) || HasOwnMark(GetGridCell(grid, col + 1, row))) continue;
      // Searches backwards for the nearest earlier percentage entry of the same yacht and starts
      // from its results. A second penalty therefore adds to the first instead of starting again
      // from the grid.
      for (size_t j = i; j-- > 0;) {
        const TProtestEntry& earlier = entries[j];
        if (SameText(earlier.Key, entry.Key) && earlier.Penalty.find('%') != std::string::npos) {
          entry.PenaltyPlace = earlier.PenaltyPlace;
          entry.PenaltyPlaceText = earlier.PenaltyPlaceText;
          entry.PrePenaltyPlace = earlier.PrePenaltyPlace;
          entry.PenaltyPoints = earlier.PenaltyPoints;
          entry.Et = earlier.Et;
          entry.Ct = earlier.Ct;
          break;
        }
      }
      const int pct = StrToIntLenient(entry.Penalty);
      // Rounds to the nearest whole place, with at least one: 20% of 13 admitted yachts is 2.6, so
      // 3 places; 10% of 4 is 0.4, which is raised to 1.
      const int places = std::max(1, static_cast<int>(std::trunc(n * pct * 0.01 + 0.5)));
      separate();
      raceCorrections += "<b>" + country + " " + sail + " " + Q + yacht + " " + Q + " - штраф " + entry.Penalty +
                         " : </b>" + entry.Reference;
      const std::string cell = GetGridCell(grid, col + 2, row);
      // Only blank fields are filled from the grid, which preserves values carried over from an
      // earlier penalty. PrePenaltyPlace thus stays the place before the first one.
      if (IsBlank(entry.PenaltyPlace)) entry.PenaltyPlace = GetGridCell(grid, col, row);
      if (IsBlank(entry.PrePenaltyPlace)) entry.PrePenaltyPlace = GetGridCell(grid, col, row);
      if (IsBlank(entry.PenaltyPoints)) entry.PenaltyPoints = GetGridCell(grid, col + 1, row);
      if (IsBlank(entry.Et)) entry.Et = in.Et(cell);
      if (IsBlank(entry.Ct)) entry.Ct = in.Ct(cell);
      // The coefficient is applied only to the points shown in the explanation. The entry keeps
      // them without it, because DisplayCellsAndCoefficient multiplies the grid points later.
      raceCorrections += " (до штрафа м=" + entry.PenaltyPlace + ", о=" +
                         FloatToStrDigits(pointsDigits, StrToFloatLenient(entry.PenaltyPoints) * k) +
                         ", ЕТ=" + entry.Et + ", CT=" + entry.Ct + "; ";

      const double before = StrToFloatLenient(entry.PenaltyPlace);
      const double pointsBefore = StrToFloatLenient(entry.PenaltyPoints);
      double newPlace = 0, newPoints = 0;
      // Here more points are better, so the places lost are subtracted: place 3 with 18 points and
      // a 3-place penalty becomes place 6 with 15 points, if the bound is no higher. The place
      // stops at the number admitted.
      if (system == TCruisingSystem::Pkg) {
        newPlace = std::min(before + places, static_cast<double>(n));
        newPoints = std::max(pointsBefore - places, 1.0);
        newPoints = std::max(newPoints, static_cast<double>(bound));
      } else {
        // In the other systems the place cannot go beyond the number of yachts in the zone, and
        // the points are taken for this capped place.
        newPlace = std::min(before + places, static_cast<double>(z));
        // Linear scoring has the place as its points; premial and the own
        // table give the points of their own scale for the new place.
        newPoints = system == TCruisingSystem::Linear || system == TCruisingSystem::Own
                        ? std::min(newPlace, static_cast<double>(z + 1))
                        : SystemPoints(system, newPlace, n);
        newPoints = std::min(newPoints, static_cast<double>(bound));
      }
      const float ct0 = static_cast<float>(StrToFloatLenient(entry.Ct));
      const TPenaltyNeighbours neighbours = MaxCT(run, col, row, newPlace, ct0);
      entry.PenaltyPlace = PlaceText(newPlace, placeDigits);
      entry.PenaltyPlaceText = FormatPenaltyPlace(run, entry.PenaltyPlace, entry.PrePenaltyPlace);
      entry.PenaltyPoints = FloatToStrDigits(pointsDigits, newPoints);
      float newCt = ct0;
      std::string mark;
      if (!PenaltyCt(neighbours, newPlace, stats.FinishersCount, newCt, mark)) {
        CurrentPresenter().ShowPlainMessage(
            "Логическая ошибка\nНе нашел СТ к какому привязать штраф\nСообщите об этом разработчкиу программы");
        newCt = ct0;
      }
      // Without a conversion function the ET is simply set equal to the new CT.
      const float newEt = backConversion ? backConversion(row, newCt) : newCt;
      entry.Et = FloatToStrDigits(params.EtDigits, newEt);
      entry.Ct = FloatToStrDigits(params.CtDigits, newCt);
      raceCorrections += " после м=" + entry.PenaltyPlace + ", о=" +
                         FloatToStrDigits(pointsDigits, StrToFloatLenient(entry.PenaltyPoints) * k) + ", ЕТобр.=" +
                         entry.Et + ", CT" + mark + "=" + entry.Ct + ")";
    }
  }

  // The penalised yachts get their cells and go to the end, to be put in
  // order of place with the others.
  for (const TProtestEntry& entry : entries) {
    const bool percent = entry.Penalty.find('%') != std::string::npos;
    // A code entry that received no place text has nothing to write, so its row stays where it is.
    if (!percent && IsBlank(entry.PenaltyPlaceText)) continue;
    if (IsBlank(entry.PenaltyPlaceText + entry.PenaltyPoints)) continue;
    for (int row = grid->FirstDataRow(); row <= grid->LastDataRow(); ++row) {
      if (!SameKey(run, entry, row)) continue;
      SetGridCell(grid, col, row, entry.PenaltyPlaceText);
      // A code gives a place but calculates no points, so the points cell is left as it stands.
      if (percent) SetGridCell(grid, col + 1, row, entry.PenaltyPoints);
      SetGridCell(grid, col + 2, row, in.EtCt(entry.Et, entry.Ct));
      grid->MoveRow(row, grid->LastDataRow());
      // The search must stop here: the moved row is now the last data row and would match the same
      // entry again. When a yacht has several percentage entries, the later one overwrites the
      // earlier, leaving the accumulated result.
      break;
    }
  }
  // The moved rows are out of order until this sort, which reads the place texts just written.
  SortDataRows(*grid, col, false);
  grid->SortSettings.Column = -1;
}
