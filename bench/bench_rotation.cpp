// Boat rotation and fleet schedule speed on tables a committee could have.
//
// - rotation: the random fill of a 40-participant table over 3 circles
//   (120 races), every race at random, the default budget of 100 attempts a
//   participant for each race, the generator seeded with the round's number.
//   Against it, the same fill done as a table is searched on paper: every
//   candidate boat looked for again in the whole race and in the row's
//   earlier races of the circle (the floor this fill must beat, measured the
//   same way, drawing from the same generator).
// - schedule: 20 fleets over 40 group races, two fleets a start.
//
// Five rounds each (median and spread of the thread CPU time). Every race
// filled is checked: no boat twice in a race, none twice for a participant
// within a circle; the schedule is checked for every fleet starting once in
// every group race.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/random_pick.h"
#include "rotation/fleet_schedule.h"
#include "rotation/rotation_table.h"
#include "run_figures.h"

namespace {

constexpr int kParticipants = 40, kCircles = 3, kRounds = 5, kFleets = 20, kGroupRaces = 40;

TBoatTable FirstRace() {
  TBoatTable boats(kParticipants, std::vector<std::string>(kParticipants * kCircles));
  for (int r = 0; r < kParticipants; ++r) boats[static_cast<size_t>(r)][0] = std::to_string(101 + r);
  return boats;
}

// The races filled so far are sound: a filled race holds every boat once,
// and no participant sails a boat twice within a circle.
bool Check(const TBoatTable& boats, int& filled) {
  filled = 0;
  for (int x = 0; x < kParticipants * kCircles; ++x) {
    std::set<std::string> race;
    for (const auto& row : boats)
      if (!row[static_cast<size_t>(x)].empty()) race.insert(row[static_cast<size_t>(x)]);
    if (race.empty()) break;
    if (race.size() != static_cast<size_t>(kParticipants)) {
      // The race being filled when the budget ran out.
      break;
    }
    ++filled;
  }
  for (const auto& row : boats)
    for (int c = 0; c < kCircles; ++c) {
      std::set<std::string> sailed;
      for (int x = c * kParticipants; x < std::min(filled, (c + 1) * kParticipants); ++x)
        if (!sailed.insert(row[static_cast<size_t>(x)]).second) {
          std::printf("FAILED: a boat sailed twice by one participant in circle %d\n", c + 1);
          return false;
        }
    }
  return true;
}

// The fill as the table is searched on paper: one attempt draws a blank row
// and tries the candidates in random order, looking each one up in the
// whole race and in the row's earlier races of the circle.
long long PaperFill(TBoatTable& boats, long long budget) {
  long long attempts = 0;
  const size_t rows = boats.size();
  std::vector<std::string> first;
  for (const auto& row : boats) first.push_back(row[0]);
  for (size_t x = 1; x < boats[0].size(); ++x) {
    const size_t circleStart = x / rows * rows;
    for (auto& row : boats) row[x].clear();
    long long left = budget;
    for (;;) {
      if (--left <= 0) return attempts;
      size_t blank = 0;
      for (const auto& row : boats) blank += row[x].empty();
      if (blank == 0) break;
      ++attempts;
      size_t r;
      do r = RandomIndex(rows);
      while (!boats[r][x].empty());
      std::vector<std::string> candidates = first;
      while (!candidates.empty()) {
        const size_t pick = RandomIndex(candidates.size());
        const std::string boat = candidates[pick];
        bool used = false;
        for (const auto& row : boats) used = used || row[x] == boat;
        for (size_t c = circleStart; c < x; ++c) used = used || boats[r][c] == boat;
        if (used) {
          candidates.erase(candidates.begin() + static_cast<long>(pick));
          continue;
        }
        boats[r][x] = boat;
      }
      if (boats[r][x].empty())
        for (auto& row : boats) row[x].clear();
    }
  }
  return attempts;
}

bool CheckSchedule(const TScheduleRows& table) {
  // Every group race holds each fleet exactly once.
  std::vector<std::multiset<std::string>> groups(kGroupRaces);
  for (size_t r = 1; r < table.size(); ++r) {
    const int g = std::stoi(table[r][0]) - 1;
    if (g < 0 || g >= kGroupRaces) return false;
    groups[static_cast<size_t>(g)].insert(table[r][2]);
    groups[static_cast<size_t>(g)].insert(table[r][3]);
  }
  for (const auto& g : groups) {
    if (g.size() != static_cast<size_t>(kFleets)) return false;
    if (std::set<std::string>(g.begin(), g.end()).size() != static_cast<size_t>(kFleets)) return false;
  }
  return true;
}

}  // namespace

