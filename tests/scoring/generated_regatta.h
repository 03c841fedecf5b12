#pragma once
// Generated regattas for the tests of whole recalculations: sport regattas
// (every points system, codes and protests, redress, discards, ties, a
// medal or final race, a class sailing in fleets) and cruising regattas of
// every rating method under every scoring system, each with the cases a run
// rewrites. A seed picks the shape and the results; the same seed always
// gives the same regatta. The members that reach the form are in
// generated_regatta_members.h, which one source of each program includes.
#include <cstdint>
#include <string>
#include <vector>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/races_columns.h"
#include "core/rating_terms.h"
#include "core/result_codes.h"
#include "platform/grid_table.h"
#include "races/protocol_fixture.h"
#include "own_points_fixture.h"

// A small generator whose sequence is the same on every platform.
class SeededDraws {
 public:
  explicit SeededDraws(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  // A number in [0, n).
  int Below(int n) {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return n <= 1 ? 0 : static_cast<int>((state_ * 0x2545F4914F6CDD1Dull >> 33) % static_cast<uint64_t>(n));
  }
  bool OneIn(int n) { return Below(n) == 0; }

 private:
  uint64_t state_;
};

struct RegattaCase {
  const char* name;
  int kind;
  std::string system;  // cruising groups' scoring system
  bool allInRace;
};

class GeneratedRegattaTest : public ProtocolTest {
 protected:
  // Two sport classes and four races: codes in the protests, a boat that
  // never starts and boats that do not finish.
  void Sport() {
    NewRegatta(REGATTA_KIND_SPORT);
    const char* const codes[] = {"DSQ", "ZFP", "RDG(A)", "OCS"};
    const std::vector<std::pair<std::string, int>> classes = {{"Лазер", 6}, {"Финн", 5}};
    for (const auto& [name, entries] : classes) SportClass(name, entries);
    for (int r = 0; r < 4; ++r) {
      Protocols p;
      for (const auto& [name, entries] : classes) {
        for (int e = 0; e < entries; ++e) {
          const std::string sail = std::to_string((e + r) % entries + 1);
          p.zone.push_back({name, "RUS", sail});
          if (e != 1) p.start.push_back({name, "RUS", sail});
          if (e > 2) p.finish.push_back({name, "RUS", sail, "", "", ""});
        }
        p.protests.push_back({name, "RUS", "2", codes[r], "", "", ""});
      }
      AddRace("Гонка " + std::to_string(r + 1), ALL_TEXT, p);
    }
  }

  // A sport regatta drawn from the seed: the points system, the points'
  // digits, discard thresholds, one to three classes of a few boats (few, so
  // ties are common), three to eight races whose protocols leave boats out
  // of the start and the finish, protests with every kind of code, redress,
  // and a medal, final or kept-whole race.
  void SeededSport(uint64_t seed) {
    SeededDraws draw(seed);
    NewRegatta(REGATTA_KIND_SPORT);
    const int system = draw.Below(kPointsSystems);
    ScoreBySystem(system);
    if (system == kOwnPointsSystem)
      FillOwnPointsTable(settings, {{"1", "0"}, {"2", "2"}, {"3", "3"}, {"N", "N+1"}, {"dnf", "10"}, {"dsq", "12"}});
    SetPointsDigits(draw.Below(3));
    SetZfpScpPlace(draw.OneIn(2));
    for (int i = 0; i < 3; ++i) SetDiscardFrom(i, draw.OneIn(3) ? 0 : 2 + i * 2 + draw.Below(2));

    const int classCount = 1 + draw.Below(3);
    std::vector<std::pair<std::string, int>> classes;
    for (int k = 0; k < classCount; ++k) {
      classes.emplace_back("Класс " + std::to_string(k + 1), 3 + draw.Below(7));
      SportClass(classes.back().first, classes.back().second);
    }
    const char* const codes[] = {"DSQ", "ZFP", "SCP", "OCS", "BFD", "UFD", "DNE", "DGM", "DNF", "RET", "DNS",
                                 "RDG(A)", "RDG(B)", "DPI", "30%", "DNC"};
    const int races = 3 + draw.Below(6);
    for (int r = 0; r < races; ++r) {
      Protocols p;
      for (const auto& [name, entries] : classes) {
        std::vector<int> order(entries);
        for (int e = 0; e < entries; ++e) order[e] = e + 1;
        for (int e = entries - 1; e > 0; --e) std::swap(order[e], order[draw.Below(e + 1)]);
        for (int sail : order) {
          const std::string s = std::to_string(sail);
          if (draw.OneIn(12)) continue;  // not seen at all: DNC
          p.zone.push_back({name, "RUS", s});
          if (draw.OneIn(10)) continue;  // did not start
          p.start.push_back({name, "RUS", s});
          if (draw.OneIn(8)) continue;  // did not finish
          p.finish.push_back({name, "RUS", s, "", "", ""});
        }
        for (int n = draw.Below(3); n > 0; --n)
          p.protests.push_back(
              {name, "RUS", std::to_string(1 + draw.Below(entries)), codes[draw.Below(16)], "", "", ""});
      }
      const std::string raceName = "Гонка " + std::to_string(r + 1);
      const int row = AddRace(raceName, ALL_TEXT, p);
      if (r == races - 1 && draw.OneIn(3)) SetCell(RacesGrid(), COL_MEDALRACE, row, draw.OneIn(2) ? "Да" : "3");
      if (draw.OneIn(6)) SetCell(RacesGrid(), COL_VIBROS, row, "Да");
    }
  }

