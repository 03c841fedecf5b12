// The recalculation run of a class: race statistics, qualifying races, the
// class without races, empty grids, cup regattas, the progress window, the
// cursor, the error mark, the closing steps, and that a second run (also
// after saving and loading) changes nothing.
#include "sport_run.h"

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "document/subsystem_hooks.h"
#include "platform/grid_table.h"
#include "platform/menus.h"
#include "platform/progress_form.h"
#include "races/race_processing_state.h"
#include "scoring/closing_steps.h"
#include "scoring/run_stages.h"

namespace {

using Cells = std::vector<std::string>;

class RecalcRunTest : public SportRunTest {
 protected:
  // Own table rows that show the statistics as the points of places 1 to 4.
  void StatisticsTable() {
    OwnTable({{"1", OWN_INCLASS}, {"2", OWN_INZONE}, {"3", OWN_INSTART}, {"4", OWN_INFINISH}});
  }
};

TEST_F(RecalcRunTest, StatisticsOfASportRace) {
  const Cells places = {"1", "2", "3", "4", "dnc", "ocs", "dns", "dnf", "tle", "ret", "----", ""};
  const struct {
    bool ruleA5;
    Cells stats;  // E, Z, S, F
  } cases[] = {
      // "----" is not counted; the blank cell is a DNC; DNS starts, OCS does
      // not; RET finishes, TLE does not.
      {false, {"11", "11", "8", "7"}},
      {true, {"11", "9", "8", "7"}},
  };
  for (const auto& c : cases) {
    SportClass(static_cast<int>(places.size()), 1);
    StatisticsTable();
    SetRuleA5(c.ruleA5);
    SetPlaces(places);
    Recalc();
    EXPECT_EQ((Cells{Points(1), Points(2), Points(3), Points(4)}), c.stats) << c.ruleA5;
    EXPECT_EQ(Place(12), ResultCodeTextDNC());
    EXPECT_EQ(Place(11), "----");
    EXPECT_EQ(Points(11), "");
  }
}

TEST_F(RecalcRunTest, FleetRaceHasItsFixedSize) {
  SportClass(4, 1);
  StatisticsTable();
  SetFleetSize(12);
  SetPlaces({"1", "2", "", "4"});
  Recalc();
  EXPECT_EQ((Cells{Points(1), Points(2), Points(4)}), (Cells{"12", "12", "12"}));
  EXPECT_EQ(Place(3), ResultCodeTextDNC());
}

TEST_F(RecalcRunTest, QualifyingRacesGetNoPointsAndKeepTheirMarksUnlessTheyTakePart) {
  SportClass(2, 2, {"R_1", "K_1"});
  SetPlaces({"1", "2"}, 0);
  SetPlaces({"(2)", "1"}, 1);
  Recalc();
  EXPECT_EQ(Points(1, 0), "1");
  EXPECT_EQ(Points(1, 1), "");
  EXPECT_EQ(Points(2, 1), "");
  EXPECT_EQ(Place(1, 1), "(2)");
}

TEST_F(RecalcRunTest, ClassWithoutRaces) {
  SportClass(4, 0, {}, "Юниоры");
  const int extra = COL_PLACE + 1;
  const Cells totals = {"12", "заметка", "", "3,5"};
  for (int sail = 1; sail <= 4; ++sail) {
    grid->SetCells(COL_POINTS, RowOf(sail), totals[sail - 1]);
    grid->SetCells(COL_PLACE, RowOf(sail), std::to_string(sail));
  }
  grid->SetCells(extra, RowOf(1), "1");
  Recalc();
  const Cells expected = {"-", "заметка", "-", "-"};
  for (int sail = 1; sail <= 4; ++sail) {
    EXPECT_EQ(grid->Cells(COL_PLACE, RowOf(sail)), "-");
    EXPECT_EQ(grid->Cells(COL_POINTS, RowOf(sail)), expected[sail - 1]) << sail;
  }
  EXPECT_EQ(grid->Cells(extra, RowOf(1)), "-");
  EXPECT_EQ(grid->Cells(extra, RowOf(2)), "");
  EXPECT_TRUE(IsChanged());
}

TEST_F(RecalcRunTest, GridWithoutDataRowsIsLeftAlone) {
  SportClass(1, 1);
  grid->RemoveRows(grid->FirstDataRow(), grid->LastDataRow() - grid->FirstDataRow() + 1);
  SetChanged(false);
  Processing().RecalcRaceNumber = 3;
  grid->SetCells(COL_PERROR, ROW_ERROR, "Ошибки");
  const Cells before = Snapshot();
  Recalc();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_FALSE(IsChanged());
  EXPECT_EQ(Processing().RecalcRaceNumber, 3);
}

TEST_F(RecalcRunTest, CupRegattaIsHandedToTheCupTotals) {
  SportClass(2, 1);
  SetPlaces({"1", "2"});
  SetCup(true);
  int calls = 0;
  bool racePoints = false;
  Subsystems().KubokResultsRecalc = [&](TMainForm&, TComponent*, bool points) {
    ++calls;
    racePoints = points;
  };
  const Cells before = Snapshot();
  Recalc(true);
  Subsystems().KubokResultsRecalc = nullptr;
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(racePoints);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(RecalcRunTest, ProgressWindowAndRaceNumber) {
  SportClass(2, 1);
  SetPlaces({"1", "2"});
  Processing().RecalcRaceNumber = 1;
  TMenuItem item("ThisResultsRecalc", "Текущий класс: пересчет");
  RecalcShownClassFrom(item, true);
  const TProgressForm& p = ProgressForm();
  EXPECT_EQ(p.Caption, "Текущий класс: пересчет");
  EXPECT_EQ(p.Header1.Caption, "Пересчет результатов <Лазер>");
  EXPECT_EQ(p.Header2.Caption, "полный пересчет с начислением очков за места,");
  EXPECT_EQ(p.Header3.Caption, "пересчет выбросов, суммы очков и итоговых мест");
  EXPECT_LE(p.ProgressBar.Position, p.ProgressBar.Max);
  EXPECT_FALSE(p.Visible);
  EXPECT_EQ(Processing().RecalcRaceNumber, -1);

  // Without race points the points cells stay as they are.
  SetPoints(1, "");
  RecalcShownClass(false);
  EXPECT_EQ(p.Caption, "Пересчет результатов");
  EXPECT_EQ(p.Header2.Caption, "");
  EXPECT_EQ(Points(1), "");
}

TEST_F(RecalcRunTest, CursorReturnsToTheParticipant) {
  SportClass(3, 1);
  SetPlaces({"3", "2", "1"});
  grid->SetRow(RowOf(1));
  Recalc();
  EXPECT_EQ(grid->Row(), RowOf(1));
  EXPECT_EQ(grid->Col(), grid->FixedCols());
  EXPECT_EQ(grid->Cells(COL_SAIL, grid->LastDataRow()), "1");  // sorted by place

  // From outside the data rows: the first data row.
  grid->SetRow(ROW_HEADERS);
  Recalc();
  EXPECT_EQ(grid->Row(), grid->FirstDataRow());
}

TEST_F(RecalcRunTest, ErrorMarkFollowsTheValues) {
  SportClass(2, 1);
  SetPlaces({"1", "2"});
  grid->SetCells(COL_PERROR, ROW_ERROR, "Ошибки");
  Recalc();
  EXPECT_EQ(Cell(grid, COL_PERROR, ROW_ERROR), "");
  SetPlace(2, "dpi");
  SetPoints(2, "");
  Recalc();
  EXPECT_EQ(Points(2), BADRESULT);
  EXPECT_EQ(Cell(grid, COL_PERROR, ROW_ERROR), "Ошибки");
}

// A class with many kinds of cells: places, codes, penalties, modifiers,
// typed values, redress, a medal race.
class StableRunTest : public RecalcRunTest {
 protected:
  void Fill() {
    SportClass(6, 3);
    SetZfpScpPlace(true);
    NameRace(2, "Медальная", "Да");
    SetPlaces({"1", "2", "3", "4", "5!", "dnf"}, 0);
    SetPoints(3, ResultCodeTextZFP() + "/");
    SetPoints(4, OWNDELIMITER + "+2");
    SetPlaces({"dnc", "1", ResultCodeTextRDGC(), "2", "", "3"}, 1);
    SetPoints(3, "2", 1);
    SetPoints(6, "4!", 1);
    SetPlaces({"1", "2", MES_MEDALRACE, "3", "4", MES_MEDALRACE}, 2);
  }
};

TEST_F(StableRunTest, SecondRunChangesNoCell) {
  Fill();
  Recalc();
  const Cells first = Snapshot();
  Recalc();
  EXPECT_EQ(Snapshot(), first);
}

TEST_F(StableRunTest, RunAfterSaveAndLoadChangesNoCell) {
  Fill();
  Recalc();
  const Cells first = Snapshot();
  const std::string file = scratch.Path("стабильно.rgt");
  ASSERT_TRUE(SaveRegatta(file));
  ASSERT_TRUE(LoadRegatta(file));
  ASSERT_TRUE(SelectClass("Лазер", true));
  grid = ShownClassGrid();
  Recalc();
  EXPECT_EQ(Snapshot(), first);
}

// The closing steps on their own, after totals and places are written.
class ClosingStepsTest : public SportRunTest {
 protected:
  void Close() {
    TScoringRun run{ReadRunInputs(form), *grid, -1, {}, false};
    SportClosingSteps(run);
  }
  void SetTotals(const Cells& places) {
    for (size_t i = 0; i < places.size(); ++i)
      grid->SetCells(COL_PLACE, RowOf(static_cast<int>(i) + 1), places[i]);
  }
  Cells Column(int col, int count) {
    Cells cells;
    for (int sail = 1; sail <= count; ++sail) cells.push_back(grid->Cells(col, RowOf(sail)));
    return cells;
  }
};

TEST_F(ClosingStepsTest, FirstPlaceOfTheClass) {
  SportClass(4, 1);
  SetFirstPlace(11);
  SetTotals({"1", "2", "3", "0"});
  grid->SetCells(COL_PLACE, RowOf(4), "");
  Close();
  EXPECT_EQ(Column(COL_PLACE, 4), (Cells{"11", "12", "13", ""}));
}

TEST_F(ClosingStepsTest, ExtraScoringPlaces) {
  const struct {
    std::string firstPlace;
    Cells places;
  } cases[] = {{"", {"1", "2", "2", "", "4"}}, {"3", {"3", "4", "4", "", "6"}}};
  for (const auto& c : cases) {
    SportClass(5, 1, {}, "Юниоры");
    if (!c.firstPlace.empty()) SetExtraScoringFirstPlaces({c.firstPlace});
    SetTotals({"1", "2", "2", "4", "5"});
    const int extra = COL_PLACE + 1;
    for (int sail : {1, 2, 3, 5}) grid->SetCells(extra, RowOf(sail), "x");
    Close();
    EXPECT_EQ(Column(extra, 5), c.places) << c.firstPlace;
  }
}

TEST_F(ClosingStepsTest, MedalAndFinalOffsetsComeOffTheTotals) {
  SportClass(3, 2);
  SetTotals({"1", "2", "3"});
  SetPlaces({"1", MES_MEDALRACE, MES_FINALRACE}, 0);
  SetPoints(2, "0", 0);
  grid->SetCells(COL_POINTS, RowOf(1), "7");
  grid->SetCells(COL_POINTS, RowOf(2), "100005");
  grid->SetCells(COL_POINTS, RowOf(3), "-109990");
  Close();
  EXPECT_EQ(Column(COL_POINTS, 3), (Cells{"7", "5", "10"}));
  EXPECT_EQ(Points(2, 0), "");
}

}  // namespace

namespace {

// The run scores its own form's grid, whichever form the program made last
// (a second form alive used to leave the series totals and places blank).
TEST_F(RecalcRunTest, ASecondFormAliveLeavesTheRunItsOwnRows) {
  SportClass(3, 2);
  SetPlaces({"1", "2", "3"}, 0);
  SetPlaces({"3", "1", "2"}, 1);
  Recalc();
  const Cells alone = Snapshot();
  ASSERT_EQ(grid->Cells(COL_POINTS, RowOf(1)), "4");

  for (int row = grid->FirstDataRow(); row <= grid->LastDataRow(); ++row)
    for (int col : {COL_POINTS, COL_PLACE, PlaceCol(0) + 1, PlaceCol(1) + 1}) grid->SetCells(col, row, "");
  {
    const std::shared_ptr<TMainForm> other = SecondForm();
    ASSERT_TRUE(IsNewest(*other));
    Recalc();
    EXPECT_EQ(Snapshot(), alone);
  }
}

}  // namespace

namespace {

// The run lays the grid out to its new texts: every shown column at least
// as wide as its widest cell (exactly so outside the race groups, which may
// widen for their headers), every shown row as tall as its tallest cell,
// hidden columns hidden.
TEST_F(RecalcRunTest, TheGridIsSizedToItsCells) {
  SportClass(4, 2);
  SetPlaces({"1", "2", "3", "4"}, 0);
  SetPlaces({"4", "3", "2", "1"}, 1);
  grid->SetCells(COL_FIO, RowOf(2), "Иванов Иван" + WRAPDELIMITER + "Петров Пётр" + WRAPDELIMITER + "Сидоров");
  grid->SetCells(COL_TOWN, RowOf(3), "Санкт-Петербург и Ленинградская область");
  SetColumnsOff({KEY_COL_COACH});
  Recalc();

  EXPECT_TRUE(grid->IsHiddenColumn(COL_COACH));
  for (int c = 0; c < grid->ColCount(); ++c) {
    if (grid->IsHiddenColumn(c)) continue;
    int widest = TAdvStringGrid::TextWidth("");
    for (int r = 0; r < grid->RowCount(); ++r) widest = std::max(widest, TAdvStringGrid::TextWidth(grid->Cells(c, r)));
    if (c < RaceColumns().first) {
      EXPECT_EQ(grid->ColWidths(c), widest) << "column " << c;
    } else {
      EXPECT_GE(grid->ColWidths(c), widest) << "column " << c;
    }
  }
  for (int r = 0; r < grid->RowCount(); ++r) {
    if (grid->IsHiddenRow(r)) continue;
    int tallest = TAdvStringGrid::TextHeight("");
    for (int c = 0; c < grid->ColCount(); ++c) tallest = std::max(tallest, TAdvStringGrid::TextHeight(grid->Cells(c, r)));
    EXPECT_EQ(grid->RowHeights(r), tallest) << "row " << r;
  }
  EXPECT_EQ(grid->RowHeights(RowOf(2)), TAdvStringGrid::TextHeight("a" + WRAPDELIMITER + "b" + WRAPDELIMITER + "c"));
}

}  // namespace
