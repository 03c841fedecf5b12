#pragma once
// A cruising yacht as the yacht dialog hands it over, and its writer into
// the scoring groups: one class-grid row per group, each with the rating
// in the form its group's method needs.
#include <string>

class TMainForm;

struct YachtEntry {
  std::string Name, Sail, Country, Type, Year, BodyYear, Merilka, Town, Team;
  // Crew texts, one line per member (helmsman first).
  std::string Names, Birth, Sex, Rank, Qualification, Role, Id;
  // Rating data; the certificate texts are already composed from their grids.
  std::string TotdA, TotdB, UpoA, UpoB, TodB, TmfA, TmfR, TmfR0;
  std::string Rs2000Text, RpoText, OrcText, OrcByPlotText;
};

// The TMF R0 last loaded by the yacht edit: the default of a new yacht.
std::string& LastTmfR0();

// The yacht-name cell: the name, and a second line of type, build year,
// hull date and certificate when any of them is given.
std::string YachtNameCell(TMainForm& form, const YachtEntry& entry);
// The rating cell for the method; false when the method leaves it as it is.
bool CoefficientText(const std::string& calcType, const YachtEntry& entry, std::string& text);

// Writes the yacht into the group's class grid: a new row for row < 0,
// otherwise over that data row, its new key carried into the protocols.
// False, and nothing written, when the group has no page.
bool AddYacht(TMainForm& form, const YachtEntry& entry, const std::string& groupName, int row);
// The first data row of the bound group holding the yacht: country, sail
// number and yacht-name cell each equal, compared one by one, trimmed and
// regardless of letter case; -1 when none.
int FindYachtRow(TMainForm& form, const std::string& country, const std::string& sail, const std::string& yacht);
// Takes the yacht out of the bound group: its row goes, or is emptied when
// it is the only data row.
void RemoveYachtRow(TMainForm& form, int row);
