#pragma once
// Where the dictionaries live and how they are written. The files are kept
// in the per-user program folder, also when the program was started with
// another folder: an installed program's own folder is not writable.
#include <optional>
#include <string>

class TAdvStringGrid;

// The per-user program folder with a trailing separator (the folder given
// at start when no per-user folder is known).
std::string DictionaryFolder();

// How a dictionary file was read.
enum class DictionaryFileState {
  Missing,  // no file: a new dictionary
  Read,     // read and used
  Unread,   // there, but could not be used: never written over silently
};

// Reads the file into the grid. Unread, and the grid unchanged, when the
// file exists and cannot be read or is no table.
DictionaryFileState ReadDictionaryFile(const std::string& path, TAdvStringGrid& grid);

// A name beside `path` that no file has yet, for keeping an unread file.
std::string DictionaryBackupName(const std::string& path);

// Writes the grid with its fixed cells through a temporary file renamed over
// the target. A file that was not read is first kept under a backup name,
// when the user agrees. False, with the reason shown, when nothing was
// written: the old file is then as it was.
bool SaveDictionaryFile(const TAdvStringGrid& grid, const std::string& path, DictionaryFileState& state);

// Asks for a file of certificate data to load into the yacht dictionary
// (`kind` names the data, "ORC" or "RS-2000"; `replaced` says which
// coefficients it replaces) and confirms the load; nothing when the user
// cancels or the file is missing (which is said).
std::optional<std::string> ChooseCertificateData(const std::string& filter, const std::string& kind,
                                                 const std::string& replaced);
