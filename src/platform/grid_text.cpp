/*
 * Moves cell texts between a grid and single delimited strings. GridToText and GridFromText work
 * on the whole grid, fixed cells included, and the reader takes the grid's size from the
 * delimiters it counts. CrewTextToGrid and GridToCrewText start after the fixed rows and columns
 * and part cells by TEXTDELIMITER instead of PARDELIMITER, so the two pairs do not read each
 * other's texts. ZipDelimitedLists works on strings alone. Nothing is kept between calls.
 */
#include "platform/grid_text.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/byte_scan.h"
#include "core/cell_marks.h"
#include "core/text.h"
#include "platform/grid_table.h"

void FillGrid(TAdvStringGrid* grid, bool withFixedCols, bool withFixedRows, const std::string& text) {
  if (!grid) return;
  const int firstRow = withFixedRows ? 0 : grid->FixedRows();
  // Without the fixed rows the range ends at LastDataRow instead of the last row of the grid, so
  // this flag moves both ends while withFixedCols moves only the start.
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

void GridFromText(std::string_view text, TAdvStringGrid* grid) {
  if (!grid) return;
  // Every class of a regatta file holds a fleet table, most of them a few
  // empty cells: the pieces are counted and read in place.
  const char rowBreak = FILEWRAPDELIMITER[0], cellBreak = PARDELIMITER[0];
  // Two row breaks mean three rows, and an empty text still gives one row with one empty cell. The
  // loops below make the same number of passes, because they too end at the piece that has no
  // break after it.
  grid->SetRowCount(static_cast<int>(CountByte(text, rowBreak)) + 1);
  grid->ClearRows(grid->FixedRows(), grid->RowCount());
  int r = 0;
  for (std::string_view rest = text;; ++r) {
    const size_t rowEnd = rest.find(rowBreak);
    const std::string_view row = rest.substr(0, rowEnd);
    // Set before the row's cells are written, so that each column index below exists.
    grid->SetColCount(static_cast<int>(CountByte(row, cellBreak)) + 1);
    int c = 0;
    for (std::string_view cells = row;; ++c) {
      const size_t cellEnd = cells.find(cellBreak);
      grid->SetCells(c, r, cells.substr(0, cellEnd));
      if (cellEnd == std::string_view::npos) break;
      cells.remove_prefix(cellEnd + 1);
    }
    if (rowEnd == std::string_view::npos) break;
    rest.remove_prefix(rowEnd + 1);
  }
}

void CrewTextToGrid(const std::string& text, TAdvStringGrid* grid, bool crewForm, bool exactRows, int offset) {
  if (!grid) return;
  std::string source = ReplaceAll(text, WRAPDELIMITER, FILEWRAPDELIMITER);
  if (crewForm) {
    // "Name (A , B)" becomes the cells "Name", "A" and " B". The pair " ," has to go before the
    // single ",", or the space would stay at the end of "A".
    source = ReplaceAll(source, " (", TEXTDELIMITER);
    source = ReplaceAll(source, " ,", TEXTDELIMITER);
    source = ReplaceAll(source, ",", TEXTDELIMITER);
    source = ReplaceAll(source, ")", "");
  }
  // The pieces are views into source, which must stay unchanged until the last cell is written.
  const std::vector<std::string_view> rows = SplitCharMode(source, FILEWRAPDELIMITER);
  if (offset <= 0) {
    offset = 0;
    // With one fixed row and two text rows wanted is 3; the grid gets 4 rows unless exactRows is
    // set.
    const int wanted = grid->FixedRows() + static_cast<int>(rows.size());
    grid->SetRowCount(exactRows ? wanted : std::max(wanted, 4));
    grid->ClearRows(grid->FixedRows(), grid->RowCount());
  }
  const int firstCol = grid->FixedCols() + offset;
  // The grid's size bounds both loops: surplus rows and cells of the text are dropped, and grid
  // cells the text does not reach are set empty.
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
    // A row of empty cells still holds its delimiters, so they are taken out before the blank
    // test. The row itself is added with its punctuation.
    if (IsBlank(DeleteChars(punctuation, Trim(row)))) continue;
    if (!IsBlank(text)) text += between;
    text += Trim(row);
  }
  return text;
}

std::string ZipDelimitedLists(const std::string& first, const std::string& second, const std::string& separator,
                              const std::string& joiner) {
  // "a;b" and "c" with separator ";" give "a;b;c". Only a second text that holds the separator is
  // paired: "a;b" and "c;d" with joiner "/" give "a/c;b/d".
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
