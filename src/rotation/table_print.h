#pragma once
// What the fleet race table and the boat-rotation table share on paper and
// in the HTML handed to another program: the regatta's title lines, the
// signature lines of the chief umpire and the secretary, printing through
// the presenter and the hand-off through a private temporary file.
#include <string>
#include <vector>

class TAdvStringGrid;
struct TRegattaTitle;
struct PrintRequest;

// The lines of the regatta's name, its venue and its dates.
std::vector<std::string> RegattaTitleLines(const TRegattaTitle& regatta);
// "Председатель ГК_____________/name/" and the secretary's line, in the
// report language.
std::vector<std::string> SignatureLines(const TRegattaTitle& regatta);

// A portrait print of the grid under the title lines, shrunk to the page,
// the header row on every page; every text shown as text.
PrintRequest TablePrintRequest(const TAdvStringGrid& grid, const std::vector<std::string>& title,
                               const std::vector<std::string>& signatures);

// Writes the grid as HTML (title lines before it, the signatures after it,
// every regatta text escaped) to a new private temporary file ending in
// `suffix` and opens it in the user's program; says so when either fails.
// The path written, or "" when none was.
std::string HandOffTable(const TAdvStringGrid& grid, const std::vector<std::string>& title,
                         const std::vector<std::string>& signatures, const std::string& suffix);
