// Deleting participants from the current class grid, one or a block, and
// the rules of moving a participant row by dragging it.
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/presenter.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/main_form.h"
#include "participants/sailor_commands.h"
#include "platform/message_form.h"

namespace {

// Empties every cell of the grid's data rows.
void ClearDataRows(TAdvStringGrid* grid) {
  for (int r = grid->FixedRows(); r <= grid->LastDataRow(); ++r)
    for (int c = 0; c < grid->ColCount(); ++c) grid->SetCells(c, r, "");
}

std::string Indented(const std::string& text) {
  return ReplaceAll(EscapeHtml(text), WRAPDELIMITER, "<br><ind x=\"120\">");
}

std::string Question(TMainForm& form, int row, std::string& kind) {
  TAdvStringGrid* grid = form.CurClassGrid;
  const auto cell = [&](int col) { return form.getgridcell(grid, col, row); };
  const std::string page = EscapeHtml(form.CurClassPage ? form.CurClassPage->Caption : "");
  const std::string sail = EscapeHtml(cell(COL_COUNTRY) + " " + cell(COL_SAIL));
  if (form.IsOffshore()) {
    kind = "Удаление яхты";
    return "Вы уверены в необходимости удалить яхту\n\n<ind x=\"40\">Яхта  <ind x=\"120\"><b>" +
           Indented(cell(COL_YACHT)) + "</b>\n<ind x=\"40\">Группа<ind x=\"120\"><b>" + page +
           "</b>\n<ind x=\"40\">Парус <ind x=\"120\"><b>" + sail +
           "</b>\n<br><br><b>Яхта будет удалена только из текущей группы</b>\n";
  }
  kind = "Удаление участника";
  return "Вы уверены в необходимости удалить участника\n\n<ind x=\"40\">Участник<ind x=\"120\"><b>" +
         Indented(cell(COL_FIO)) + "</b>\n<ind x=\"40\">Класс   <ind x=\"120\"><b>" + page +
         "</b>\n<ind x=\"40\">Яхта    <ind x=\"120\"><b>" + sail + "</b>\n";
}

void Changed(TMainForm& form) {
  form.IsChanged->SetChecked(true);
  form.SaveTemp();
}

}  // namespace

void SailorDelExecute(TMainForm& form) {
  TAdvStringGrid* grid = form.CurClassGrid;
  if (!grid) return;
  const int row = grid->Row();
  if (row < grid->FixedRows() || row > grid->LastDataRow()) return;
  const TGridRect selection = grid->Selection();
  const int dataRows = grid->LastDataRow() - grid->FixedRows() + 1;
  if (selection.Top == selection.Bottom || selection.Top < grid->FixedRows() ||
      selection.Bottom > grid->LastDataRow()) {
    std::string kind;
    const std::string question = Question(form, row, kind);
    if (!RowHasEntry(*grid, row, form.IsOffshore())) return;
    grid->SelectRows(row, 1);
    if (MessageForm().SayMessage(question, kind, 1) != mrYes) return;
    if (dataRows > 1)
      grid->RemoveRows(row, 1);
    else
      ClearDataRows(grid);
    grid->SetRow(std::min(row, grid->LastDataRow()));
    grid->SelectRows(grid->Row(), 1);
    grid->AutoNumberCol(COL_NN);
    if (form.RaceCount > 0) form.AutoRecalc(false, false, true);
    Changed(form);
    return;
  }
  const int count = selection.Bottom - selection.Top + 1;
  TTabSheet* page = form.RegattaPageControl->ActivePage();
  if (MessageForm().SayMessage("Вы уверены в необходимости удалить группу из " + std::to_string(count) +
                                   " участников\n\n<b>Это действие необратимо!",
                               "Удаление группы участников", 1) == mrYes) {
    if (count < dataRows) {
      grid->RemoveRows(selection.Top, count);
    } else {
      grid->RemoveRows(grid->FixedRows() + 1, dataRows - 1);
      ClearDataRows(grid);
    }
    grid->SetRow(std::min(row, grid->LastDataRow()));
    grid->SelectRows(grid->Row(), 1);
    grid->AutoNumberCol(COL_NN);
    form.ResultsRecalc(nullptr, true);
    Changed(form);
  } else if (page) {
    form.SelectClassPage(page->Caption, true, "");
  }
  if (form.RaceCount > 0) form.AutoRecalc(false, false, true);
}

bool ClassGridRowMove(TMainForm& form, int row) {
  const TAdvStringGrid* grid = form.CurClassGrid;
  return grid && row >= grid->FixedRows() && row <= grid->LastDataRow();
}

void ClassGridRowMoved(TMainForm& form) {
  if (!form.CurClassGrid) return;
  form.CurClassGrid->AutoNumberCol(COL_NN);
  // A moved row is a change like any other: marked, and kept in the
  // recovery copy.
  Changed(form);
}
