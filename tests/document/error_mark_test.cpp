// The class grid's error search: a total at the no-value level, whatever
// its spelling, is an error; a total short of it is not.
#include "document/error_mark.h"

#include <gtest/gtest.h>

#include <string>

#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "document/race_column_span.h"
#include "platform/grid_table.h"

namespace {

TEST(ErrorMarkTest, TotalsAtTheNoValueLevelInAnySpelling) {
  struct Case {
    const char* total;
    bool error;
  } cases[] = {
      {"99999999", true}, {"99999000", true},  {"99998999", false}, {"9999999", false}, {"999999,9", false},
      {"1e8", true},      {"1E9", true},       {"1e7", false},      {"9.9e7", false},    {"-1e9", false},
      {" 99999999", true}, {"99999999,5", true}, {"12,5", false},   {"", false},        {"DNF", false},
      {"1e+08", true},
  };
  for (const Case& c : cases) {
    TAdvStringGrid grid("class", COL_POINTS + 2, ROW_RACENAME + 4);
    grid.SetFixedRows(ROW_RACENAME + 1);
    grid.SetCells(COL_POINTS, grid.LastDataRow(), "3");
    grid.SetCells(COL_POINTS, grid.FirstDataRow(), c.total);
    EXPECT_EQ(ClassGridHasErrors(grid, RaceColumnSpan{0, 0, 2, 0}), c.error) << c.total;
  }
}

}  // namespace
