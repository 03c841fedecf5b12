#include "document/grid_sizing.h"

#include "platform/grid_table.h"

void AutoSizeGrid(TAdvStringGrid& grid, bool columns, bool rows, int count) {
  if (count > 0) columns = rows = true;
  if (columns)
    for (int c = 0; c < grid.ColCount(); ++c)
      if (!grid.IsHiddenColumn(c)) grid.AutoSizeCol(c);
  if (rows)
    for (int r = 0; r < grid.RowCount(); ++r)
      if (!grid.IsHiddenRow(r)) grid.AutoSizeRow(r);
}
