// Deleting participants from the current class grid, one or a block, and
// the rules of moving a participant row by dragging it.
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/presenter.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "participants/participants_regatta.h"
#include "participants/sailor_commands.h"
#include "platform/controls.h"
#include "platform/message_form.h"

namespace {

// Empties every cell of the grid's data rows.
void ClearDataRows(TAdvStringGrid* grid) {
  for (int r = grid->FixedRows(); r <= grid->LastDataRow(); ++r)
    for (int c = 0; c < grid->ColCount(); ++c) grid->SetCells(c, r, "");
}

// Escapes before inserting markup, so the break tags survive. Each further line of a multi-line
// cell starts at x 120, where Question sets its values.
std::string Indented(const std::string& text) {
  return ReplaceAll(EscapeHtml(text), WRAPDELIMITER, "<br><ind x=\"120\">");
}

// Returns the question and, through kind, the title of its box; an offshore regatta is asked about
// a yacht, others about a participant.
std::string Question(const TParticipantsRegatta& regatta, int row, std::string& kind) {
  const TAdvStringGrid* grid = regatta.ClassGrid();
  const auto cell = [&](int col) { return GetGridCell(grid, col, row); };
  const std::string page = EscapeHtml(regatta.ClassPage() ? regatta.ClassPage()->Caption : "");
  const std::string sail = EscapeHtml(cell(COL_COUNTRY) + " " + cell(COL_SAIL));
  if (regatta.IsOffshore()) {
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

void Changed(const TParticipantsRegatta& regatta) {
  regatta.MarkChanged();
  regatta.SaveTemp();
}

}  // namespace

// Deletes the selected block or, without a valid one, the row under the cursor. Either way at
// least one data row stays in the grid, emptied if need be, and the rows are numbered again before
// the recalculation.
void SailorDelExecute(TMainForm& form) {
  const TParticipantsRegatta regatta(form);
  TAdvStringGrid* grid = regatta.ClassGrid();
  if (!grid) return;
  const int row = grid->Row();
  if (row < grid->FixedRows() || row > grid->LastDataRow()) return;
  const TGridRect selection = grid->Selection();
  const int dataRows = grid->LastDataRow() - grid->FixedRows() + 1;
  // A block reaching outside the data rows is not taken as a block; the cursor row, checked above,
  // is offered instead.
  if (selection.Top == selection.Bottom || selection.Top < grid->FixedRows() ||
      selection.Bottom > grid->LastDataRow()) {
    std::string kind;
    const std::string question = Question(regatta, row, kind);
    // A row without an entry is left alone, with no question asked.
    if (!RowHasEntry(*grid, row, regatta.IsOffshore())) return;
    grid->SelectRows(row, 1);
    if (MessageForm().SayMessage(question, kind, 1) != mrYes) return;
    if (dataRows > 1)
      grid->RemoveRows(row, 1);
    else
      ClearDataRows(grid);
    // The same row number now belongs to the next participant. After deleting the last of rows 4
    // to 8 the limit is 7, so the cursor moves up to it.
    grid->SetRow(std::min(row, grid->LastDataRow()));
    grid->SelectRows(grid->Row(), 1);
    grid->AutoNumberCol(COL_NN);
    if (regatta.RaceCount() > 0) regatta.AutoRecalc(false, false, true);
    Changed(regatta);
    return;
  }
  const int count = selection.Bottom - selection.Top + 1;
  TTabSheet* page = regatta.ShownPage();
  if (MessageForm().SayMessage("Вы уверены в необходимости удалить группу из " + std::to_string(count) +
                                   " участников\n\n<b>Это действие необратимо!",
                               "Удаление группы участников", 1) == mrYes) {
    if (count < dataRows) {
      grid->RemoveRows(selection.Top, count);
    } else {
      // The whole class is selected: with data rows 4 to 8, four rows are removed from 5 on, and
      // row 4 stays to be emptied.
      grid->RemoveRows(grid->FixedRows() + 1, dataRows - 1);
      ClearDataRows(grid);
    }
    grid->SetRow(std::min(row, grid->LastDataRow()));
    grid->SelectRows(grid->Row(), 1);
    grid->AutoNumberCol(COL_NN);
    regatta.RecalcClass(true);
    Changed(regatta);
  } else if (page) {
    regatta.SelectClassPage(page->Caption, true);
  }
  if (regatta.RaceCount() > 0) regatta.AutoRecalc(false, false, true);
}

// True for data rows only, so the header rows and whatever lies below the last data row are not
// accepted for a move.
bool ClassGridRowMove(TMainForm& form, int row) {
  const TParticipantsRegatta regatta(form);
  const TAdvStringGrid* grid = regatta.ClassGrid();
  return grid && row >= grid->FixedRows() && row <= grid->LastDataRow();
}

void ClassGridRowMoved(TMainForm& form) {
  const TParticipantsRegatta regatta(form);
  if (!regatta.ClassGrid()) return;
  // The numbers are cell contents and travel with a moved row, so they have to be made again.
  regatta.ClassGrid()->AutoNumberCol(COL_NN);
  // A moved row is a change like any other: marked, and kept in the
  // recovery copy.
  Changed(regatta);
}
