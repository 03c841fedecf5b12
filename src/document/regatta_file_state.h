#pragma once
// Paths and flags of the open regatta's file, shared by the file reader,
// the writer and the file commands.
#include <string>

// The regatta file in use; empty for an unnamed regatta.
extern std::string RegattaFileName;
// The recovery copy that edits write: the program folder + the regatta
// file's name with ".tmp" ("regatta.tmp" for an unnamed regatta).
extern std::string TempFileName;
// Set when a regatta was loaded: the next report dialog also reads the
// report settings stored in the file.
extern bool ReportSettingsFromFile;
// The settings file; its report sections are copied into every saved
// regatta file. Empty until start-up sets it.
extern std::string SetupFileName;
