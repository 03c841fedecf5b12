#pragma once
// Line handling of the document's cell texts.
#include <string>
#include <string_view>
#include <vector>

// The text with every stored line break (FILEWRAPDELIMITER) turned into the
// in-cell line break (WRAPDELIMITER), as a cell holds it.
std::string StoredLinesToCell(std::string_view text);
// The same on a text of one's own, without a copy.
void StoredLinesToCellInPlace(std::string& text);
// The lines of a cell, as they stand (not trimmed); both line breaks count.
// An empty text has no lines.
std::vector<std::string> CellLines(std::string_view text);

// Whether a name (of a race, class, sailor or yacht) may enter the
// regatta: the file keeps a grid row's cells apart by PARDELIMITER, so a
// name holding it would split the row of every grid it is copied into.
// Every place a name comes in by checks it here and refuses it otherwise.
bool IsStorableName(std::string_view name);
