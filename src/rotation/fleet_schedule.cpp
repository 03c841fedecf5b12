/*
 * Builds the table of starts for a fleet race series and works out how many starts a set of inputs
 * needs. A start large enough for every fleet is filled directly; otherwise an even number of
 * fleets follows the circle method and an odd number picks its pairs by how often they have met.
 * These two methods carry counters from row to row, so rows must be made in order. Kept rows take
 * the place of generated ones but still move the counters on.
 */
#include "rotation/fleet_schedule.h"

#include <algorithm>

#include "core/text.h"

namespace {

// Two fleets that may start together and how often they have so far.
struct TPair {
  int meetings = 0;
  // The order matters: first fills the opening fleet column of a start. SelectPair may swap the
  // two in the stored list, so lookups must try both orders.
  std::string first, second;
};

bool Has(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// The pair of the next start for an odd number of fleets. `shared` is the
// start two group races share; `level` is the meeting count pairs stay
// under, raised once when no pair qualifies.
size_t SelectPair(std::vector<TPair>& pairs, const std::vector<std::string>& started, bool shared, int& level) {
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t p = 0; p < pairs.size(); ++p) {
      TPair& pair = pairs[p];
      if (pair.meetings >= level) continue;
      const bool first = Has(started, pair.first), second = Has(started, pair.second);
      if (shared) {
        if (first && second) continue;
        // The fleet still to start in this group race goes first.
        if (first) std::swap(pair.first, pair.second);
      } else if (first || second) {
        continue;
      }
      return p;
    }
    if (pass == 0) ++level;
  }
  // Neither pass found a pair, as when the two fleets left have already met twice and the level
  // was 1. The pair with the fewest meetings is taken whatever has started, so the start is still
  // filled; a tie goes to the last in the list.
  size_t best = 0;
  int least = 99999999;
  for (size_t p = 0; p < pairs.size(); ++p)
    if (pairs[p].meetings <= least) {
      least = pairs[p].meetings;
      best = p;
    }
  return best;
}

std::vector<TPair> AllPairs(const std::vector<std::string>& fleets) {
  std::vector<TPair> pairs;
  for (size_t a = 0; a < fleets.size(); ++a)
    for (size_t b = a + 1; b < fleets.size(); ++b) pairs.push_back({0, fleets[a], fleets[b]});
  if (fleets.size() == 1) pairs.push_back({0, fleets[0], ""});
  return pairs;
}

}  // namespace

int ProposedStartCount(int fleets, int perStart, int groupRaces) {
  if (perStart <= 0) return 0;
  // With two to a start, two group races take as many starts as there are fleets: 5 fleets and 4
  // group races give 5 * (4 / 2) = 10.
  if (fleets % 2 == 1 && fleets != perStart) return fleets * (groupRaces / 2);
  return fleets / perStart * groupRaces;
}

bool GroupRaceCountRefused(int fleets, int perStart, int groupRaces) {
  return fleets % 2 == 1 && fleets != perStart && groupRaces % 2 == 1;
}

