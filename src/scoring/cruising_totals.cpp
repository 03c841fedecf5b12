#include "scoring/cruising_totals.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "core/constants.h"
#include "core/keywords.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"
#include "document/cell_access.h"
#include "document/class_lists.h"
#include "document/main_form.h"
#include "platform/grid_table.h"
#include "platform/progress_form.h"
#include "scoring/cruising_points.h"
#include "scoring/run_stages.h"

namespace {

double CellValue(const std::string& text) { return StrToFloatLenient(DeleteChars(OWN_SMB, UnmarkDiscarded(text))); }

bool NoPlaceCode(const std::string& place) {
  return IsResultCodeDNC(place) || IsResultCodeDNS(place) || IsResultCodeRET(place) || IsResultCodeRCT(place) ||
         IsResultCodeDNA(place);
}

void Step() { ProgressForm().ProgressNext(1); }

}  // namespace

std::vector<int> CruisingTieRanks(const std::vector<std::vector<double>>& points,
                                  const std::vector<std::vector<double>>& places, bool lowerIsBetter, bool lastRace) {
  const size_t n = points.size();
  std::vector<int> rank(n, 1);
  std::set<double> distinct;
  for (const auto& row : points) distinct.insert(row.begin(), row.end());
  std::vector<double> best(distinct.begin(), distinct.end());
  if (!lowerIsBetter) std::reverse(best.begin(), best.end());
  auto count = [&](size_t r, double value) {
    return static_cast<int>(std::count(points[r].begin(), points[r].end(), value));
  };
  auto atRank = [&](int r) {
    std::vector<size_t> rows;
    for (size_t i = 0; i < n; ++i)
      if (rank[i] == r) rows.push_back(i);
    return rows;
  };
  for (int r = 1; r <= static_cast<int>(n); ++r) {
    if (atRank(r).size() < 2) continue;
    for (double value : best) {
      const std::vector<size_t> s = atRank(r);
      if (s.size() < 2) break;
      int m = 0;
      for (size_t i : s) m = std::max(m, count(i, value));
      int t = 0;
      for (size_t i : s) t += count(i, value) == m ? 1 : 0;
      if (m > 0)
        for (size_t i : s)
          if (count(i, value) != m) rank[i] += t;
      if (t == 1) break;
    }
    const std::vector<size_t> l = atRank(r);
    if (!lastRace || l.size() < 2 || places.empty()) continue;
    const size_t races = places[l[0]].size();
    for (size_t race = races; race-- > 0;) {
      bool allEqual = true;
      for (size_t i : l)
        if (places[i][race] != places[l[0]][race]) allEqual = false;
      if (allEqual) continue;
      // Competition ranking: a yacht moves down by the yachts placed ahead
      // of it in that race.
      std::vector<int> add(l.size(), 0);
      for (size_t a = 0; a < l.size(); ++a)
        for (size_t b = 0; b < l.size(); ++b)
          if (places[l[b]][race] < places[l[a]][race]) ++add[a];
      for (size_t a = 0; a < l.size(); ++a) rank[l[a]] += add[a];
      break;
    }
  }
  return rank;
}

