// Deleting, duplicating and moving races-table rows, the qualification-race
// deletion and the races-grid hint.
#include <gtest/gtest.h>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/keywords.h"
#include "core/races_columns.h"
#include "core/result_codes.h"
#include "platform/grid_table.h"
#include "races_document.h"
#include "races/race_commands_state.h"

namespace {

using Strings = std::vector<std::string>;

// Each test starts from a sport regatta with the classes Finn and Laser. The two hooks set here
// only record what a command asks for, so beeps and activations are the evidence the tests check.
class RaceRowCommandsTest : public RacesDocumentTest {
 protected:
  void SetUp() override {
    NewRegatta(REGATTA_KIND_SPORT);
    SportClass("Finn", 2);
    SportClass("Laser", 2);
    CommandsState().Beep = [this] { ++beeps; };
    // Only the row and the direction are kept: direction 0 takes a race out of the results, 1 puts
    // it back.
    CommandsState().Activate = [this](TMainForm&, TComponent*, int row, int direction, bool, bool, bool) {
      activations.push_back({row, direction});
    };
  }
  int beeps = 0;
  std::vector<std::pair<int, int>> activations;
};

TEST_F(RaceRowCommandsTest, DeletingTakesTheRaceOutFirstAndLeavesAnAddRowLast) {
  const int row = AddRace("R1", "Laser", {});
  // AddRace leaves a race held, so the row is set to not held here to reach the exclusion checked
  // below.
  SetRaceStateButton(RacesGrid(), IsKubok(), row, NOTACTIVE_RACE, true);
  RacesGrid()->SetRow(row);
  presenter.AnswerMessage(mrCancel);
  DeleteRace();
  EXPECT_TRUE(activations.empty());
  EXPECT_EQ(Cell(RacesGrid(), COL_RACENAME, row), "R1");

  presenter.AnswerMessage(mrYes);
  DeleteRace();
  // Excluded even though not held: a fleet start takes its series with it.
  EXPECT_EQ(activations, (std::vector<std::pair<int, int>>{{row, 0}}));
  // R1 was the only race, so its place is taken by a blank add row at the same index.
  EXPECT_EQ(RacesGrid()->RowCount(), RacesGrid()->FixedRows() + 1);
  EXPECT_EQ(Cell(RacesGrid(), COL_RACENAME, row), "");
  EXPECT_EQ(Cell(RacesGrid(), COL_RACEBUTTON, row), "?");
  EXPECT_TRUE(IsChanged());

  // The add row's state is "?": a blank state cell only beeps.
  SetCell(RacesGrid(), COL_RACEBUTTON, row, "");
  DeleteRace();
  EXPECT_EQ(beeps, 1);
  // The count is still the one from the confirmed deletion, so the blank state cell stopped the
  // command before any exclusion.
  EXPECT_EQ(activations.size(), 1u);
}

TEST_F(RaceRowCommandsTest, DuplicatesAreNumberedAndNotHeld) {
  const int row = AddRace("R1", "Laser", {{}, {}, {{"Laser", "RUS", "1"}}, {}});
  SetCell(RacesGrid(), COL_RACEGROUP, row, "S");
  RacesGrid()->SetRow(row);
  DoubleRace();
  // The source row is selected again, so that both copies are made from R1 and the second gets
  // number 2.
  RacesGrid()->SetRow(row);
  DoubleRace();
  TAdvStringGrid* races = RacesGrid();
  ASSERT_EQ(races->RowCount(), row + 3);
  EXPECT_EQ(Cell(races, COL_RACENAME, row + 1), "R1 : копия 1");
  EXPECT_EQ(Cell(races, COL_RACENAME, row + 2), "R1 : копия 2");
  EXPECT_EQ(Cell(races, COL_RACEGROUP, row + 2), "S : копия 2");
  // The state cell is the copy's own name followed by NOTACTIVE_RACE, although R1 itself is held.
  EXPECT_EQ(Cell(races, COL_RACEBUTTON, row + 2), "R1 : копия 2" + NOTACTIVE_RACE);
  EXPECT_EQ(Cell(races, COL_FINISH, row + 2), Cell(races, COL_FINISH, row));
  EXPECT_EQ(races->Row(), row);
}

TEST_F(RaceRowCommandsTest, MovesAreRefusedWhileARaceIsHeldAndReincludeAMovedHeldRow) {
  const int r1 = AddRace("R1", "Laser", {});
  const int r2 = AddRace("R2", "Laser", {});
  SetRaceStateButton(RacesGrid(), IsKubok(), r2, NOTACTIVE_RACE, true);
  bool allow = true;
  presenter.AnswerMessage(mrOk);
  RowMove(r2, allow);
  // R2 is not held itself, but R1 still is, and one held race is enough to refuse a move.
  EXPECT_FALSE(allow);
  ASSERT_EQ(presenter.messages.size(), 1u);

  // The handler is called without moving any grid row, so it finds at the target index what
  // already stands there: R2, not held, then in the next call R1, held.
  RowMoved(r1, r2);
  EXPECT_TRUE(activations.empty());
  RowMoved(r2, r1);
  // The moved held race is first excluded and then included, both at its new index.
  EXPECT_EQ(activations, (std::vector<std::pair<int, int>>{{r1, 0}, {r1, 1}}));

  SetRaceStateButton(RacesGrid(), IsKubok(), r1, NOTACTIVE_RACE, true);
  // allow is still false from the refusal, so the handler itself has to set it to true.
  RowMove(r1, allow);
  EXPECT_TRUE(allow);
}

TEST_F(RaceRowCommandsTest, HintGivesTheOrdinalOfTheRaceInEachClass) {
  AddRace("R1", "Laser", {});
  AddRace("R2", "Finn;Laser", {});
  // R3 sails in all classes. Finn has R2 and R3, which makes it number 2 there; Laser has R1, R2
  // and R3, which makes it number 3.
  const int r3 = AddRace("R3", ALL_TEXT, {});
  std::string hint;
  GridHint(r3, hint, COL_RACENAME);
  EXPECT_EQ(hint,
            "\"Finn\" - гонка \"R3\" порядковый номер 2 среди гонок класса <br>"
            "\"Laser\" - гонка \"R3\" порядковый номер 3 среди гонок класса ");
}

TEST_F(RaceRowCommandsTest, QualificationGroupsAreDeletedOnlyFromTheirIdCell) {
  SelectClass("Laser", false);
  AddRaceGroup("R_1");
  AddRaceGroup(RACEKVALHEADER + "1");
  SelectClass("Laser", false);
  TAdvStringGrid* grid = ShownClassGrid();
  const int cols = grid->ColCount();
  auto columnOf = [&](const std::string& id) {
    const RaceColumnSpan races = RaceColumns();
    // The step is one race's block of columns, so an id is looked for only in the first column of
    // each block.
    for (int c = races.first; c <= races.last; c += races.perRace)
      if (grid->Cells(c, ROW_RACESID) == id) return c;
    return -1;
  };
  const int ordinary = columnOf("R_1"), qualifying = columnOf(RACEKVALHEADER + "1");
  ASSERT_GE(ordinary, 0);
  ASSERT_GE(qualifying, 0);
  grid->SetCol(ordinary);
  DeleteKvalRace();
  EXPECT_EQ(grid->ColCount(), cols);
  grid->SetCol(qualifying);
  DeleteKvalRace();
  // The whole block goes, not just the column under the cursor.
  EXPECT_EQ(grid->ColCount(), cols - RaceColumns().perRace);
  SelectClass("Laser", false);
  EXPECT_GE(columnOf("R_1"), 0);
  EXPECT_EQ(columnOf(RACEKVALHEADER + "1"), -1);
}

}  // namespace
