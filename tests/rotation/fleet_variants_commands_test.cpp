// Spreading a class over its fleets and keeping the distribution as a
// named variant: the three distributions, the saving and its refusals, the
// submenu and the variants window.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/random_pick.h"
#include "fleets/fleet_variants.h"
#include "rotation/fleet_distribution.h"
#include "rotation/fleets_window.h"
#include "rotation/rotation_state.h"
#include "rotation/rotation_fixture.h"

namespace {

// Runs the distribution commands on a class of five participants and two fleets and checks that
// the class grid's fleet column, the store of variants and the variant in use agree afterwards.
// The presenter is scripted, so the answers to questions and to the name dialog are queued before
// a command starts. Distribute queues them for a run that is confirmed and saved; refusals and
// cancellations are scripted in the tests themselves. The later tests start from variants saved
// this way and go on to the submenu, the variants window and the rewriting of sail numbers.
class FleetVariantsCommandsTest : public RotationTest {
 protected:
  void SetUp() override {
    RotationTest::SetUp();
    grid = AddFleetClass("Optimist", {"A|#FF0000", "B"}, {"Иванов", "Петров", "Сидоров", "Орлов", "Белов"});
    footer = AddFooterRow("Итого");
    // The footer's fleet cell starts with text, so a distribution can be seen to blank it rather
    // than count the footer as a participant.
    SetCell(grid, COL_FLEET, footer, "в подвале");
  }
  // Runs a distribution that is confirmed and saved under the name.
  void Distribute(void (*command)(TMainForm&), const std::string& name) {
    // The command asks while it runs, so everything is queued first: yes to the question, the name
    // with OK, then OK for the closing message.
    Answer(mrYes);
    AnswerName(name);
    Answer(mrOk);
    command(form);
  }
  TAdvStringGrid* grid = nullptr;
  int footer = -1;
};

TEST_F(FleetVariantsCommandsTest, DistributionsFillTheFleetColumnAndSaveIt) {
  const struct {
    const char* name;
    void (*command)(TMainForm&);
    Strings fleets;
  } cases[] = {{"cyclic", ClassFleetCircleItemClick, {"A", "B", "A", "B", "A"}},
               {"snake", FleetsSnakeClick, {"A", "B", "B", "A", "A"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A sort column is set before each run because the command is expected to reset it to -1.
    grid->SortSettings.Column = COL_FIO;
    Distribute(c.command, c.name);
    EXPECT_EQ(FleetColumn(grid), c.fleets);
    EXPECT_EQ(Cell(grid, COL_FLEET, footer), "");
    EXPECT_EQ(grid->SortSettings.Column, -1);
    EXPECT_EQ(Cell(grid, COL_FLEET, ROW_RACENAME), c.name);
    EXPECT_EQ(FleetVariant(), c.name);
    EXPECT_TRUE(IsChanged());
    // The fixture numbers sails from 1, so participant n is found in the store under sail n + 1.
    for (int n = 0; n < 5; ++n) EXPECT_EQ(StoredFleet(c.name, "Optimist", std::to_string(n + 1)), c.fleets[n]);
    EXPECT_TRUE(Has(LastMessage(), "Новое распределение сохранено"));
  }
  // The name proposed is the class's, and the question names the class.
  const auto& question = presenter.messages[presenter.messages.size() - 2];
  EXPECT_TRUE(Has(question.text, "Optimist")) << Cp1251ToUtf8(question.text);
  // The four fixed columns describe the participant, and variants begin at column 4, which is also
  // where VariantColumn starts its search.
  EXPECT_EQ(FleetsGrid()->FixedCols(), 4);
  EXPECT_EQ(FleetsGrid()->FixedRows(), 1);
}

TEST_F(FleetVariantsCommandsTest, RandomFleetsDifferInSizeByOneAtMost) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SeedRandomGenerator(seed);
    for (int rows : {1, 5, 7, 12}) {
      for (int fleets : {1, 2, 3, 5}) {
        const std::vector<int> order = RandomFleetOrder(rows, fleets);
        ASSERT_EQ(static_cast<int>(order.size()), rows);
        // There is a counter for each fleet, so fleets left empty count too: 1 row over 5 fleets
        // gives 1,0,0,0,0, and 7 rows over 3 must give sizes 3, 2 and 2 in some order.
        std::vector<int> sizes(static_cast<size_t>(fleets));
        for (int f : order) ++sizes[static_cast<size_t>(f)];
        const auto [least, most] = std::minmax_element(sizes.begin(), sizes.end());
        EXPECT_LE(*most - *least, 1) << rows << " rows, " << fleets << " fleets";
      }
    }
  }
  // The snake runs 0,1,2, turns back with 2,1,0 and starts again at 0, so the fleet at each turn
  // comes twice in a row.
  EXPECT_EQ(SnakeFleetOrder(7, 3), (std::vector<int>{0, 1, 2, 2, 1, 0, 0}));
  EXPECT_EQ(SnakeFleetOrder(3, 1), (std::vector<int>{0, 0, 0}));
  // With no fleets there is no valid index to return, so the order is empty instead of three
  // entries long.
  EXPECT_TRUE(CyclicFleetOrder(3, 0).empty());

  Distribute(ClassFleetRandomClick, "random");
  const Strings fleets = FleetColumn(grid);
  // Only the counts are compared, since the positions are drawn at random; five participants over
  // two fleets split 3 and 2.
  EXPECT_EQ(std::count(fleets.begin(), fleets.end(), "A"), 3);
  EXPECT_EQ(std::count(fleets.begin(), fleets.end(), "B"), 2);
}

TEST_F(FleetVariantsCommandsTest, DeclinedOrImpossibleDistributionsChangeNothing) {
  // A cyclic run would put "A" in the first row, so a "B" that is still there shows the declined
  // command wrote nothing.
  SetCell(grid, COL_FLEET, grid->FixedRows(), "B");
  Answer(mrNo);
  ClassFleetCircleItemClick(form);
  EXPECT_EQ(FleetColumn(grid)[0], "B");
  EXPECT_EQ(VariantColumn("Optimist_день_"), -1);

  // Confirmed but the name dialog cancelled: the fleets stay, unsaved.
  Answer(mrYes);
  AnswerName("x", mrCancel);
  Answer(mrOk);
  FleetsSnakeClick(form);
  EXPECT_EQ(LastMessage(), "Новое распределение не сохранено.");
  EXPECT_EQ(FleetColumn(grid), (Strings{"A", "B", "B", "A", "A"}));
  // Four columns are the fixed ones alone, so the cancelled name left no variant behind.
  EXPECT_EQ(FleetsGrid()->ColCount(), 4);

  AddClass("Laser");
  Bind("Laser");
  // One answer is enough here: a class without fleets is refused with a message, before any name
  // is asked for.
  Answer(mrOk);
  ClassFleetRandomClick(form);
  EXPECT_TRUE(Has(LastMessage(), "нет флотов"));
  Answer(mrOk);
  SaveFleets(form);
  EXPECT_TRUE(Has(LastMessage(), "нет флотов"));
}

TEST_F(FleetVariantsCommandsTest, SavingReplacesTheClassRowsAndRefusesAHeldRacesVariant) {
  Distribute(ClassFleetCircleItemClick, "День1");
  // Another class writes its own participants into the same variant.
  TAdvStringGrid* laser = AddFleetClass("Laser", {"Жёлтый", "Синий"}, {"Ким", "Ли"});
  // AddFleetClass has made Laser the current class, so this run distributes Laser and not
  // Optimist.
  Distribute(ClassFleetCircleItemClick, "День1");
  EXPECT_EQ(StoredFleet("День1", "Laser", "2"), "Синий");
  // Saved again differently, the class's rows change and the other's stay.
  Bind("Optimist");
  Distribute(FleetsSnakeClick, "День1");
  // Sail 3 tells the two distributions apart: the cyclic one gives it "A" and the snake "B".
  EXPECT_EQ(StoredFleet("День1", "Optimist", "3"), "B");
  EXPECT_EQ(StoredFleet("День1", "Laser", "2"), "Синий");
  // Three saves under one name made a single variant column after the four fixed ones.
  EXPECT_EQ(FleetsGrid()->ColCount(), 5);
  (void)laser;

  // A race not held that names it does not block; a held one does.
  AddRace("R1", "День1,", false);
  Answer(mrYes);
  AnswerName("День1");
  Answer(mrOk);
  // This save goes through and puts sail 3 back to "A", the value that the refused snake below
  // must leave alone.
  ClassFleetCircleItemClick(form);
  // The variant stands second in this race's list, so the check has to look at every name between
  // the commas, not just the first.
  AddRace("R2", "Утро,День1,", true);
  AddRace("R3", "День1,", true);
  Answer(mrYes);
  AnswerName("День1");
  Answer(mrOk);
  FleetsSnakeClick(form);
  EXPECT_TRUE(Has(LastMessage(), "Нельзя заменить вариант распределения")) << Cp1251ToUtf8(LastMessage());
  EXPECT_TRUE(Has(LastMessage(), "R2R3"));
  EXPECT_EQ(StoredFleet("День1", "Optimist", "3"), "A");
}

TEST_F(FleetVariantsCommandsTest, TheNameLosesTheCharactersThatSeparateVariants) {
  // A race keeps its variants as a list such as "Утро,День1,", so a comma left inside a name would
  // split it in two. What remains of this one is "День2".
  Distribute(ClassFleetCircleItemClick, "Д,е;нь" + PARDELIMITER + "2");
  EXPECT_GE(VariantColumn("День2"), 4);
  // A name of separators alone is blank.
  Answer(mrYes);
  // The dialog is closed with OK, yet stripping leaves nothing of the name, and the outcome is the
  // same as for a cancelled dialog.
  AnswerName(",;,");
  Answer(mrOk);
  ClassFleetCircleItemClick(form);
  EXPECT_EQ(LastMessage(), "Новое распределение не сохранено.");
}

TEST_F(FleetVariantsCommandsTest, ParticipantsWithoutABoatAreNotStored) {
  // Entry indexes start at 0, so this adds a sixth participant, with neither a sail number nor a
  // name.
  SetEntry(grid, 5, "", "", "", "");
  Distribute(ClassFleetCircleItemClick, "Д");
  // Storing the blank sixth participant as well would make eight rows.
  EXPECT_EQ(FleetsGrid()->RowCount(), 2 + 5);
}

TEST_F(FleetVariantsCommandsTest, TheSubmenuListsTheVariantsAndAppliesTheChosenOne) {
  Distribute(ClassFleetCircleItemClick, "Первый");
  Distribute(FleetsSnakeClick, "Второй");
  TMenuItem* menu = Regatta().MenuItems().FleetsSelectMenu;
  std::vector<TMenuItem*> shown;
  // Hidden items are passed over, because the submenu may hold items that stand for no variant.
  for (int i = 0; i < menu->Count(); ++i)
    if (menu->Items(i)->Visible) shown.push_back(menu->Items(i));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->Caption, "Первый");
  EXPECT_FALSE(shown[0]->Checked);
  EXPECT_TRUE(shown[1]->Checked);
  // The flag is cleared so that the check after the click shows that applying a variant marks the
  // regatta changed by itself.
  SetChanged(false);
  shown[0]->Click();
  EXPECT_TRUE(IsChanged());
  EXPECT_EQ(FleetVariant(), "Первый");
  EXPECT_EQ(FleetColumn(grid), (Strings{"A", "B", "A", "B", "A"}));
  EXPECT_TRUE(shown[0]->Checked);
  EXPECT_FALSE(shown[1]->Checked);
}

