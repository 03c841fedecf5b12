#pragma once
// The regatta's results as the XML document the federation's service
// takes: one line a row of the exchange dialog's request grid, numbered
// and indented three blanks a level.
#include <string>
#include <vector>

class TAdvStringGrid;
class TMainForm;

// The document's lines, indented, without their numbers. Every class is
// visited as the current class in turn;
// a participant goes with a sail number and a final place whose leading
// number is positive. The page shown before is shown again at the end.
std::vector<std::string> VfpsResultsXml(TMainForm& form);

// The lines in the grid, one a data row: column 0 the line's number from
// 1, column 1 the line. No line leaves one blank data row.
void ShowXmlLines(TAdvStringGrid& grid, const std::vector<std::string>& lines);
