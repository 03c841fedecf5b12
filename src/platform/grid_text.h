#pragma once
// A whole grid as one text and back, so that a grid fits in one stored value
// or one cell, and the crew texts of the participant dialogs.
//
// Grid text: one field per row (fixed rows included) separated by
// FILEWRAPDELIMITER; inside a row one sub-field per column separated by
// PARDELIMITER; every cell trimmed. There is no escape, so a cell must not
// hold either delimiter or a line break.
//
// Crew text: rows separated by FILEWRAPDELIMITER (WRAPDELIMITER too when
// read), each cell followed by TEXTDELIMITER. The crew form, read only, is
// "Name (Other, Other)".
//
// A missing grid reads as the empty text and is never written.
#include <string>
#include <string_view>

class TAdvStringGrid;

// Sets every cell of the chosen area to `text` and removes its cell button.
// Without the fixed rows the footer rows are left alone as well.
void FillGrid(TAdvStringGrid* grid, bool withFixedCols, bool withFixedRows, const std::string& text);

std::string GridToText(const TAdvStringGrid* grid);
// Rebuilds the grid's size and cells from a grid text; the column count is
// that of the last row.
void GridFromText(std::string_view text, TAdvStringGrid* grid);

// Fills the data area from a crew text. With `offset` 0 the row count is set
// (fixed rows plus the text's rows, at least 4 in all unless `exactRows`) and
// the data rows cleared; a positive offset keeps both and starts that many
// columns after the first data column.
void CrewTextToGrid(const std::string& text, TAdvStringGrid* grid, bool crewForm, bool exactRows, int offset);
// The plain crew text of the data area; rows with nothing but punctuation are
// left out; a blank separator means WRAPDELIMITER.
std::string GridToCrewText(const TAdvStringGrid* grid, const std::string& separator);

// Two delimited lists joined element by element with `joiner`; a second text
// without the separator is simply appended.
std::string ZipDelimitedLists(const std::string& first, const std::string& second, const std::string& separator,
                              const std::string& joiner);
