// A whole recalculation of a cruising group: the race stage after protocol
// processing, then plain runs that redo only the totals and places.
#include "core/class_columns.h"
#include "core/rating_terms.h"
#include "core/text.h"
#include "cruising_fixture.h"
#include "platform/grid_table.h"
#include "races/race_processing_state.h"

namespace {

class CruisingRunTest : public CruisingTest {
 protected:
  void Scored() {
    MakeGroup(CALCTYPE_TOD, "2");
    AddRace(Record("4", "10", "1,5", "120%"), ProtestLine("2", "20%"));
    Yacht(0, "1", "Alfa", "2", "", "36");
    Yacht(1, "2", "Bravo", "2,1", "", "0");
    Yacht(2, "3", "Charlie", "2,2", "", "0");
    Yacht(3, "4", "Delta", "3", "", "0");  // beyond the control time
    doc.Processing().RecalcRaceNumber = 0;
    doc.RecalcShownClass();
  }
  std::vector<std::string> RaceCells() {
    std::vector<std::string> cells;
    for (int r = grid->FirstDataRow(); r <= grid->LastDataRow(); ++r)
      for (int c = col; c < col + 3; ++c) cells.push_back(grid->Cells(COL_SAIL, r) + ":" + grid->Cells(c, r));
    return cells;
  }
};

TEST_F(CruisingRunTest, PlainRunsKeepTheRaceValues) {
  Scored();
  EXPECT_EQ(doc.Processing().RecalcRaceNumber, -1);
  EXPECT_EQ(grid->Cells(COL_PLACE, RowOf("1")), "1");
  EXPECT_EQ(Points("1"), "1,50");
  EXPECT_EQ(Place("2"), "3/2");
  const std::string scored = grid->SaveToCSVText();

  // The plain run that follows: nothing changes.
  doc.RecalcShownClass();
  EXPECT_EQ(grid->SaveToCSVText(), scored);

  // Saved and read again, a plain run keeps the race values.
  const std::string path = doc.ScratchPath("cruising.rgd");
  ASSERT_TRUE(doc.SaveRegatta(path));
  ASSERT_TRUE(doc.LoadRegatta(path));
  ASSERT_TRUE(doc.SelectClass("Группа"));
  grid = doc.ClassGrid();
  col = doc.RaceColumns().first;
  const std::vector<std::string> race = RaceCells();
  doc.RecalcShownClass();
  EXPECT_EQ(RaceCells(), race);
  EXPECT_EQ(grid->Cells(COL_PLACE, RowOf("1")), "1");
}

}  // namespace
