// A race's protocols split once: lines grouped by the class they name, and
// a run's split protocols dropped when the races table changes, so a pass
// never reads a protocol as it was before an edit.
#include <gtest/gtest.h>

#include "core/races_columns.h"
#include "core/result_codes.h"
#include "platform/grid_table.h"
#include "races/protocol_fixture.h"
#include "races/protocol_lines.h"
#include "races/race_processing_state.h"

namespace {

using Strings = std::vector<std::string>;

class ProtocolLinesTest : public ProtocolTest {
 protected:
  void SetUp() override {
    NewRegatta(REGATTA_KIND_SPORT);
    SportClass("Laser", 3);
    SportClass("Finn", 2);
  }
  static Strings Texts(const ProtocolLineRuns& runs) {
    const std::vector<std::string_view> lines = LinesOfRuns(runs);
    EXPECT_EQ(lines.size(), LineCount(runs));
    return Strings(lines.begin(), lines.end());
  }
};

TEST_F(ProtocolLinesTest, LinesAreGroupedByTheirClassInProtocolOrder) {
  const Protocols p{{}, {}, {{"Laser", "RUS", "2"}, {" finn ", "RUS", "1"}, {"LASER", "RUS", "1"}}, {}};
  const int race = AddRace("Гонка 1", "Laser;Finn", p, 2);
  const RaceProtocolLines lines(*RacesGrid(), race);
  const std::string finish = RacesGrid()->Cells(COL_FINISH, race);

  // Every piece between line breaks, the marker and fillers too.
  EXPECT_EQ(Texts(lines.AllLines(2)).size(), static_cast<size_t>(std::count(finish.begin(), finish.end(), '\r') + 1));
  const Strings laser = Texts(lines.ClassLines(2, "laser"));
  ASSERT_EQ(laser.size(), 2u);
  EXPECT_EQ(laser[0], ComposeProtocolLine({"Laser", "RUS", "2"}));
  EXPECT_EQ(laser[1], ComposeProtocolLine({"LASER", "RUS", "1"}));
  EXPECT_EQ(Texts(lines.ClassLines(2, "Finn")).size(), 1u);
  EXPECT_TRUE(Texts(lines.ClassLines(2, "Optimist")).empty());
  EXPECT_TRUE(Texts(lines.ClassLines(0, "Laser")).empty());
}

TEST_F(ProtocolLinesTest, ClassLinesAskedFirstKeepEachProtocolApart) {
  // The finish ends and the protests begin with Laser lines: a class's run
  // of lines never reaches into the next protocol.
  const Protocols p{{},
                    {{"Finn", "RUS", "1"}},
                    {{"Finn", "RUS", "1"}, {"Laser", "RUS", "2"}, {"Laser", "RUS", "1"}},
                    {{"Laser", "RUS", "2", "DSQ"}, {"Finn", "RUS", "1", "DNF"}}};
  const int race = AddRace("Гонка 1", "Laser;Finn", p, 2);
  const RaceProtocolLines lines(*RacesGrid(), race);

  const struct {
    int protocol;
    const char* className;
    Strings expected;
  } cases[] = {
      {3, "LASER", {ComposeProtocolLine({"Laser", "RUS", "2", "DSQ"})}},
      {2, "laser", {ComposeProtocolLine({"Laser", "RUS", "2"}), ComposeProtocolLine({"Laser", "RUS", "1"})}},
      {2, "Finn", {ComposeProtocolLine({"Finn", "RUS", "1"})}},
      {1, "Finn", {ComposeProtocolLine({"Finn", "RUS", "1"})}},
      {3, "Finn", {ComposeProtocolLine({"Finn", "RUS", "1", "DNF"})}},
      {1, "Laser", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Texts(lines.ClassLines(c.protocol, c.className)), c.expected) << c.protocol << " " << c.className;

  // Asked afterwards, every line in protocol order is still there.
  const std::string finish = RacesGrid()->Cells(COL_FINISH, race);
  const Strings all = Texts(lines.AllLines(2));
  ASSERT_EQ(all.size(), static_cast<size_t>(std::count(finish.begin(), finish.end(), '\r') + 1));
  EXPECT_EQ(all[all.size() - 3], ComposeProtocolLine({"Laser", "RUS", "2"}));
}

TEST_F(ProtocolLinesTest, ARunReadsTheProtocolAsEditedDuringIt) {
  const int race = AddRace("Гонка 1", "Laser;Finn", {{}, {}, {{"Laser", "RUS", "1"}, {"Laser", "RUS", "2"}}, {}}, 2);
  ProtocolRunScope scope(form);
  ASSERT_NE(Processing().Protocols, nullptr);
  {
    // A nested run keeps the outer run's split protocols.
    ProtocolRunScope nested(form);
  }
  ASSERT_NE(Processing().Protocols, nullptr);
  Process("Laser", race);
  EXPECT_EQ(Places(race), (Strings{"1", "2", ResultCodeTextDNC()}));

  // The finish is corrected in the races table while the run lives.
  SetCell(RacesGrid(), COL_FINISH, race,
          ComposeProtocolCell({{"Laser", "RUS", "3"}, {"Laser", "RUS", "1"}, {"Laser", "RUS", "2"}}, 2));
  Process("Laser", race);
  EXPECT_EQ(Places(race), (Strings{"2", "3", "1"}));
}

TEST_F(ProtocolLinesTest, TheRunsSplitProtocolsEndWithIt) {
  {
    ProtocolRunScope scope(form);
    EXPECT_NE(Processing().Protocols, nullptr);
  }
  EXPECT_EQ(Processing().Protocols, nullptr);
}

}  // namespace
