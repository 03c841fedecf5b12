// Scoring speed on a large sport regatta a committee could have: every
// class sails every race, boats miss the start or the finish now and then,
// two finishers of each class are disqualified in every race, and a class
// discards one result per four races. Three sizes: 20 classes x 150 entries
// x 40 races, 4x the entries x races (300 x 80), and 80 classes; and a shape
// where a place and points pair rarely repeats (20 classes x 1500 entries x
// 4 races). The larger sizes print their time per entry-race over that of
// the first size.
//
// Timed in five rounds of all four pieces back to back (median and spread,
// thread CPU and wall; the ratios to the floor are the medians of the
// rounds' own ratios):
//  - recalc: all classes recalculated with their protocols, as the command;
//  - scoring: all classes recalculated from their race cells (structured
//    results, no protocols: the work a peer does);
//  - the floor: a plain loop over the same work (each race's protocols split
//    once and every line found by class and sail in a hash table; each
//    result text parsed to a number or a code, points added, the worst
//    results dropped, the rows sorted by net with the two tie rules).
// The standings of both runs and of the floor are checked against a
// reference worked out here from the generated results, so a fast wrong
// answer fails the benchmark.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "document/document_globals.h"
#include "document/main_form.h"
#include "document/race_columns.h"
#include "large_regatta.h"
#include "platform/grid_table.h"
#include "races/protocol_cache_memory.h"
#include "races/protocol_cells.h"

namespace {

constexpr int kRepeats = 5;

std::string ClassName(int k) { return "Класс " + std::to_string(k + 1); }
std::string Sail(int boat) { return std::to_string(1000 + boat); }

// What the regatta was generated with, boat by boat: the points each boat
// scores in each race (a finishing place among the boats not disqualified,
// or entries + 1 for any code).
struct Series {
  int classes = 0, entries = 0, races = 0, discards = 0;
  // points[k][boat][race]
  std::vector<std::vector<std::vector<int>>> points;
};

// One boat's standing: net points and overall place.
struct Standing {
  long net = 0;
  int place = 0;
};
using Standings = std::vector<std::vector<Standing>>;  // [class][boat]

// Nets and places from the race points: the worst `discards` results
// dropped; ties on net broken by the counted results best first, then by the
// results of the last race, the one before, and so on.
void RankClass(const std::vector<std::vector<int>>& points, int discards, std::vector<Standing>& out) {
  const int boats = static_cast<int>(points.size());
  std::vector<std::vector<int>> counted(boats);
  out.assign(boats, {});
  for (int b = 0; b < boats; ++b) {
    std::vector<int> sorted = points[b];
    std::sort(sorted.begin(), sorted.end());
    sorted.resize(sorted.size() - std::min<size_t>(discards, sorted.size()));
    long net = 0;
    for (int p : sorted) net += p;
    out[b].net = net;
    counted[b] = std::move(sorted);
  }
  std::vector<int> order(boats);
  for (int b = 0; b < boats; ++b) order[b] = b;
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    if (out[a].net != out[b].net) return out[a].net < out[b].net;
    if (counted[a] != counted[b]) return counted[a] < counted[b];
    for (size_t r = points[a].size(); r-- > 0;)
      if (points[a][r] != points[b][r]) return points[a][r] < points[b][r];
    return a < b;
  });
  for (int i = 0; i < boats; ++i) out[order[i]].place = i + 1;
}

