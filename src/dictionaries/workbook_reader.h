#pragma once
// Spreadsheet workbooks (.xls) read as tables of text.
#include <string>

class TAdvStringGrid;

// The first sheet of the workbook into the grid, row 0 first, every cell
// as text (numbers in their shortest writing, texts in the program's
// code page). False, with the reason in `error` and the grid unchanged,
// for a file that is no workbook, is damaged or cut, or is too large.
bool ReadWorkbookFirstSheet(const std::string& path, TAdvStringGrid& grid, std::string& error);
