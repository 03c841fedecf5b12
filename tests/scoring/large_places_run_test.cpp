#include <gtest/gtest.h>

#include "core/class_columns.h"
#include "platform/grid_table.h"
#include "sport_run.h"

namespace {

using LargePlacesRunTest = SportRunTest;

// Places of the largest fleets, either side of the run's table of whole
// points: the points written, the discard picked and the totals summed are
// those of the texts, whether the run kept a place's value or read it back;
// a second run changes no cell.
TEST_F(LargePlacesRunTest, PointsDiscardsAndTotalsOfPlacesPastAThousand) {
  SportClass(3, 5);
  const std::vector<std::vector<std::string>> places = {
      {"1023", "2000", "1"},
      {"1024", "2000", "1"},
      {"8191", "2000", "1"},
      {"8192", "2000", "1"},
      {"1", "2000", "9000"},
  };
  for (int race = 0; race < 5; ++race) SetPlaces(places[race], race);
  Recalc();
  EXPECT_EQ(Points(1, 2), "8191");
  EXPECT_EQ(Points(1, 3), "(8192)");
  EXPECT_EQ(Points(2, 0), "(2000)") << "the earliest of equally bad results";
  EXPECT_EQ(Points(2, 1), "2000");
  EXPECT_EQ(Points(3, 4), "(9000)");
  const struct {
    int sail;
    const char* total;
    const char* place;
  } expected[] = {{3, "4", "1"}, {2, "8000", "2"}, {1, "10239", "3"}};
  for (const auto& e : expected) {
    EXPECT_EQ(grid->Cells(COL_POINTS, RowOf(e.sail)), e.total) << e.sail;
    EXPECT_EQ(grid->Cells(COL_PLACE, RowOf(e.sail)), e.place) << e.sail;
  }
  EXPECT_EQ(Messages(), 0);
  const std::vector<std::string> first = Snapshot();
  Recalc();
  EXPECT_EQ(Snapshot(), first);
}

}  // namespace