// Classes of sail numbers 1000, 1001, ... and one races-table row a race,
// with its four protocols: every boat in the start area, a finish order that
// changes from race to race and class to class, a few boats missing the
// start (DNS) or the finish (DNF), and two finishers of each class
// disqualified. Returns the points each boat should score.
Series BuildRegatta(TMainForm& form, int classes, int entries, int races) {
  Series series{classes, entries, races, races / 4, {}};
  series.points.assign(classes, std::vector<std::vector<int>>(entries, std::vector<int>(races, entries + 1)));
  form.ClearAllData(true, true, true);
  form.RegTypeSet(REGATTA_KIND_SPORT);
  // Shown, as the commands act only on a regatta on screen.
  form.RegattaPageControl->Visible = true;
  RegattaReady = true;
  form.RegName->SetLines({"Большая регата"});
  // One discard per four races sailed.
  std::string discards;
  for (int n = 4; n <= races; n += 4) discards += (discards.empty() ? "" : ",") + std::to_string(n);
  for (int k = 0; k < classes; ++k) {
    form.AddClassPage(ClassName(k), "", "", "", "", "", "", 0, false, "", "", discards);
    TAdvStringGrid* grid = form.CurClassGrid;
    grid->InsertRows(grid->FixedRows(), entries - 1);
    for (int e = 0; e < entries; ++e) {
      const int row = grid->FixedRows() + e;
      grid->SetCells(COL_COUNTRY, row, "RUS");
      grid->SetCells(COL_SAIL, row, Sail(e));
      grid->SetCells(COL_FIO, row, "Иванов Иван Иванович" + WRAPDELIMITER + "Петров Пётр Петрович");
    }
    grid->AutoNumberCol(COL_NN);
  }
  TAdvStringGrid* racesGrid = form.RacesGrid;
  racesGrid->SetRowCount(racesGrid->FixedRows() + races);
  for (int r = 0; r < races; ++r) {
    std::vector<ProtocolRow> zone, start, finish, protests;
    for (int k = 0; k < classes; ++k) {
      const std::string name = ClassName(k);
      std::vector<int> finishers;
      for (int e = 0; e < entries; ++e) {
        const int boat = (e * 7 + r * 13 + k * 3) % entries;
        zone.push_back({name, "RUS", Sail(boat)});
        if ((boat + r) % 29 == 0) continue;
        start.push_back({name, "RUS", Sail(boat)});
        if ((boat + r) % 23 == 0) continue;
        finish.push_back({name, "RUS", Sail(boat), "", "", ""});
        finishers.push_back(boat);
      }
      // The disqualified leave the finish order: the boats behind move up.
      std::vector<char> disqualified(finishers.size(), 0);
      for (int p = 0; p < 2; ++p) {
        const size_t at = (r * 5 + p * 41) % finishers.size();
        disqualified[at] = 1;
        protests.push_back({name, "RUS", Sail(finishers[at]), "dsq", "", "", ""});
      }
      int place = 0;
      for (size_t i = 0; i < finishers.size(); ++i)
        if (!disqualified[i]) series.points[k][finishers[i]][r] = ++place;
    }
    const int row = racesGrid->FixedRows() + r;
    const std::string name = "Гонка " + std::to_string(r + 1);
    racesGrid->SetCells(COL_RACEBUTTON, row, name + ACTIVE_RACE);
    racesGrid->SetCells(COL_RACENAME, row, name);
    racesGrid->SetCells(COL_CLASSES, row, ALL_TEXT);
    racesGrid->SetCells(COL_ZONE, row, ComposeProtocolCell(zone, 1));
    racesGrid->SetCells(COL_START, row, ComposeProtocolCell(start, 1));
    racesGrid->SetCells(COL_FINISH, row, ComposeProtocolCell(finish, 1));
    racesGrid->SetCells(COL_UMPAIR, row, ComposeProtocolCell(protests, 1));
  }
  return series;
}

Standings Reference(const Series& series) {
  Standings standings(series.classes);
  for (int k = 0; k < series.classes; ++k) RankClass(series.points[k], series.discards, standings[k]);
  return standings;
}

long ParseLong(std::string_view text) {
  long value = 0;
  for (char c : text)
    if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    else if (c == ',' || c == '.') break;
  return value;
}

// The standings the program's grids show, by class and sail.
Standings ShownStandings(TMainForm& form, const Series& series) {
  Standings standings(series.classes, std::vector<Standing>(series.entries));
  for (int k = 0; k < series.classes; ++k) {
    form.SelectClassPage(ClassName(k), false, "");
    const TAdvStringGrid& grid = *form.CurClassGrid;
    for (int row = grid.FirstDataRow(); row <= grid.LastDataRow(); ++row) {
      const long boat = ParseLong(grid.Cells(COL_SAIL, row)) - 1000;
      if (boat < 0 || boat >= series.entries) continue;
      standings[k][boat] = {ParseLong(grid.Cells(COL_POINTS, row)),
                            static_cast<int>(ParseLong(grid.Cells(COL_PLACE, row)))};
    }
  }
  return standings;
}

