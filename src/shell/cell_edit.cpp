// The "change the cell's content" command of the class grids: free text for
// one cell, a block of cells, a column title (optionally for every class)
// or the comment of a race footer row, each through the edit dialog.
// Nothing is validated: whatever the user types is written.
#include "core/cell_marks.h"
#include "core/class_columns.h"
#include "core/text.h"
#include "document/cell_access.h"
#include "document/main_form.h"
#include "shell/edit_form.h"
#include "shell/grid_hints.h"
#include "shell/grid_positions.h"
#include "platform/message_form.h"

namespace {

const std::string kQuote = "\"";

// keepBlank decides whether empty lines inside the cell reach the memo. Only EditOneCell keeps
// them.
std::vector<std::string> MemoLinesOf(const std::string& cell, bool keepBlank) {
  std::vector<std::string> lines;
  SplitToList(cell, lines, 0, "", false, true, 0, {}, keepBlank);
  return lines;
}

// The memo's non-blank lines joined into one cell text.
std::string CellOfMemo(const TMemo& memo) { return JoinList(memo.Lines(), WRAPDELIMITER); }

// Opens the dialog for a multi-line text; true on OK.
bool AskText(TEditForm& dialog, const std::string& caption, const std::vector<std::string>& header,
             const std::vector<std::string>& lines) {
  dialog.Caption = caption;
  dialog.OneLine->SetChecked(false);
  dialog.ClearText();
  for (const std::string& line : header) dialog.AddTextLine(line);
  dialog.EditMemo->SetLines(lines);
  return dialog.Execute() == 1;
}

void EditColumnTitle(TMainForm& form, TAdvStringGrid* grid) {
  // With 20 columns and FirstRaceCol 6, column 3 keeps the key 3, while column 18 gets 18 - 20 =
  // -2. Such a key finds the same column in a class with another number of races.
  const int col = grid->Col();
  // Columns right of the race groups are addressed from the right end, the
  // way their constants are negative.
  const int key = col < form.FirstRaceCol ? col : col - grid->ColCount();
  const std::string defaultName = form.ColumnType(col);
  // A column without a type name has no default to fall back on, so its title is not offered for
  // editing.
  if (IsBlank(defaultName)) return;
  const std::string titleCell = form.getgridcell(grid, col, ROW_HEADERS);
  TEditForm dialog;
  if (!AskText(dialog, "Изменение колонки",
               {"Задайте новое название колонки<br>Изначально колонка использовалась для данных - <b>" + kQuote +
                EscapeHtml(defaultName) + kQuote},
               IsBlank(titleCell) ? std::vector<std::string>{defaultName} : MemoLinesOf(titleCell, false)))
    return;
  std::string title = CellOfMemo(*dialog.EditMemo);
  // Emptying the text is the way back to the original title.
  if (IsBlank(title)) title = defaultName;
  form.setgridcell(grid, col, ROW_HEADERS, title);
  grid->AutoSizeRow(ROW_HEADERS);
  grid->AutoSizeCol(col);

  // Asked only when there are other classes to rename. In offshore mode COL_KOF is left out and
  // its title stays with this one group.
  if (form.ClassNames.size() > 1 && (!form.IsOffshore() || key != COL_KOF)) {
    const std::string text = "Задать такое же название этой колонки<br>для всех " +
                             std::string(form.IsOffshore() ? "групп" : "классов") + " ?";
    if (MessageForm().SayMessage(text, "Изменение колонок", 4) == 6) {
      // The loop below works by switching pages, because CurClassGrid follows the selected one.
      // The user's page is remembered here and selected again afterwards.
      TTabSheet* before = form.RegattaPageControl->ActivePage();
      const std::vector<std::string> names = form.ClassNames;
      for (const std::string& name : names) {
        // A class whose page cannot be selected is skipped; going on would write the title into
        // the grid of another class.
        if (!form.SelectClassPage(name, false, "Не выбрать страницу")) continue;
        TAdvStringGrid* other = form.CurClassGrid;
        // Takes the key, not col, and returns the real column index, which AutoSizeCol needs.
        const int otherCol = form.setgridcell(other, key, ROW_HEADERS, title);
        other->AutoSizeRow(ROW_HEADERS);
        other->AutoSizeCol(otherCol);
      }
      form.SelectPage(0, before, true);
    }
  }
  // Reached also when the user declines the other classes, since this grid's title has changed by
  // then.
  form.SaveTemp();
}

// The comment of a race is the COL_FIO cell of its footer row; column 0 supplies the race name for
// the prompt. An empty memo clears the comment.
void EditRaceComment(TMainForm& form, TAdvStringGrid* grid, int row) {
  TEditForm dialog;
  if (!AskText(dialog, "Изменение комментария",
               {"Задайте комментарий к гонке - <b>" + kQuote + EscapeHtml(form.getgridcell(grid, 0, row)) + kQuote +
                "</b>"},
               MemoLinesOf(form.getgridcell(grid, COL_FIO, row), false)))
    return;
  form.setgridcell(grid, COL_FIO, row, CellOfMemo(*dialog.EditMemo));
  grid->AutoSizeRow(row);
  form.SaveTemp();
}

void EditOneCell(TMainForm& form, TAdvStringGrid* grid) {
  // The cell comes from the remembered cursor position, not from the grid's current one.
  const TGridPositions& cursor = form.State<TGridPositions>();
  const int col = cursor.ClassGridCol, row = cursor.ClassGridRow;
  TEditForm dialog;
  if (!AskText(dialog, "Изменение ячейки", {"<br><b>Измените содержимое ячейки"},
               MemoLinesOf(form.getgridcell(grid, col, row), true)))
    return;
  // The lines as typed; only blank lines are left out.
  std::string text;
  for (const std::string& line : dialog.EditMemo->Lines()) {
    if (IsBlank(line)) continue;
    // The delimiter goes only between lines: "a", a blank line and "b" become "a", delimiter, "b".
    text += (text.empty() ? "" : WRAPDELIMITER) + line;
  }
  form.setgridcell(grid, col, row, text);
  grid->AutoSizeRow(row);
  // The remembered column is turned into a real index before the grid is asked to size it.
  grid->AutoSizeCol(ResolveColumnIndex(grid, col));
  form.SaveTemp();
}

void EditBlock(TMainForm& form, TAdvStringGrid* grid) {
  const TGridRect block = grid->Selection();
  const std::string first = grid->Cells(block.Left, block.Top);
  // Compares with the top left cell and stops at the first difference. The result only adds a
  // warning to the prompt; on OK every cell of the block gets the same text.
  bool differ = false;
  for (int r = block.Top; r <= block.Bottom && !differ; ++r)
    for (int c = block.Left; c <= block.Right && !differ; ++c) differ = grid->Cells(c, r) != first;
  std::vector<std::string> header = {"<b>Измените содержимое группы ячеек"};
  if (differ)
    header.push_back("<br><b><font color=" + kQuote + "clRed" + kQuote +
                     ">Ячейки имеют различающиеся значения</font>");
  TEditForm dialog;
  // The memo starts with the text of the remembered cursor cell, which need not be the top left
  // one.
  if (!AskText(dialog, "Изменение группы ячеек", header,
               MemoLinesOf(form.getgridcell(grid, form.State<TGridPositions>().ClassGridCol, form.State<TGridPositions>().ClassGridRow),
                           false)))
    return;
  const std::string text = CellOfMemo(*dialog.EditMemo);
  for (int r = block.Top; r <= block.Bottom; ++r) {
    for (int c = block.Left; c <= block.Right; ++c) form.setgridcell(grid, c, r, text);
    grid->SetRowSelect(r, false);
    grid->AutoSizeRow(r);
  }
  for (int c = block.Left; c <= block.Right; ++c) grid->AutoSizeCol(c);
  form.SaveTemp();
}

}  // namespace

void TMainForm::EditCellClick() {
  TAdvStringGrid* grid = CurClassGrid;
  if (!grid) return;
  const int row = grid->Row();
  // The order of the tests decides. Header rows come first, then footers: with 30 rows and 5
  // footers, rows 25 to 29 are race comments. Of the data rows, a selection within one row,
  // however wide, edits a single cell, and only a taller one is treated as a block.
  if (row < grid->FixedRows()) {
    EditColumnTitle(*this, grid);
  } else if (grid->FixedFooters() >= 1 && row >= grid->RowCount() - grid->FixedFooters()) {
    EditRaceComment(*this, grid, row);
  } else if (grid->Selection().Top == grid->Selection().Bottom) {
    EditOneCell(*this, grid);
  } else {
    EditBlock(*this, grid);
  }
  // Runs after a cancelled dialog as well, so the cursor returns to its place in each case.
  RestoreClassGridPos();
}
