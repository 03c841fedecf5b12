// Repairs of the current class grid by hand: insert or delete a column or a
// row, and restore the standard column headers.
#include <array>

#include "core/class_columns.h"
#include "core/text.h"
#include "document/main_form.h"
#include "core/presenter.h"
#include "platform/grid_table.h"
#include "platform/message_form.h"

namespace {

// Lets the user change the structure of the current class grid directly. The insert and delete
// commands share one path: build a warning from kBeSure, ask, and only on mrYes alter the grid and
// call SaveTemp. ColumnType tells the column warnings which data is at stake and gives an inserted
// column its header. Restoring the headers asks nothing but refuses while the class has races.
const std::string kBeSure =
    "Выполняте эту процедуру только если вы полностью уверены в том, \n"
    "что это нужно сделать.\n\n";

// The message text carries markup, so a "<" typed into a header has to be escaped or it would be
// read as a tag.
std::string Quoted(const std::string& text) { return "\"" + EscapeHtml(text) + "\""; }

}  // namespace

// Past the fixed columns the column count is taken off the index, so in a 20-column grid column 18
// is looked up as -2. The first matching entry wins; an index without one gives an empty string.
std::string TMainForm::ColumnType(int col) {
  const bool cruising = IsOffshore();
  // Columns right of the fixed participant columns are named from the
  // right end, as their constants are.
  if (CurClassGrid && col > (cruising ? COL_SUMCTET : COL_PLACE)) col -= CurClassGrid->ColCount();
  struct Kind {
    int col;
    const std::string& name;
  };
  const std::array<Kind, 17> kinds{{
      {COL_NN, COL_NN_NAME},
      {COL_COUNTRY, COL_COUNTRY_NAME},
      {COL_SAIL, COL_SAIL_NAME},
      {COL_BOW, cruising ? COL_YACHT_NAME : COL_BOW_NAME},
      {COL_FIO, COL_FIO_NAME},
      {COL_PLACE, COL_PLACE_NAME},
      {COL_POINTS, COL_POINTS_NAME},
      {COL_SUMCTET, COL_SUMCTET_NAME},
      {COL_RZR, COL_RZR_NAME},
      {COL_KVAL, COL_KVAL_NAME},
      {COL_BD, COL_BD_NAME},
      {COL_SEX, COL_SEX_NAME},
      {COL_TOWN, COL_TOWN_NAME},
      {COL_TEAM, COL_TEAM_NAME},
      {COL_ROLE, COL_ROLE_NAME},
      {COL_ID, COL_ID_NAME},
      {COL_COACH, cruising ? COL_KOF_NAME : COL_COACH_NAME},
  }};
  for (const Kind& kind : kinds)
    if (kind.col == col) return kind.name;
  return {};
}

void TMainForm::InsertColumnClick() {
  TAdvStringGrid* grid = CurClassGrid;
  if (!grid) return;
  const int x = grid->Col(), r = grid->Row();
  // Worked out before InsertCols, because ColumnType depends on the column count. The new column
  // takes the kind of its left neighbour.
  const std::string kind = ColumnType(x - 1);
  const std::string text = "Вставка колонки нарушит структуру хранения данных!\n" + kBeSure +
                           "<b>Вставить новую колонку перед колонкой " + Quoted(getgridcell(grid, x, r)) + " ?\n" +
                           "(Если колонка будет добавлена то в ней будут храниться данные " + Quoted(kind) + ")";
  if (MessageForm().SayMessage(text, "e", 1) != mrYes) return;
  grid->InsertCols(x, 1);
  setgridcell(grid, x, ROW_HEADERS, kind);
  grid->AutoSizeRow(ROW_HEADERS);
  grid->AutoSizeCol(x);
  SaveTemp();
}

void TMainForm::DeleteColumnClick() {
  TAdvStringGrid* grid = CurClassGrid;
  if (!grid) return;
  const int x = grid->Col(), r = grid->Row();
  const std::string kind = ColumnType(x);
  const std::string text = "Удаление колонки нарушит структуру хранения данных!\n" + kBeSure + "<b>Удалить колонку " +
                           Quoted(getgridcell(grid, x, r)) + " ?\n" +
                           "(Если колонка будет удалена то возможно будут потеряны данные " + Quoted(kind) + ")";
  if (MessageForm().SayMessage(text, "e", 1) != mrYes) return;
  grid->RemoveCols(x, 1);
  SaveTemp();
}

void TMainForm::RestoreColumnNamesClick() {
  if (!CurClassGrid) return;
  if (RaceCount > 0) {
    CurrentPresenter().ShowPlainMessage(
        "Перед выполнением этой операции исключите все гонки из результатов данного класса.");
    return;
  }
  SetMyHeaders(CurClassGrid, true, CurCalcType);
  SetColumns(true);
  SaveTemp();
}

void TMainForm::DeleteRowClick() {
  TAdvStringGrid* grid = CurClassGrid;
  if (!grid) return;
  const int n = grid->Row() + grid->FixedRows() - FIXED_HEADER_ROWS;
  // The header rows hold the layout of the whole grid; they are never
  // removed by hand.
  if (n < grid->FixedRows() || n >= grid->RowCount()) return;
  // Rows count from zero but are shown from one: n = 7 asks about row 8.
  const std::string text = kBeSure + "<b>Удалить строку номер " + std::to_string(n + 1) + " ?";
  if (MessageForm().SayMessage(text, "e", 1) != mrYes) return;
  // Taken before the removal, while RowCount still includes row n.
  const int firstFooter = grid->RowCount() - grid->FixedFooters();
  grid->RemoveRows(n, 1);
  // With 30 rows and 2 footers the footers start at 28. Removing row 29 must leave 1 footer, or
  // the last entry row would fall outside the range that EndEntryRow gives.
  if (grid->FixedFooters() > 0 && n >= firstFooter) grid->SetFixedFooters(grid->FixedFooters() - 1);
  SaveTemp();
}
