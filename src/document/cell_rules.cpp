// Display and key rules of the class grids and number edits.
#include <initializer_list>

#include "core/class_columns.h"
#include "document/cell_access.h"
#include "document/main_form.h"
#include "platform/grid_table.h"

namespace {

bool MatchesAny(const TAdvStringGrid* grid, int col, std::initializer_list<int> constants) {
  for (int c : constants)
    if (ColumnMatches(grid, col, c)) return true;
  return false;
}

}  // namespace

void TMainForm::ClassGridGetCellAlign(TAdvStringGrid* Sender, int ARow, int ACol, TAlignment& HAlign,
                                      TVAlignment& VAlign) {
  const TAdvStringGrid* grid = CurClassGrid ? CurClassGrid : Sender;
  HAlign = taCenter;
  if (!grid) return;
  if (ARow < grid->FixedRows()) {
    VAlign = vtaTop;
    return;
  }
  const bool offshore = RegOffshore && RegOffshore->Checked();
  // In a cruising regatta the coefficients, ids, CT/ET totals and the race
  // groups' time columns keep the centred default.
  if (offshore ? MatchesAny(grid, ACol, {COL_FIO, COL_TOWN, COL_TEAM, COL_FLEET})
               : MatchesAny(grid, ACol, {COL_FIO, COL_COACH, COL_ROLE, COL_TOWN, COL_TEAM, COL_FLEET}))
    HAlign = taLeftJustify;
  const int footers = grid->FixedFooters();
  VAlign = footers > 0 && ARow >= grid->RowCount() - footers ? vtaTop : vtaCenter;
  if ((offshore && ACol == COL_YACHT) || (CurCircle && ACol == COL_SAIL)) HAlign = taLeftJustify;
}

// Every character but a digit is swallowed, Backspace too (Delete is a key,
// not a character, and still works). The view that delivered the key sounds
// the beep when it comes back as the null character.
void TMainForm::onlydigitkeys(TComponent* /*Sender*/, char& Key) {
  // Backspace and Delete edit the number; swallowing them would leave a
  // scorer unable to correct a typed digit.
  if (Key == '\b' || Key == '\x7F') return;
  if (Key < '0' || Key > '9') Key = '\0';
}
