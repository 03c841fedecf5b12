#pragma once
// Spreadsheet workbooks (.xls) read as tables of text.
//
// The workbook library is not ours and has crashed and overrun memory on
// damaged files, so a workbook is read in a short-lived child process of
// the program's own binary in a reading mode, under limits on memory, time
// and output; the cells come back as text. A crash, a limit or garbage
// there is a message here, never a crash.
#include <string>

class TAdvStringGrid;

// The first sheet of the workbook into the grid, row 0 first, every cell
// as text (numbers in their shortest writing, texts in the program's
// code page). False, with the reason in `error` and the grid unchanged,
// for a file that is no workbook, is damaged or cut, or is too large.
bool ReadWorkbookFirstSheet(const std::string& path, TAdvStringGrid& grid, std::string& error);

// The reading mode: when the arguments ask for it, reads the workbook they
// name, prints its cells for the parent and returns the exit status; -1
// when they do not (the program starts as usual). The program's main and
// any test program that reads workbooks call it first.
int RunWorkbookReadingMode(int argc, char** argv);
