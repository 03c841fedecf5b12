// Race statistics of a cruising race column group: who counts as an entry,
// in the start area, a finisher and in the race, by the group's scoring
// system and the regatta's rules; blank results become "----".
#include "cruising_fixture.h"

#include <memory>

#include "core/cell_marks.h"
#include "core/rating_terms.h"
#include "core/result_codes.h"
#include "platform/grid_table.h"
#include "scoring/race_statistics.h"

namespace {

class CruisingStatisticsTest : public CruisingTest {
 protected:
  // Four yachts: a finisher, a DNC, one with neither place nor time, and a
  // DNF with a time of 0.
  TRaceStats Count(const std::string& calcPoints, bool ruleA9, bool allInRace) {
    MakeGroup(CALCTYPE_CTET, calcPoints);
    AddRace(Record("4"));
    Yacht(0, "1", "Alfa", "2,5");
    Yacht(1, "2", "Bravo", "", ResultCodeTextDNC());
    Yacht(2, "3", "Charlie" + WRAPDELIMITER + "II", "");
    Yacht(3, "4", "Delta", "0", ResultCodeTextDNF());
    options().OffshoreRuleA9 = ruleA9;
    options().OffshoreAllInRace = allInRace;
    std::vector<char> entries(grid->RowCount(), 0);
    for (int row = grid->FirstDataRow(); row <= grid->LastDataRow(); ++row) entries[row] = 1;
    run_ = std::make_unique<TScoringRun>(TScoringRun{inputs, *grid, -1, {}, false});
    return CountRaceStats(*run_, col, entries);
  }
  std::unique_ptr<TScoringRun> run_;
};

TEST_F(CruisingStatisticsTest, CountsByGroupSystemAndRules) {
  const struct {
    const char* calcPoints;
    bool ruleA9, allInRace;
    int zone, inRace;
  } cases[] = {
      // ПКГ leaves DNC out of the start area whatever the rule says.
      {"1", false, false, 2, 3},
      {"1", true, false, 2, 3},
      // Linear keeps it unless the rule is on.
      {"2", false, false, 3, 3},
      {"2", true, false, 2, 3},
      // With everyone in the race, the yacht without a result counts too.
      {"2", false, true, 3, 4},
  };
  for (const auto& c : cases) {
    const TRaceStats s = Count(c.calcPoints, c.ruleA9, c.allInRace);
    EXPECT_EQ(s.EntriesCount, 4) << c.calcPoints << c.ruleA9 << c.allInRace;
    EXPECT_EQ(s.InZoneCount, c.zone) << c.calcPoints << c.ruleA9 << c.allInRace;
    EXPECT_EQ(s.StartersCount, 0);
    EXPECT_EQ(s.FinishersCount, 1);
    EXPECT_EQ(s.InRaceCount, c.inRace) << c.calcPoints << c.ruleA9 << c.allInRace;
    EXPECT_EQ(Place("3"), "----");
    EXPECT_EQ(EtCt("3"), "----");
    EXPECT_EQ(run_->DncYachtList, "\"Bravo\", 2\n");
  }
}

TEST_F(CruisingStatisticsTest, DncLineNamesTheYachtOnOneLine) {
  MakeGroup(CALCTYPE_CTET, "2");
  AddRace(Record("1"));
  Yacht(0, "1", "Alfa" + WRAPDELIMITER + "II", "", ResultCodeTextDNC());
  std::vector<char> entries(grid->RowCount(), 1);
  TScoringRun run{inputs, *grid, -1, {}, false};
  CountRaceStats(run, col, entries);
  EXPECT_EQ(run.DncYachtList, "\"Alfa II\", 1\n");
}

}  // namespace
