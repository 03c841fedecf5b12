#include "scoring/tie_breaks.h"

#include <algorithm>
#include <cmath>

#include "core/cell_marks.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "scoring/cell_values.h"

float RacePointsValue(std::string_view cell) {
  static const double limit = StrToFloatLenient(BADRESULT);
  const std::string_view plain = PlainNumberOf(cell);
  const double value =
      !plain.empty() ? PlainNumberValue(plain) : StrToFloatLenient(DeleteChars(OWN_SMB, UnmarkDiscarded(cell)));
  if (!std::isfinite(value)) return 0;
  return static_cast<float>(std::clamp(value, -limit, limit));
}

namespace {

// Orders two race scores, a missing score being the worst: <0 when a is
// better, >0 when b is, 0 when equal.
int CompareRaceScores(const std::optional<float>& a, const std::optional<float>& b, bool higherIsBetter) {
  if (!a || !b) return a ? -1 : (b ? 1 : 0);
  if (BetterScore(*a, *b, higherIsBetter)) return -1;
  if (BetterScore(*b, *a, higherIsBetter)) return 1;
  return 0;
}

std::optional<float> RaceScore(const TTiedRow& row, size_t race) {
  return race < row.Races.size() ? row.Races[race] : std::nullopt;
}

// The distinct scores of all the rows of a group, best first, found one at
// a time: tied boats mostly part at one of the first few, so the scores are
// not all sorted.
class DistinctScores {
 public:
  DistinctScores(const std::vector<TTiedRow>& rows, bool higherIsBetter) : rows_(rows), higher_(higherIsBetter) {}
  // The next best score after the last one given; false when none is left.
  bool Next(float& value) {
    bool found = false;
    float best = 0;
    for (const TTiedRow& row : rows_)
      for (float v : row.Counted) {
        if (started_ && !BetterScore(last_, v, higher_)) continue;
        if (!found || BetterScore(v, best, higher_)) best = v, found = true;
      }
    if (!found) return false;
    started_ = true;
    value = last_ = best;
    return true;
  }

 private:
  const std::vector<TTiedRow>& rows_;
  bool higher_;
  bool started_ = false;
  float last_ = 0;
};

// Counts of best scores among the rows at rank `rank`: the rows with fewer
// of the best score than the most any of them has step back by the number of
// rows that have the most; the rest go on to the next best score.
void RankByBestScores(const std::vector<TTiedRow>& rows, bool higherIsBetter, int rank, std::vector<int>& ranks) {
  DistinctScores distinct(rows, higherIsBetter);
  std::vector<size_t> still;
  std::vector<int> counts;
  for (float value; distinct.Next(value);) {
    still.clear();
    for (size_t r = 0; r < rows.size(); ++r)
      if (ranks[r] == rank) still.push_back(r);
    if (still.size() < 2) return;
    counts.clear();
    for (size_t r : still)
      counts.push_back(static_cast<int>(std::count(rows[r].Counted.begin(), rows[r].Counted.end(), value)));
    const int most = *std::max_element(counts.begin(), counts.end());
    const int holders = static_cast<int>(std::count(counts.begin(), counts.end(), most));
    if (most > 0)
      for (size_t i = 0; i < still.size(); ++i)
        if (counts[i] != most) ranks[still[i]] += holders;
    if (holders == 1) return;
  }
}

// The last race in which the rows at rank `rank` differ decides: each steps
// back by the number of those rows better than it there.
void RankByLastRace(const std::vector<TTiedRow>& rows, bool higherIsBetter, int rank, std::vector<int>& ranks) {
  std::vector<size_t> still;
  size_t races = 0;
  for (size_t r = 0; r < rows.size(); ++r)
    if (ranks[r] == rank) still.push_back(r), races = std::max(races, rows[r].Races.size());
  if (still.size() < 2) return;
  for (size_t race = races; race-- > 0;) {
    bool differ = false;
    for (size_t i = 1; i < still.size() && !differ; ++i)
      differ = CompareRaceScores(RaceScore(rows[still[0]], race), RaceScore(rows[still[i]], race), higherIsBetter);
    if (!differ) continue;
    std::vector<int> better(still.size(), 0);
    for (size_t i = 0; i < still.size(); ++i)
      for (size_t j = 0; j < still.size(); ++j)
        if (CompareRaceScores(RaceScore(rows[still[j]], race), RaceScore(rows[still[i]], race), higherIsBetter) < 0)
          ++better[i];
    for (size_t i = 0; i < still.size(); ++i) ranks[still[i]] += better[i];
    return;
  }
}

}  // namespace

std::vector<int> RankTiedRows(const std::vector<TTiedRow>& rows, const TTieRules& rules) {
  std::vector<int> ranks(rows.size(), 1);
  const int n = static_cast<int>(rows.size());
  for (int rank = 1; rank <= n; ++rank) {
    if (std::count(ranks.begin(), ranks.end(), rank) < 2) continue;
    if (rules.BestScoreCounts) RankByBestScores(rows, rules.HigherIsBetter, rank, ranks);
    if (rules.LastRace) RankByLastRace(rows, rules.LastRaceHigherIsBetter, rank, ranks);
  }
  return ranks;
}

std::vector<TPairwiseResult> ComparePairwise(const std::vector<std::vector<std::optional<float>>>& races) {
  const size_t n = races.size();
  std::vector<TPairwiseResult> results(n);
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = i + 1; j < n; ++j) {
      int winsI = 0, winsJ = 0, lastI = 0, lastJ = 0;
      const size_t count = std::max(races[i].size(), races[j].size());
      for (size_t race = 0; race < count; ++race) {
        const std::optional<float> a = race < races[i].size() ? races[i][race] : std::nullopt;
        const std::optional<float> b = race < races[j].size() ? races[j][race] : std::nullopt;
        const int order = CompareRaceScores(a, b, false);
        if (order < 0) ++winsI, lastI = 1, lastJ = 0;
        if (order > 0) ++winsJ, lastJ = 1, lastI = 0;
      }
      if (winsI != winsJ)
        ++results[winsI < winsJ ? i : j].Losses;
      else if (lastI != lastJ)
        ++results[lastI ? j : i].Losses;
      results[i].Wins = winsI, results[i].LastBetter = lastI;
      results[j].Wins = winsJ, results[j].LastBetter = lastJ;
    }
  }
  return results;
}

std::string TiedPlaceText(int first, int count, int rank, bool shared) {
  if (shared && count > 1) return std::to_string(first) + "/" + std::to_string(first + count - 1);
  return std::to_string(first + rank - 1);
}
