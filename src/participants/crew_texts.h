#pragma once
// The crew cells of a participant row: one line per crew member, the
// helmsman first. Each of the nine cells is made from one column of a
// dialog's crew grid, and read back into such a grid row by row.
#include <array>
#include <string>
#include <vector>

class TAdvStringGrid;

// The crew cells of a class-grid row, in crew-grid column order.
inline constexpr int kCrewColumns = 9;
using TCrewTexts = std::array<std::string, kCrewColumns>;
// The class-grid columns of the nine crew cells.
std::array<int, kCrewColumns> CrewCellColumns();

// The cell text of one crew-grid column: the trimmed data cells, last row
// first, joined by WRAPDELIMITER; trailing blank cells leave no line, a
// blank cell above a filled one becomes "-".
std::string CrewCellText(const TAdvStringGrid& grid, int col);

// The crew-grid rows of nine crew cells: line k of every cell makes row k;
// rows blank in every column are dropped. Every line is read, however many.
std::vector<TCrewTexts> CrewRowsFromCells(const TCrewTexts& cells);
// Fills the crew grid's data rows from the cells (never fewer than three).
void CrewCellsToGrid(const TCrewTexts& cells, TAdvStringGrid& grid);