void CalcCruisingTotals(TScoringRun& run) {
  TMainForm& form = run.form;
  TAdvStringGrid* grid = form.CurClassGrid;
  if (!grid) return;
  const int first = grid->FirstDataRow();
  const int last = grid->LastDataRow();
  const int pointsDigits = form.OffshorePointsDigits->Value();
  const int etDigits = form.ETCalcDigits->Value();
  const bool rpo = IsCalcTypeRpo(form.CurCalcType);
  const int ctDigits = rpo ? form.RpoCalcDigits->Value() : form.CTProtoCalcDigits->Value();
  const bool etOnly = IsCommonEtGroupClass(form.CurClassName) || IsCalcTypeCtEt(form.CurCalcType);
  const bool lowerIsBetter = LowerIsBetter(CruisingSystem(form, form.CurCalcPoints));
  std::vector<int> raceCols;
  if (form.RaceCount > 0 && form.ColsPerRace > 0)
    for (int c = form.FirstRaceCol; c <= form.LastRaceCol; c += form.ColsPerRace) raceCols.push_back(c);
  auto get = [&](int col, int row) { return form.getgridcell(grid, col, row); };
  auto set = [&](int col, int row, const std::string& text) { form.setgridcell(grid, col, row, text); };
  auto noPlace = [&](int row) {
    set(COL_POINTS, row, "----");
    set(COL_PLACE, row, "----");
    set(COL_SUMCTET, row, "----");
  };

  // 1. Sums of points and times.
  for (int row = first; row <= last; ++row) {
    Step();
    if (!RowHasEntry(row)) {
      set(COL_PLACE, row, "");
      set(COL_POINTS, row, "");
      set(COL_SUMCTET, row, "");
      continue;
    }
    double pointsSum = 0, etSum = 0, ctSum = 0;
    bool anyPoints = false, allTimes = true;
    for (int c : raceCols) {
      const std::string points = get(c + 1, row);
      if (IsBlank(points) || IsDiscarded(points)) continue;
      if (IsResultValue(points)) {
        pointsSum = static_cast<float>(pointsSum + CellValue(points));
        anyPoints = true;
      }
      const std::string cell = get(c + 2, row);
      const double et = StrToFloatLenient(form.GetEt(cell));
      const double ct = StrToFloatLenient(form.GetCt(cell));
      if (et != 0 && (ct != 0 || etOnly)) {
        etSum = static_cast<float>(etSum + et);
        ctSum = static_cast<float>(ctSum + ct);
      } else {
        allTimes = false;
      }
    }
    if (HasNonNumericChars(get(COL_POINTS, row))) continue;
    set(COL_POINTS, row, anyPoints ? FloatToStrDigits(pointsDigits, pointsSum) : std::string("----"));
    std::string times = "----";
    if (allTimes)
      times = rpo ? FloatToStrDigits(ctDigits, ctSum)
                  : form.CreateEtCt(FloatToStrDigits(etDigits, etSum), FloatToStrDigits(ctDigits, ctSum));
    set(COL_SUMCTET, row, times);
  }

  // 2.-4. Yachts without a place.
  for (int row = first; row <= last; ++row) {
    Step();
    if (!RowHasEntry(row)) continue;
    const std::string total = get(COL_POINTS, row);
    if (HasNonNumericChars(total) || !IsResultValue(total)) {
      set(COL_PLACE, row, "----");
      set(COL_SUMCTET, row, "----");
    }
    if (HasNonNumericChars(total) || raceCols.empty()) continue;
    bool allNoPlace = true, allDnc = true, allAbsent = true;
    for (int c : raceCols) {
      const std::string place = UnmarkDiscarded(get(c, row));
      allNoPlace = allNoPlace && NoPlaceCode(place);
      allDnc = allDnc && IsResultCodeDNC(place);
      allAbsent = allAbsent && place == "----";
    }
    if (form.OffshoreNoFinishNoPlace->Checked() ? allNoPlace : (form.OffshoreAllDncNoPlace->Checked() && allDnc))
      noPlace(row);
    if (allAbsent) noPlace(row);
  }

  // 5.-7. Order of points, places numbered.
  SortDataRows(*grid, COL_POINTS, !lowerIsBetter);
  int counter = 1;
  for (int row = first; row <= last; ++row) {
    if (!RowHasEntry(row)) continue;
    const std::string total = get(COL_POINTS, row);
    if (HasNonNumericChars(total) || !IsResultValue(total) || IsBlank(total) || !IsNumberLike(total)) continue;
    grid->SetCells(COL_PLACE, row, std::to_string(counter++));
  }
  SortDataRows(*grid, COL_PLACE, false);

  // 8. Ties.
  auto joins = [&](int row) {
    const std::string place = get(COL_PLACE, row);
    return RowHasEntry(row) && IsNumberLike(place) && place != "----";
  };
  auto resolve = [&](const std::vector<int>& group) {
    if (group.size() < 2) return;
    const int firstPlace = StrToIntLenient(get(COL_PLACE, group.front()));
    std::vector<std::vector<double>> points, places;
    for (int row : group) {
      std::vector<double> counted, racePlaces;
      for (int c : raceCols) {
        const std::string cell = get(c + 1, row);
        if (!IsDiscarded(cell) && IsResultValue(cell) && !IsBlank(cell)) counted.push_back(CellValue(cell));
        const std::string place = UnmarkDiscarded(get(c, row));
        double value = 0;
        racePlaces.push_back(LeadingNumber(place, value) ? value : std::numeric_limits<double>::infinity());
      }
      points.push_back(counted);
      places.push_back(racePlaces);
    }
    const std::vector<int> ranks = CruisingTieRanks(points, places, lowerIsBetter, form.OffshoreA83->Checked());
    const int n = static_cast<int>(group.size());
    for (size_t i = 0; i < group.size(); ++i) {
      const std::string text = form.OffshoreEqPlacesDrob->Checked()
                                   ? std::to_string(firstPlace) + "/" + std::to_string(firstPlace + n - 1)
                                   : std::to_string(firstPlace + ranks[i] - 1);
      set(COL_PLACE, group[i], text);
    }
  };
  std::vector<int> group;
  std::string groupPoints;
  for (int row = first; row <= last; ++row) {
    Step();
    if (!joins(row)) continue;
    const std::string total = get(COL_POINTS, row);
    if (!group.empty() && total == groupPoints) {
      group.push_back(row);
      continue;
    }
    resolve(group);
    group = {row};
    groupPoints = total;
  }
  resolve(group);
  SortDataRows(*grid, COL_PLACE, false);
  grid->SortSettings.Column = -1;
  grid->SortSettings.Ascending = true;
}
