#pragma once
// The RS-2000 coefficient workbook written into the yacht dictionary.
#include <string>

class TAdvStringGrid;
class TYachtDictionary;

// Writes every yacht of the workbook's table (row 0 the column names) into
// the dictionary: the row of the same sail number and name, else a blank
// row, else a new one. When a required column is missing, nothing is
// written and the lines naming the missing columns are returned; empty
// when loaded. `progressTitle` heads the progress window of a long table.
std::string LoadRs2000Table(TYachtDictionary& dic, const TAdvStringGrid& work, const std::string& progressTitle);