TEST_F(FleetVariantsCommandsTest, TheWindowDeletesOnlyVariantsNoHeldRaceUses) {
  Distribute(ClassFleetCircleItemClick, "Первый");
  Distribute(FleetsSnakeClick, "Второй");
  Distribute(FleetsSnakeClick, "Третий");
  AddRace("R1", "Первый,", true);
  AddRace("R2", "Второй,", false);
  ShowFleetsWindow(form);
  ASSERT_FALSE(presenter.modelessShown.empty());
  TFleetsForm& window = RotationState(form).FleetsWindow();
  TAdvStringGrid* shown = window.FleetsGrid;
  // The variants take columns 4, 5 and 6 in the order they were saved.
  EXPECT_EQ(shown->ColCount(), 7);
  EXPECT_EQ(shown->Cells(5, 0), "Второй");

  const struct {
    int col;
    int answer;  // 0: no question expected
    const char* message;
    int columnsAfter;
  } cases[] = {
      {2, 0, "Выберите колонку распределения", 7},
      {4, 0, "Нельзя удалить вариант распределения", 7},
      {5, mrNo, "Он используется в не проведенных гонках:<br>R2", 7},
      {5, mrYes, "Он используется в не проведенных гонках:<br>R2", 6},
      {5, mrYes, "Третий", 5},
  };
  // The cases share one store and depend on their order. Once "Второй" is deleted from column 5,
  // "Третий" moves into that place, so the last case selects column 5 again and deletes a
  // different variant.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.col);
    shown->SetCol(c.col);
    // A refusal is a plain message closed with OK; only the deletions that are allowed ask a
    // question.
    Answer(c.answer ? c.answer : mrOk);
    window.DelFleet->Click();
    EXPECT_TRUE(Has(LastMessage(), c.message)) << Cp1251ToUtf8(LastMessage());
    EXPECT_EQ(FleetsGrid()->ColCount(), c.columnsAfter);
    // The window shows the store as it now stands.
    EXPECT_EQ(shown->ColCount(), c.columnsAfter);
  }
  // The question for a variant no race uses names none.
  EXPECT_FALSE(Has(LastMessage(), "не проведенных"));

  // A fleet of the class is painted in its colour; other cells in the
  // window's colour.
  TBrush brush;
  shown->SetCells(4, 1, "A");
  // The handler takes the row before the column, the reverse of SetCells, so both lines mean
  // column 4, row 1.
  window.FleetsGridGetCellColor(1, 4, brush);
  // TColor keeps red in its lowest byte, so "#FF0000" becomes 0x0000FF.
  EXPECT_EQ(brush.Color, static_cast<TColor>(0x0000FF));
  shown->SetCells(4, 1, "B");
  window.FleetsGridGetCellColor(1, 4, brush);
  // The brush still holds the red of the call before, so the handler has to set the window's
  // colour itself for a fleet without one.
  EXPECT_EQ(brush.Color, clWindow);
}

