#pragma once
// The own points table of the settings store, filled by a test.
#include <string>
#include <vector>

#include "platform/grid_table.h"
#include "settings/setup_form.h"

// Fills the settings' own points table: rows of result, points, modifier.
inline void FillOwnPointsTable(TSetupForm& settings, const std::vector<std::vector<std::string>>& rows) {
  TAdvStringGrid* table = settings.ScoresGrid;
  table->SetRowCount(table->FixedRows() + static_cast<int>(rows.size()));
  table->ClearRows(table->FixedRows(), static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t c = 0; c < rows[i].size(); ++c)
      table->SetCells(static_cast<int>(c), table->FixedRows() + static_cast<int>(i), rows[i][c]);
}
