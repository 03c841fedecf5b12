#pragma once
// The rating body's certificate file (comma-separated, one header line of
// column names, one certificate a line) written into the yacht dictionary.
#include <string>
#include <string_view>
#include <vector>

class TAdvStringGrid;
class TYachtDictionary;

// A certificate column the dictionary takes, with the entry of
// YachtColumns() it fills.
struct OrcColumnPair {
  std::string Name;
  int Entry = -1;
};
// The 47 certificate columns besides the sail number ("SAILNUMB").
const std::vector<OrcColumnPair>& OrcColumnMap();

// The column whose header (row 0), upper-cased, is "SAILNUMB"; -1 for none.
int SailNumberColumn(const TAdvStringGrid& table);

// "RUS 1234" and "RUS1234" give RUS and 1234: the country runs to the first
// blank or number character, the rest without blanks is the sail number.
void SplitSailNumber(std::string_view text, std::string& country, std::string& sail);

// Writes every certificate of the CSV text into the dictionary: the row of
// the same country and sail number, else a blank row, else a new one.
// False, with the reason in `error` and the dictionary unchanged, for a
// text that is no table or has no "SAILNUMB" column. `progressTitle` heads
// the progress window of a long file.
bool LoadCertificates(TYachtDictionary& dic, const std::string& csvText, const std::string& progressTitle,
                      std::string& error);