void Check(const char* what, const Standings& got, const Standings& want) {
  for (size_t k = 0; k < want.size(); ++k)
    for (size_t b = 0; b < want[k].size(); ++b)
      if (got[k][b].net != want[k][b].net || got[k][b].place != want[k][b].place) {
        std::printf("FAILED: %s: class %zu sail %zu has net %ld place %d, the reference net %ld place %d\n", what,
                    k + 1, 1000 + b, got[k][b].net, got[k][b].place, want[k][b].net, want[k][b].place);
        std::exit(1);
      }
}

// --- the floor

// Each race's protocols split once; each line found by class and sail in a
// hash table; the points of each boat in each race worked out from the
// lines, as a race column would hold them.
void ProtocolFloor(TMainForm& form, const Series& series, std::vector<std::vector<std::vector<int>>>& points) {
  std::unordered_map<std::string, std::pair<int, int>> rows;
  rows.reserve(static_cast<size_t>(series.classes) * series.entries);
  for (int k = 0; k < series.classes; ++k)
    for (int e = 0; e < series.entries; ++e) rows[ClassName(k) + '|' + Sail(e)] = {k, e};
  points.assign(series.classes, std::vector<std::vector<int>>(series.entries, std::vector<int>(series.races)));
  const TAdvStringGrid& races = *form.RacesGrid;
  std::string key;
  for (int r = 0; r < series.races; ++r) {
    const int row = races.FixedRows() + r;
    std::vector<int> placeOf(static_cast<size_t>(series.classes), 0);
    // Protests first: a disqualified boat takes no finishing place.
    for (int kind : {3, 0, 1, 2}) {
      const int col = kind == 0 ? COL_ZONE : kind == 1 ? COL_START : kind == 2 ? COL_FINISH : COL_UMPAIR;
      const std::string& cell = races.Cells(col, row);
      size_t at = 0;
      while (at < cell.size()) {
        size_t end = cell.find(WRAPDELIMITER[0], at);
        if (end == std::string::npos) end = cell.size();
        const std::string_view line(cell.data() + at, end - at);
        at = end + 1;
        std::string_view fields[4];
        size_t count = 0, from = 0;
        for (size_t i = 0; i < line.size() && count < 4; ++i)
          if (line[i] == PARDELIMITER[0]) fields[count++] = line.substr(from, i - from), from = i + 1;
        if (count < 3) continue;
        key.assign(fields[0]).append(1, '|').append(fields[2]);
        const auto found = rows.find(key);
        if (found == rows.end()) continue;
        const auto [k, e] = found->second;
        int& cellPoints = points[k][e][r];
        if (kind == 3) cellPoints = -1;  // a code from the protests
        else if (kind < 2 && cellPoints == 0) cellPoints = series.entries + 1;  // DNS / DNF until it finishes
        else if (kind == 2 && cellPoints != -1) cellPoints = ++placeOf[k];
      }
    }
    for (int k = 0; k < series.classes; ++k)
      for (int e = 0; e < series.entries; ++e)
        if (points[k][e][r] <= 0) points[k][e][r] = series.entries + 1;  // DNC or a code
  }
}