int main() {
  TRotationFill fill;
  fill.oddCircles = fill.evenCircles = TRotationRule::Random;
  fill.attempts = kParticipants * 100;
  std::vector<double> ours, paper, schedules;
  std::vector<double> oursRate, paperRate;
  long long oursAttempts = 0, paperAttempts = 0;
  int filled = 0;
  TScheduleInput input;
  for (int f = 0; f < kFleets; ++f) input.fleets.push_back("Флот " + std::to_string(f + 1));
  input.starts = ProposedStartCount(kFleets, 2, kGroupRaces);
  input.startPrefix = "старт_";
  // One untimed schedule first: the first run pays for the memory it is
  // the first to touch.
  GenerateFleetSchedule(input);
  for (int round = 0; round < kRounds; ++round) {
    SeedRandomGenerator(static_cast<unsigned>(round + 1));
    TBoatTable boats = FirstRace();
    double start = ThreadSeconds();
    const TRotationResult result = FillRotationTable(boats, fill);
    const double seconds = ThreadSeconds() - start;
    ours.push_back(seconds);
    oursRate.push_back(static_cast<double>(result.attempts) / seconds);
    oursAttempts += result.attempts;
    if (!Check(boats, filled)) return 1;

    SeedRandomGenerator(static_cast<unsigned>(round + 1));
    TBoatTable table = FirstRace();
    start = ThreadSeconds();
    const long long attempts = PaperFill(table, fill.attempts);
    const double paperSeconds = ThreadSeconds() - start;
    paper.push_back(paperSeconds);
    paperRate.push_back(static_cast<double>(attempts) / paperSeconds);
    paperAttempts += attempts;
    int paperFilled = 0;
    if (!Check(table, paperFilled)) return 1;

    // A schedule takes well under a millisecond: a round times a hundred.
    constexpr int kSchedules = 100;
    TScheduleRows schedule;
    start = ThreadSeconds();
    for (int n = 0; n < kSchedules; ++n) schedule = GenerateFleetSchedule(input);
    schedules.push_back((ThreadSeconds() - start) / kSchedules);
    if (!CheckSchedule(schedule)) {
      std::printf("FAILED: a group race of the schedule misses a fleet or holds one twice\n");
      return 1;
    }
  }
  const Figure rate = Of(oursRate), paperFigure = Of(paperRate), s = Of(schedules);
  std::printf("rotation: %d participants x %d circles, budget %lld a race, %d rounds\n", kParticipants, kCircles,
              fill.attempts, kRounds);
  std::printf("rotation attempts per second: %.0f (cpu, spread %.0f%%), %lld attempts in all\n", rate.median,
              rate.spread * 100, oursAttempts);
  std::printf("rotation attempts per second, table searched on paper: %.0f (cpu, spread %.0f%%), %lld attempts\n",
              paperFigure.median, paperFigure.spread * 100, paperAttempts);
  std::printf("rotation races filled before the budget ran out (last round): %d of %d\n", filled,
              kParticipants * kCircles);
  std::printf("rotation one race's default budget: %.4f s at this rate\n",
              static_cast<double>(fill.attempts) / rate.median);
  std::printf("schedule: %d fleets x %d group races (%d starts): %.3f ms (cpu, spread %.0f%%)\n", kFleets, kGroupRaces,
              ProposedStartCount(kFleets, 2, kGroupRaces), s.median * 1e3, s.spread * 100);
  return 0;
}
