#include <gtest/gtest.h>

#include "core/class_columns.h"
#include "core/fixed_words.h"
#include "core/result_codes.h"
#include "platform/grid_table.h"
#include "sport_run.h"

namespace {

using SeriesRunTest = SportRunTest;

// A whole sport run: race points, redress, discards, totals, a medal race
// with a boat left out of it, then the closing steps; a second run on the
// cells it left changes none.
TEST_F(SeriesRunTest, SportSeriesWithRedressDiscardsAndAMedalRace) {
  SportClass(4, 5);
  for (int race = 0; race < 4; ++race) NameRace(race, "Гонка " + std::to_string(race + 1));
  NameRace(4, "Медальная", "Да");
  const std::vector<std::vector<std::string>> places = {
      {"1", "2", "3", "4"},
      {"2", "1", ResultCodeTextRDGA(0), "4"},
      {"1", "2", "3", "4"},
      {"3", "1", "2", "4"},
      {"2", "1", "3", MES_MEDALRACE},
  };
  for (int race = 0; race < 5; ++race) SetPlaces(places[race], race);
  Recalc();

  // Five races discard one result; a medal race is never discarded.
  EXPECT_EQ(Points(1, 3), "(3)");
  EXPECT_EQ(Points(3, 1), "(3,5)") << "the average of 3, 3, 2 and 6, then discarded";
  EXPECT_EQ(Points(3, 4), "6") << "medal race points doubled";
  const struct {
    int sail;
    const char* total;
    const char* place;
  } expected[] = {{2, "6", "1"}, {1, "8", "2"}, {3, "14", "3"}, {4, "12", "4"}};
  for (const auto& e : expected) {
    EXPECT_EQ(grid->Cells(COL_POINTS, RowOf(e.sail)), e.total) << e.sail;
    EXPECT_EQ(grid->Cells(COL_PLACE, RowOf(e.sail)), e.place) << e.sail;
  }
  // Left out of the medal race: below every boat that sailed it although its
  // total is lower, no points shown for that race.
  EXPECT_EQ(grid->Cells(COL_SAIL, grid->LastDataRow()), "4");
  EXPECT_EQ(Points(4, 4), "");
  EXPECT_EQ(Messages(), 0);

  const std::vector<std::string> first = Snapshot();
  Recalc();
  EXPECT_EQ(Snapshot(), first);
  Recalc(false);
  EXPECT_EQ(Snapshot(), first);
}

}  // namespace
