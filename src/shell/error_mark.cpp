// The class grid's error mark: the notice cell that tells the scorer a
// total or a race value cannot be right. Painting turns it on; the results
// recalculation turns it off before it starts.
#include "core/constants.h"
#include "document/main_form.h"

void TMainForm::SayErrors(bool on) {
  if (!CurClassGrid) return;
  const std::string mark = on ? "Ошибки" : "";
  // Painting asks on every cell: write only when the mark changes.
  if (CurClassGrid->Cells(COL_PERROR, ROW_ERROR) != mark) setgridcell(CurClassGrid, COL_PERROR, ROW_ERROR, mark);
}
