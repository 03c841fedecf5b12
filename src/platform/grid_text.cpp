#include "platform/grid_text.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/cell_marks.h"
#include "core/text.h"
#include "platform/grid_table.h"

void FillGrid(TAdvStringGrid* grid, bool withFixedCols, bool withFixedRows, const std::string& text) {
  if (!grid) return;
  const int firstRow = withFixedRows ? 0 : grid->FixedRows();
  const int lastRow = withFixedRows ? grid->RowCount() - 1 : grid->LastDataRow();
  const int firstCol = withFixedCols ? 0 : grid->FixedCols();
  for (int r = firstRow; r <= lastRow; ++r)
    for (int c = firstCol; c < grid->ColCount(); ++c) {
      grid->SetCells(c, r, text);
      grid->RemoveButton(c, r);
    }
}

std::string GridToText(const TAdvStringGrid* grid) {
  if (!grid) return {};
  std::string text;
  for (int r = 0; r < grid->RowCount(); ++r) {
    if (r > 0) text += FILEWRAPDELIMITER;
    for (int c = 0; c < grid->ColCount(); ++c) {
      if (c > 0) text += PARDELIMITER;
      text += Trim(grid->Cells(c, r));
    }
  }
  return text;
}

void GridFromText(const std::string& text, TAdvStringGrid* grid) {
  if (!grid) return;
  const std::vector<std::string_view> rows = SplitCharMode(text, FILEWRAPDELIMITER);
  grid->SetRowCount(static_cast<int>(rows.size()));
  grid->ClearRows(grid->FixedRows(), grid->RowCount());
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::vector<std::string_view> cells = SplitCharMode(rows[r], PARDELIMITER);
    grid->SetColCount(static_cast<int>(cells.size()));
    for (size_t c = 0; c < cells.size(); ++c)
      grid->SetCells(static_cast<int>(c), static_cast<int>(r), std::string(cells[c]));
  }
}

void CrewTextToGrid(const std::string& text, TAdvStringGrid* grid, bool crewForm, bool exactRows, int offset) {
  if (!grid) return;
  std::string source = ReplaceAll(text, WRAPDELIMITER, FILEWRAPDELIMITER);
  if (crewForm) {
    source = ReplaceAll(source, " (", TEXTDELIMITER);
    source = ReplaceAll(source, " ,", TEXTDELIMITER);
    source = ReplaceAll(source, ",", TEXTDELIMITER);
    source = ReplaceAll(source, ")", "");
  }
  const std::vector<std::string_view> rows = SplitCharMode(source, FILEWRAPDELIMITER);
  if (offset <= 0) {
    offset = 0;
    const int wanted = grid->FixedRows() + static_cast<int>(rows.size());
    grid->SetRowCount(exactRows ? wanted : std::max(wanted, 4));
    grid->ClearRows(grid->FixedRows(), grid->RowCount());
  }
  const int firstCol = grid->FixedCols() + offset;
  for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
    const size_t index = static_cast<size_t>(r - grid->FixedRows());
    const std::vector<std::string_view> cells =
        index < rows.size() ? SplitCharMode(rows[index], TEXTDELIMITER) : std::vector<std::string_view>{};
    for (int c = firstCol; c < grid->ColCount(); ++c) {
      const size_t k = static_cast<size_t>(c - firstCol);
      grid->SetCells(c, r, k < cells.size() ? std::string(cells[k]) : std::string());
    }
  }
}

std::string GridToCrewText(const TAdvStringGrid* grid, const std::string& separator) {
  if (!grid) return {};
  const std::string& between = IsBlank(separator) ? WRAPDELIMITER : separator;
  const std::string punctuation = TEXTDELIMITER + "(,)";
  std::string text;
  for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
    std::string row;
    for (int c = grid->FixedCols(); c < grid->ColCount(); ++c) row += grid->Cells(c, r) + TEXTDELIMITER;
    if (IsBlank(DeleteChars(punctuation, Trim(row)))) continue;
    if (!IsBlank(text)) text += between;
    text += Trim(row);
  }
  return text;
}

std::string ZipDelimitedLists(const std::string& first, const std::string& second, const std::string& separator,
                              const std::string& joiner) {
  if (PosText(separator, second) == 0) return first + (IsBlank(first) ? "" : separator) + second;
  std::vector<std::string> a, b;
  SplitToList(first, a, 0, separator, false, true);
  SplitToList(second, b, 0, separator, false, true);
  std::string text;
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    std::string element;
    if (i < a.size() && i < b.size())
      element = a[i] + joiner + b[i];
    else
      element = i < b.size() ? b[i] : a[i];
    if (!IsBlank(text)) text += separator;
    text += element;
  }
  return text;
}