TScheduleRows GenerateFleetSchedule(const TScheduleInput& in) {
  const int fleetCount = static_cast<int>(in.fleets.size());
  const int perStart = std::max(1, in.perStart);
  const int colsPerFleet = in.rotation ? 2 : 1;
  const int cols = perStart * colsPerFleet + FIRST_FLEET_COL;
  const int rows = std::max(2, in.starts + 1);
  TScheduleRows table(static_cast<size_t>(rows), std::vector<std::string>(static_cast<size_t>(cols)));
  if (fleetCount == 0) return table;
  auto cell = [&table](int col, int row) -> std::string& {
    return table[static_cast<size_t>(row)][static_cast<size_t>(col)];
  };
  const bool even = fleetCount % 2 == 0;
  const std::string startPrefix = IsBlank(in.startPrefix) ? "_" : in.startPrefix;
  const std::string groupPrefix = IsBlank(in.groupPrefix) ? "" : in.groupPrefix;

  // Every fleet in every start: a group race is one start of them all.
  if (perStart >= fleetCount) {
    for (int r = 1; r < rows; ++r) {
      const bool keptRow = in.kept && r < static_cast<int>(in.kept->size());
      for (int k = 0; k < perStart; ++k) {
        const int col = FIRST_FLEET_COL + k * colsPerFleet;
        const std::vector<std::string>* old = keptRow ? &(*in.kept)[static_cast<size_t>(r)] : nullptr;
        const std::string fleet = old ? (col < static_cast<int>(old->size()) ? (*old)[static_cast<size_t>(col)] : "")
                                  : k < fleetCount ? in.fleets[static_cast<size_t>(k)]
                                                   : "";
        cell(col, r) = fleet;
        if (in.rotation) cell(col + 1, r) = fleet;
      }
      cell(1, r) = startPrefix + std::to_string(r);
      cell(0, r) = groupPrefix + std::to_string(r);
    }
    return table;
  }

  const int perGroup = fleetCount / perStart;
  std::vector<std::string> order = in.fleets;
  std::vector<std::string> started;
  int i = 1, start = 1, group = 1, cycleStep = 1, span = fleetCount / 2, level = 1;
  std::vector<TPair> pairs = AllPairs(in.fleets);
  size_t pair = pairs.size() - 1;

  for (int r = 1; r < rows; ++r) {
    for (int k = 1; k <= perStart; ++k) {
      const int col = FIRST_FLEET_COL + (k - 1) * colsPerFleet;
      // A kept start is replayed into the started list and the meeting counts, so pairs chosen for
      // later rows take account of who has sailed and met.
      if (in.kept && r < static_cast<int>(in.kept->size())) {
        const std::vector<std::string>& old = (*in.kept)[static_cast<size_t>(r)];
        auto oldCell = [&old](int c) { return c < static_cast<int>(old.size()) ? old[static_cast<size_t>(c)] : ""; };
        cell(col, r) = oldCell(col);
        if (in.rotation) cell(col + 1, r) = oldCell(col + 1);
        started.push_back(cell(col, r));
        if (k >= 2) {
          const std::string& a = cell(col - colsPerFleet, r);
          const std::string& b = cell(col, r);
          pair = pairs.size() - 1;
          for (size_t p = 0; p < pairs.size(); ++p)
            if ((pairs[p].first == a && pairs[p].second == b) || (pairs[p].first == b && pairs[p].second == a)) {
              ++pairs[p].meetings;
              pair = p;
              break;
            }
        }
        continue;
      }
      std::string fleet;
      if (even) {
        // The order is folded in two and facing fleets meet: six fleets numbered 0 to 5 give 0-1,
        // 5-2 and 4-3, so each sails once in the group race.
        fleet = k == 1 ? order[static_cast<size_t>(i == 1 ? 0 : fleetCount - i + 1)]
                       : order[static_cast<size_t>(std::min(i, fleetCount - 1))];
      } else if (k == 1) {
        // The pair is chosen once, for the first column, and serves the whole row. Only the shared
        // start has i above perGroup: 5 fleets make 5 / 2 = 2 ordinary starts, and the third is
        // shared.
        pair = SelectPair(pairs, started, i > perGroup, level);
        fleet = pairs[pair].first;
        started.push_back(fleet);
      } else {
        fleet = pairs[pair].second;
        started.push_back(fleet);
        level = std::max(level, ++pairs[pair].meetings);
      }
      cell(col, r) = fleet;
      if (in.rotation) cell(col + 1, r) = fleet;
    }
    cell(1, r) = startPrefix + std::to_string(start);
    cell(0, r) = groupPrefix + std::to_string(group);

    if (!even) {
      // With fleets A, B and C, two to a start, A-B opens group race 1, C-A completes it and opens
      // group race 2, and B-C completes that. The middle start is labelled 1-2.
      if (i > perGroup && group % 2 == 1) {
        // The shared start: its second fleet has started in the next group race.
        started.assign(1, pairs[pair].second);
        cell(0, r) = groupPrefix + std::to_string(group) + "-" + groupPrefix + std::to_string(group + 1);
        i = 0;
        ++group;
      } else if (i >= perGroup && group % 2 == 0) {
        started.clear();
        i = 0;
        ++group;
      }
    }
    ++i;
    if (even && i > perGroup) {
      cycleStep = fleetCount - 1 > cycleStep ? cycleStep + 1 : 1;
      // The first fleet stays put while the others move up one place: A B C D becomes A C D B, so
      // the next group race pairs A-C and B-D.
      if (order.size() > 1) std::rotate(order.begin() + 1, order.begin() + 2, order.end());
      if (cycleStep != 2) {
        if (span != 1) {
          // Without this swap the fixed first fleet would sail the opening start of every group
          // race in a circle. The group race just finished trades its first row with the one span
          // - 1 rows on: with 4 fleets, two to a start, rows 3 and 4 change places. Only fleets
          // and boats move; the labels stay.
          const int r1 = r - perGroup + 1, r2 = r1 + span - 1;
          if (r1 >= 1 && r2 < rows && r1 != r2)
            for (int k = 0; k < perStart; ++k) {
              const int col = FIRST_FLEET_COL + k * colsPerFleet;
              std::swap(cell(col, r1), cell(col, r2));
              if (in.rotation) {
                cell(col + 1, r1) = cell(col, r1);
                cell(col + 1, r2) = cell(col, r2);
              }
            }
          --span;
        } else {
          span = fleetCount / 2;
        }
      }
      if (cycleStep == 1) {
        // A circle ends after fleetCount - 1 group races. Going back to the class's order first
        // gives each shuffle the same starting list; multiples of three are shuffled even when not
        // asked for.
        order = in.fleets;
        if (in.newFleetInNewCycle || fleetCount % 3 == 0) ShuffleList(order);
      }
      i = 1;
      ++group;
    }
    ++start;
  }
  return table;
}