// Each race cell of the grids parsed to a number or a code, then nets and
// places as the reference works them out.
void ScoringFloor(TMainForm& form, const Series& series, Standings& standings) {
  standings.assign(series.classes, {});
  std::vector<std::vector<int>> points(series.entries, std::vector<int>(series.races));
  std::vector<Standing> byRow;
  for (int k = 0; k < series.classes; ++k) {
    form.SelectClassPage(ClassName(k), false, "");
    const TAdvStringGrid& grid = *form.CurClassGrid;
    const int first = grid.FirstDataRow();
    for (int e = 0; e < series.entries; ++e)
      for (int r = 0; r < series.races; ++r) {
        const std::string_view text = grid.CellView(form.FirstRaceCol + r * form.ColsPerRace, first + e);
        const size_t at = !text.empty() && text[0] == OFFSMBBEG[0] ? 1 : 0;
        const char c = at < text.size() ? text[at] : 0;
        points[e][r] = c >= '0' && c <= '9' ? static_cast<int>(ParseLong(text)) : series.entries + 1;
      }
    RankClass(points, series.discards, byRow);
    standings[k].assign(series.entries, {});
    for (int e = 0; e < series.entries; ++e) {
      const long boat = ParseLong(grid.CellView(COL_SAIL, first + e)) - 1000;
      if (boat >= 0 && boat < series.entries) standings[k][boat] = byRow[e];
    }
  }
}

// --- timing

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}
double WallSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

struct Figures {
  double cpu = 0, wall = 0;        // medians, seconds
  double cpuSpread = 0, wallSpread = 0;  // (max - min) / median
};

// The median of the values and their spread, (max - min) / median.
void Summarise(std::vector<double> values, double& median, double& spread) {
  std::sort(values.begin(), values.end());
  median = values[values.size() / 2];
  spread = median > 0 ? (values.back() - values.front()) / median : 0;
}

// One piece of work timed once a round.
struct Timed {
  std::function<void()> work;
  std::vector<double> cpu = {}, wall = {};
  void Run() {
    const double c0 = ThreadSeconds(), w0 = WallSeconds();
    work();
    cpu.push_back(ThreadSeconds() - c0);
    wall.push_back(WallSeconds() - w0);
  }
  Figures Summary() const {
    Figures f;
    Summarise(cpu, f.cpu, f.cpuSpread);
    Summarise(wall, f.wall, f.wallSpread);
    return f;
  }
};
void Print(const char* what, const Figures& f, double entryRaces) {
  std::printf("%s per entry-race: %.0f ns (cpu, spread %.0f%%; wall %.0f ns, spread %.0f%%)\n", what,
              f.cpu * 1e9 / entryRaces, f.cpuSpread * 100, f.wall * 1e9 / entryRaces, f.wallSpread * 100);
}

// What one size measured: the medians of thread CPU per entry-race.
struct PerEntryRace {
  double recalc = 0, scoring = 0;
};

