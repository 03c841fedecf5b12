#include "document/cell_access.h"

#include <unordered_set>

#include "core/class_columns.h"
#include "core/races_columns.h"
#include "core/decimal_point.h"
#include "core/result_codes.h"
#include "core/text.h"
#include "document/main_form.h"
#include "platform/grid_table.h"
#include "core/presenter.h"

namespace {

// The out-of-range notices are the class library's plain OK box, not the
// program's message window.
void ReportOutOfRange(const std::string& text) { CurrentPresenter().ShowPlainMessage(text); }

std::string GridBounds(const TAdvStringGrid& grid) {
  return "RowCount=" + std::to_string(grid.RowCount()) + ", ColCount=" + std::to_string(grid.ColCount());
}

// A cell outside the grid is the caller's fault: it is reported as the
// class library would, and reads as empty.
void ReportCellOutside(const TAdvStringGrid& grid, int col, int row) {
  const int resolved = ResolveColumnIndex(&grid, col);
  const bool colInside = resolved >= 0 && resolved < grid.ColCount();
  const bool rowInside = row >= 0 && row < grid.RowCount();
  std::string message = "Getgridcell:";
  if (!colInside)
    message += "\nКолонка col=" + std::to_string(resolved) + " , за границами таблицы <" + grid.Name + "> \n" +
               GridBounds(grid) + "\nЗапрошена колонка " + std::to_string(col);
  if (!rowInside)
    message += "\nСтрока row=" + std::to_string(row) + " , за границами таблицы <" + grid.Name + "> \n" +
               GridBounds(grid);
  ReportOutOfRange(message);
}

}  // namespace

int ResolveColumnIndex(const TAdvStringGrid* grid, int col) {
  if (col >= 0 || !grid) return col;
  return grid->ColCount() + col;
}

bool ColumnMatches(const TAdvStringGrid* grid, int col, int constant) {
  return col == constant || (grid && col == grid->ColCount() + constant);
}

// A races-table column the regatta kind lacks (RACE_COL_NONE) is no error of
// the caller: it reads as empty, without a notice.
std::string_view ResolvedGridCellView(const TAdvStringGrid* grid, int col, int row) {
  if (!grid || col == RACE_COL_NONE) return {};
  const int resolved = ResolveColumnIndex(grid, col);
  if (grid->IsCell(resolved, row)) return grid->CellView(resolved, row);
  ReportCellOutside(*grid, col, row);
  return {};
}

std::string GetGridCell(const TAdvStringGrid* grid, int col, int row) { return std::string(GridCellView(grid, col, row)); }

std::string TMainForm::getgridcell(const TAdvStringGrid* grid, int col, int row) { return GetGridCell(grid, col, row); }

int TMainForm::setgridcell(TAdvStringGrid* grid, int col, int row, const std::string& value, bool keepTyped) {
  return SetGridCell(grid, col, row, value, keepTyped);
}

int SetGridCell(TAdvStringGrid* grid, int col, int row, const std::string& value, bool keepTyped) {
  if (!grid || col == RACE_COL_NONE) return col;
  const int resolved = ResolveColumnIndex(grid, col);
  if (!grid->IsCell(resolved, row)) {
    ReportOutOfRange("Setgridcell:Координаты ячейки row=" + std::to_string(row) + ", col=" + std::to_string(resolved) +
                     " , за границами таблицы <" + grid->Name + "> maxrow=" + std::to_string(grid->RowCount()) +
                     ", maxcol=" + std::to_string(grid->ColCount()) + "\n заданное значение <" + value + ">");
    return resolved;
  }
  if (keepTyped && HasOwnMark(grid->CellView(resolved, row))) return resolved;
  grid->SetCells(resolved, row, value);
  return resolved;
}

int CollectColumnValues(const TAdvStringGrid* grid, std::vector<std::string>* list, int col, bool unique) {
  if (!grid) return 0;
  const int resolved = ResolveColumnIndex(grid, col);
  if (!list || resolved < 0 || resolved >= grid->ColCount()) return grid->ColCount();
  std::unordered_set<std::string> held;
  if (unique) held.insert(list->begin(), list->end());
  for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
    std::string text = Trim(grid->Cells(resolved, r));
    if (unique && !held.insert(text).second) continue;
    list->push_back(std::move(text));
  }
  return grid->RowCount();
}

std::string CurrentCellWithColumnValues(const TAdvStringGrid* grid, std::vector<std::string>* list, int col,
                                        bool unique) {
  if (!grid || col < 0 || col >= grid->ColCount()) return {};
  CollectColumnValues(grid, list, col, unique);
  return Trim(grid->Cells(col, grid->Row()));
}

bool RowHasEntry(const TAdvStringGrid& grid, int row, bool cruising) {
  if (cruising) return !IsBlank(GridCellView(&grid, COL_YACHT, row));
  // Blank together exactly when each is blank; no joined copy is made.
  for (int col : {COL_COUNTRY, COL_SAIL, COL_BOW, COL_FIO})
    if (!IsBlank(GridCellView(&grid, col, row))) return true;
  return false;
}

std::string NormalizeDecimalSeparator(const std::string& text) {
  // Only a separator between two digits belongs to a number: the marks a
  // result carries ("(не выбр.)") keep their own points and commas.
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::string out = text;
  for (std::size_t i = 1; i + 1 < out.size(); ++i)
    if ((out[i] == '.' || out[i] == ',') && digit(out[i - 1]) && digit(out[i + 1])) out[i] = DecimalPoint[0];
  return out;
}