  // A class sailing in two fleets, drawn from the seed: each race starts the
  // blue and the yellow fleet, in a finish order of its own.
  void SeededFleets(uint64_t seed) {
    SeededDraws draw(seed);
    NewRegatta(REGATTA_KIND_SPORT);
    const std::string br = FILEWRAPDELIMITER;
    const int entries = 4 + draw.Below(6);
    SportClass("Optimist", entries, br + br + "Синий|#0000ff" + br + "Жёлтый|#ffff00");
    IndexClasses();
    SetDiscardFrom(0, draw.OneIn(2) ? 3 : 0);
    TAdvStringGrid& store = *FleetsGrid();
    store.SetColCount(5);
    store.SetRowCount(entries + 1);
    store.SetCells(4, 0, "День1");
    for (int n = 0; n < entries; ++n) {
      store.SetCells(0, n + 1, "Optimist");
      store.SetCells(1, n + 1, "RUS");
      store.SetCells(2, n + 1, std::to_string(n + 1));
      store.SetCells(4, n + 1, n % 2 ? "Жёлтый" : "Синий");
    }
    const int races = 2 + draw.Below(4);
    for (int r = 0; r < races; ++r) {
      Protocols p;
      std::vector<int> order(entries);
      for (int e = 0; e < entries; ++e) order[e] = e + 1;
      for (int e = entries - 1; e > 0; --e) std::swap(order[e], order[draw.Below(e + 1)]);
      for (int sail : order)
        if (!draw.OneIn(7)) p.finish.push_back({"Optimist", "RUS", std::to_string(sail)});
      if (draw.OneIn(2)) p.protests.push_back({"Optimist", "RUS", std::to_string(1 + draw.Below(entries)), "DSQ"});
      const int row = AddRace("Гонка " + std::to_string(r + 1), "Optimist;Optimist", p);
      SetCell(RacesGrid(), COL_RACEFLEET, row, "Синий;Жёлтый");
      SetCell(RacesGrid(), COL_RACEFLEETVARIANT, row, "День1,");
    }
  }

