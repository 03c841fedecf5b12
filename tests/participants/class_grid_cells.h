// Every cell of every class grid of a regatta, by class name, and the check
// that two such sets are the same cell for cell: how a regatta entered
// through the dialogs is compared with the same regatta read from a file.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/cp1251.h"
#include "participants/participants_regatta.h"
#include "platform/grid_table.h"

using ClassGridCells = std::map<std::string, std::vector<std::vector<std::string>>>;

inline ClassGridCells ReadClassGrids(const TParticipantsRegatta& regatta) {
  ClassGridCells grids;
  const std::vector<std::string> names = regatta.ClassNames();
  for (const std::string& name : names) {
    if (!regatta.SelectClassPage(name, false)) {
      ADD_FAILURE() << "no page " << Cp1251ToUtf8(name);
      continue;
    }
    const TAdvStringGrid* grid = regatta.ClassGrid();
    auto& cells = grids[name];
    for (int r = 0; r < grid->RowCount(); ++r) {
      std::vector<std::string> row;
      for (int c = 0; c < grid->ColCount(); ++c) row.push_back(grid->Cells(c, r));
      cells.push_back(std::move(row));
    }
  }
  return grids;
}

inline void ExpectSameClassGrids(const ClassGridCells& entered, const ClassGridCells& read) {
  for (const auto& [name, cells] : entered) {
    const auto other = read.find(name);
    ASSERT_NE(other, read.end()) << Cp1251ToUtf8(name);
    ASSERT_EQ(cells.size(), other->second.size()) << Cp1251ToUtf8(name) << ": rows";
    for (size_t r = 0; r < cells.size(); ++r) {
      ASSERT_EQ(cells[r].size(), other->second[r].size()) << Cp1251ToUtf8(name) << ": columns";
      for (size_t c = 0; c < cells[r].size(); ++c) {
        EXPECT_EQ(Cp1251ToUtf8(cells[r][c]), Cp1251ToUtf8(other->second[r][c]))
            << Cp1251ToUtf8(name) << " cell " << c << "," << r;
      }
    }
  }
}
