// Including races in the results and taking them out through the races
// table's state buttons, and the recalculation commands around them.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/keywords.h"
#include "core/races_columns.h"
#include "document/regatta_writer.h"
#include "platform/grid_table.h"
#include "document/main_form.h"
#include "races/protocol_fixture.h"
#include "races/race_commands_state.h"
#include "races/race_slots.h"
#include "scoring/scoring_commands.h"
#include "settings/setup_form.h"

namespace {

using Strings = std::vector<std::string>;

// Races here start outside the results, and a click goes through the grid's own button handler, so
// the tests take the path a user's click takes.
class RaceActivationTest : public ProtocolTest {
 protected:
  void SetUp() override {
    NewRegatta(REGATTA_KIND_SPORT);
    SportClass("Laser", 3);
    BindScoringCommands(form);
    // The beep is replaced by a counter, so a refused click can be checked without sound.
    form.State<TRaceCommandsState>().Beep = [this] { ++beeps; };
  }
  static ProtocolRow Fin(const std::string& sail) { return {"Laser", "RUS", sail}; }
  // A race not yet held, with every protocol present.
  int Race(const std::string& name, const Strings& order, const std::string& series = {}) {
    // All three protocols list the same sails, and the finish order decides the places: order 3,
    // 1, 2 gives sail 3 the first place.
    Protocols p;
    for (const std::string& sail : order) {
      p.zone.push_back(Fin(sail));
      p.start.push_back(Fin(sail));
      p.finish.push_back(Fin(sail));
    }
    const int row = AddRace(name, "Laser", p);
    SetCell(form.RacesGrid, COL_RACEGROUP, row, series);
    // The button is set to the not active state after the race is added, so the first click
    // includes it.
    SetRaceStateButton(form.RacesGrid, form.IsKubok(), row, NOTACTIVE_RACE, true);
    return row;
  }
  void Click(int row) { form.RacesGrid->OnButtonClick(form.RacesGrid, COL_RACEBUTTON, row); }
  std::string State(int row) { return Cell(form.RacesGrid, COL_RACEBUTTON, row); }
  // The class page is selected first because CurClassGrid follows the shown page. Ask again after
  // a command instead of keeping the pointer.
  TAdvStringGrid* Laser() {
    form.SelectClassPage("Laser", false, "");
    return form.CurClassGrid;
  }
  int beeps = 0;
};

TEST_F(RaceActivationTest, IncludeExcludeAndIncludeAgainGiveTheSameGrids) {
  const int r1 = Race("R1", {"1", "2", "3"});
  const int r2 = Race("R2", {"3", "1", "2"});
  Click(r1);
  EXPECT_TRUE(IsActiveRace(State(r1)));
  EXPECT_EQ(form.RacesGrid->ButtonText(COL_RACEBUTTON, r1), " Исключить из результатов ");
  Laser();
  EXPECT_EQ(Places(r1), (Strings{"1", "2", "3"}));
  // Taken while only R1 counts; taking R2 out later must bring back exactly these cells.
  const Strings afterOne = Snapshot(Laser());
  EXPECT_TRUE(form.IsChanged->Checked());

  Click(r2);
  Laser();
  EXPECT_NE(GroupOf(r2), -1);
  EXPECT_EQ(form.RaceCount, 2);

  // A second inclusion of a held race leaves every grid as one did.
  const Strings both = Snapshot(Laser());
  // The third argument gives the direction: 1 includes the race, 0 takes it out.
  form.RaceActivate(nullptr, r2, 1, true, false, false);
  EXPECT_EQ(Snapshot(Laser()), both);

  // The answer is queued before the click, since taking a race out asks first and the handler runs
  // to its end inside Click.
  presenter.AnswerMessage(mrYes);
  Click(r2);
  EXPECT_FALSE(IsActiveRace(State(r2)));
  EXPECT_EQ(GroupOf(r2), -1);
  EXPECT_EQ(Snapshot(Laser()), afterOne);
  // A second exclusion changes nothing.
  form.RaceActivate(nullptr, r2, 0, true, false, false);
  EXPECT_EQ(Snapshot(Laser()), afterOne);

  Click(r2);
  EXPECT_EQ(Snapshot(Laser()), both);
}

// Including or taking out a race rescores the classes that sail in it and
// no other; each time the regatta's file text is what a recalculation of
// every class with its protocols would leave.
TEST_F(RaceActivationTest, ARaceRescoresOnlyItsClassesAndLeavesWhatAFullRecalculationWould) {
  SportClass("Finn", 3);
  // Adds protocol rows for whichever of the two classes the list names. The plain substring search
  // is enough because neither name contains the other.
  const auto race = [this](const std::string& name, const std::string& classes, const Strings& order) {
    Protocols p;
    for (const std::string& cls : {std::string("Laser"), std::string("Finn")}) {
      if (classes.find(cls) == std::string::npos) continue;
      for (const std::string& sail : order) {
        p.zone.push_back({cls, "RUS", sail});
        p.start.push_back({cls, "RUS", sail});
        p.finish.push_back({cls, "RUS", sail});
      }
    }
    const int row = AddRace(name, classes, p);
    SetRaceStateButton(form.RacesGrid, form.IsKubok(), row, NOTACTIVE_RACE, true);
    return row;
  };
  // R1 has both classes, so Finn has a computed place to spoil, while R2 leaves Finn out.
  const int both = race("R1", "Laser;Finn", {"1", "2", "3"});
  const int laserOnly = race("R2", "Laser", {"3", "1", "2"});
  Click(both);
  const auto finn = [this] {
    form.SelectClassPage("Finn", false, "");
    return form.CurClassGrid;
  };
  const int finnFirst = finn()->FixedRows();
  const std::string finnPlace = finn()->Cells(COL_PLACE, finnFirst);
  // A blank place here would make the later comparison with the mended cell prove nothing.
  ASSERT_FALSE(IsBlank(finnPlace));
  // This recalculates the document itself before returning its text, so the text it is compared
  // with must be taken beforehand.
  const auto fullRecalculation = [this] {
    EXPECT_TRUE(form.AllResultsProtoRecalc(nullptr));
    return RegattaFileBytes(form, false);
  };

  // A stale final place in Finn stays: Finn is not in R2 and is not rescored.
  finn()->SetCells(COL_PLACE, finnFirst, "99");
  Click(laserOnly);
  EXPECT_TRUE(IsActiveRace(State(laserOnly)));
  EXPECT_EQ(finn()->Cells(COL_PLACE, finnFirst), "99");
  // A rescoring of Finn would have mended it.
  fullRecalculation();
  EXPECT_EQ(finn()->Cells(COL_PLACE, finnFirst), finnPlace);

  // R2 is in the results at this point: round 0 takes it out and round 1 includes it again, so
  // both directions are compared with the full recalculation.
  for (int round = 0; round < 2; ++round) {
    if (round == 0) presenter.AnswerMessage(mrYes);  // the question before taking it out
    Click(laserOnly);
    EXPECT_EQ(IsActiveRace(State(laserOnly)), round == 1) << round;
    const std::string narrowed = RegattaFileBytes(form, false);
    EXPECT_EQ(fullRecalculation(), narrowed) << round;
  }
}

TEST_F(RaceActivationTest, QuestionsBeforeAnythingChanges) {
  const int r1 = Race("R1", {"1", "2"});
  const Strings start = Snapshot(Laser());
  // The answers field is both the number of No replies queued and the number of messages expected.
  struct Case {
    const char* what;
    std::function<void()> prepare;
    int answers;
  };
  // The cases run in order on one race and build on each other: the second clears the lock set by
  // the first, and the third still has the missing finish protocol yet expects a single message.
  const Case cases[] = {
      {"locked race answered No", [&] { SetCell(form.RacesGrid, COL_STATUS, r1, MES_BLOCK_RACE); }, 1},
      {"missing finish protocol answered No",
       [&] {
         SetCell(form.RacesGrid, COL_STATUS, r1, "");
         // The blank after the marker must not make the cell pass for a present protocol.
         SetCell(form.RacesGrid, COL_FINISH, r1, NET_TEXT + " ");
       },
       1},
      {"no classes", [&] { SetCell(form.RacesGrid, COL_CLASSES, r1, std::string(" ") + PARDELIMITER); }, 1},
  };
  for (const Case& c : cases) {
    c.prepare();
    presenter.messages.clear();
    for (int i = 0; i < c.answers; ++i) presenter.AnswerMessage(mrNo);
    Click(r1);
    EXPECT_EQ(presenter.messages.size(), static_cast<size_t>(c.answers)) << c.what;
    EXPECT_FALSE(IsActiveRace(State(r1))) << c.what;
    EXPECT_EQ(Snapshot(Laser()), start) << c.what;
  }
  // With no state on the button the click only beeps. The count covers the whole test, so a total
  // of 1 also shows that the three refusals above did not beep.
  SetCell(form.RacesGrid, COL_RACEBUTTON, r1, "");
  Click(r1);
  EXPECT_EQ(beeps, 1);
}

TEST_F(RaceActivationTest, OnlyTheFinishProtocolIsAskedForWhenTheSettingSaysSo) {
  // The race has no protocols at all, so without the setting the start protocol would be missing
  // too.
  const int r1 = AddRace("R1", "Laser", {});
  SetRaceStateButton(form.RacesGrid, form.IsKubok(), r1, NOTACTIVE_RACE, true);
  settings.NotCheckIsProtocol->SetChecked(true);
  presenter.AnswerMessage(mrNo);
  Click(r1);
  ASSERT_EQ(presenter.messages.size(), 1u);
  EXPECT_EQ(presenter.messages[0].text.find("стартового"), std::string::npos);
  EXPECT_NE(presenter.messages[0].text.find("финишного"), std::string::npos);
}

TEST_F(RaceActivationTest, ASeriesStartCountsForEachPartAndLeavesWithItsWholeSeries) {
  // Series "1-2" makes start A count in both series, while B belongs to series 2 alone. The second
  // argument of GroupOf picks the series.
  const int a = Race("A", {"1", "2", "3"}, "1-2");
  const int b = Race("B", {"3", "2", "1"}, "2");
  Click(a);
  Laser();
  EXPECT_NE(GroupOf(a, 1), -1);
  EXPECT_NE(GroupOf(a, 2), -1);
  Click(b);
  EXPECT_TRUE(IsActiveRace(State(b)));

  // Taking out B takes series 2 out, and with it start A and its series 1.
  presenter.AnswerMessage(mrYes);
  Click(b);
  Laser();
  EXPECT_EQ(GroupOf(a, 1), -1);
  EXPECT_EQ(GroupOf(a, 2), -1);
  EXPECT_FALSE(IsActiveRace(State(a)));
  EXPECT_FALSE(IsActiveRace(State(b)));
  EXPECT_EQ(form.RaceCount, 0);
}

TEST_F(RaceActivationTest, AnEditedSeriesStartComesBackWithItsTemporaryRows) {
  const int a = Race("A", {"1", "2", "3"}, "1");
  const int b = Race("B", {"3", "2", "1"}, "1");
  Click(a);
  Click(b);
  // The last argument, true, asks for temporary rows: the start leaves the results but waits in
  // the reactive state. B shares series 1 with A, so it goes along.
  form.RaceActivate(nullptr, a, 0, false, false, true);
  EXPECT_TRUE(IsReactiveRace(State(a)));
  EXPECT_TRUE(IsReactiveRace(State(b)));
  EXPECT_EQ(form.RacesGrid->ButtonText(COL_RACEBUTTON, b), " Включить в результаты ");
  // Including A alone is enough to bring B back, as the whole series returns together.
  form.RaceActivate(nullptr, a, 1, true, false, true);
  EXPECT_TRUE(IsActiveRace(State(a)));
  EXPECT_TRUE(IsActiveRace(State(b)));
  // A toggle on a temporary row opens the add command.
  form.RaceActivate(nullptr, a, 0, false, false, true);
  int added = 0;
  // A counter stands in for the add command, so the test sees that it was opened without running
  // it.
  form.GridCommands.Set(RaceAddSlot, [&](int) { ++added; });
  Click(a);
  EXPECT_EQ(added, 1);
}

TEST_F(RaceActivationTest, DeletingAHeldRaceTakesItsGroupOut) {
  const int r1 = Race("R1", {"1", "2", "3"});
  Race("R2", {"2", "1", "3"});
  Click(r1);
  // The delete command works on the grid's current row, so the row is chosen before it runs.
  form.RacesGrid->SetRow(r1);
  presenter.AnswerMessage(mrYes);
  form.RunGridCommand(RaceDelSlot);
  Laser();
  EXPECT_EQ(form.RaceCount, 0);
  // R2 moves up into the deleted row. It was never included, so the race count of 0 above comes
  // from R1 leaving.
  EXPECT_EQ(Cell(form.RacesGrid, COL_RACENAME, r1), "R2");
}

TEST_F(RaceActivationTest, ProtocolRecalculationTwiceGivesTheSameGrids) {
  const int r1 = Race("R1", {"1", "2", "3"});
  const int r2 = Race("R2", {"3", "1", "2"});
  Click(r1);
  Click(r2);
  Laser();
  form.ResultsProtoRecalc(nullptr);
  const Strings once = Snapshot(Laser());
  form.AllResultsProtoRecalcClick(nullptr);
  EXPECT_EQ(Snapshot(Laser()), once);
  // A locked race keeps its cells through reprocessing.
  SetCell(form.RacesGrid, COL_STATUS, r2, MES_BLOCK_RACE);
  // The new finish order 1, 2, 3 differs from R2's 3, 1, 2, so processing it would change the
  // places; equal snapshots show that the lock held.
  SetCell(form.RacesGrid, COL_FINISH, r2, ComposeProtocolCell({Fin("1"), Fin("2"), Fin("3")}, 1));
  form.ResultsProtoRecalcClick(nullptr);
  EXPECT_EQ(Snapshot(Laser()), once);
}

TEST_F(RaceActivationTest, PendingRecalculationCollectsTheWidestScope) {
  const int r1 = Race("R1", {"1", "2", "3"});
  Click(r1);
  // With automatic recalculation off, a changed setting only marks what has to be recalculated and
  // enables the button.
  settings.AutoRecalc->SetChecked(false);
  form.MakeRecalc->Enabled = false;
  // This setting needs the classes rescored but not the protocols read again; the points system
  // changed below widens the scope to the protocols.
  form.SportAllDncNoPlace->SetChecked(true);
  EXPECT_TRUE(form.AllClassesRecalc->Checked());
  EXPECT_FALSE(form.AllProtocolsRecalc->Checked());
  EXPECT_TRUE(form.MakeRecalc->Enabled);
  form.RegScoresPremial->SetChecked(true);
  EXPECT_TRUE(form.AllProtocolsRecalc->Checked());
  // Premial points for places 1..3, once the button is pressed.
  const Strings before = Snapshot(Laser());
  // Pressing the button does the pending work and clears both marks, so the next change starts
  // from an empty scope.
  form.MakeRecalc->OnClick(*form.MakeRecalc);
  EXPECT_FALSE(form.MakeRecalc->Enabled);
  EXPECT_FALSE(form.AllClassesRecalc->Checked());
  EXPECT_FALSE(form.AllProtocolsRecalc->Checked());
  EXPECT_NE(Snapshot(Laser()), before);
}

TEST_F(RaceActivationTest, TheLinear75WarningAsksForTwoDecimals) {
  settings.AutoRecalc->SetChecked(false);
  // Only a setting of 1 warns, as it would cut 0,75 short: 0 leaves the digits to the system,
  // which takes two, and 2 is already enough.
  for (int digits : {0, 1, 2}) {
    // Going back to linear makes the later choice of linear75 a real change each time. Messages
    // are cleared after this, so only that choice is counted.
    form.RegScoresLinear->SetChecked(true);
    form.PointsDigits->SetValue(digits);
    presenter.messages.clear();
    form.RegScoresLinear75->SetChecked(true);
    EXPECT_EQ(presenter.messages.size(), digits == 1 ? 1u : 0u) << digits;
  }
}

}  // namespace
