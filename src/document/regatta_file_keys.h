#pragma once
// The layout of the regatta file (*.rgd): its section names, fixed keys,
// the version text and how stored rows are written, shared by the writer
// and the reader so that the two cannot drift apart.
#include <cstdint>
#include <string>
#include <string_view>

// The version text written into every file; the reader converts older files
// by it.
inline const std::string REGATTA_FILE_VERSION = "1.13.91 : 25-04-2024";

inline const std::string SECTION_PARAMS = "RegattaParams";
inline const std::string SECTION_CLASSES = "Classes";
inline const std::string SECTION_FLEETS = "Fleets";
inline const std::string SECTION_RACE_PREFIX = "Race_";

inline const std::string KEY_VERSION = "Version";
inline const std::string KEY_OUTSMBBEG = "OutSmbBeg";
inline const std::string KEY_OUTSMBEND = "OutSmbEnd";
inline const std::string KEY_RACESGRID_HIDDEN = "RacesGridHideColumns";
inline const std::string KEY_ROWCOUNT = "RowCount";
inline const std::string KEY_COLCOUNT = "ColCount";
inline const std::string KEY_SORTCOLUMN = "SortSettingsColumn";
inline const std::string KEY_FLEETTABLE = "FleetTable";
inline const std::string KEY_CURRENT_FLEET_VARIANT = "CurrentFleetVariant";
inline const std::string KEY_ROW = "Row_";
inline const std::string KEY_HEADER_ROW = "Rowh_";
inline const std::string KEY_FOOTER_ROW = "Rowf_";
inline const std::string HEADER_ROW_HEADERS = "headers";
inline const std::string HEADER_ROW_RACENAME = "racename";
inline const std::string HEADER_ROW_COLNAMES = "colnames";

// Report-settings sections of the settings file copied into every regatta
// file: headers beginning "[Print"; those ending "Offshore]" belong to
// cruising regattas only.
inline const std::string REPORT_SECTION_MARK = "[Print";
inline const std::string REPORT_SECTION_OFFSHORE_MARK = "Offshore]";

std::string RaceSectionName(int number);

// Major number M and minor number m of a version text: M the integer before
// the first "."; m the text between the first and second "." cut at ":",
// trimmed, with "0" appended ("1.3" gives 30, "1.13" 130). A missing
// version gives 0 and 0.
struct FileVersion {
  int major = 0;
  int minor = 0;
};
FileVersion ParseFileVersion(std::string_view text);

// A cell as stored in the file: its line breaks become FILEWRAPDELIMITER.
// A bare line feed (text pasted from elsewhere) counts as a line break too,
// so no cell can ever split a file line.
std::string CellToStoredText(std::string_view cell);
// Appends the stored form of the cell, without a separator.
void AppendStoredText(std::string& out, std::string_view cell);
// The line-break bytes ("\r" or "\n") of a word read from memory: the high
// bit of each. A byte equal to the one sought leaves a zero byte after the
// exclusive or, and a zero byte is the one whose high bit survives the
// subtraction; a borrow only marks bytes above one that matched, so the
// lowest mark is exact.
inline std::uint64_t LineBreakBytes(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  const std::uint64_t cr = word ^ (kOnes * '\r'), lf = word ^ (kOnes * '\n');
  return (((cr - kOnes) & ~cr) | ((lf - kOnes) & ~lf)) & kHighs;
}
// Whether any of the eight bytes of the word is a line break.
inline bool HasLineBreakByte(std::uint64_t word) { return LineBreakBytes(word) != 0; }
// Whether any of the eight bytes is a line break or PARDELIMITER: a cell
// holding one cannot be copied into a stored row as it stands.
inline bool HasCellBreakByte(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  const std::uint64_t separator = word ^ (kOnes * static_cast<unsigned char>('\xB6'));
  return HasLineBreakByte(word) || (((separator - kOnes) & ~separator) & kHighs);
}
// Appends the stored cell and its PARDELIMITER. A PARDELIMITER inside the
// cell is stored as a blank: the row would otherwise have more cells than
// its grid has columns, and the reader would refuse the file.
void AppendStoredCell(std::string& row, std::string_view cell);
