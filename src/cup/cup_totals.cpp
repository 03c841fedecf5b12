/*
 * Computes a cup class's standing in place: it fills the cells of stages not sailed, marks each
 * participant's worst stages as discarded, sums the rest, then sorts and renumbers the entries.
 * The table's text cells are the only shared state and each step reads what the previous one
 * wrote, so absent cells are filled before discards are picked, and discards are marked before the
 * sums. Filling and emptying of stage cells spares those the user typed.
 */
#include "cup/cup_totals.h"

#include <algorithm>
#include <numeric>

#include "core/constants.h"
#include "core/cp1251.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "core/time_text.h"

namespace {

constexpr const char* kAbsent = "----";

void PutKept(std::string& cell, const std::string& value) {
  if (!IsTypedCell(cell)) cell = value;
}

float Number(const std::string& text) { return static_cast<float>(StrToFloatLenient(text)); }

// The discards of every participant: by the number of best stages, or by
// the thresholds the regatta sets.
int DiscardCount(int stages, const CupTotalsOptions& o) {
  // Counting the best 4 of 6 stages discards 2; with only 3 stages held the difference is negative
  // and nothing is discarded.
  if (o.best >= 1) return std::max(0, stages - o.best);
  int k = 0;
  // The last threshold reached wins, and 0 means unset: with the first two at 4 and 7, 6 stages
  // give one discard and 7 give two.
  for (int i = 0; i < 7; ++i)
    if (o.thresholds[i] > 0 && o.thresholds[i] <= stages) k = i + 1;
  return k;
}

// Marks one more stage per call. Stages already marked are skipped, so calling it n times discards
// the n worst; when no stage qualifies the entry stays as it is.
void Discard(CupTable& table, CupEntry& e, const CupTotalsOptions& o) {
  int worst = -1;
  float worstPoints = o.minPointsBest ? 0.0f : 100000000.0f;
  // Running from the last stage down with a non-strict comparison makes the earliest of equal
  // stages the discarded one: for points 5, 9, 9 with lower sums winning, the second stage is
  // marked, not the third.
  for (size_t s = table.stages.size(); s-- > 0;) {
    const std::string& place = e.places[s];
    const std::string& points = e.points[s];
    if (table.stages[s].neverDiscarded || IsBlank(place) || IsBlank(points) || IsDiscarded(points) ||
        IsResultCodeDNE(place) || IsResultCodeDGM(place) || !IsResultValue(points))
      continue;
    const float v = Number(points);
    if (o.minPointsBest ? v >= worstPoints : v <= worstPoints) {
      worstPoints = v;
      worst = static_cast<int>(s);
    }
  }
  if (worst < 0) return;
  e.places[static_cast<size_t>(worst)] = MarkDiscarded(e.places[static_cast<size_t>(worst)]);
  e.points[static_cast<size_t>(worst)] = MarkDiscarded(e.points[static_cast<size_t>(worst)]);
}

// The stage whose places break ties: the first of the highest coefficient,
// or with a82 the last; -1 when none has a positive one (or, with a82, none
// of at least 0).
int DecidingStage(const CupTable& table, const CupTotalsOptions& o) {
  int deciding = -1;
  float best = 0;
  for (size_t s = 0; s < table.stages.size(); ++s) {
    const float c = table.stages[s].coefficient;
    // Coefficients 1, 2, 2 choose the second stage, or the third with a82.
    if (c > best || (o.a82 && c >= best)) {
      best = c;
      deciding = static_cast<int>(s);
    }
  }
  return deciding;
}

// A place as a tie key: numbers (a shared place by its first) by value,
// then codes, "----" and everything else.
std::pair<int, double> PlaceKey(const std::string& place) {
  // The discard mark is taken off first, so a discarded stage still decides ties. All codes share
  // one key, which leaves their order to the names.
  const std::string bare = Trim(UnmarkDiscarded(place));
  if (!bare.empty() && bare[0] >= '0' && bare[0] <= '9') return {0, StrToFloatLenient(bare)};
  return {1, 0};
}

}  // namespace

bool HasEntry(const CupEntry& e) { return !IsBlank(e.country) || !IsBlank(e.sail) || !IsBlank(e.fio); }

