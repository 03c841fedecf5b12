// The order of the classes: the rows of the class list, and the tab pages
// and class name lists that follow them.
#include "document/main_form.h"
#include "platform/grid_table.h"

void TMainForm::MoveClassRow(int from, int to) {
  TAdvStringGrid* list = RegClasses;
  if (!SelectClassPage(getgridcell(list, 0, from), false, "")) return;
  if (from != to) {
    list->MoveRow(from, to);
    list->SetRow(to);
  }
  // The class pages follow the parameters and races pages in the order of
  // the class list.
  RegattaPageControl->MovePage(CurClassPage, 2 + to - list->FixedRows());
  createselectmenu();
  createclassesinfo();
  SaveTemp();
}

void TMainForm::ClassUpButtonClick() {
  const int r = RegClasses->Row();
  if (r <= RegClasses->FixedRows()) return;
  MoveClassRow(r, r - 1);
}

void TMainForm::ClassDownButtonClick() {
  const int r = RegClasses->Row();
  if (r < RegClasses->FixedRows() || r >= RegClasses->RowCount() - 1) return;
  MoveClassRow(r, r + 1);
}

void TMainForm::RegClassesRowMoved(int /*fromIndex*/, int toIndex) {
  // The grid has moved the row already.
  MoveClassRow(toIndex, toIndex);
}
