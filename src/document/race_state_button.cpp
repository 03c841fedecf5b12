// The state column of a races-table row: the race name followed by its state
// text, and the action button that includes, excludes or adds a race.
#include <algorithm>

#include "core/fixed_words.h"
#include "core/keywords.h"
#include "core/races_columns.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/race_record.h"
#include "platform/grid_table.h"

void SetRaceStateButton(TAdvStringGrid* grid, bool cup, int row, const std::string& state, bool create) {
  const std::string exclude = " Исключить из результатов ";
  const std::string include = " Включить в результаты ";
  const std::string add = cup ? " Добавить этап " : " Добавить гонку ";

  // The column fits the widest caption (the button's font is bold, hence the margin).
  int widest = 0;
  for (const std::string* caption : {&exclude, &include, &add})
    widest = std::max(widest, TAdvStringGrid::TextWidth(*caption));
  const int width = static_cast<int>(widest * 1.1);
  grid->SetColWidths(COL_RACEBUTTON, width);

  const std::string name = GetGridCell(grid, COL_RACENAME, row);
  const bool blank = IsSpecialRaceState(state) && IsBlank(name);
  const bool active = !blank && IsActiveRace(state);
  const std::string& caption = blank ? add : active ? exclude : include;
  // Made in one expression: assigning the short literal to a string here
  // sets off a false overflow warning in GCC 12.
  const std::string cell = blank    ? std::string(1, '?')
                           : active ? name + ACTIVE_RACE
                           : IsReactiveRace(state) ? name + REACTIVE_RACE
                                                   : name + NOTACTIVE_RACE;
  SetGridCell(grid, COL_RACEBUTTON, row, cell, false);
  if (create)
    grid->AddButton(COL_RACEBUTTON, row, width, grid->RowHeights(row), caption);
  else
    grid->SetButtonText(COL_RACEBUTTON, row, caption);
}