PerEntryRace Measure(const char* name, int classes, int entries, int races, const char* ratioPrefix = "") {
  TMainForm form;
  const Series series = BuildRegatta(form, classes, entries, races);
  const Standings reference = Reference(series);
  const double entryRaces = static_cast<double>(classes) * entries * races;
  std::printf("%s: %d classes x %d entries x %d races, %d discards\n", name, classes, entries, races,
              series.discards);

  // The first pass makes the race columns; the timed ones recalculate a
  // regatta whose grids are laid out, as the scorer's every recalculation.
  form.AllResultsProtoRecalc(nullptr);
  Check("recalculation", ShownStandings(form, series), reference);

  // Each round runs every piece once, back to back, so a ratio is taken
  // between runs that met the same machine: a neighbour that slows the
  // machine for a while slows both sides of it.
  std::vector<std::vector<std::vector<int>>> protocolPoints;
  Standings floorStandings;
  Timed recalcRun{[&] { form.AllResultsProtoRecalc(nullptr); }};
  Timed scoringRun{[&] { form.AllResultsRecalc(nullptr, true); }};
  Timed protocolFloorRun{[&] { ProtocolFloor(form, series, protocolPoints); }};
  Timed scoringFloorRun{[&] { ScoringFloor(form, series, floorStandings); }};
  std::vector<double> scoringRatios, recalcRatios;
  for (int round = 0; round < kRepeats; ++round) {
    recalcRun.Run();
    Check("recalculation", ShownStandings(form, series), reference);
    scoringRun.Run();
    Check("scoring", ShownStandings(form, series), reference);
    protocolFloorRun.Run();
    for (int k = 0; k < classes; ++k)
      if (protocolPoints[k] != series.points[k]) {
        std::printf("FAILED: the protocol floor reads other points than generated in class %d\n", k + 1);
        std::exit(1);
      }
    scoringFloorRun.Run();
    Check("scoring floor", floorStandings, reference);
    scoringRatios.push_back(scoringRun.cpu.back() / scoringFloorRun.cpu.back());
    recalcRatios.push_back(recalcRun.cpu.back() / (protocolFloorRun.cpu.back() + scoringFloorRun.cpu.back()));
  }
  const Figures recalc = recalcRun.Summary(), scoring = scoringRun.Summary();
  const Figures protocolFloor = protocolFloorRun.Summary(), scoringFloor = scoringFloorRun.Summary();
  double scoringRatio, scoringRatioSpread, recalcRatio, recalcRatioSpread;
  Summarise(scoringRatios, scoringRatio, scoringRatioSpread);
  Summarise(recalcRatios, recalcRatio, recalcRatioSpread);

  Print("recalc", recalc, entryRaces);
  Print("scoring", scoring, entryRaces);
  Print("floor (protocols)", protocolFloor, entryRaces);
  Print("floor (scoring)", scoringFloor, entryRaces);
  std::printf("recalc per entry-race: %.0f ns\n", recalc.cpu * 1e9 / entryRaces);
  std::printf("scoring per entry-race: %.0f ns\n", scoring.cpu * 1e9 / entryRaces);
  // The median of the rounds' ratios, then their spread.
  std::printf("%sscoring/floor ratio: %.1f\n", ratioPrefix, scoringRatio);
  std::printf("%srecalc/floor ratio: %.1f\n", ratioPrefix, recalcRatio);
  std::printf("ratio spread: scoring %.0f%%, recalc %.0f%%\n", scoringRatioSpread * 100, recalcRatioSpread * 100);
  std::printf("peak memory: %.1f MB\n", PeakKilobytes() / 1024.0);
  std::printf("protocol cache peak: %.1f MB\n", ProtocolCachePeakBytes() / (1024.0 * 1024.0));
  std::fflush(stdout);
  return {recalc.cpu / entryRaces, scoring.cpu / entryRaces};
}

void PrintScaling(const char* name, const PerEntryRace& size, const PerEntryRace& base) {
  std::printf("%s/1x per entry-race: recalc %.2f, scoring %.2f\n", name, size.recalc / base.recalc,
              size.scoring / base.scoring);
}

}  // namespace

int main(int argc, char** argv) {
  // "quick" measures the first size only; "rare", "4x" and "80" one other
  // shape only.
  const bool quick = argc > 1 && std::strcmp(argv[1], "quick") == 0;
  const bool rareOnly = argc > 1 && std::strcmp(argv[1], "rare") == 0;
  const bool fourOnly = argc > 1 && std::strcmp(argv[1], "4x") == 0;
  const bool manyOnly = argc > 1 && std::strcmp(argv[1], "80") == 0;
  double load[3] = {};
  if (getloadavg(load, 3) == 3) std::printf("load average: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
  const Shape base = kProtocolHeavy;
  if (rareOnly) {
    Measure("rare pairs", base.classes, 1500, 4, "rare pairs ");
    return 0;
  }
  if (fourOnly || manyOnly) {
    if (fourOnly) Measure("4x", base.classes, base.entries * 2, base.races * 2);
    if (manyOnly) Measure("80 classes", base.classes * 4, base.entries, base.races);
    return 0;
  }
  const PerEntryRace one = Measure("1x", base.classes, base.entries, base.races);
  if (!quick) {
    const PerEntryRace four = Measure("4x", base.classes, base.entries * 2, base.races * 2);
    const PerEntryRace many = Measure("80 classes", base.classes * 4, base.entries, base.races);
    Measure("rare pairs", base.classes, 1500, 4, "rare pairs ");
    PrintScaling("4x", four, one);
    PrintScaling("80 classes", many, one);
  }
  return 0;
}