void CupTotals(CupTable& table, const CupTotalsOptions& o) {
  auto& entries = table.entries;
  if (entries.empty()) return;
  const size_t stages = table.stages.size();
  // Every later loop indexes the cells by stage, so both lists must be as long as the stage list.
  for (CupEntry& e : entries) {
    e.places.resize(stages);
    e.points.resize(stages);
  }
  if (stages == 0) {
    for (CupEntry& e : entries) {
      e.place.clear();
      if (!HasNonNumericChars(e.total)) e.total.clear();
    }
  } else {
    for (size_t s = 0; s < stages; ++s) {
      float max = 0;
      for (CupEntry& e : entries) {
        if (IsBlank(e.places[s])) {
          PutKept(e.places[s], kAbsent);
          PutKept(e.points[s], kAbsent);
        }
        if (HasEntry(e) && IsResultValue(e.places[s])) max = std::max(max, Number(e.points[s]));
      }
      // This needs a second pass, since the worst points are known only after all entries have
      // been read: if the worst is 7, an absent participant gets 8.
      if (o.minPointsBest)
        for (CupEntry& e : entries)
          if (e.places[s] == kAbsent) PutKept(e.points[s], FloatToStrDigits(o.digits, max + 1));
    }
    // Runs after the fill, when an empty stage cell already reads as absent. Rows without a
    // participant are kept.
    if (o.autoDelNoPlace)
      std::erase_if(entries, [](const CupEntry& e) {
        return HasEntry(e) && std::all_of(e.places.begin(), e.places.end(),
                                          [](const std::string& p) { return UnmarkDiscarded(p) == kAbsent; });
      });
    // Marks of an earlier calculation must go before new discards are picked, or each
    // recalculation would discard further stages.
    for (CupEntry& e : entries)
      for (size_t s = 0; s < stages; ++s) {
        e.places[s] = RespellResultCodes(UnmarkDiscarded(e.places[s]));
        e.points[s] = RespellResultCodes(UnmarkDiscarded(e.points[s]));
      }
    const int discards = DiscardCount(static_cast<int>(stages), o);
    for (CupEntry& e : entries) {
      if (!HasEntry(e)) continue;
      for (int i = 0; i < discards; ++i) Discard(table, e, o);
      float sum = 0;
      for (const std::string& p : e.points)
        if (!IsBlank(p) && !IsDiscarded(p)) sum += Number(p);
      // A total with non-numeric characters or a mark of its own is kept, and the entry is ranked
      // by the number read from it.
      if (!HasNonNumericChars(e.total) && !HasOwnMark(e.total))
        e.total = FloatToStrDigits(o.digits, std::min(sum, 99999999.0f));
    }
  }

  // Ranking by total; rows without a participant stay below.
  std::stable_sort(entries.begin(), entries.end(), [&](const CupEntry& a, const CupEntry& b) {
    // The totals are compared as rounded to the set decimals, so sums that differ only beyond them
    // are ties.
    if (HasEntry(a) != HasEntry(b)) return HasEntry(a);
    const float x = Number(a.total), y = Number(b.total);
    return o.minPointsBest ? x < y : x > y;
  });
  for (size_t i = 0; i < entries.size(); ++i) entries[i].place = std::to_string(i + 1);

  // Ties: each group of equal totals is ordered by the deciding stage's
  // places (numbers first), then by name; the rows keep their own data.
  const int deciding = DecidingStage(table, o);
  for (size_t first = 0; first < entries.size();) {
    size_t end = first + 1;
    if (HasEntry(entries[first]))
      while (end < entries.size() && HasEntry(entries[end]) && entries[end].total == entries[first].total) ++end;
    if (end - first > 1) {
      const int firstPlace = StrToIntLenient(entries[first].place);
      std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(first),
                       entries.begin() + static_cast<std::ptrdiff_t>(end), [&](const CupEntry& a, const CupEntry& b) {
                         // Without a deciding stage the earlier running number orders the group,
                         // so the rows keep their previous order.
                         const auto ka = deciding < 0 ? std::pair<int, double>{0, a.number}
                                                      : PlaceKey(a.places[static_cast<size_t>(deciding)]);
                         const auto kb = deciding < 0 ? std::pair<int, double>{0, b.number}
                                                      : PlaceKey(b.places[static_cast<size_t>(deciding)]);
                         if (ka != kb) return ka < kb;
                         return Cp1251LowerCase(a.fio) < Cp1251LowerCase(b.fio);
                       });
      // Tied entries get consecutive places, not a shared one: three entries tied from place 4 end
      // as 4, 5 and 6.
      for (size_t i = first; i < end; ++i) entries[i].place = std::to_string(firstPlace + static_cast<int>(i - first));
    }
    first = end;
  }

  // Emptied only now, because the sums and the tie order above still read these cells.
  if (o.emptyDnc)
    for (CupEntry& e : entries)
      for (size_t s = 0; s < stages; ++s)
        if (IsResultCodeDNC(UnmarkDiscarded(e.places[s]))) {
          PutKept(e.places[s], "");
          PutKept(e.points[s], "");
        }
  // Renumbered last, since the tie order above compares the old numbers.
  for (size_t i = 0; i < entries.size(); ++i) entries[i].number = static_cast<int>(i + 1);
}
