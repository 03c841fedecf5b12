// Classes entered through the dialog come back from the regatta file as
// they were entered.
#include <gtest/gtest.h>

#include "class_command_fixture.h"
#include "core/class_columns.h"
#include "platform/grid_table.h"

namespace {

// Takes two classes through dialog entry, one edit, a save and a load, and requires the class list
// to match cell for cell. The helper copies the rows below the fixed ones into plain strings, so
// the snapshot taken before saving stays unchanged when the load refills the grid. One class is
// then selected and its settings are read through the regatta, which shows that the cells are
// still understood as well as kept.
std::vector<std::vector<std::string>> ClassRows(const TAdvStringGrid& list) {
  std::vector<std::vector<std::string>> rows;
  for (int r = list.FixedRows(); r < list.RowCount(); ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < list.ColCount(); ++c) cells.push_back(list.Cells(c, r));
    rows.push_back(cells);
  }
  return rows;
}

TEST_F(ClassCommandTest, SavedAndLoadedClassesKeepEveryCell) {
  NewRegatta(REGATTA_KIND_SPORT);
  AnswerDialog([](TAddClassForm& d) {
    d.SelectClass->SetText("Лазер");
    d.ClassShort->SetText("Л");
    d.AddDop->Click();
    d.DopGrid->SetCells(0, d.DopGrid->Row(), "Юниоры");
    // A blank first place ahead of the second scoring's untouched "1" shows whether an empty
    // leading item keeps its position.
    d.DopGrid->SetCells(1, d.DopGrid->Row(), "");
    d.AddDop->Click();
    d.DopGrid->SetCells(0, d.DopGrid->Row(), "Женщины");
    d.AddFleet->Click();
    d.FleetGrid->SetCells(1, 1, "");
    d.ClassFleetSailors->SetValue(7);
    d.ClassOutRace[2]->SetValue(12);
  });
  AnswerDialog([](TAddClassForm& d) { d.SelectClass->SetText("Финн"); });
  // One run of the command asks for class after class, so a cancel has to end the queue.
  CancelDialog();
  Run(ClassAddSlot);
  // An edit writes the extra scorings its own way: both must survive.
  AnswerDialog([](TAddClassForm& d) { d.BegPlace->SetText("3"); });
  RunOn(ClassEditSlot, "Лазер");
  EXPECT_EQ(ListCell("Лазер", COL_DOPBEG), CellOf({"", "1"}));

  const auto before = ClassRows(*ClassList());
  const std::string path = Path("classes.rgd");
  ASSERT_TRUE(SaveRegatta(path));
  ASSERT_TRUE(LoadRegatta(path));
  EXPECT_EQ(ClassRows(*ClassList()), before);
  // The reads below take no class name, so the class must be selected first.
  ASSERT_TRUE(SelectClass("Лазер", false));
  EXPECT_EQ(regatta.DopNames(), (std::vector<std::string>{"Юниоры", "Женщины"}));
  EXPECT_EQ(DopBegPlaces(), (std::vector<std::string>{"", "1"}));
  EXPECT_EQ(regatta.Fleets(), std::vector<std::string>{"Красный"});
  EXPECT_EQ(FleetSailors(), 7);
  // Only index 2 was typed, so 12 stands third.
  EXPECT_EQ(Discards(), "6,9,12,0,0,0,");
  EXPECT_EQ(regatta.ClassGrid()->Cells(COL_PLACE + 2, ROW_HEADERS), "Женщины");
}

}  // namespace