  // Groups of each rating method, a combined RPO group, and races with
  // finishes, penalties and a race nobody finished. A seed other than 0
  // draws the finish times, who finishes, the penalties and the discards.
  void Cruising(const RegattaCase& c, uint64_t seed = 0) {
    SeededDraws draw(seed);
    NewRegatta(REGATTA_KIND_OFFSHORE);
    SetAllInRace(c.allInRace);
    FillOwnPointsTable(settings, {{"1", "10"}, {"2", "8"}, {"N", "1"}, {"dnc", "0"}, {"dnf", "2"}});
    if (seed != 0) SetDiscardFrom(0, draw.OneIn(2) ? 3 : 0);
    struct Group {
      std::string name, method, kind;
      std::vector<std::string> sails, certificates;
    };
    const std::string rpo = "6.1234;6.5;7;7.5;7.5678;8;8.5;9";
    const std::vector<Group> groups = {
        {"КВ", CALCTYPE_CTET, NORMAL_GROUP, {"1", "2", "3", "4"}, {}},
        {"TOD", CALCTYPE_TOD, NORMAL_GROUP, {"11", "12", "13"}, {"360", "0", "120"}},
        {"РПО", CALCTYPE_RPO, NORMAL_GROUP, {"21", "22", "23"}, {rpo, rpo, rpo}},
        {"Сводная", CALCTYPE_RPO, COMMONCALC_GROUP, {"21", "22", "23", "24"}, {rpo, rpo, rpo, rpo}},
        // A group with no yachts yet: its grid holds one blank row.
        {"Новая", CALCTYPE_CTET, NORMAL_GROUP, {}, {}},
    };
    std::vector<std::pair<std::string, std::string>> records;
    for (const Group& g : groups) {
      TAdvStringGrid* grid = AddGroup(g.name, GroupParams(g.method, g.kind), c.system);
      for (size_t n = 0; n < g.sails.size(); ++n) {
        SetEntry(grid, static_cast<int>(n), "RUS", g.sails[n], "Яхта " + g.sails[n]);
        if (n < g.certificates.size()) SetCell(grid, COL_KOF, grid->FixedRows() + static_cast<int>(n), g.certificates[n]);
      }
      RaceGroupParams record;
      record.admitted = std::to_string(g.sails.size());
      record.distance = "10";
      record.distanceCoefficient = g.name == "TOD" ? "1,5" : "1";
      record.courseType = g.method == CALCTYPE_RPO ? "40%" : "";
      record.wind = "10";
      record.startHour = "10";
      record.startMinute = "00";
      record.startSecond = "00";
      record.timeLimit = "150%";
      records.emplace_back(g.name, record.Line());
    }
    // A row with a sail number but no yacht yet: no entry.
    SelectClass("Сводная", false);
    SetEntry(ShownClassGrid(), 4, "RUS", "99");
    IndexClasses();
    const int races = seed == 0 ? 4 : 3 + draw.Below(3);
    const char* const penalties[] = {"20%", "DSQ", "DNF", "RET", "OCS", "10%"};
    for (int r = 0; r < races; ++r) {
      Protocols p;
      for (const Group& g : groups) {
        for (size_t n = 0; n < g.sails.size(); ++n) {
          p.start.push_back({"RUS", g.sails[n]});
          // Race 3: nobody finishes.
          if (r == 2 || (n == 1 && r == 1)) continue;
          if (seed != 0 && draw.OneIn(6)) continue;
          const int minutes = seed == 0 ? 10 * static_cast<int>((n + r) % g.sails.size()) + 7 * r
                                        : 5 + draw.Below(90);
          p.finish.push_back({"RUS", g.sails[n], "", "", "", std::to_string(12 + minutes / 60),
                              std::to_string(minutes % 60), seed == 0 ? "00" : std::to_string(draw.Below(60)), ""});
        }
      }
      if (r == 0) {
        p.protests.push_back({"RUS", "2", "20%", "", "", "", "", "п.1", ""});
        p.protests.push_back({"RUS", "12", "DSQ", "", "", "", "", "п.2", ""});
      }
      if (seed != 0 && draw.OneIn(2)) {
        const Group& g = groups[draw.Below(3)];
        p.protests.push_back({"RUS", g.sails[draw.Below(static_cast<int>(g.sails.size()))], penalties[draw.Below(6)],
                              "", "", "", "", "п.3", ""});
      }
      const int row = AddRace("Гонка " + std::to_string(r + 1), ComposeRaceClassesCell(records, false), p,
                              static_cast<int>(groups.size()));
      SetCell(RacesGrid(), COL_RACEDATE, row, "12.06.2026");
    }
  }

  // Every class and every protocol recalculated, every question answered
  // Yes: the run goes on with its defaults.
  void RecalculateAll();

  // The points systems of a sport regatta, as ScoreBySystem numbers them:
  // linear, linear 75, premial, SCIRA, IDNIYRA, IDNIYRA linear, own table.
  static constexpr int kPointsSystems = 7;
  static constexpr int kOwnPointsSystem = 6;
  void ScoreBySystem(int system);
  void SetPointsDigits(int digits);
  // Whether a ZFP or SCP boat's cell shows its place.
  void SetZfpScpPlace(bool shown);
  // The race count from which the discard `index` (0 the first) is
  // dropped; 0 drops none.
  void SetDiscardFrom(int index, int races);
  // A cruising group added and shown, scored by the system's code; its grid.
  TAdvStringGrid* AddGroup(const std::string& name, const std::string& params, const std::string& calcPoints);
  // Result codes spelled as the regatta's parameters say, as in the program.
  void SpellCodesAsTheRegatta();
  std::vector<std::string> ClassNames() const;
};
