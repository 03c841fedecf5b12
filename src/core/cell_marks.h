#pragma once
// Separators and marks inside cells and stored rows, and the headers of a
// class grid's race column groups: the bytes every reader and writer of
// cells compares.
//
// Text constants are cp1251 bytes (sources are compiled with
// -fexec-charset=CP1251). Several of them mix Latin and Cyrillic letters that
// look alike; the script of each letter matters, because other code compares
// the exact bytes. Where a text is mixed, the comment says which part is which.
//
// The texts are inline variables: each is initialised before any global that
// is defined after this header in the same translation unit, so static tables
// elsewhere may safely be built from them.
#include <string>

// ---------------------------------------------------------------------------
// Separators and cell marks

// Cells of a stored grid row, fields of a protocol row or a stored record.
inline const std::string PARDELIMITER = "\xB6";
// Line break inside a grid cell and inside multi-line texts.
inline const std::string WRAPDELIMITER = "\x0D";
// The same line break as stored in files; separator of stored rows and memo lines.
inline const std::string FILEWRAPDELIMITER = "\x13";
// Items inside one cell (crew members, lists of classes or fleets).
inline const std::string TEXTDELIMITER = "\x7C";
// Appended list items (yacht lists, hints, fleet and rotation tables).
inline const std::string APPENDDELIMITER = ",";
// Separates a race points value from a part attached to it.
inline const std::string OWNDELIMITER = "\x15";
// Starts the hidden tail of a cell text; only the part before it is shown.
inline const std::string HIDEDELIMITER = "\x19";
// Brackets of a discarded race result.
inline const std::string OFFSMBBEG = "(";
inline const std::string OFFSMBEND = ")";
// Mark of a race result that may not be discarded.
inline const std::string NOT_OFF_TEXT = "(не выбр.)";
// Mark of a value typed by hand, which recalculation keeps.
inline const std::string OWN_SMB = "!";
// Placeholder points of a result whose points come from the penalty rules.
inline const std::string BADRESULT = "99999999";

// ---------------------------------------------------------------------------
// Headers and ids of the race column groups of a class grid

inline const std::string RACEPLACEHEADER = "R_";   // Latin
inline const std::string RACEKVALHEADER = "K_";    // Latin
inline const std::string RACEKVALHEADER3 = "КВЛ";  // Cyrillic
inline const std::string RACEPOINTSHEADER = "Очки";
inline const std::string RACEETHEADER = "ET";  // Latin
inline const std::string RACECTHEADER = "CT";  // Latin