TEST_F(FleetVariantsCommandsTest, TheWindowFollowsAClearedRegatta) {
  Distribute(ClassFleetCircleItemClick, "Первый");
  TFleetsForm& window = RotationState(form).FleetsWindow();
  EXPECT_EQ(window.FleetsGrid->ColCount(), 5);
  // The window is held by reference across the new regatta, so it must be refreshed in place and
  // not replaced.
  NewRegatta(REGATTA_KIND_SPORT);
  EXPECT_EQ(window.FleetsGrid->ColCount(), 4);
  EXPECT_EQ(window.FleetsGrid->Cells(0, 1), "");
  // The participant's columns keep their headers in the window.
  EXPECT_EQ(window.FleetsGrid->Cells(2, 0), "Парус");
  TMenuItem* variants = Regatta().MenuItems().FleetsSelectMenu;
  // All items are checked, since items of earlier variants may stay in the submenu as long as they
  // are hidden.
  for (int i = 0; i < variants->Count(); ++i) EXPECT_FALSE(variants->Items(i)->Visible);
}

TEST_F(FleetVariantsCommandsTest, ARotationSailRewriteKeepsTheParticipantsVariants) {
  Distribute(ClassFleetCircleItemClick, "Первый");
  // The old country and sail come first, then the new ones. Петров was second and so had "B",
  // which must now be found under "5,6,7" and no longer under "2".
  RewriteFleetVariantRows(form, "Optimist", "RUS", "2", "RUS", "5,6,7", "Петров");
  EXPECT_EQ(StoredFleet("Первый", "Optimist", "5,6,7"), "B");
  EXPECT_EQ(StoredFleet("Первый", "Optimist", "2"), "<none>");
}

}  // namespace
