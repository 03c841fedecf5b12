#pragma once
// Breaking ties between boats on equal series totals, shared by the sport and
// the cruising totals: the counts of best scores, then the last race in which
// the tied boats differ, and the pairwise comparison of the sport systems
// that score boat against boat. Also the reading of a race points cell and
// the direction of "better" of the class being scored, which the discards,
// totals and ties of both kinds follow.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The value of a race points cell: discard brackets and hand-typed marks
// left out, read leniently ("," as "."; not a number reads 0), in single
// precision and kept within the no-value level either side, so that no sum
// of such values overflows.
float RacePointsValue(std::string_view cell);

// Whether score a is better than score b.
inline bool BetterScore(float a, float b, bool higherIsBetter) { return higherIsBetter ? a > b : a < b; }

// One boat of a tie group.
struct TTiedRow {
  // The scores that count for the best-score counts.
  std::vector<float> Counted;
  // Its score in every race that may decide by the last race, in race order;
  // none where the boat has no score in that race (it then counts as the
  // worst of the race).
  std::vector<std::optional<float>> Races;
};

struct TTieRules {
  // More of the best score wins, then of the next best, and so on.
  bool BestScoreCounts = true;
  // Then the score of the last race in which the boats still tied differ.
  bool LastRace = true;
  bool HigherIsBetter = false;          // direction of the counted scores
  bool LastRaceHigherIsBetter = false;  // direction of the race scores
};

// Ranks (from 1) of the rows of one tie group, in the group's order. Boats
// that stay tied share a rank and the next rank skips (1, 1, 3).
std::vector<int> RankTiedRows(const std::vector<TTiedRow>& rows, const TTieRules& rules);

// Pairwise comparison of a tie group: every boat meets every other; the
// boat better in more races wins the pair, on equal wins the one better in
// the last race in which they differed. Races in race order; none where a
// boat has no score (the worst of the race). Lower scores are better.
struct TPairwiseResult {
  int Losses = 0;
  // Of the last comparison the row took part in (for every row but the last
  // its comparison with the last row; for the last one, with the row above).
  int Wins = 0;
  int LastBetter = 0;
};
std::vector<TPairwiseResult> ComparePairwise(const std::vector<std::vector<std::optional<float>>>& races);

// The place text of a tied boat: "first/last" of the group's places when
// the tied boats share them, else its own place.
std::string TiedPlaceText(int first, int count, int rank, bool shared);
