// The state column of a races-table row: the race name followed by its state
// text, and the action button that includes, excludes or adds a race.
#include <algorithm>

#include "core/constants.h"
#include "core/keywords.h"
#include "core/text.h"
#include "document/main_form.h"
#include "document/race_record.h"

void SetRaceStateButton(int row, const std::string& state, bool create) {
  TAdvStringGrid* grid = MainForm->RacesGrid;
  const std::string exclude = " Исключить из результатов ";
  const std::string include = " Включить в результаты ";
  const std::string add = MainForm->IsKubok() ? " Добавить этап " : " Добавить гонку ";

  // The column fits the widest caption (the button's font is bold, hence the margin).
  int widest = 0;
  for (const std::string* caption : {&exclude, &include, &add})
    widest = std::max(widest, TAdvStringGrid::TextWidth(*caption));
  const int width = static_cast<int>(widest * 1.1);
  grid->SetColWidths(COL_RACEBUTTON, width);

  const std::string name = MainForm->getgridcell(grid, COL_RACENAME, row);
  std::string caption = include;
  std::string cell;
  if (IsSpecialRaceState(state) && IsBlank(name)) {
    caption = add;
    cell = "?";
  } else if (IsActiveRace(state)) {
    caption = exclude;
    cell = name + ACTIVE_RACE;
  } else if (IsReactiveRace(state)) {
    cell = name + REACTIVE_RACE;
  } else {
    cell = name + NOTACTIVE_RACE;
  }
  MainForm->setgridcell(grid, COL_RACEBUTTON, row, cell, false);
  if (create)
    grid->AddButton(COL_RACEBUTTON, row, width, grid->RowHeights(row), caption);
  else
    grid->SetButtonText(COL_RACEBUTTON, row, caption);
}
