// A full recalculation from the protocols is idempotent: run again on its own
// result it changes no cell, in a sport regatta and in cruising regattas
// under every scoring system. The regattas are generated with the cases a
// run rewrites (codes, penalties, redress, a race nobody finished, rows
// without an entry, a race taken back from held and a locked one, which
// processing passes over).
#include "core/cp1251.h"
#include "core/file_write.h"
#include "core/result_codes.h"
#include "races/protocol_fixture.h"
#include "scoring_fixture.h"

namespace {

const std::string kRpoCertificate = "6.1234;6.5;7;7.5;7.5678;8;8.5;9";
const char* const kCodes[] = {"DSQ", "ZFP", "RDG(A)", "OCS"};

// The first line where two saved files differ, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  if (at == a.size() && at == b.size()) return {};
  const size_t begin = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
  auto line = [begin](const std::string& text) { return Cp1251ToUtf8(text.substr(begin, text.find('\n', begin) - begin)); };
  return line(a) + "\n  then\n" + line(b);
}

struct RegattaCase {
  const char* name;
  int kind;
  std::string system;  // cruising groups' scoring system
  bool allInRace;
};

class SecondRecalculationTest : public ProtocolTest {
 protected:
  void Sport() {
    NewRegatta(REGATTA_KIND_SPORT);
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
        p.protests.push_back({name, "RUS", "2", kCodes[r], "", "", ""});
      }
      AddRace("Гонка " + std::to_string(r + 1), ALL_TEXT, p);
    }
  }

  // Groups of each rating method, a combined RPO group, and races with
  // finishes, penalties and a race nobody finished.
  void Cruising(const RegattaCase& c) {
    NewRegatta(REGATTA_KIND_OFFSHORE);
    form.OffshoreAllInRace->SetChecked(c.allInRace);
    FillOwnPointsTable(settings, {{"1", "10"}, {"2", "8"}, {"N", "1"}, {"dnc", "0"}, {"dnf", "2"}});
    struct Group {
      std::string name, method, kind;
      std::vector<std::string> sails, certificates;
    };
    const std::vector<Group> groups = {
        {"КВ", CALCTYPE_CTET, NORMAL_GROUP, {"1", "2", "3", "4"}, {}},
        {"TOD", CALCTYPE_TOD, NORMAL_GROUP, {"11", "12", "13"}, {"360", "0", "120"}},
        {"РПО", CALCTYPE_RPO, NORMAL_GROUP, {"21", "22", "23"}, {kRpoCertificate, kRpoCertificate, kRpoCertificate}},
        {"Сводная", CALCTYPE_RPO, COMMONCALC_GROUP, {"21", "22", "23", "24"},
         {kRpoCertificate, kRpoCertificate, kRpoCertificate, kRpoCertificate}},
        // A group with no yachts yet: its grid holds one blank row.
        {"Новая", CALCTYPE_CTET, NORMAL_GROUP, {}, {}},
    };
    std::vector<std::pair<std::string, std::string>> records;
    for (const Group& g : groups) {
      form.AddClassPage(g.name, GroupParams(g.method, g.kind), "", "", c.system, "", "", 0, false, "", "", "");
      TAdvStringGrid* grid = form.CurClassGrid;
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
    form.SelectClassPage("Сводная", false, "");
    SetEntry(form.CurClassGrid, 4, "RUS", "99");
    form.createclassesinfo();
    for (int r = 0; r < 4; ++r) {
      Protocols p;
      for (const Group& g : groups) {
        for (size_t n = 0; n < g.sails.size(); ++n) {
          p.start.push_back({"RUS", g.sails[n]});
          // Race 3: nobody finishes.
          if (r == 2 || (n == 1 && r == 1)) continue;
          const int minutes = 10 * static_cast<int>((n + r) % g.sails.size()) + 7 * r;
          p.finish.push_back({"RUS", g.sails[n], "", "", "", std::to_string(12 + minutes / 60),
                              std::to_string(minutes % 60), "00", ""});
        }
      }
      if (r == 0) {
        p.protests.push_back({"RUS", "2", "20%", "", "", "", "", "п.1", ""});
        p.protests.push_back({"RUS", "12", "DSQ", "", "", "", "", "п.2", ""});
      }
      const int row = AddRace("Гонка " + std::to_string(r + 1), ComposeRaceClassesCell(records, false), p,
                              static_cast<int>(groups.size()));
      SetCell(form.RacesGrid, COL_RACEDATE, row, "12.06.2026");
    }
  }

  std::string SavedBytes(const std::string& name) {
    const std::string path = scratch.Path(name);
    EXPECT_TRUE(form.SaveRegatta(path));
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes, 1 << 24));
    return bytes;
  }

  // Whether the first class's overall places were given.
  bool Scored() {
    const std::string first = form.ClassNames.empty() ? std::string() : form.ClassNames.front();
    if (!form.SelectClassPage(first, false, "")) return false;
    const TAdvStringGrid* grid = form.CurClassGrid;
    for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r)
      if (grid->Cells(COL_PLACE, r) == "1") return true;
    return false;
  }

  void RecalculateAll() {
    // Every question answered Yes: the run goes on with its defaults.
    for (int i = 0; i < 200; ++i) presenter.AnswerMessage(mrYes);
    ASSERT_TRUE(form.AllResultsProtoRecalc(nullptr));
    presenter.messageAnswers.clear();
  }
};

TEST_F(SecondRecalculationTest, ChangesNoCellInAnyKindOfRegatta) {
  const RegattaCase cases[] = {
      {"sport", REGATTA_KIND_SPORT, "", false},
      {"cruising ПКГ", REGATTA_KIND_OFFSHORE, "1", false},
      {"cruising ПКГ, all in the race", REGATTA_KIND_OFFSHORE, "1", true},
      {"cruising linear", REGATTA_KIND_OFFSHORE, "2", false},
      {"cruising linear 0.75", REGATTA_KIND_OFFSHORE, "3", true},
      {"cruising premial", REGATTA_KIND_OFFSHORE, "4", false},
      {"cruising own table", REGATTA_KIND_OFFSHORE, "5", false},
  };
  for (const RegattaCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.kind == REGATTA_KIND_SPORT)
      Sport();
    else
      Cruising(c);
    RecalculateAll();
    // From here on race 3 counts as not held and race 4 is locked (where the
    // regatta kind locks races): processing passes over them, and the run
    // scores them from the cells they hold.
    const int first = form.RacesGrid->FixedRows();
    SetCell(form.RacesGrid, COL_RACEBUTTON, first + 2, "Гонка 3" + NOTACTIVE_RACE);
    SetCell(form.RacesGrid, COL_STATUS, first + 3, MES_BLOCK_RACE);
    RecalculateAll();
    const std::string once = SavedBytes("once.rgd");
    RecalculateAll();
    const std::string twice = SavedBytes("twice.rgd");
    EXPECT_TRUE(Scored());
    EXPECT_EQ(FirstDifference(once, twice), "");
  }
}

}  // namespace
