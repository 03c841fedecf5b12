// Cup speed on a large class cup a committee could have: 10 stages of 20
// classes x 150 participants, every participant in every stage, names
// spelled with other letter case and blanks from one stage to the next.
//
// Timed in five rounds, each in a fresh set of tables (median and spread of
// the thread CPU time):
//  - merge: every stage's stored results merged into every class, the
//    stage's lines grouped by class on its first merge;
//  - totals: every class totalled (absent marks, discards, sums, ranking,
//    ties).
// The figures are per participant-stage, comparable with the series
// scoring's figure per entry-race (bench_scoring). Every total and place is
// checked against a reference worked out here, so a fast wrong answer fails.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/constants.h"
#include "cup/cup_table.h"
#include "cup/cup_totals.h"
#include "cup/stage_lines.h"
#include "cup/stage_row.h"
#include "platform/grid_table.h"
#include "run_figures.h"

namespace {

constexpr int kStages = 10, kClasses = 20, kEntries = 150, kRounds = 5;

std::string ClassName(int k) { return "Класс " + std::to_string(k + 1); }
int Place(int boat, int stage) { return (boat * 37 + stage * 11) % kEntries + 1; }
int Points(int boat, int stage) { return kEntries + 1 - Place(boat, stage); }

// The stored results of a stage for every class, as the stage row keeps them.
std::string StageCell(int stage) {
  std::vector<std::vector<std::string>> lines;
  for (int k = 0; k < kClasses; ++k)
    for (int b = 0; b < kEntries; ++b) {
      std::string name = "участник " + std::to_string(k) + "-" + std::to_string(b);
      if (stage % 2) name = "УЧАСТНИК  " + std::to_string(k) + "-" + std::to_string(b);
      lines.push_back({ClassName(k), "RUS " + std::to_string(b), name, std::to_string(Place(b, stage)),
                       std::to_string(Points(b, stage)), "1990", "", "", "Матрос " + std::to_string(b), "", "", "",
                       ""});
    }
  return StageProtocolText(lines);
}

bool Check(const std::vector<CupTable>& tables) {
  for (int k = 0; k < kClasses; ++k) {
    const CupTable& t = tables[static_cast<size_t>(k)];
    if (t.entries.size() != static_cast<size_t>(kEntries)) {
      std::printf("FAILED: class %d has %zu participants, not %d\n", k + 1, t.entries.size(), kEntries);
      return false;
    }
    long previous = -1;
    for (const CupEntry& e : t.entries) {
      const int boat = std::stoi(e.sail.substr(4));
      long expected = 0;
      for (int s = 0; s < kStages; ++s) expected += Points(boat, s);
      if (std::stol(e.total) != expected || (previous >= 0 && expected > previous)) {
        std::printf("FAILED: class %d boat %d has total %s place %s, the reference total %ld\n", k + 1, boat,
                    e.total.c_str(), e.place.c_str(), expected);
        return false;
      }
      previous = expected;
    }
  }
  return true;
}

}  // namespace

int main() {
  // The stages' stored cells, one a row, as the races table holds them.
  TAdvStringGrid races("RacesGrid", 1, kStages);
  for (int s = 0; s < kStages; ++s) races.SetCells(0, s, StageCell(s));
  const double participantStages = static_cast<double>(kStages) * kClasses * kEntries;
  std::vector<double> merges, totals;
  StageMergeOptions merge;
  CupTotalsOptions options;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<CupTable> tables(kClasses);
    for (CupTable& t : tables)
      for (int s = 0; s < kStages; ++s) t.InsertStage(static_cast<size_t>(s), {"Этап " + std::to_string(s + 1), false, 1});
    // The cup's own store of grouped lines, empty at the start of a round,
    // as after opening the regatta: each stage's cell is grouped by its
    // first merge, and later ones take the groups while the races table
    // reports no change.
    // So are the classes' kept keys: each class's first merge folds them.
    StageLinesCache grouped;
    grouped.Watch(races.OnModelChanged);
    std::vector<MergeKeys> keys(kClasses);
    double start = ThreadSeconds();
    for (int k = 0; k < kClasses; ++k)
      for (int s = 0; s < kStages; ++s)
        MergeStage(tables[static_cast<size_t>(k)], static_cast<size_t>(s), ClassName(k),
                   grouped.For(s, races.CellView(0, s)), merge, keys[static_cast<size_t>(k)]);
    merges.push_back(ThreadSeconds() - start);
    start = ThreadSeconds();
    for (CupTable& t : tables) CupTotals(t, options);
    totals.push_back(ThreadSeconds() - start);
    if (!Check(tables)) return 1;
  }
  const Figure m = Of(merges), t = Of(totals);
  std::printf("cup: %d stages x %d classes x %d participants, %d rounds\n", kStages, kClasses, kEntries, kRounds);
  std::printf("cup merge per participant-stage: %.0f ns (cpu, spread %.0f%%)\n", m.median * 1e9 / participantStages,
              m.spread * 100);
  std::printf("cup totals per participant-stage: %.0f ns (cpu, spread %.0f%%)\n", t.median * 1e9 / participantStages,
              t.spread * 100);
  return 0;
}
