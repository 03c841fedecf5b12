#pragma once
// The regatta's rating-certificate table: the file named on the certificate
// page, as loaded into the read-only grid the yacht dialog looks in.
#include <string>

class TAdvStringGrid;

// Puts the file's text into the grid, its first line as the one fixed row,
// with widths and heights fitted; false, with the grid as it was, when the
// text is no table.
bool ShowCertificates(TAdvStringGrid& table, const std::string& text);

// Loads the grid again from the file the regatta names (`path`, the
// certificate page's ORCFileName), as a regatta is opened: cut to one row
// first; a missing or unreadable file is said in a plain message and leaves
// the grid empty.
void ReloadCertificates(TAdvStringGrid& table, const std::string& path);
